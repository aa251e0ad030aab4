// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Reference of the smooth-number programs: the plain way, one growable array of
// the smooth numbers found so far and three indices into it, each at the
// number whose multiple comes next. Products saturate and the loop stops at
// the largest value, as in the programs, so it prints what they print.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <vector>

int main() {
    int n = 0;
    std::cin >> n;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> h{1};
    std::size_t i2 = 0, i3 = 0, i5 = 0;
    for (int i = 0; i < n && h.back() < max; ++i) {
        const std::int64_t m2 = h[i2] <= max / 2 ? 2 * h[i2] : max;
        const std::int64_t m3 = h[i3] <= max / 3 ? 3 * h[i3] : max;
        const std::int64_t m5 = h[i5] <= max / 5 ? 5 * h[i5] : max;
        const std::int64_t next = std::min({m2, m3, m5});
        h.push_back(next);
        i2 += m2 == next;
        i3 += m3 == next;
        i5 += m5 == next;
    }
    std::cout << h.back() << std::endl;
}
