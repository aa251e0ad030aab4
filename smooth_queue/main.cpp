// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Prints the 5-smooth number at the position read from standard input,
// merging the pending multiples of 2, 3 and 5 held in three FIFO queues.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <queue>

int main() try {
    int n = 0;  // an empty input leaves n untouched: position 0
    std::cin >> n;
    if (std::ferror(stdin)) {  // std::cin's error too: README, "Working on the code"
        // Made whole, then written at once: README, "Working on the code".
        char line[256];
        std::snprintf(line, sizeof line, "smooth_queue: read error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }

    std::queue<std::int64_t> a2;
    std::queue<std::int64_t> a3;
    std::queue<std::int64_t> a5;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t t = 1;
    a2.push(2);
    a3.push(3);
    a5.push(5);
    // Products beyond the 64-bit range saturate at max, so they stay behind
    // every multiple still needed. Once t has reached max every later round
    // leaves it there, so the loop may stop early.
    for (int i = 0; i < n && t < max; ++i) {
        t = std::min({a2.front(), a3.front(), a5.front()});
        const std::int64_t t2 = t <= max / 2 ? 2 * t : max;
        const std::int64_t t3 = t <= max / 3 ? 3 * t : max;
        const std::int64_t t5 = t <= max / 5 ? 5 * t : max;
        a2.push(t2);
        a3.push(t3);
        a5.push(t5);
        if (a2.front() == t)
            a2.pop();
        if (a3.front() == t)
            a3.pop();
        if (a5.front() == t)
            a5.pop();
    }

    std::cout << t << std::endl;
    if (!std::cout) {
        char line[256];
        std::snprintf(line, sizeof line, "smooth_queue: write error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "smooth_queue: out of memory\n";
    return 1;
}
