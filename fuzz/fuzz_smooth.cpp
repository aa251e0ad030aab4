// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The three smooth-number programs print the same line for every input, and
// the number is either the saturation value or has no prime factor other
// than 2, 3 and 5.
#include <cstdint>
#include <limits>
#include <string>

#include "support/entries.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const Captured queue = run(smooth_queue_main, input);
    const Captured deque = run(smooth_deque_main, input);
    const Captured cursors = run(smooth_cursors_main, input);
    check(queue.status == 0 && deque.status == 0 && cursors.status == 0, "exit status 0");
    check(queue.out == deque.out && queue.out == cursors.out, "all three print the same line",
          queue.out + deque.out + cursors.out);

    const std::string& line = queue.out;
    check(line.size() >= 2 && line.back() == '\n' &&
              line.find_first_not_of("0123456789") == line.size() - 1,
          "one line holding one number", line);
    std::int64_t v = std::stoll(line);
    check(v >= 1, "a positive number", line);
    if (v != std::numeric_limits<std::int64_t>::max()) {
        for (const int p : {2, 3, 5})
            while (v % p == 0)
                v /= p;
        check(v == 1, "no prime factor other than 2, 3 and 5", line);
    }
    return 0;
}
