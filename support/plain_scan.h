// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The plain way to count the matches of the two-cursor scan over values
// sorted ascending: one sweep at a time, with an if/else chain and 64-bit
// sums. The benchmark's plain_scan program is this with the reading,
// sorting and printing around it; the tests and the zero_triples fuzz target
// check zero_triples against it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Each pass of the inner loop, a step, calls step(), which does nothing
// unless steps are to be counted.
template <class Step>
inline std::int64_t plain_scan(const std::vector<int>& v, Step step) {
    std::int64_t count = 0;
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
        std::size_t l = i + 1, d = v.size() - 1;
        while (l < d) {
            step();
            const std::int64_t s = std::int64_t{v[i]} + v[l] + v[d];
            if (s == 0) {
                ++count;
                ++l;
                --d;
            } else if (s < 0) {
                ++l;
            } else {
                --d;
            }
        }
    }
    return count;
}

inline std::int64_t plain_scan(const std::vector<int>& v) {
    return plain_scan(v, [] {});
}
