// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The ELF reader fails the test with one line that says what is wrong with
// a file it cannot read, rather than reading garbage: each case is a built
// program with a fault made in it.
#include "elf_file.h"

#include <elf.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "run.h"

namespace {

struct Fault {
    const char* what;
    void (*make)(std::string& bytes);
    std::string message;  // what the reader says after the file's name
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.what; }

constexpr bool big_endian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

const Fault faults[] = {
    {"not ELF", [](std::string& bytes) { bytes[0] = 'x'; }, " is not an ELF file"},
    {"the other byte order",
     [](std::string& bytes) { bytes[EI_DATA] = big_endian ? ELFDATA2LSB : ELFDATA2MSB; },
     std::string(": ") + (big_endian ? "little" : "big") +
         "-endian, which this reader does not read: it reads " + (big_endian ? "big" : "little") +
         "-endian files only"},
    {"cut short at 64 bytes", [](std::string& bytes) { bytes.resize(64); },
     " ends before what its headers name"},
};

class ElfReader : public testing::TestWithParam<Fault> {};

TEST_P(ElfReader, SaysWhatIsWrongInOneLine) {
    std::ifstream in(program("smooth_queue"), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), sizeof(Elf64_Ehdr));
    GetParam().make(bytes);
    const std::string path = testing::TempDir() + "faulty_elf_" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_NONFATAL_FAILURE(read_elf(path), path + GetParam().message);
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Faults, ElfReader, testing::ValuesIn(faults), by_what);

}  // namespace
