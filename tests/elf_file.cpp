// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

#include "elf_file.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

// Reads size bytes at offset; false when the file ends before them.
bool read_at(std::ifstream& file, std::uint64_t offset, void* to, std::size_t size) {
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(static_cast<char*>(to), static_cast<std::streamsize>(size)));
}

// The two classes differ in the width of their fields, not in their names:
// Ehdr, Phdr, Shdr, Dyn and Sym are all Elf32_* or all Elf64_*. False when
// the file ends early.
template <class Ehdr, class Phdr, class Shdr, class Dyn, class Sym>
bool read_class(std::ifstream& file, Elf& elf) {
    Ehdr header;
    if (!read_at(file, 0, &header, sizeof header))
        return false;
    elf.type = header.e_type;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        Phdr segment;
        if (!read_at(file, header.e_phoff + i * header.e_phentsize, &segment, sizeof segment))
            return false;
        elf.segments.push_back(segment.p_type);
        if (segment.p_type != PT_DYNAMIC)
            continue;
        for (std::uint64_t at = 0; at < segment.p_filesz; at += sizeof(Dyn)) {
            Dyn entry;
            if (!read_at(file, segment.p_offset + at, &entry, sizeof entry))
                return false;
            if (entry.d_tag == DT_NULL)
                break;
            elf.dynamic.push_back({entry.d_tag, entry.d_un.d_val});
        }
    }
    for (std::uint64_t i = 0; i < header.e_shnum; ++i) {
        Shdr table;
        if (!read_at(file, header.e_shoff + i * header.e_shentsize, &table, sizeof table))
            return false;
        if (table.sh_type != SHT_SYMTAB)
            continue;
        Shdr names;  // the string table that holds the symbols' names
        if (!read_at(file, header.e_shoff + table.sh_link * header.e_shentsize, &names,
                     sizeof names))
            return false;
        for (std::uint64_t at = 0; at < table.sh_size; at += sizeof(Sym)) {
            Sym entry;
            if (!read_at(file, table.sh_offset + at, &entry, sizeof entry))
                return false;
            Symbol symbol;
            // The macros of either class take the same bits.
            symbol.binding = static_cast<unsigned char>(ELF64_ST_BIND(entry.st_info));
            symbol.visibility = static_cast<unsigned char>(ELF64_ST_VISIBILITY(entry.st_other));
            symbol.defined = entry.st_shndx != SHN_UNDEF;
            file.seekg(static_cast<std::streamoff>(names.sh_offset + entry.st_name));
            if (!std::getline(file, symbol.name, '\0'))
                return false;
            elf.symbols.push_back(symbol);
        }
    }
    return true;
}

}  // namespace

Elf read_elf(const std::string& path) {
    Elf elf;
    std::ifstream file(path, std::ios::binary);
    unsigned char ident[EI_NIDENT];
    if (!read_at(file, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
        ADD_FAILURE() << path << " is not an ELF file";
        return elf;
    }
    elf.file_class = ident[EI_CLASS];
    if (elf.file_class != ELFCLASS32 && elf.file_class != ELFCLASS64) {
        ADD_FAILURE() << path << ": unknown ELF class " << int{elf.file_class};
        return elf;
    }
    // The headers are read as this machine's own structures, which hold
    // only in its own byte order.
    const char* const orders[] = {"no byte order", "little-endian", "big-endian"};
    const unsigned char own = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB;
    if (ident[EI_DATA] != own) {
        ADD_FAILURE() << path << ": "
                      << (ident[EI_DATA] <= ELFDATA2MSB ? orders[ident[EI_DATA]]
                                                        : "an unknown byte order")
                      << ", which this reader does not read: it reads " << orders[own]
                      << " files only";
        return elf;
    }
    const bool whole =
        elf.file_class == ELFCLASS32
            ? read_class<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr, Elf32_Dyn, Elf32_Sym>(file, elf)
            : read_class<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr, Elf64_Dyn, Elf64_Sym>(file, elf);
    if (!whole)
        ADD_FAILURE() << path << " ends before what its headers name";
    return elf;
}
