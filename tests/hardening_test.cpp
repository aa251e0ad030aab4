// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// A hardened build gives programs whose relocations are read-only once done
// and all bound at start, linked as the build chose: position-independent
// with a program interpreter (dynamic), position-independent without one
// (static-pie), or at fixed addresses without one (static, where the
// toolchain cannot link static-pie). Read from each program's ELF headers
// by readelf.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// Whether a line starts with the word: a program header's type, or a
// field of the file header such as "Type:".
bool has_line(const Lines& lines, const std::string& first) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& words) { return !words.empty() && words[0] == first; });
}

// Either flag makes the loader, or a static-pie program's own start-up
// code, resolve every relocation before the program runs: FLAGS holding
// BIND_NOW, or FLAGS_1 holding NOW, in the dynamic section.
bool binds_now(const Lines& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const auto& words) {
        const auto has = [&](const char* flag) {
            return std::find(words.begin() + 2, words.end(), flag) != words.end();
        };
        return words.size() >= 3 && ((words[1] == "(FLAGS)" && has("BIND_NOW")) ||
                                     (words[1] == "(FLAGS_1)" && has("NOW")));
    });
}

class Hardened : public testing::TestWithParam<std::string> {};

TEST_P(Hardened, LinkedAsChosenWithReadOnlyRelocations) {
    if (!hardened)
        GTEST_SKIP() << "the programs are built without HARDEN";
    SCOPED_TRACE("linked " + link);
    const Lines elf = readelf("--file-header --program-headers --dynamic", program(GetParam()));
    EXPECT_EQ(has_line(elf, "INTERP"), link == "dynamic") << "program interpreter";
    EXPECT_TRUE(has_line(elf, "GNU_RELRO")) << "no read-only segment after relocation";
    if (link == "static") {
        // Its own start-up code does what relocating there is, before main,
        // and there is no dynamic section to say how.
        EXPECT_EQ(field(elf, "Type:"), "EXEC") << "static without PIE, yet position-independent";
        EXPECT_FALSE(has_line(elf, "DYNAMIC")) << "static without PIE, yet dynamic";
    } else {
        EXPECT_EQ(field(elf, "Type:"), "DYN") << "not position-independent";
        EXPECT_TRUE(binds_now(elf)) << "neither FLAGS BIND_NOW nor FLAGS_1 NOW";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Hardened, testing::ValuesIn(programs_built()), by_program);

}  // namespace
