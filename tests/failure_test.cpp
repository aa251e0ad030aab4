// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Every program reports a standard input it cannot read and a standard
// output it cannot write, with the reason, instead of exiting as if it had
// succeeded; a reader that has gone kills it with SIGPIPE, as any filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "run.h"
#include "support/entries.h"
#include "support/harness.h"

namespace {

// What a row gives a program: an input, and the answer to it where the row
// expects one.
struct Given {
    std::string input;
    std::string answer = "";
};

struct Program {
    const char* name;
    Given typical;     // an input with an answer to write
    Given on_empty;    // no input, and the answer
    Given unfinished;  // an input after which the program still reads
    Given cut_count;   // a count whose digits a read error cuts off
    Given whole;       // an input read to its end and no further, and the answer
};

// clang-format off
const Program programs[] = {
    {"smooth_queue", {"9\n"}, {"", "1\n"}, {"5"}, {"200000000"}, {"9 ", "12\n"}},
    {"smooth_deque", {"9\n"}, {"", "1\n"}, {"5"}, {"200000000"}, {"9 ", "12\n"}},
    {"smooth_cursors", {"9\n"}, {"", "1\n"}, {"5"}, {"200000000"}, {"9 ", "12\n"}},
    {"zero_triples", {"3 -1 0 1\n"}, {"", "0\n"}, {"200000000 7 "}, {"200000000"}, {"0 ", "0\n"}},
    {"back_or_front", {"3 1 2 3\n"}, {"", "0 \n"}, {"200000000 7 "}, {"200000000"},
     {"1 8 ", "8 \n"}},
    {"back_or_front_extra", {"3 1 2 3 4\n"}, {"", "0 \n"}, {"200000000 7 "}, {"200000000"},
     {"0 8 ", "8 \n"}},
};
// clang-format on

// What a row expects of a run: the answer, with nothing on standard error
// and status 0; no output, a message on standard error after "<program>: "
// and status 1; or death by a signal, with no output.
struct Outcome {
    bool answered;
    const char* message;
    int signal;
};

Outcome answers() { return {true, nullptr, 0}; }
Outcome reports(const char* message) { return {false, message, 0}; }
Outcome killed_by(int signal) { return {false, nullptr, signal}; }

struct Row {
    const char* what;
    Child child;
    decltype(&Program::typical) given;  // which of the program's inputs the row gives it
    Outcome outcome;
};

// A socket connected to nothing fails with ENOTCONN, whose reason is the
// longest of those a read of standard input or a write of standard output
// can meet: on glibc 2.36, "Transport endpoint is not connected", 35
// characters, ahead of EAGAIN's for a non-blocking pipe (32), ENOSPC's (23),
// EIO's (18) and EPIPE's (11). A line cut short anywhere fails.
const Row rows[] = {
    {"stdin_a_directory",
     {InputFile{"/"}},
     &Program::typical,
     reports("read error: Is a directory")},
    {"stdin_closed",
     {InputClosed{}},
     &Program::typical,
     reports("read error: Bad file descriptor")},
    {"stdin_a_socket_connected_to_nothing",
     {InputUnconnected{}},
     &Program::typical,
     reports("read error: Transport endpoint is not connected")},
    {"stdin_a_terminal_failing_while_read",
     {InputFailingTerminal{}},
     &Program::unfinished,
     reports("read error: Input/output error")},
    // 200000000 values do not fit in 256 MB: a program that makes room for
    // them before it looks for the read error says it ran out of memory.
    {"stdin_a_terminal_failing_right_after_the_count",
     memory_limit(256 << 20, {InputFailingTerminal{}}), &Program::cut_count,
     reports("read error: Input/output error")},
    // A program that reads past what it needs meets the error.
    {"stdin_a_terminal_failing_after_the_whole_input",
     {InputFailingTerminal{}},
     &Program::whole,
     answers()},
    {"stdin_dev_null", {InputFile{"/dev/null"}}, &Program::on_empty, answers()},
    {"stdout_dev_full",
     {OutputFile{"/dev/full"}},
     &Program::typical,
     reports("write error: No space left on device")},
    {"stdout_a_socket_connected_to_nothing",
     {OutputUnconnected{}},
     &Program::typical,
     reports("write error: Transport endpoint is not connected")},
    {"reader_gone_sigpipe_ignored",
     {OutputReaderGone{true}},
     &Program::typical,
     reports("write error: Broken pipe")},
    {"reader_gone_sigpipe_default",
     {OutputReaderGone{false}},
     &Program::typical,
     killed_by(SIGPIPE)},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }
void PrintTo(const Row& row, std::ostream* os) { *os << row.what; }

class Failure : public testing::TestWithParam<std::tuple<Program, Row>> {};

std::string program_and_row(const testing::TestParamInfo<Failure::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).what;
}

