// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Runs a program's entry function on an input: the input becomes the buffer
// behind std::cin, std::cout and std::cerr are captured, and the streams are
// restored and cleared afterwards so that the next run starts afresh.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

// What a run wrote to standard output and standard error, and the status
// its entry function returned.
struct Captured {
    std::string out;
    std::string err;
    int status;
};

// What a program writes goes into room made once, before any run, so that
// writing allocates nothing while it runs: a test that fails its
// allocations fails only the program's own. Writing more than the room
// fails as a full disk.
class Capture : public std::streambuf {
   public:
    Capture() : room(1 << 16, '\0') {}
    void empty() { setp(room.data(), room.data() + room.size()); }
    std::string str() const { return std::string(pbase(), pptr()); }

   protected:
    // Called when the room is full.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }

   private:
    std::string room;
};

inline Captured run(int (*entry)(), const std::string& input) {
    std::stringbuf in(input, std::ios::in);
    static Capture out;
    static Capture err;
    out.empty();
    err.empty();
    std::streambuf* const cin_buffer = std::cin.rdbuf(&in);
    std::streambuf* const cout_buffer = std::cout.rdbuf(&out);
    std::streambuf* const cerr_buffer = std::cerr.rdbuf(&err);
    const int status = entry();
    std::cin.rdbuf(cin_buffer);
    std::cout.rdbuf(cout_buffer);
    std::cerr.rdbuf(cerr_buffer);
    std::cin.clear();
    std::cout.clear();
    std::cerr.clear();
    return {out.str(), err.str(), status};
}

// A broken property ends the run the way a sanitizer report does.
inline void check(bool ok, const char* property, const std::string& detail = "") {
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
        std::abort();
    }
}

// The count at the start of the input, read as the programs read it; s is
// left where they go on reading the values.
inline int count(std::istream& s) {
    int n = 0;
    s >> n;
    return n;
}

// Inputs whose count is large cost time and memory legitimately; the
// targets skip them rather than report them.
constexpr int largest_count = 100;
