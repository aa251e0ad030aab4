// Every program reports a standard input it cannot read and a standard
// output it cannot write, with the reason, instead of exiting as if it had
// succeeded; a reader that has gone kills it with SIGPIPE, as any filter.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "run.h"

namespace {

struct Program {
    const char* name;
    std::string input;     // an input with an answer to write
    std::string on_empty;  // the answer to empty input
};

// clang-format off
const Program programs[] = {
    {"smooth_queue", "9\n", "1\n"},
    {"smooth_deque", "9\n", "1\n"},
    {"smooth_cursors", "9\n", "1\n"},
    {"zero_triples", "3 -1 0 1\n", "0\n"},
    {"back_or_front", "3 1 2 3\n", "0 \n"},
    {"back_or_front_extra", "3 1 2 3 4\n", "0 \n"},
};
// clang-format on

TEST(Failure, SaysWhyOrDiesOfSigpipe) {
    struct Row {
        const char* what;
        Options options;
        bool answers;         // prints its answer to empty input
        const char* message;  // on standard error after "<program>: ", if any
        int status;
        int signal;
    };
    const Row rows[] = {
        {"standard input a directory", stdin_from("/"), false, "read error: Is a directory", 1, 0},
        {"standard input closed", stdin_closed(), false, "read error: Bad file descriptor", 1, 0},
        {"standard input /dev/null", stdin_from("/dev/null"), true, nullptr, 0, 0},
        {"standard output /dev/full", stdout_to("/dev/full"), false,
         "write error: No space left on device", 1, 0},
        {"reader gone, SIGPIPE ignored", stdout_reader_gone(true), false,
         "write error: Broken pipe", 1, 0},
        {"reader gone, SIGPIPE at its default", stdout_reader_gone(false), false, nullptr, -1,
         SIGPIPE},
    };
    for (const Program& p : programs) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(p.name) + ", " + row.what);
            const Result r = run(program(p.name), p.input, row.options);
            EXPECT_EQ(r.out, row.answers ? p.on_empty : "");
            EXPECT_EQ(r.err, row.message ? std::string(p.name) + ": " + row.message + "\n" : "");
            EXPECT_EQ(r.status, row.status);
            EXPECT_EQ(r.signal, row.signal);
        }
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
