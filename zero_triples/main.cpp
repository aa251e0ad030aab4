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
    for (std::size_t i = 0; i < size; ++i)
        std::cin >> a[i];
    if (std::ferror(stdin)) {
        const char* const reason = std::strerror(errno);
        std::cerr << "zero_triples: read error: " << reason << '\n';
        return 1;
    }
    std::sort(a.begin(), a.end());

    // i + 2 < size rather than i < size - 2, which wraps around for fewer
    // than two values.
    for (std::size_t i = 0; i + 2 < size; ++i) {
        std::size_t l = i + 1;
        std::size_t d = size - 1;
        while (l < d) {
            // 64-bit sums are exact for any three 32-bit values.
            const std::int64_t s = std::int64_t{a[i]} + a[l] + a[d];
            if (s == 0) {
                ++br;
                ++l;
                --d;
            } else if (s < 0) {
                ++l;
            } else {
                --d;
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
