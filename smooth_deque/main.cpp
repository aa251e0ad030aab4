// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Prints the 5-smooth number at the position read from standard input,
// merging the pending multiples of 2, 3 and 5 held in three double-ended
// queues.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <limits>
#include <new>

int main() try {
    int n = 0;  // an empty input leaves n untouched: position 0
    std::cin >> n;
    if (std::ferror(stdin)) {  // std::cin's error too: README, "Working on the code"
        // Made whole, then written at once: README, "Working on the code".
        char line[256];
        std::snprintf(line, sizeof line, "smooth_deque: read error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }

    std::deque<std::int64_t> a2_d;
    std::deque<std::int64_t> a3_d;
    std::deque<std::int64_t> a5_d;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t t = 1;
    a2_d.push_back(2);
    a3_d.push_back(3);
    a5_d.push_back(5);
    // Products beyond the 64-bit range saturate at max, so they stay behind
    // every multiple still needed. Once t has reached max every later round
    // leaves it there, so the loop may stop early.
    for (int i = 0; i < n && t < max; ++i) {
        t = std::min({a2_d.front(), a3_d.front(), a5_d.front()});
        const std::int64_t t2 = t <= max / 2 ? 2 * t : max;
        const std::int64_t t3 = t <= max / 3 ? 3 * t : max;
        const std::int64_t t5 = t <= max / 5 ? 5 * t : max;
        a2_d.push_back(t2);
        a3_d.push_back(t3);
        a5_d.push_back(t5);
        if (a2_d.front() == t)
            a2_d.pop_front();
        if (a3_d.front() == t)
            a3_d.pop_front();
        if (a5_d.front() == t)
            a5_d.pop_front();
    }

    std::cout << t << std::endl;
    if (!std::cout) {
        char line[256];
        std::snprintf(line, sizeof line, "smooth_deque: write error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "smooth_deque: out of memory\n";
    return 1;
}
