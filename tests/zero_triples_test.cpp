// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// zero_triples on tables of inputs, hostile input, against a brute-force
// count of zero-sum triples where no value repeats, and against a plain
// scan on every length up to a few hundred. The tables and the plain scan
// also check its source built to take the narrow form, which the program
// takes on 32-bit machines only, run in this process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "run.h"
#include "support/entries.h"
#include "support/harness.h"
#include "support/plain_scan.h"
#include "tables.h"

namespace {

class ZeroTriplesInput : public testing::TestWithParam<Case> {};

TEST_P(ZeroTriplesInput, Prints) {
    EXPECT_EQ(answer("zero_triples", GetParam().input), GetParam().expected);
}

TEST_P(ZeroTriplesInput, PrintsInTheNarrowForm) {
    const Captured r = run(zero_triples_narrow_main, GetParam().input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, GetParam().expected);
}

const Case scan[] = {
    {"count 0", "0\n", "0\n"},
    {"two values, no sweep", "2 5 -5\n", "0\n"},
    {"no zero sum", "3 1 2 3\n", "0\n"},
    {"three zeros", "3 0 0 0\n", "1\n"},
    {"four zeros: both cursors move on a match", "4 0 0 0 0\n", "2\n"},
    {"five zeros", "5 0 0 0 0 0\n", "4\n"},
    {"repeated first value scanned again", "6 -1 0 1 2 -1 -4\n", "3\n"},
    {"runs of equal values not skipped", "4 -2 1 1 1\n", "1\n"},
    {"two runs of equal values", "6 -2 -2 1 1 1 1\n", "4\n"},
    {"repeated zeros with a pair", "5 0 0 0 1 -1\n", "2\n"},
    {"no repeats", "7 -3 -2 -1 0 1 2 3\n", "5\n"},
    {"unsorted input", "3 5 0 -5\n", "1\n"},
    {"right cursor on the first value not below 0 in a round",
     "23 -1 -1 4 -1 -2 -1 -1 -1 -1 -2 -1 -1 -2 -5 -1 -1 -2 -2 -1 -1 -2 -2 -2\n", "7\n"},
};

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int k = 0; k < times; ++k)
        all += text;
    return all;
}

const Case hostile[] = {
    {"empty input", "", "0\n"},
    {"white space only", " \n\t", "0\n"},
    {"count not a number", "x 0 0 0\n", "0\n"},
    {"negative count", "-3 0 0 0\n", "0\n"},
    {"most negative count", "-2147483648 0 0 0\n", "0\n"},
    {"missing values count as 0", "3 5 -5\n", "1\n"},
    {"values after the count-th unread", "3 0 0 0 7 7\n", "1\n"},
    {"text read as 0", "3 -4 4 x\n", "1\n"},
    {"values after text left unread", "3 5 x -5\n", "0\n"},
    {"values after one beyond the range left unread", "3 9999999999 -2147483647 0\n", "0\n"},
    {"below the range", "3 -9999999999 2147483647 1\n", "0\n"},
    {"largest values: the sum leaves 32 bits", "3 2147483647 2147483647 2\n", "0\n"},
    {"smallest values: the sum leaves 32 bits", "3 -2147483648 -2147483648 0\n", "0\n"},
    {"exact zero from extreme values", "3 -2147483648 2147483647 1\n", "1\n"},
    {"partial sum leaves 32 bits", "3 -2147483648 -1 2147483647\n", "0\n"},
    // One value outside -2^30 .. 2^30 - 1, where the sums of two fit 32
    // bits: what keeps the input from the narrow 32-bit sums must see it,
    // the largest value or the least. Every sweep reads the largest; only
    // the first reads the least, as its first value, where of the values
    // outside only -2^31 breaks the narrow sums, met by two of -2^30.
    {"one value whose double leaves 32 bits, above small ones",
     "23 -2" + repeated(" 1", 21) + " 2147483647\n", "10\n"},
    {"one value whose double leaves 32 bits, below negative ones",
     "23 -2147483648" + repeated(" -1073741824", 16) + " -1 -1 -1 1 1 2\n", "2\n"},
};

INSTANTIATE_TEST_SUITE_P(Scan, ZeroTriplesInput, testing::ValuesIn(scan), by_what);
INSTANTIATE_TEST_SUITE_P(Hostile, ZeroTriplesInput, testing::ValuesIn(hostile), by_what);

