// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The installed object units: relocatable, defining main and no other strong
// global symbol, and giving the program again when linked, answering its
// program's tables.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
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
#include "tables.h"

namespace {

// In the folder that the environment variable NUMTOOLS_OBJECTS names (the
// installed ones' folder), or else in the build's.
std::string object(const std::string& name) {
    const char* const folder = std::getenv("NUMTOOLS_OBJECTS");
    return std::string(folder != nullptr && *folder != '\0' ? folder : OBJ_DIR) + "/" + name +
           "/main.o";
}

// The positions where the smooth-number programs leave 32 bits and the
// ends of the exact range, with the oracle's numbers, and the hostile
// input.
std::vector<Case> smooth_cases() {
    std::vector<Case> cases = smooth_hostile();
    const std::size_t positions[] = {0, 1, 9, 1690, 1691, 12689, 12690};
    for (const std::size_t n : positions)
        cases.push_back({"a position of the exact range", std::to_string(n) + "\n",
                         std::to_string(smooth_oracle()[n]) + "\n"});
    return cases;
}

// A program whose object unit is installed, and its table.
struct Unit {
    const char* name;
    std::vector<Case> (*cases)();
};

const Unit units[] = {
    {"smooth_queue", smooth_cases},
    {"zero_triples", zero_triples_cases},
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

// The exit status of a command, run with its words as they are: no shell
// reads them. -1 where it did not exit.
int run_command(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int status;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Linked with the flags the build links its programs with, apart from how
// (static or not), the program must answer every row of its table.
TEST_P(ObjectUnit, LinksIntoTheProgram) {
    const std::string name = GetParam().name;
    const std::string exe = testing::TempDir() + name + "_relinked_" + std::to_string(getpid());
    std::vector<std::string> words{CXX};
    std::istringstream flags(OBJECT_LINK_FLAGS);
    for (std::string flag; flags >> flag;)
        words.push_back(flag);
    words.insert(words.end(), {object(name), "-o", exe});
    std::string command;
    for (const std::string& word : words)
        command += " " + word;
    ASSERT_EQ(run_command(words), 0) << command;
    for (const Case& c : GetParam().cases()) {
        const Result r = run_process(exe, c.input);
        EXPECT_EQ(r.out, c.expected) << c.what << ", input " << c.input;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
    std::remove(exe.c_str());
}

std::string unit_name(const testing::TestParamInfo<Unit>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Installed, ObjectUnit, testing::ValuesIn(units), unit_name);

}  // namespace
