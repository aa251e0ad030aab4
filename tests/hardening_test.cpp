// A hardened build gives position-independent programs whose relocations are
// read-only once done and all bound at start; linked statically they are
// static-pie, with no program interpreter. Read from each program's ELF
// headers, as readelf would show them.
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "run.h"

namespace {

constexpr bool hardened =
#ifdef HARDENED
    true;
#else
    false;
#endif

constexpr bool linked_statically =
#ifdef LINKED_STATICALLY
    true;
#else
    false;
#endif

struct Elf {
    Elf64_Ehdr header{};
    std::vector<Elf64_Phdr> segments;
    std::vector<Elf64_Dyn> dynamic;  // the entries of PT_DYNAMIC, if any
};

// Reads the file header, the program headers and the dynamic section;
// fails the test on a file that is not a 64-bit ELF file.
Elf read_elf(const std::string& path) {
    Elf elf;
    std::ifstream file(path, std::ios::binary);
    const auto read_at = [&file](Elf64_Off offset, void* to, std::size_t size) {
        file.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(
            file.read(static_cast<char*>(to), static_cast<std::streamsize>(size)));
    };
    if (!read_at(0, &elf.header, sizeof elf.header) ||
        std::string(reinterpret_cast<const char*>(elf.header.e_ident), SELFMAG) != ELFMAG ||
        elf.header.e_ident[EI_CLASS] != ELFCLASS64) {
        ADD_FAILURE() << path << " is not a 64-bit ELF file";
        return elf;
    }
    elf.segments.resize(elf.header.e_phnum);
    for (std::size_t i = 0; i < elf.segments.size(); ++i)
        if (!read_at(elf.header.e_phoff + i * elf.header.e_phentsize, &elf.segments[i],
                     sizeof(Elf64_Phdr))) {
            ADD_FAILURE() << path << ": program header " << i << " cut short";
            return elf;
        }
    for (const Elf64_Phdr& s : elf.segments)
        if (s.p_type == PT_DYNAMIC) {
            elf.dynamic.resize(s.p_filesz / sizeof(Elf64_Dyn));
            if (!read_at(s.p_offset, elf.dynamic.data(), elf.dynamic.size() * sizeof(Elf64_Dyn)))
                ADD_FAILURE() << path << ": dynamic section cut short";
        }
    return elf;
}

bool has_segment(const Elf& elf, Elf64_Word type) {
    for (const Elf64_Phdr& s : elf.segments)
        if (s.p_type == type)
            return true;
    return false;
}

// Either flag makes the loader, or a static-pie program's own start-up
// code, resolve every relocation before the program runs.
bool binds_now(const Elf& elf) {
    for (const Elf64_Dyn& d : elf.dynamic) {
        if (d.d_tag == DT_NULL)
            break;
        if ((d.d_tag == DT_FLAGS && (d.d_un.d_val & DF_BIND_NOW) != 0) ||
            (d.d_tag == DT_FLAGS_1 && (d.d_un.d_val & DF_1_NOW) != 0))
            return true;
    }
    return false;
}

class Hardened : public testing::TestWithParam<std::string> {};

TEST_P(Hardened, PositionIndependentWithReadOnlyRelocations) {
    if (!hardened)
        GTEST_SKIP() << "the programs are built without HARDEN";
    const Elf elf = read_elf(program(GetParam()));
    EXPECT_EQ(elf.header.e_type, ET_DYN) << "not position-independent";
    if (linked_statically) {
        EXPECT_FALSE(has_segment(elf, PT_INTERP)) << "static, yet it names a program interpreter";
    }
    EXPECT_TRUE(has_segment(elf, PT_GNU_RELRO)) << "no read-only segment after relocation";
    EXPECT_TRUE(binds_now(elf)) << "neither DT_FLAGS BIND_NOW nor DT_FLAGS_1 NOW";
}

INSTANTIATE_TEST_SUITE_P(Programs, Hardened,
                         testing::Values("smooth_queue", "smooth_deque", "smooth_cursors",
                                         "zero_triples", "back_or_front", "back_or_front_extra"),
                         [](const auto& p) { return p.param; });

}  // namespace
