// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Runs one of the programs as a child process: standard input in; standard
// output, standard error and the way the child ended out.
#pragma once

#include <sys/resource.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct Result {
    std::string out;
    std::string err;
    int status = -1;         // exit status, or -1 when a signal ended the child
    int signal = 0;          // the signal that ended the child, or 0
    double cpu_seconds = 0;  // user and system time the child spent
    // With Child::err_each_write, each write to standard error.
    std::vector<std::string> err_messages;
    // Set, saying why, when the program was not run because it cannot have
    // what Child asks for: an address-space limit, where it carries the
    // sanitizers or this machine does not enforce one, or a pseudo-terminal
    // where this machine has none. A test that needs it skips with it.
    std::string not_run;
};

// Where the child's standard input comes from. The input text by default.
struct InputText {};
struct InputFile {
    std::string path;
};
struct InputClosed {};
// A terminal that has hung up: reading gives the input text, then EIO.
struct InputFailingTerminal {};
// A socket connected to nothing: reading fails with ENOTCONN.
struct InputUnconnected {};
using Input =
    std::variant<InputText, InputFile, InputClosed, InputFailingTerminal, InputUnconnected>;

// Where the child's standard output goes. Captured by default.
struct OutputCaptured {};
struct OutputFile {
    std::string path;
};
// A pipe that nobody reads: the first write raises SIGPIPE, or fails with
// EPIPE where SIGPIPE is ignored.
struct OutputReaderGone {
    bool sigpipe_ignored;
};
// A socket connected to nothing: writing fails with ENOTCONN, and raises no
// SIGPIPE.
struct OutputUnconnected {};
using Output = std::variant<OutputCaptured, OutputFile, OutputReaderGone, OutputUnconnected>;

// How the child runs. Standard error is captured as one text, and also as
// the list of its writes with err_each_write.
struct Child {
    Child() = default;
    Child(Input input) : in(std::move(input)) {}
    Child(Output output) : out(std::move(output)) {}
    Input in;
    Output out;
    bool err_each_write = false;
    rlim_t address_space = 0;  // bytes; 0 leaves it unlimited
    rlim_t cpu_seconds = 0;    // CPU time before SIGXCPU; 0 leaves the usual limit
};

// The same child with an address-space limit.
Child memory_limit(rlim_t bytes, Child child = {});

// The path of a program, given its name: in the folder that the
// environment variable NUMTOOLS_PROGRAMS names (/usr/bin, for the installed
// ones), or else in the build's.
std::string program(const std::string& name);

// The programs the build makes, in the order of its list, or those of them
// whose names start with prefix.
std::vector<std::string> programs_built(const std::string& prefix = "");

Result run_process(const std::string& path, const std::string& input, const Child& child = {});

// What readelf (binutils) prints with the options given for the file at
// path, in English, as lines split into their words. Fails the test where
// readelf fails. readelf reads any machine's ELF files, so a build for
// another machine is read as it is.
using Lines = std::vector<std::vector<std::string>>;
Lines readelf(const std::string& options, const std::string& path);
// The first word after a field of the file header: "DYN" for "Type:".
std::string field(const Lines& lines, const std::string& name);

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

// Test names, given where a table is instantiated: each test after its
// row's description, as test_name makes it, or, for a table of programs'
// names, after its program. A table of other rows passes a function of
// its own.
inline constexpr auto by_what = [](const auto& info) { return test_name(info.param.what); };
inline constexpr auto by_program = [](const auto& info) { return info.param; };

// True when the programs carry the sanitizers (SANITIZE), which run_process
// runs under no address-space limit (run.cpp says why).
constexpr bool sanitized =
#ifdef SANITIZED
    true;
#else
    false;
#endif
