// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The programs under an address-space limit: what cannot fit is reported as
// running out of memory, and the smooth-number programs answer the largest
// count in little memory and little time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "run.h"

namespace {

struct Limited {
    std::string program;
    const char* what;
    std::string input;
    rlim_t limit;        // bytes of address space
    std::string answer;  // or empty, where the program must report running out
};

void PrintTo(const Limited& row, std::ostream* os) { *os << row.program << " on " << row.what; }

std::vector<Limited> rows() {
    const std::string saturated = std::to_string(std::numeric_limits<std::int64_t>::max()) + "\n";
    std::vector<Limited> all;
    // A program that kept going, or kept every multiple, for the largest
    // count would take seconds of CPU time and gigabytes.
    for (const std::string& name : programs_built("smooth_"))
        all.push_back({name, "the largest count", "2147483647\n", 64 << 20, saturated});
    for (const std::string& name : programs_built("back_or_front"))
        all.push_back({name, "an arrangement that does not fit", "2000000000 5\n", 256 << 20, ""});
    all.push_back({"zero_triples", "values that do not fit", "200000000\n", 256 << 20, ""});
    // More values than a vector can hold at all on a 32-bit system, which
    // is not the same failure as running short.
    all.push_back({"zero_triples", "the largest count", "2147483647\n", 256 << 20, ""});
    return all;
}

class MemoryLimit : public testing::TestWithParam<Limited> {};

TEST_P(MemoryLimit, AnswersOrReportsRunningOut) {
    const Limited& row = GetParam();
    const Result r = run_process(program(row.program), row.input, memory_limit(row.limit));
    if (!r.not_run.empty())
        GTEST_SKIP() << r.not_run;
    if (row.answer.empty()) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, row.program + ": out of memory\n");
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_EQ(r.out, row.answer);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        // CPU time, as the machine may be busy with other work.
        EXPECT_LT(r.cpu_seconds, 2.0);
    }
}

// Each test is named after the program and what its row gives it.
std::string program_and_what(const testing::TestParamInfo<Limited>& info) {
    return test_name(info.param.program + " " + info.param.what);
}

INSTANTIATE_TEST_SUITE_P(Programs, MemoryLimit, testing::ValuesIn(rows()), program_and_what);

}  // namespace
