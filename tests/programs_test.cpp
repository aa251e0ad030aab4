// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Each program of the build's list has what every program has outside the
// build and the tests: a line of the package's smoke test that runs it on an
// example, and a row of the README's table of programs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "run.h"

namespace {

std::string source_file(const std::string& path) {
    std::ifstream in(std::string(SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool has_line_starting(const std::string& text, const std::string& start) {
    return ("\n" + text).find("\n" + start) != std::string::npos;
}

class Listed : public testing::TestWithParam<std::string> {};

TEST_P(Listed, HasASmokeTestLine) {
    EXPECT_TRUE(has_line_starting(source_file("debian/tests/smoke"), "check " + GetParam() + " "))
        << GetParam() << " has no line \"check " << GetParam() << " ...\" in debian/tests/smoke";
}

TEST_P(Listed, HasAReadmeRow) {
    EXPECT_TRUE(has_line_starting(source_file("README.md"), "| `" + GetParam() + "` |"))
        << GetParam() << " has no row in the table of programs of README.md";
}

INSTANTIATE_TEST_SUITE_P(Programs, Listed, testing::ValuesIn(programs_built()), by_program);

}  // namespace
