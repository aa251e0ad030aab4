// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Reads a count and max(count, 1) values, places each value at the back of
// the arrangement when it is greater than the back element and at the front
// otherwise, and prints the arrangement from front to back.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <new>

int main() try {
    int n = 0;  // an empty input leaves n untouched: no passes
    std::cin >> n;

    std::deque<int> a;
    int x = 0;  // placed as it is when not even one value can be read
    std::cin >> x;
    a.push_back(x);
    for (int i = 1; i < n; ++i) {
        std::cin >> x;
        // A read error stops the placing, where the end of input places
        // the last value again.
        if (std::ferror(stdin))
            break;
        if (a.back() < x)
            a.push_back(x);
        else
            a.push_front(x);
    }
    if (std::ferror(stdin)) {  // std::cin's error too: README, "Working on the code"
        // Made whole, then written at once: README, "Working on the code".
        char line[256];
        std::snprintf(line, sizeof line, "back_or_front: read error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }

    for (const int e : a)
        std::cout << e << " ";
    std::cout << std::endl;
    if (!std::cout) {
        char line[256];
        std::snprintf(line, sizeof line, "back_or_front: write error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "back_or_front: out of memory\n";
    return 1;
}
