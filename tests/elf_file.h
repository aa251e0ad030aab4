// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// What the tests check of an ELF file, the same for either class: a 32-bit
// build gives 32-bit programs and object units, a 64-bit build 64-bit ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Symbol {
    std::string name;
    unsigned char binding;     // STB_LOCAL, STB_GLOBAL, STB_WEAK, STB_GNU_UNIQUE
    unsigned char visibility;  // STV_DEFAULT, STV_HIDDEN, ...
    bool defined;              // in a section of this file, not merely referred to
};

struct DynamicEntry {
    std::int64_t tag;
    std::uint64_t value;
};

struct Elf {
    unsigned char file_class = 0;         // e_ident[EI_CLASS]: ELFCLASS32 or ELFCLASS64
    std::uint16_t type = 0;               // e_type: ET_REL, ET_EXEC, ET_DYN
    std::vector<std::uint32_t> segments;  // the p_type of each program header
    std::vector<DynamicEntry> dynamic;    // PT_DYNAMIC's entries before DT_NULL
    std::vector<Symbol> symbols;          // the symbol table, SHT_SYMTAB, if any
};

// Reads the file header, the program headers with the dynamic section, and
// the symbol table, as readelf -h, -l, -d and -s would show them. Fails the
// test on a file that is not ELF, that is not in this machine's byte order,
// or that ends before what its headers name.
Elf read_elf(const std::string& path);
