// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// zero_triples' own source, run in-process, against the plain scan on every
// sorted array of a few lengths over a few small alphabets that straddle 0.
// A group of sweeps takes rounds from 23 values on. With the values on each
// side of 0 in every proportion, the cursors of a round come to rest next
// to the first value not below 0 and on it, where the scan changes form;
// random layouts rarely put them there, as that takes one side small and
// the other large. On 32-bit machines the scan has a narrow form for values
// whose doubles fit 32 bits: each array is checked as it is and with one
// value whose double does not, at the bottom and at the top, both as the
// program is built here and as it is built to take the narrow form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "run.h"
#include "support/entries.h"
#include "support/harness.h"
#include "support/plain_scan.h"

namespace {

struct Alphabet {
    const char* what;
    std::vector<int> values;  // ascending
    std::vector<std::size_t> lengths;
};

void PrintTo(const Alphabet& alphabet, std::ostream* os) { *os << alphabet.what; }

constexpr int low = std::numeric_limits<int>::min();
constexpr int high = std::numeric_limits<int>::max();
constexpr int two_to_30 = 1 << 30;

// The lengths cost: an alphabet of 5 values gives about 20000 arrays of 24.
const Alphabet alphabets[] = {
    {"minus 2 to 2", {-2, -1, 0, 1, 2}, {23, 24}},
    {"minus 5 minus 1 0 3", {-5, -1, 0, 3}, {23, 24, 40}},
    // 4 meets two of -2, and a sweep of -2 that runs past them to -1 misses it.
    {"minus 5 minus 2 minus 1 0 4", {-5, -2, -1, 0, 4}, {23, 24}},
    {"twice each value within 32 bits", {-two_to_30, -1, 0, 1, two_to_30 - 1}, {23, 24}},
    // A match of low and two of 2^30; and in 32-bit sums 2 and two of high
    // would look like one.
    {"extremes and 2 to the 30", {low, -two_to_30, 2, two_to_30, high}, {23, 24}},
};

// Calls f on every sorted array that is v followed by n values from
// alphabet[from] on: c of alphabet[from] for each c, then the rest.
template <class F>
void each_sorted(const std::vector<int>& alphabet, std::size_t from, std::size_t n,
                 std::vector<int>& v, F& f) {
    if (from + 1 == alphabet.size()) {
        v.insert(v.end(), n, alphabet[from]);
        f(v);
        v.resize(v.size() - n);
        return;
    }
    for (std::size_t c = 0; c <= n; ++c) {
        each_sorted(alphabet, from + 1, n - c, v, f);
        v.push_back(alphabet[from]);
    }
    v.resize(v.size() - (n + 1));
}

class ZeroTriplesParked : public testing::TestWithParam<Alphabet> {};

TEST_P(ZeroTriplesParked, CountsWhatThePlainScanCounts) {
    std::string input;
    const auto check_one = [&](const std::vector<int>& v) {
        if (HasFatalFailure())
            return;  // one failure is enough to show
        input = std::to_string(v.size());
        for (const int x : v)
            input += " " + std::to_string(x);
        const std::string expected = std::to_string(plain_scan(v)) + "\n";
        ASSERT_EQ(run(zero_triples_main, input).out, expected) << input;
        ASSERT_EQ(run(zero_triples_narrow_main, input).out, expected) << "narrow form: " << input;
    };
    // Each array as it is, with -2^30 - 1 among its values and with 2^30:
    // the double of each leaves 32 bits, so the scan's narrow form cannot
    // take them. Where -2^30 - 1 is the least value only the first sweep
    // reads it, so the others meet the cursors' places as before; where
    // 2^30 is the largest, every sweep starts on it.
    const auto check_all = [&](std::vector<int>& v) {
        check_one(v);
        std::vector<int> wide = v;
        wide.insert(std::lower_bound(wide.begin(), wide.end(), -two_to_30 - 1), -two_to_30 - 1);
        check_one(wide);
        wide = v;
        wide.insert(std::upper_bound(wide.begin(), wide.end(), two_to_30), two_to_30);
        check_one(wide);
    };
    for (const std::size_t n : GetParam().lengths) {
        std::vector<int> v;
        each_sorted(GetParam().values, 0, n, v, check_all);
    }
}

INSTANTIATE_TEST_SUITE_P(Alphabets, ZeroTriplesParked, testing::ValuesIn(alphabets), by_what);

}  // namespace
