// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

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
#include <stdexcept>
#include <vector>

int main() try {
    int n = 0;  // an empty input leaves n untouched: no values
    std::cin >> n;

    // No values for n < 0, nor after a read error on the count: that error is
    // reported below, before any room is made for what the count asks for.
    const std::size_t size = std::ferror(stdin) ? 0 : static_cast<std::size_t>(std::max(n, 0));
    std::vector<int> a(size);
    std::int64_t br = 0;
    // A read error stops the reading; at the end of input the rest stay 0.
    for (std::size_t i = 0; i < size && !std::ferror(stdin); ++i)
        std::cin >> a[i];
    if (std::ferror(stdin)) {  // std::cin's error too: the streams stay synchronised
        // The whole line is made first and written at once, so that no line
        // of another program sharing standard error can cut into it; on the
        // stack, as memory may be short, with room for any reason.
        char line[256];
        std::snprintf(line, sizeof line, "zero_triples: read error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    std::sort(a.begin(), a.end());

    // A sweep's steps wait on loads and on a branch that cannot be predicted;
    // w independent sweeps step together without branches, hiding each other's
    // waits. A step closes d - l by one or two: a group may take half its least
    // gap. doc/performance.md has the measurements behind w and the threshold.
    constexpr std::size_t w = 6;  // a step waits ~8 cycles on the last; 6 fill them, 7 spill
    // Offset by 2^32 a sum of two values is never negative and compares as an
    // unsigned number, which compiles to carry arithmetic (adc, sbb); a signed
    // comparison needs no branch either, but was slower.
    constexpr std::int64_t offset = std::int64_t{1} << 32;
    // Read as an unsigned number a negative value is 2^32 larger, so the sum
    // of two read so is offset by 2^32 for each negative one, with no sign
    // extension and no offset to add: the fastest form, while each cursor
    // stays on its side of p, the index of the first value not below 0.
    const auto p = static_cast<std::size_t>(std::lower_bound(a.begin(), a.end(), 0) - a.begin());
    // i + 2 < size rather than i < size - 2, which wraps around for fewer
    // than two values.
    for (std::size_t i = 0; i + 2 < size; i += w) {
        // The sweeps i to i + w - 1; a slot past the last sweep has no gap,
        // which also keeps the group from stepping: a round reads a[i + k]
        // only for sweeps.
        std::size_t l[w];
        std::size_t d[w];
        for (std::size_t k = 0; k < w; ++k) {
            l[k] = i + k + 1;
            d[k] = i + k + 2 < size ? size - 1 : l[k];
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
            // A round in the fast form stops before a cursor could reach the
            // other side of p: l after p - l steps, d after d + 1 - p.
            std::size_t m = g / 2;
            std::uint64_t zero[w];  // the sum a[l] + a[d] of a match, read as the round reads it
            for (std::size_t k = 0; k < w; ++k) {
                std::int64_t negative = 0;  // how many of a[l] and a[d] are below 0
                if (l[k] < p) {
                    m = std::min(m, p - l[k]);
                    ++negative;
                }
                if (d[k] < p)
                    ++negative;
                else
                    m = std::min(m, d[k] + 1 - p);
                // 0 where a[i + k] > 0: every sum of two is above it then.
                zero[k] = static_cast<std::uint64_t>(
                    std::max(negative * offset - a[i + k], std::int64_t{0}));
            }
            if (m >= 8) {
                for (std::size_t left = m; left > 0; --left) {
                    // Unrolled, the cursors can be held in registers; g++ at
                    // -O2, the Debian build's level, would not unroll it.
#pragma GCC unroll w
                    for (std::size_t k = 0; k < w; ++k) {
                        const std::uint64_t s = std::uint64_t{static_cast<std::uint32_t>(a[l[k]])} +
                                                static_cast<std::uint32_t>(a[d[k]]);
                        // The three-way step: below a match l moves, above it
                        // d, and a match moves both.
                        l[k] += s <= zero[k];
                        d[k] -= s >= zero[k];
                    }
                }
            } else {
                // A cursor next to p, which may stay there for long: rounds of
                // up to 32 steps in the form that p does not limit, the values
                // sign-extended and offset, until it has crossed.
                m = std::min(g / 2, std::size_t{32});
                for (std::size_t k = 0; k < w; ++k)
                    zero[k] = static_cast<std::uint64_t>(offset - a[i + k]);
                for (std::size_t left = m; left > 0; --left) {
#pragma GCC unroll w
                    for (std::size_t k = 0; k < w; ++k) {
                        const auto s = static_cast<std::uint64_t>(offset + a[l[k]] + a[d[k]]);
                        l[k] += s <= zero[k];
                        d[k] -= s >= zero[k];
                    }
                }
            }
            steps += m;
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
        char line[256];  // the whole line, written at once, as above
        std::snprintf(line, sizeof line, "zero_triples: write error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "zero_triples: out of memory\n";
    return 1;
} catch (const std::length_error&) {  // more values than a vector holds, on 32-bit systems
    std::cerr << "zero_triples: out of memory\n";
    return 1;
}
