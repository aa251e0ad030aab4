// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Runs one of the programs as a child process: standard input in; standard
// output, standard error and the way the child ended out.
#pragma once

#include <sys/resource.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

struct Result {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when a signal ended the child
    int signal = 0;   // the signal that ended the child, or 0
    double seconds = 0;
    std::vector<std::string> err_messages;  // with stderr_seqpacket, each write to standard error
    // Set, saying why, when the program was not run because the machine does
    // not enforce the address-space limit asked for; a test that needs the
    // limit skips with it.
    std::string limit_ignored;
};

// How the child runs, where it differs from the usual: the input text as
// standard input, both outputs captured, no memory limit. The functions
// below each give the options for one such difference.
struct Options {
    std::string stdin_file;  // read this file instead of the input text
    bool stdin_closed = false;
    bool stdin_terminal_fails = false;  // the input text, then EIO, from a terminal
    std::string stdout_file;            // write standard output here, uncaptured
    bool stdout_reader_gone = false;    // write into a pipe that nobody reads
    bool sigpipe_ignored = false;
    rlim_t address_space = 0;         // bytes; 0 leaves it unlimited
    rlim_t cpu_seconds = 0;           // CPU time before SIGXCPU; 0 leaves the usual limit
    bool stderr_seqpacket = false;    // standard error a socket that keeps each write apart
    bool stdin_unconnected = false;   // standard input a socket connected to nothing
    bool stdout_unconnected = false;  // standard output a socket connected to nothing
};

Options memory_limit(rlim_t bytes);
Options stdin_from(const std::string& file);
Options stdin_closed();
Options stdin_terminal_fails();
Options stdout_to(const std::string& file);
Options stdout_reader_gone(bool sigpipe_ignored);
Options stdin_unconnected();
Options stdout_unconnected();

// The path of a built program, given its name.
std::string program(const std::string& name);

// The programs the build makes, in the order of its list, or those of them
// whose names start with prefix.
std::vector<std::string> programs_built(const std::string& prefix = "");

Result run(const std::string& path, const std::string& input, const Options& options = {});

// The standard output of a run of the named program that must end cleanly:
// nothing on standard error and status 0.
std::string answer(const std::string& name, const std::string& input);

// A row of a table: what it shows, the standard input, the expected output.
struct Case {
    const char* what;
    std::string input;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os);

// A test name made of a case's description: "four zeros: both move" gives
// "four_zeros_both_move".
std::string test_name(const std::string& what);

// The part of a test's name that a row of a table gives: its description,
// or a program's name, as test_name makes it, or a number; a row made of
// rows of several tables (testing::Combine) joins their names with "_".
inline std::string row_name(const std::string& what) { return test_name(what); }
inline std::string row_name(int k) { return std::to_string(k); }
template <typename Row>
auto row_name(const Row& row) -> decltype(test_name(row.what)) {
    return test_name(row.what);
}
template <typename... Rows>
std::string row_name(const std::tuple<Rows...>& rows) {
    std::string name;
    std::apply(
        [&](const auto&... row) { ((name += (name.empty() ? "" : "_") + row_name(row)), ...); },
        rows);
    return name;
}

// Names each test of a table after its row.
inline constexpr auto by_what = [](const auto& info) { return row_name(info.param); };

// True when the programs carry AddressSanitizer, whose shadow memory needs
// far more address space than any limit a test sets.
constexpr bool sanitized =
#ifdef SANITIZED
    true;
#else
    false;
#endif
