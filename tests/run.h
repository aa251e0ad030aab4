// Runs one of the programs as a child process: feeds it standard input and
// collects its standard output, standard error and exit status.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

struct Result {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when a signal ended the child
    int signal = 0;   // the signal that ended the child, if any
    double seconds = 0;
};

struct Limits {
    rlim_t address_space = 0;     // bytes; 0 leaves it unlimited
    bool stdout_to_full = false;  // write standard output to /dev/full
};

// The path of a built program or object, given its name.
std::string program(const std::string& name);

Result run(const std::string& path, const std::string& input, const Limits& limits = {});

// The standard output of a run of the named program that must end cleanly:
// nothing on standard error and status 0.
std::string answer(const std::string& name, const std::string& input);

// A row of a table: what it shows, the standard input, the expected output.
struct Case {
    const char* what;
    std::string input;
    std::string expected;
};

// Expects the answer of each case from the named program.
void expect_answers(const std::string& name, const std::vector<Case>& cases);

// True when the programs carry AddressSanitizer, whose shadow memory needs
// far more address space than any limit a test sets.
constexpr bool sanitized =
#ifdef SANITIZED
    true;
#else
    false;
#endif
