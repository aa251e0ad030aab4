// The installed object units: relocatable, defining main and no other strong
// global symbol, and giving the program again when linked.
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"

namespace {

std::string object(const std::string& name) {
    return std::string(OBJ_DIR) + "/" + name + "/main.o";
}

std::string capture(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        text += buffer;
    return text;
}

// Each case is named for its program and holds an input and its answer.
class ObjectUnit : public testing::TestWithParam<Case> {};

TEST_P(ObjectUnit, IsRelocatable) {
    std::ifstream file(object(GetParam().what), std::ios::binary);
    Elf64_Ehdr header{};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(&header), sizeof header));
    EXPECT_EQ(std::memcmp(header.e_ident, ELFMAG, SELFMAG), 0) << "not ELF";
    EXPECT_EQ(header.e_ident[EI_CLASS], ELFCLASS64);
    EXPECT_EQ(header.e_type, ET_REL);
}

TEST_P(ObjectUnit, DefinesMainAndNoOtherStrongGlobal) {
    std::istringstream symbols(
        capture(std::string(NM) + " -g --defined-only " + object(GetParam().what)));
    std::vector<std::string> strong;
    std::string line;
    while (std::getline(symbols, line)) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        // Template instantiations are weak (W, V) or unique (u); anything
        // else upper case is a strong definition.
        if (type != "W" && type != "V" && type != "u")
            strong.push_back(type + " " + name);
    }
    EXPECT_EQ(strong, std::vector<std::string>{"T main"});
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