TEST_P(Failure, SaysWhyOrDiesOfSigpipe) {
    const auto& [p, row] = GetParam();
    const Given& given = p.*row.given;
    const Outcome& expected = row.outcome;
    const Result r = run_process(program(p.name), given.input, row.child);
    if (!r.not_run.empty())
        GTEST_SKIP() << r.not_run;
    EXPECT_EQ(r.out, expected.answered ? given.answer : "");
    EXPECT_EQ(r.err, expected.message ? std::string(p.name) + ": " + expected.message + "\n" : "");
    EXPECT_EQ(r.status, expected.message ? 1 : expected.signal ? -1 : 0);
    EXPECT_EQ(r.signal, expected.signal);
}

INSTANTIATE_TEST_SUITE_P(All, Failure,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(rows)),
                         program_and_row);

TEST(Failure, EveryProgramHasItsInputs) {
    for (const std::string& name : programs_built())
        EXPECT_TRUE(std::any_of(std::begin(programs), std::end(programs),
                                [&](const Program& p) { return p.name == name; }))
            << name << " has no inputs in the table of programs of tests/failure_test.cpp";
}

// A count of 2147483647 and one value, then EIO. Each missing value would
// place another copy of the last one, and they do not fit in 256 MB; a loop
// that goes on without placing spends seconds of CPU time, and SIGXCPU ends
// it. Only a program that stops at the read error reports it.
TEST(Failure, ReadErrorStopsThePlacingAtOnce) {
    Child child{InputFailingTerminal{}};
    child.cpu_seconds = 3;
    // The sanitizers' programs run under no address-space limit (run.h):
    // there the CPU limit alone ends one that goes on.
    if (!sanitized)
        child.address_space = 256 << 20;
    for (const std::string& name : programs_built("back_or_front")) {
        SCOPED_TRACE(name);
        const Result r = run_process(program(name), "2147483647 7 ", child);
        if (!r.not_run.empty())
            GTEST_SKIP() << r.not_run;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, name + ": read error: Input/output error\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.signal, 0);
    }
}

// A pipe merges writes, so it cannot show how a line was written; with a
// SOCK_SEQPACKET socket as standard error each write arrives as a message
// of its own, and a line written in pieces arrives in pieces. The longest
// read and write error for every program, and one case of memory running
// out.
TEST(Failure, ErrorLineArrivesInOneWrite) {
    Child read{InputUnconnected{}};
    Child write{OutputUnconnected{}};
    Child memory = memory_limit(256 << 20);
    for (Child* child : {&read, &write, &memory})
        child->err_each_write = true;
    using Messages = std::vector<std::string>;
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string name = p.name;
        EXPECT_EQ(run_process(program(name), p.typical.input, read).err_messages,
                  Messages{name + ": read error: Transport endpoint is not connected\n"});
        EXPECT_EQ(run_process(program(name), p.typical.input, write).err_messages,
                  Messages{name + ": write error: Transport endpoint is not connected\n"});
    }
    const Result r = run_process(program("zero_triples"), "200000000\n", memory);
    if (!r.not_run.empty())
        GTEST_SKIP() << r.not_run;
    EXPECT_EQ(r.err_messages, Messages{"zero_triples: out of memory\n"});
}

// A line of 100000 values fills several buffers, so the failure comes
// midway through the output.
std::string hundred_thousand_values() {
    std::string input = "100000";
    for (int i = 0; i < 100000; ++i)
        input += " " + std::to_string(i);
    return input;
}

TEST(Failure, WriteErrorMidwayThroughTheLine) {
    for (const std::string& name : programs_built("back_or_front")) {
        SCOPED_TRACE(name);
        const Result r =
            run_process(program(name), hundred_thousand_values(), {OutputFile{"/dev/full"}});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, name + ": write error: No space left on device\n");
    }
}

// The harness that runs the sources in-process holds 64 KiB of output, and
// past that a write fails as it does on /dev/full.
TEST(Failure, WriteErrorPastTheHarnessRoom) {
    const struct {
        const char* name;
        int (*entry)();
    } sources[] = {{"back_or_front", back_or_front_main},
                   {"back_or_front_extra", back_or_front_extra_main}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        const Captured r = run(source.entry, hundred_thousand_values());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(source.name) + ": write error: No space left on device\n");
        EXPECT_EQ(r.out.size(), std::size_t{1} << 16);
    }
}

}  // namespace
