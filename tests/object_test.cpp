// The shipped object units: relocatable, defining main and no other strong
// global symbol, and giving the program again when linked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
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
    std::array<char, 4096> buffer;
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()))
        text += buffer.data();
    return text;
}

struct Case {
    const char* program;
    const char* input;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.program; }

class ObjectUnit : public testing::TestWithParam<Case> {};

TEST_P(ObjectUnit, IsRelocatable) {
    std::ifstream file(object(GetParam().program), std::ios::binary);
    std::array<unsigned char, 18> header{};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(header.data()), header.size()));
    EXPECT_EQ(std::string(header.begin(), header.begin() + 4),
              "\x7f"
              "ELF");
    EXPECT_EQ(header[16] | header[17] << 8, 1) << "not ET_REL";
}

TEST_P(ObjectUnit, DefinesMainAndNoOtherStrongGlobal) {
    std::istringstream symbols(
        capture(std::string(NM) + " -g --defined-only " + object(GetParam().program)));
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
    const std::string exe =
        testing::TempDir() + GetParam().program + "_relinked_" + std::to_string(getpid());
    const std::string command = std::string(CXX) + " " + OBJECT_LINK_FLAGS + " " +
                                object(GetParam().program) + " -o " + exe;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Result relinked = run(exe, GetParam().input);
    const Result built = run(program(GetParam().program), GetParam().input);
    std::remove(exe.c_str());
    EXPECT_EQ(relinked.out, GetParam().expected);
    EXPECT_EQ(relinked.out, built.out);
    EXPECT_EQ(relinked.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ObjectUnit,
                         testing::Values(Case{"smooth_queue", "9\n", "12\n"},
                                         Case{"zero_triples", "6 -1 0 1 2 -1 -4\n", "3\n"}),
                         [](const auto& p) { return std::string(p.param.program); });

}  // namespace
