// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The installed object units: relocatable, defining main and no other strong
// global symbol, and giving the program again when linked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"

namespace {

// In the folder that the environment variable NUMTOOLS_OBJECTS names (the
// installed ones' folder), or else in the build's.
std::string object(const std::string& name) {
    const char* const folder = std::getenv("NUMTOOLS_OBJECTS");
    return std::string(folder != nullptr && *folder != '\0' ? folder : OBJ_DIR) + "/" + name +
           "/main.o";
}

// A program whose object unit is installed, an input and its answer.
struct Unit {
    const char* name;
    std::string input;
    std::string expected;
};

const Unit units[] = {
    {"smooth_queue", "9\n", "12\n"},
    {"zero_triples", "6 -1 0 1 2 -1 -4\n", "3\n"},
};

void PrintTo(const Unit& unit, std::ostream* os) { *os << unit.name; }

// OBJECT_UNITS holds the build's list of them, the names separated by blanks.
TEST(ObjectUnit, EveryInstalledOneHasARow) {
    std::istringstream list(OBJECT_UNITS);
    for (std::string name; list >> name;)
        EXPECT_TRUE(std::any_of(std::begin(units), std::end(units),
                                [&](const Unit& unit) { return unit.name == name; }))
            << name << "'s object unit is installed but has no row in tests/object_test.cpp";
}

class ObjectUnit : public testing::TestWithParam<Unit> {};

TEST_P(ObjectUnit, IsRelocatable) {
    const Lines elf = readelf("--file-header", object(GetParam().name));
    EXPECT_EQ(field(elf, "Class:"), sizeof(void*) == 8 ? "ELF64" : "ELF32")
        << "not of the class this build makes";
    EXPECT_EQ(field(elf, "Type:"), "REL");
}

// A strong definition of any name but main could clash with the program
// it is linked into. Weak definitions (template instantiations) and unique
// ones give way, and so do the compiler's hidden helpers, such as i386's
// __x86.get_pc_thunk.*: each sits in a section group the linker keeps once.
// readelf's table of symbols: number, value, size, type, binding,
// visibility (which some machines follow with notes in brackets), section
// index (UND where only referred to) and name.
TEST_P(ObjectUnit, DefinesMainAndNoOtherStrongGlobal) {
    std::vector<std::string> strong;
    for (const auto& words : readelf("--syms", object(GetParam().name)))
        if (words.size() >= 8 && words[4] == "GLOBAL" && words[5] == "DEFAULT" &&
            words[words.size() - 2] != "UND")
            strong.push_back(words.back());
    EXPECT_EQ(strong, std::vector<std::string>{"main"});
}

TEST_P(ObjectUnit, LinksIntoTheProgram) {
    const std::string name = GetParam().name;
    const std::string exe = testing::TempDir() + name + "_relinked_" + std::to_string(getpid());
    const std::string command =
        std::string(CXX) + " " + OBJECT_LINK_FLAGS + " " + object(name) + " -o " + exe;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Result relinked = run_process(exe, GetParam().input);
    const Result built = run_process(program(name), GetParam().input);
    std::remove(exe.c_str());
    EXPECT_EQ(relinked.out, GetParam().expected);
    EXPECT_EQ(relinked.out, built.out);
    EXPECT_EQ(relinked.status, 0);
}

std::string unit_name(const testing::TestParamInfo<Unit>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Installed, ObjectUnit, testing::ValuesIn(units), unit_name);

}  // namespace
