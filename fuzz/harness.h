// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Runs a program's entry function on a fuzz input: the input becomes the
// buffer behind std::cin, std::cout is captured, and both streams are
// restored and cleared afterwards so that the next run starts afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

struct Run {
    std::string out;
    int status;
};

inline Run run(int (*entry)(), const std::string& input) {
    std::stringbuf in(input, std::ios::in);
    std::stringbuf out(std::ios::out);
    std::streambuf* const cin_buffer = std::cin.rdbuf(&in);
    std::streambuf* const cout_buffer = std::cout.rdbuf(&out);
    const int status = entry();
    std::cin.rdbuf(cin_buffer);
    std::cout.rdbuf(cout_buffer);
    std::cin.clear();
    std::cout.clear();
    return {out.str(), status};
}

// A broken property ends the run the way a sanitizer report does.
inline void check(bool ok, const char* property, const std::string& detail = "") {
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
        std::abort();
    }
}

// The count at the start of the input, read as the programs read it.
inline int count(const std::string& input) {
    std::istringstream s(input);
    int n = 0;
    s >> n;
    return n;
}

// Inputs whose count is large cost time and memory legitimately; the
// targets skip them rather than report them.
constexpr int largest_count = 100;
