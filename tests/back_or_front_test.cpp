// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// back_or_front and back_or_front_extra on tables of inputs, on unusual
// layouts, and against a model built from what the arrangement must look
// like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "run.h"

namespace {

// One input, and the line each program prints for it: back_or_front reads
// max(n, 1) values after the count, back_or_front_extra 1 + max(n, 0).
struct Arrangement {
    const char* what;
    std::string input;
    std::string back_or_front;
    std::string back_or_front_extra;
};

void PrintTo(const Arrangement& a, std::ostream* os) { *os << a.what; }

// clang-format off
const Arrangement arrangements[] = {
    {"mixed values", "6 4 2 7 3 9 1\n", "1 3 2 4 7 9 \n", "1 1 3 2 4 7 9 \n"},
    {"mixed values, one more read", "5 4 2 7 3 9 1\n", "3 2 4 7 9 \n", "1 3 2 4 7 9 \n"},
    {"a value equal to the back goes to the front", "3 2 3 3 1\n", "3 2 3 \n", "1 3 2 3 \n"},
    {"all equal", "3 5 5 5\n", "5 5 5 \n", "5 5 5 5 \n"},
    {"rising values go to the back", "5 1 2 3 4 5 6\n", "1 2 3 4 5 \n", "1 2 3 4 5 6 \n"},
    {"falling values go to the front", "5 5 4 3 2 1\n", "1 2 3 4 5 \n", "1 1 2 3 4 5 \n"},
    {"negative values", "5 -1 -3 0 -2 -1\n", "-1 -2 -3 -1 0 \n", "-1 -1 -2 -3 -1 0 \n"},
    {"smallest value", "3 -2147483648 5 -9\n", "-9 -2147483648 5 \n", "-9 -9 -2147483648 5 \n"},
    {"count 3", "3 8 9 10\n", "8 9 10 \n", "10 8 9 10 \n"},
    {"count 2", "2 8 9 10\n", "8 9 \n", "8 9 10 \n"},
    {"count 1", "1 8 9\n", "8 \n", "8 9 \n"},
    {"count 0 reads one value", "0 8 9\n", "8 \n", "8 \n"},
    {"negative count reads one value", "-3 8 9\n", "8 \n", "8 \n"},
    {"most negative count reads one value", "-2147483648 8 9\n", "8 \n", "8 \n"},
    {"input ends early: the last value repeats", "4 3 9\n", "9 9 3 9 \n", "9 9 9 3 9 \n"},
    {"one value short: the last repeats", "6 1 2 3 4 5\n", "5 1 2 3 4 5 \n", "5 5 1 2 3 4 5 \n"},
    {"as many values as the count", "5 1 2 3 4 5\n", "1 2 3 4 5 \n", "5 1 2 3 4 5 \n"},
    {"count only places 0s", "3\n", "0 0 0 \n", "0 0 0 0 \n"},
    {"empty input places one 0", "", "0 \n", "0 \n"},
    {"count not a number places one 0", "x 8 9\n", "0 \n", "0 \n"},
    {"text becomes 0", "3 -5 -7 x\n", "-7 -5 0 \n", "0 -7 -5 0 \n"},
    {"values after text left unread", "4 3 x 5 7\n", "0 0 0 3 \n", "0 0 0 0 3 \n"},
    {"beyond the range becomes the limit", "2 1 3000000000\n", "1 2147483647 \n",
     "2147483647 1 2147483647 \n"},
    {"values after the limit left unread", "3 1 3000000000 5\n", "2147483647 1 2147483647 \n",
     "2147483647 2147483647 1 2147483647 \n"},
    {"below the range, later values unread", "3 2 -3000000000 4\n",
     "-2147483648 -2147483648 2 \n", "-2147483648 -2147483648 -2147483648 2 \n"},
};
// clang-format on

class BackOrFrontInput : public testing::TestWithParam<Arrangement> {};

TEST_P(BackOrFrontInput, Prints) {
    EXPECT_EQ(answer("back_or_front", GetParam().input), GetParam().back_or_front);
    EXPECT_EQ(answer("back_or_front_extra", GetParam().input), GetParam().back_or_front_extra);
}

INSTANTIATE_TEST_SUITE_P(Table, BackOrFrontInput, testing::ValuesIn(arrangements), by_what);

TEST(BackOrFront, LayoutOverLinesAndTabsDoesNotMatter) {
    for (const std::string& name : programs_built("back_or_front")) {
        SCOPED_TRACE(name);
        const std::string one_line = answer(name, "6 4 2 7 3 9 1\n");
        EXPECT_EQ(answer(name, "6\n4\n2\n7\n3\n9\n1\n"), one_line);
        EXPECT_EQ(answer(name, "\t6\t4 \t2\n\n7\r\n3\v9\f1"), one_line);
    }
}

// The values the program reads, by the rules of formatted extraction: a
// token that is not a number reads as 0, one beyond the range as the nearer
// limit, and either ends the reading; after that, or once the input ends,
// the value read last stays.
std::vector<std::int32_t> values_read(const std::vector<std::string>& tokens, std::int64_t wanted) {
    std::vector<std::int32_t> read;
    std::int32_t last = 0;
    bool failed = false;
    for (std::int64_t k = 0; k < wanted; ++k) {
        if (!failed && static_cast<std::size_t>(k) < tokens.size()) {
            const std::string& token = tokens[static_cast<std::size_t>(k)];
            if (token.find_first_not_of("-0123456789") != std::string::npos) {
                last = 0;
                failed = true;
            } else {
                const long long v = std::stoll(token);
                last = static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
                failed = v != last;
            }
        } else {
            failed = true;
        }
        read.push_back(last);
    }
    return read;
}

// The arrangement as its shape describes it: the values that went to the
// front, most recent first; then the first value; then, in the order read,
// each value greater than all before it.
std::string model(const std::vector<std::int32_t>& read) {
    std::vector<std::int32_t> front, back;
    std::int32_t largest = read[0];
    for (std::size_t k = 1; k < read.size(); ++k) {
        if (read[k] > largest) {
            back.push_back(read[k]);
            largest = read[k];
        } else {
            front.push_back(read[k]);
        }
    }
    std::string line;
    for (auto it = front.rbegin(); it != front.rend(); ++it)
        line += std::to_string(*it) + " ";
    line += std::to_string(read[0]) + " ";
    for (const std::int32_t v : back)
        line += std::to_string(v) + " ";
    return line + "\n";
}

TEST(BackOrFront, MatchesTheModelOnRandomInput) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 300; ++round) {
        const int count = std::uniform_int_distribution<int>(-3, 40)(rng);
        const int available = std::uniform_int_distribution<int>(0, 45)(rng);
        const int spread = round % 2 == 0 ? 20 : 2147483647;
        std::vector<std::string> tokens;
        for (int k = 0; k < available; ++k) {
            const int kind = std::uniform_int_distribution<int>(0, 60)(rng);
            if (kind == 0)
                tokens.push_back("word");
            else if (kind == 1)
                tokens.push_back(std::to_string(
                    std::uniform_int_distribution<long long>(-9999999999, 9999999999)(rng)));
            else
                tokens.push_back(
                    std::to_string(std::uniform_int_distribution<int>(-spread, spread)(rng)));
        }
        std::string input = std::to_string(count);
        for (const std::string& token : tokens)
            input += (rng() % 4 == 0 ? "\n" : " ") + token;
        SCOPED_TRACE(input);
        ASSERT_EQ(answer("back_or_front", input), model(values_read(tokens, std::max(count, 1))));
        ASSERT_EQ(answer("back_or_front_extra", input),
                  model(values_read(tokens, 1 + std::max(count, 0))));
    }
}

}  // namespace
