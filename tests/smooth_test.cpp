// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The three smooth-number programs against an oracle that enumerates
// 2^a * 3^b * 5^c directly, and against each other on hostile input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "run.h"
#include "support/entries.h"
#include "support/harness.h"
#include "tables.h"

namespace {

constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
const std::string saturated = std::to_string(max) + "\n";
// Every program of the build whose name starts with smooth_.
const std::vector<std::string> programs = programs_built("smooth_");

// Every 5-smooth number below 2^63, ascending.
const std::vector<std::int64_t>& smooth_numbers() {
    static const std::vector<std::int64_t> all = [] {
        std::vector<std::int64_t> v;
        for (std::int64_t p2 = 1;; p2 *= 2) {
            for (std::int64_t p3 = p2;; p3 *= 3) {
                for (std::int64_t p5 = p3;; p5 *= 5) {
                    v.push_back(p5);
                    if (p5 > max / 5)
                        break;
                }
                if (p3 > max / 3)
                    break;
            }
            if (p2 > max / 2)
                break;
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    return all;
}

TEST(SmoothOracle, EndsAtTheLargestBelowTwoToThe63) {
    const auto& s = smooth_numbers();
    ASSERT_EQ(s.size(), 12691u);
    EXPECT_EQ(s[9], 12);
    EXPECT_EQ(s[1691], 2147483648);
    EXPECT_EQ(s.back(), 9216000000000000000);
}

// The programs' own sources, run in this process as the fuzz targets run
// them: the exact range is 12691 runs of each, too many to start as
// processes where each start costs an emulator's.
struct Source {
    const char* what;
    int (*entry)();
};

const Source sources[] = {
    {"smooth_queue", smooth_queue_main},
    {"smooth_deque", smooth_deque_main},
    {"smooth_cursors", smooth_cursors_main},
};

void PrintTo(const Source& source, std::ostream* os) { *os << source.what; }

TEST(SmoothSource, EveryProgramHasOne) {
    for (const std::string& name : programs)
        EXPECT_TRUE(std::any_of(std::begin(sources), std::end(sources),
                                [&](const Source& source) { return source.what == name; }))
            << name << " has no row in the table of sources of tests/smooth_test.cpp";
}

class SmoothExact : public testing::TestWithParam<Source> {};

TEST_P(SmoothExact, PrintsEveryPositionOfTheExactRange) {
    const auto& s = smooth_numbers();
    for (std::size_t n = 0; n < s.size(); ++n) {
        const Captured r = run(GetParam().entry, std::to_string(n) + "\n");
        ASSERT_EQ(r.out, std::to_string(s[n]) + "\n") << "position " << n;
        ASSERT_EQ(r.err, "");
        ASSERT_EQ(r.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SmoothExact, testing::ValuesIn(sources), by_what);

const std::vector<Case> hostile = {
    {"empty input", "", "1\n"},
    {"white space only", " \n\t \n", "1\n"},
    {"negative count", "-5\n", "1\n"},
    {"most negative count", "-2147483648\n", "1\n"},
    {"below the count range", "-99999999999999999999\n", "1\n"},
    {"not a number", "abc\n", "1\n"},
    {"plus sign alone", "+\n", "1\n"},
    {"minus sign alone", "-\n", "1\n"},
    {"plus sign before digits", "+9\n", "12\n"},
    {"blanks and line ends before the count", " \n\t\n  9\n", "12\n"},
    {"second number left unread", "9 7\n", "12\n"},
    {"text after the digits", "17abc\n", "30\n"},
    {"no line end", "18", "32\n"},
    {"first position beyond the exact range", "12691\n", saturated},
    {"further beyond", "13000\n", saturated},
    {"largest count", "2147483647\n", saturated},
    {"more digits than fit", "99999999999999999999\n", saturated},
};

class SmoothHostile : public testing::TestWithParam<std::tuple<std::string, Case>> {};

std::string program_and_case(const testing::TestParamInfo<SmoothHostile::ParamType>& info) {
    return std::get<0>(info.param) + "_" + test_name(std::get<1>(info.param).what);
}

TEST_P(SmoothHostile, Prints) {
    const auto& [name, c] = GetParam();
    EXPECT_EQ(answer(name, c.input), c.expected);
}

INSTANTIATE_TEST_SUITE_P(All, SmoothHostile,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(hostile)),
                         program_and_case);

class SmoothProgram : public testing::TestWithParam<std::string> {};

// The built program at the ends of the exact range and where the numbers
// leave 32 bits; its source runs the whole range above.
TEST_P(SmoothProgram, PrintsTheExactRangeAtItsEnds) {
    const auto& s = smooth_numbers();
    for (const std::size_t n : {std::size_t{0}, std::size_t{1691}, s.size() - 1})
        EXPECT_EQ(answer(GetParam(), std::to_string(n) + "\n"), std::to_string(s[n]) + "\n")
            << "position " << n;
}

INSTANTIATE_TEST_SUITE_P(All, SmoothProgram, testing::ValuesIn(programs), by_program);

// smooth_cursors keeps every multiple, 300 KB at n = 12690, so an
// address-space limit between what starting up takes and what that needs
// leaves it short. Stepping the limit up through that band, every run must
// give either the answer or the report. smooth_queue and smooth_deque have
// the same handler but hold a few thousand entries at most; no limit was
// found at which they start and then run short, so tests/allocation_test.cpp
// fails their allocations instead.
TEST(SmoothCursors, RunningOutOfMemoryIsReported) {
    constexpr rlim_t step = 4 << 10;
    rlim_t limit = 1 << 20;
    if (const Result r = run_process(program("smooth_cursors"), "0\n", memory_limit(limit));
        !r.not_run.empty())
        GTEST_SKIP() << r.not_run;
    while (run_process(program("smooth_cursors"), "0\n", memory_limit(limit)).out != "1\n") {
        limit += step;
        ASSERT_LT(limit, rlim_t{64} << 20) << "input 0 never answers";
    }
    int answered = 0, reported = 0;
    for (const rlim_t end = limit + (2 << 20); limit < end; limit += step) {
        SCOPED_TRACE("limit " + std::to_string(limit >> 10) + " KiB");
        const Result r = run_process(program("smooth_cursors"), "12690\n", memory_limit(limit));
        if (r.status == 0) {
            EXPECT_EQ(r.out, "9216000000000000000\n");
            EXPECT_EQ(r.err, "");
            ++answered;
        } else {
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "smooth_cursors: out of memory\n");
            EXPECT_EQ(r.status, 1);
            ++reported;
        }
    }
    EXPECT_GT(reported, 0) << "no limit left it short";
    EXPECT_GT(answered, 0) << "no limit let it answer";
}

}  // namespace

const std::vector<std::int64_t>& smooth_oracle() { return smooth_numbers(); }
const std::vector<Case>& smooth_hostile() { return hostile; }