// Distinct values: the answer is the number of zero-sum triples, whatever
// the order of the input.
TEST(ZeroTriples, MatchesBruteForceOnDistinctValues) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 150; ++round) {
        const int range = round % 3 == 0 ? 30 : round % 3 == 1 ? 300 : 2147483647;
        std::uniform_int_distribution<int> value(-range, range);
        std::set<int> distinct;
        const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 60)(rng);
        while (distinct.size() < size)
            distinct.insert(value(rng));
        std::vector<int> v(distinct.begin(), distinct.end());
        std::int64_t expected = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j)
                for (std::size_t k = j + 1; k < v.size(); ++k)
                    expected += std::int64_t{v[i]} + v[j] + v[k] == 0;
        for (int order = 0; order < 2; ++order) {
            std::shuffle(v.begin(), v.end(), rng);
            std::string input = std::to_string(v.size());
            for (const int x : v)
                input += (order == 0 ? " " : "\n") + std::to_string(x);
            ASSERT_EQ(answer("zero_triples", input), std::to_string(expected) + "\n") << input;
        }
    }
}

// 92683 zeros give more matches than a 32-bit count holds.
TEST(ZeroTriples, CountBeyondThirtyTwoBits) {
    std::string input = "92683";
    for (int i = 0; i < 92683; ++i)
        input += " 0";
    EXPECT_EQ(answer("zero_triples", input), "2147488281\n");
}

// A way to lay out n values. The program steps several sweeps together and
// finishes each one alone, so its edges move with the length and with how
// fast each sweep closes: every length up to a few hundred, and a few in
// the thousands, meet them all.
struct Layout {
    const char* what;
    std::vector<int> (*values)(std::size_t n, std::mt19937& rng);
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.what; }

constexpr int low = std::numeric_limits<int>::min();
constexpr int high = std::numeric_limits<int>::max();

int uniform(std::mt19937& rng, int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(rng);
}

const Layout layouts[] = {
    // Every step a match: each sweep closes twice as fast as it steps.
    {"all zeros", [](std::size_t n, std::mt19937&) { return std::vector<int>(n, 0); }},
    {"runs of equal values",
     [](std::size_t n, std::mt19937& rng) {
         std::vector<int> v;
         while (v.size() < n)
             v.insert(v.end(),
                      std::min(n - v.size(), static_cast<std::size_t>(uniform(rng, 1, 40))),
                      uniform(rng, -60, 60));
         return v;
     }},
    {"small range",
     [](std::size_t n, std::mt19937& rng) {
         std::vector<int> v(n);
         for (int& x : v)
             x = uniform(rng, -6, 6);
         return v;
     }},
    // No repeats, dense enough for matches to be rare but present.
    {"distinct values",
     [](std::size_t n, std::mt19937& rng) {
         std::set<int> seen;
         const int range = 3 * static_cast<int>(n) + 3;
         while (seen.size() < n)
             seen.insert(uniform(rng, -range, range));
         return std::vector<int>(seen.begin(), seen.end());
     }},
    // Sums beyond 32 bits, and exact zeros among them.
    {"extremes near 2 to the 31",
     [](std::size_t n, std::mt19937& rng) {
         const int near[] = {low, low + 1, high, high - 1, low / 2, high / 2 + 1, 0, 1, -1};
         std::vector<int> v(n);
         for (int& x : v)
             x = near[uniform(rng, 0, 8)];
         return v;
     }},
    // Sweeps from the low cluster meet matches, those from the high one none.
    {"two clusters",
     [](std::size_t n, std::mt19937& rng) {
         std::vector<int> v(n);
         for (int& x : v)
             x = uniform(rng, 0, 1) == 0 ? uniform(rng, -1010, -990) : uniform(rng, 1980, 2020);
         return v;
     }},
};

class ZeroTriplesScan : public testing::TestWithParam<Layout> {};

TEST_P(ZeroTriplesScan, CountsWhatThePlainScanCounts) {
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 300; ++n)
        lengths.push_back(n);
    lengths.insert(lengths.end(), {1021, 2048, 4099});
    std::mt19937 rng(20261222);
    for (const std::size_t n : lengths) {
        std::vector<int> v = GetParam().values(n, rng);
        std::sort(v.begin(), v.end());
        const std::int64_t expected = plain_scan(v);
        std::shuffle(v.begin(), v.end(), rng);
        std::string input = std::to_string(n);
        for (const int x : v)
            input += " " + std::to_string(x);
        ASSERT_EQ(answer("zero_triples", input + "\n"), std::to_string(expected) + "\n")
            << n << " values";
        ASSERT_EQ(run(zero_triples_narrow_main, input + "\n").out, std::to_string(expected) + "\n")
            << n << " values, narrow form";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZeroTriplesScan, testing::ValuesIn(layouts), by_what);

}  // namespace

std::vector<Case> zero_triples_cases() {
    std::vector<Case> cases(std::begin(scan), std::end(scan));
    cases.insert(cases.end(), std::begin(hostile), std::end(hostile));
    return cases;
}
