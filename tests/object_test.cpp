// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The installed object units: relocatable, defining main and no other strong
// global symbol, and giving the program again when linked.
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "elf_file.h"
#include "run.h"

namespace {

std::string object(const std::string& name) {
    return std::string(OBJ_DIR) + "/" + name + "/main.o";
}

// Each case is named for its program and holds an input and its answer.
class ObjectUnit : public testing::TestWithParam<Case> {};

TEST_P(ObjectUnit, IsRelocatable) {
    const Elf elf = read_elf(object(GetParam().what));
    EXPECT_EQ(elf.file_class, sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32)
        << "not of the class this build makes";
    EXPECT_EQ(elf.type, ET_REL);
}

// A strong definition of any name but main could clash with the program
// it is linked into. Weak definitions (template instantiations) and unique
// ones give way, and so do the compiler's hidden helpers, such as i386's
// __x86.get_pc_thunk.*: each sits in a section group the linker keeps once.
TEST_P(ObjectUnit, DefinesMainAndNoOtherStrongGlobal) {
    std::vector<std::string> strong;
    for (const Symbol& s : read_elf(object(GetParam().what)).symbols)
        if (s.defined && s.binding == STB_GLOBAL && s.visibility == STV_DEFAULT)
            strong.push_back(s.name);
    EXPECT_EQ(strong, std::vector<std::string>{"main"});
}

TEST_P(ObjectUnit, LinksIntoTheProgram) {
    const std::string name = GetParam().what;
    const std::string exe = testing::TempDir() + name + "_relinked_" + std::to_string(getpid());
    const std::string command =
        std::string(CXX) + " " + OBJECT_LINK_FLAGS + " " + object(name) + " -o " + exe;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Result relinked = run(exe, GetParam().input);
    const Result built = run(program(name), GetParam().input);
    std::remove(exe.c_str());
    EXPECT_EQ(relinked.out, GetParam().expected);
    EXPECT_EQ(relinked.out, built.out);
    EXPECT_EQ(relinked.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Installed, ObjectUnit,
                         testing::Values(Case{"smooth_queue", "9\n", "12\n"},
                                         Case{"zero_triples", "6 -1 0 1 2 -1 -4\n", "3\n"}),
                         by_what);

}  // namespace
