// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Reference of zero_triples: the plain scan of support/plain_scan.h, with
// the values read, sorted and the count printed plainly. Built with
// COUNT_STEPS it prints how many steps the scan takes instead.
#include "support/plain_scan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <vector>

int main() {
    int n = 0;
    std::cin >> n;
    std::vector<int> v(static_cast<std::size_t>(std::max(n, 0)));
    for (int& x : v)
        std::cin >> x;
    std::sort(v.begin(), v.end());
#ifdef COUNT_STEPS
    std::int64_t steps = 0;
    plain_scan(v, [&steps] { ++steps; });
    std::cout << steps << std::endl;
#else
    std::cout << plain_scan(v) << std::endl;
#endif
}
