// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Prints the 5-smooth number at the position read from standard input,
// merging the multiples of 2, 3 and 5 kept in three growing arrays, each
// read through a cursor at its first pending multiple.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <vector>

int main() try {
    int n = 0;  // an empty input leaves n untouched: position 0
    std::cin >> n;
    if (std::ferror(stdin)) {  // std::cin's error too: README, "Working on the code"
        // Made whole, then written at once: README, "Working on the code".
        char line[256];
        std::snprintf(line, sizeof line, "smooth_cursors: read error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }

    std::vector<std::int64_t> a2;
    std::vector<std::int64_t> a3;
    std::vector<std::int64_t> a5;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t t = 1;
    // At most 12691 rounds run before t reaches max, so the arrays never
    // need more room than this; reserving it spares the copies of growth.
    const std::size_t rounds = static_cast<std::size_t>(std::clamp(n, 0, 12691));
    a2.reserve(rounds + 1);
    a3.reserve(rounds + 1);
    a5.reserve(rounds + 1);
    a2.push_back(2);
    a3.push_back(3);
    a5.push_back(5);
    std::size_t i2 = 0;
    std::size_t i3 = 0;
    std::size_t i5 = 0;
    // Products beyond the 64-bit range saturate at max, so they stay behind
    // every multiple still needed. Once t has reached max every later round
    // leaves it there, so the loop may stop early; this also keeps the arrays
    // from growing with counts far beyond the exact range.
    for (int i = 0; i < n && t < max; ++i) {
        t = std::min({a2[i2], a3[i3], a5[i5]});
        const std::int64_t t2 = t <= max / 2 ? 2 * t : max;
        const std::int64_t t3 = t <= max / 3 ? 3 * t : max;
        const std::int64_t t5 = t <= max / 5 ? 5 * t : max;
        a2.push_back(t2);
        a3.push_back(t3);
        a5.push_back(t5);
        if (a2[i2] == t)
            ++i2;
        if (a3[i3] == t)
            ++i3;
        if (a5[i5] == t)
            ++i5;
    }

    std::cout << t << std::endl;
    if (!std::cout) {
        char line[256];
        std::snprintf(line, sizeof line, "smooth_cursors: write error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "smooth_cursors: out of memory\n";
    return 1;
}
