// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Each program of the build's list has what every program has outside the
// build and the tests: a row of the README's table of programs, with the
// example that the package's smoke test and CI run it on.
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

// The line of the README's table of programs that is the program's row, or
// "" where there is none.
std::string readme_row(const std::string& name) {
    std::istringstream readme(source_file("README.md"));
    for (std::string line; std::getline(readme, line);)
        if (line.rfind("| `" + name + "` |", 0) == 0)
            return line;
    return "";
}

class Listed : public testing::TestWithParam<std::string> {};

TEST_P(Listed, HasAReadmeRow) {
    EXPECT_NE(readme_row(GetParam()), "")
        << GetParam() << " has no row in the table of programs of README.md";
}

// In the form that debian/tests/smoke reads.
TEST_P(Listed, HasAnExampleInItsReadmeRow) {
    const std::string row = readme_row(GetParam());
    const std::size_t echo = row.find("| `echo ");
    EXPECT_TRUE(echo != std::string::npos &&
                row.find(" \\| " + GetParam() + "` prints `", echo) != std::string::npos)
        << GetParam() << "'s row in README.md has no example `echo INPUT \\| " << GetParam()
        << "` prints `LINE`";
}

INSTANTIATE_TEST_SUITE_P(Programs, Listed, testing::ValuesIn(programs_built()), by_program);

}  // namespace
