// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Every program reports a standard input it cannot read and a standard
// output it cannot write, with the reason, instead of exiting as if it had
// succeeded; a reader that has gone kills it with SIGPIPE, as any filter.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "run.h"

namespace {

struct Program {
    const char* name;
    std::string input;       // an input with an answer to write
    std::string on_empty;    // the answer to empty input
    std::string unfinished;  // an input after which the program still reads
    std::string cut_count;   // a count whose digits the read error cuts off
    std::string whole;       // an input the program reads to its end and no further
    std::string on_whole;    // the answer to it
};

// clang-format off
const Program programs[] = {
    {"smooth_queue", "9\n", "1\n", "5", "200000000", "9 ", "12\n"},
    {"smooth_deque", "9\n", "1\n", "5", "200000000", "9 ", "12\n"},
    {"smooth_cursors", "9\n", "1\n", "5", "200000000", "9 ", "12\n"},
    {"zero_triples", "3 -1 0 1\n", "0\n", "200000000 7 ", "200000000", "0 ", "0\n"},
    {"back_or_front", "3 1 2 3\n", "0 \n", "200000000 7 ", "200000000", "1 8 ", "8 \n"},
    {"back_or_front_extra", "3 1 2 3 4\n", "0 \n", "200000000 7 ", "200000000", "0 8 ", "8 \n"},
};
// clang-format on

struct Row {
    const char* what;
    Options options;
    std::string Program::*input;   // the program's input that the row gives it
    std::string Program::*answer;  // what it prints, or nullptr for nothing
    const char* message;           // on standard error after "<program>: ", if any
    int status;
    int signal;
};

// 200000000 values do not fit in 256 MB: a program that makes room for
// them before it looks for the read error says it ran out of memory.
Options stdin_terminal_fails_under_256_mb() {
    Options options = stdin_terminal_fails();
    options.address_space = 256 << 20;
    return options;
}

// clang-format off
const Row rows[] = {
    {"stdin_a_directory", stdin_from("/"), &Program::input, nullptr,
     "read error: Is a directory", 1, 0},
    {"stdin_closed", stdin_closed(), &Program::input, nullptr,
     "read error: Bad file descriptor", 1, 0},
    {"stdin_a_terminal_failing_while_read", stdin_terminal_fails(), &Program::unfinished, nullptr,
     "read error: Input/output error", 1, 0},
    {"stdin_a_terminal_failing_right_after_the_count", stdin_terminal_fails_under_256_mb(),
     &Program::cut_count, nullptr, "read error: Input/output error", 1, 0},
    // A program that reads past what it needs meets the error.
    {"stdin_a_terminal_failing_after_the_whole_input", stdin_terminal_fails(), &Program::whole,
     &Program::on_whole, nullptr, 0, 0},
    {"stdin_dev_null", stdin_from("/dev/null"), &Program::input, &Program::on_empty,
     nullptr, 0, 0},
    {"stdout_dev_full", stdout_to("/dev/full"), &Program::input, nullptr,
     "write error: No space left on device", 1, 0},
    {"reader_gone_sigpipe_ignored", stdout_reader_gone(true), &Program::input, nullptr,
     "write error: Broken pipe", 1, 0},
    {"reader_gone_sigpipe_default", stdout_reader_gone(false), &Program::input, nullptr,
     nullptr, -1, SIGPIPE},
};
// clang-format on

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }
void PrintTo(const Row& row, std::ostream* os) { *os << row.what; }

class Failure : public testing::TestWithParam<std::tuple<Program, Row>> {};

TEST_P(Failure, SaysWhyOrDiesOfSigpipe) {
    const auto& [p, row] = GetParam();
    if (sanitized && row.options.address_space != 0)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit";
    const Result r = run(program(p.name), p.*row.input, row.options);
    if (!r.limit_ignored.empty())
        GTEST_SKIP() << r.limit_ignored;
    EXPECT_EQ(r.out, row.answer ? p.*row.answer : "");
    EXPECT_EQ(r.err, row.message ? std::string(p.name) + ": " + row.message + "\n" : "");
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.signal, row.signal);
}

INSTANTIATE_TEST_SUITE_P(All, Failure,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(rows)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).name) + "_" +
                                    std::get<1>(p.param).what;
                         });

// A count of 2147483647 and one value, then EIO. Each missing value would
// place another copy of the last one, and they do not fit in 256 MB; a loop
// that goes on without placing spends seconds of CPU time, and SIGXCPU ends
// it. Only a program that stops at the read error reports it.
TEST(Failure, ReadErrorStopsThePlacingAtOnce) {
    Options options = stdin_terminal_fails();
    options.cpu_seconds = 3;
    if (!sanitized)  // AddressSanitizer needs more address space than the limit
        options.address_space = 256 << 20;
    for (const char* name : {"back_or_front", "back_or_front_extra"}) {
        SCOPED_TRACE(name);
        const Result r = run(program(name), "2147483647 7 ", options);
        if (!r.limit_ignored.empty())
            GTEST_SKIP() << r.limit_ignored;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(name) + ": read error: Input/output error\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.signal, 0);
    }
}

// A pipe merges writes, so it cannot show how a line was written; with a
// SOCK_SEQPACKET socket as standard error each write arrives as a message
// of its own, and a line written in pieces arrives in pieces. A read and a
// write error for every program, and one case of memory running out.
TEST(Failure, ErrorLineArrivesInOneWrite) {
    Options read = stdin_from("/");
    Options write = stdout_to("/dev/full");
    Options memory = memory_limit(256 << 20);
    for (Options* options : {&read, &write, &memory})
        options->stderr_seqpacket = true;
    using Messages = std::vector<std::string>;
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string name = p.name;
        EXPECT_EQ(run(program(name), p.input, read).err_messages,
                  Messages{name + ": read error: Is a directory\n"});
        EXPECT_EQ(run(program(name), p.input, write).err_messages,
                  Messages{name + ": write error: No space left on device\n"});
    }
    if (!sanitized) {  // AddressSanitizer needs more address space than the limit
        const Result r = run(program("zero_triples"), "200000000\n", memory);
        if (!r.limit_ignored.empty())
            GTEST_SKIP() << r.limit_ignored;
        EXPECT_EQ(r.err_messages, Messages{"zero_triples: out of memory\n"});
    }
}

// A line of 100000 values fills several buffers, so the failure comes
// midway through the output.
TEST(Failure, WriteErrorMidwayThroughTheLine) {
    std::string input = "100000";
    for (int i = 0; i < 100000; ++i)
        input += " " + std::to_string(i);
    for (const char* name : {"back_or_front", "back_or_front_extra"}) {
        SCOPED_TRACE(name);
        const Result r = run(program(name), input, stdout_to("/dev/full"));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(name) + ": write error: No space left on device\n");
    }
}

}  // namespace
