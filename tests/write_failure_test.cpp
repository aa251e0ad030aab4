// Every program reports a standard output it cannot write instead of
// exiting as if it had succeeded.
#include <gtest/gtest.h>

#include <string>

#include "run.h"

namespace {

struct Output {
    const char* program;
    std::string input;
};

std::string long_arrangement() {
    std::string input = "100000";
    for (int i = 0; i < 100000; ++i)
        input += " " + std::to_string(i);
    return input + "\n";
}

TEST(WriteFailure, ReportedOnStandardErrorWithStatusOne) {
    const Output cases[] = {
        {"smooth_queue", "9\n"},
        {"smooth_deque", "9\n"},
        {"smooth_cursors", "9\n"},
        {"zero_triples", "3 -1 0 1\n"},
        {"back_or_front", "3 1 2 3\n"},
        {"back_or_front_extra", "3 1 2 3 4\n"},
        // The line fills several buffers, so the failure comes midway.
        {"back_or_front", long_arrangement()},
        {"back_or_front_extra", long_arrangement()},
    };
    for (const Output& c : cases) {
        SCOPED_TRACE(c.program);
        const Result r = run(program(c.program), c.input, stdout_to("/dev/full"));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(c.program) + ": write error\n");
    }
}

}  // namespace
