// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// A hardened build gives programs whose relocations are read-only once done
// and all bound at start, linked as the build chose: position-independent
// with a program interpreter (dynamic), position-independent without one
// (static-pie), or at fixed addresses without one (static, where the
// toolchain cannot link static-pie). Read from each program's ELF headers,
// as readelf would show them.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "elf_file.h"
#include "run.h"

namespace {

constexpr bool hardened =
#ifdef HARDENED
    true;
#else
    false;
#endif

// How the build links the programs: "static-pie", "static" or "dynamic".
const std::string link = PROGRAM_LINK;

bool has_segment(const Elf& elf, std::uint32_t type) {
    return std::find(elf.segments.begin(), elf.segments.end(), type) != elf.segments.end();
}

// Either flag makes the loader, or a static-pie program's own start-up
// code, resolve every relocation before the program runs.
bool binds_now(const Elf& elf) {
    for (const DynamicEntry& d : elf.dynamic)
        if ((d.tag == DT_FLAGS && (d.value & DF_BIND_NOW) != 0) ||
            (d.tag == DT_FLAGS_1 && (d.value & DF_1_NOW) != 0))
            return true;
    return false;
}

class Hardened : public testing::TestWithParam<std::string> {};

TEST_P(Hardened, LinkedAsChosenWithReadOnlyRelocations) {
    if (!hardened)
        GTEST_SKIP() << "the programs are built without HARDEN";
    SCOPED_TRACE("linked " + link);
    const Elf elf = read_elf(program(GetParam()));
    EXPECT_EQ(has_segment(elf, PT_INTERP), link == "dynamic") << "program interpreter";
    EXPECT_TRUE(has_segment(elf, PT_GNU_RELRO)) << "no read-only segment after relocation";
    if (link == "static") {
        // Its own start-up code does what relocating there is, before main,
        // and there is no dynamic section to say how.
        EXPECT_EQ(elf.type, ET_EXEC) << "static without PIE, yet position-independent";
        EXPECT_FALSE(has_segment(elf, PT_DYNAMIC)) << "static without PIE, yet dynamic";
    } else {
        EXPECT_EQ(elf.type, ET_DYN) << "not position-independent";
        EXPECT_TRUE(binds_now(elf)) << "neither DT_FLAGS BIND_NOW nor DT_FLAGS_1 NOW";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Hardened, testing::ValuesIn(programs_built()), by_what);

}  // namespace
