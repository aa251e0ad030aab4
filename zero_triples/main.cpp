// Reads a count and that many values, sorts them and prints how many zero
// sums a two-cursor scan over the sorted values meets.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

int main() try {
    int n = 0;  // an empty input leaves n untouched: no values
    std::cin >> n;

    const std::size_t size = static_cast<std::size_t>(std::max(n, 0));  // none for n < 0
    std::vector<int> a(size);
    std::int64_t br = 0;
    // A read error stops the reading; at the end of input the rest stay 0.
    for (std::size_t i = 0; i < size && !std::ferror(stdin); ++i)
        std::cin >> a[i];
    if (std::ferror(stdin)) {  // std::cin's error too: the streams stay synchronised
        const char* const reason = std::strerror(errno);
        std::cerr << "zero_triples: read error: " << reason << '\n';
        return 1;
    }
    std::sort(a.begin(), a.end());

    // A sweep's steps wait on loads and on a branch that cannot be predicted;
    // w independent sweeps step together without branches, hiding each other's
    // waits. A step closes d - l by one or two: a group may take half its least
    // gap. doc/performance.md has the measurements behind w and the threshold.
    constexpr std::size_t w = 7;  // fastest of 5 to 8 measured: 6 leave the core idle, 8 spill more
    // Offset by 2^32 a sum of two values is never negative and compares as an
    // unsigned number, which compiles to carry arithmetic (adc, sbb); a signed
    // comparison needs no branch either, but was slower.
    constexpr std::int64_t offset = std::int64_t{1} << 32;
    // i + 2 < size rather than i < size - 2, which wraps around for fewer
    // than two values.
    for (std::size_t i = 0; i + 2 < size; i += w) {
        // The sweeps i to i + w - 1; a slot past the last sweep has no gap,
        // which also keeps the group from stepping.
        std::uint64_t zero[w];  // the offset sum a[l] + a[d] of a match
        std::size_t l[w];
        std::size_t d[w];
        for (std::size_t k = 0; k < w; ++k) {
            const bool sweep = i + k + 2 < size;
            zero[k] = sweep ? static_cast<std::uint64_t>(offset - a[i + k]) : 0;
            l[k] = i + k + 1;
            d[k] = sweep ? size - 1 : l[k];
            // A group's matches are the gap it closed less the steps it took:
            // br takes the gap here and gives back what is left of it and the
            // steps after the group, so it holds the count again then.
            br += static_cast<std::int64_t>(d[k] - l[k]);
        }
        std::size_t steps = 0;
        for (;;) {
            std::size_t g = d[0] - l[0];
            for (std::size_t k = 1; k < w; ++k)
                g = std::min(g, d[k] - l[k]);
            // Below 16 a round would be a few steps; each sweep finishes alone.
            // It must stay at least 2: a half gap of 0 would never end the loop.
            if (g < 16)
                break;
            for (std::size_t m = g / 2; m > 0; --m) {
                // Unrolled, the sweeps' cursors can stay in registers; g++ at
                // -O2, the Debian build's level, would not unroll it alone.
#pragma GCC unroll w
                for (std::size_t k = 0; k < w; ++k) {
                    const auto s = static_cast<std::uint64_t>(offset + a[l[k]] + a[d[k]]);
                    // The three-way step: below a match l moves, above it d,
                    // and a match moves both.
                    l[k] += s <= zero[k];
                    d[k] -= s >= zero[k];
                }
            }
            steps += g / 2;
        }
        for (std::size_t k = 0; k < w; ++k) {
            br -= static_cast<std::int64_t>(d[k] - l[k] + steps);
            // The rest of the sweep, one step at a time.
            while (l[k] < d[k]) {
                // 64-bit sums are exact for any three 32-bit values.
                const std::int64_t s = std::int64_t{a[i + k]} + a[l[k]] + a[d[k]];
                if (s == 0) {
                    ++br;
                    ++l[k];
                    --d[k];
                } else if (s < 0) {
                    ++l[k];
                } else {
                    --d[k];
                }
            }
        }
    }

    std::cout << br << std::endl;
    if (!std::cout) {
        const char* const reason = std::strerror(errno);
        std::cerr << "zero_triples: write error: " << reason << '\n';
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "zero_triples: out of memory\n";
    return 1;
}
