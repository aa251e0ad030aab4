// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The back-or-front programs print exactly the values they place, as many as
// the count asks for; the stretch from the first value to the end is
// strictly increasing and ends with the largest value.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/entries.h"
#include "support/harness.h"

namespace {

// placed: the values as the program reads them.
void check_arrangement(int (*entry)(), const std::string& input, std::vector<int> placed) {
    const Captured r = run(entry, input);
    check(r.status == 0, "exit status 0");
    check(!r.out.empty() && r.out.back() == '\n', "one line", r.out);
    std::vector<int> line;
    std::istringstream numbers(r.out);
    for (int y = 0; numbers >> y;)
        line.push_back(y);
    std::string expected_form;
    for (const int y : line)
        expected_form += std::to_string(y) + " ";
    check(r.out == expected_form + "\n", "each number followed by one blank", r.out);

    check(line.size() == placed.size(), "one number per value placed", r.out);
    check(line.back() == *std::max_element(placed.begin(), placed.end()),
          "the last number is the largest", r.out);
    auto rising = line.end() - 1;
    while (rising != line.begin() && *(rising - 1) < *rising)
        --rising;
    check(std::find(rising, line.end(), placed.front()) != line.end(),
          "strictly increasing from the first value to the end", r.out);
    std::vector<int> sorted_line = line;
    std::sort(sorted_line.begin(), sorted_line.end());
    std::sort(placed.begin(), placed.end());
    check(sorted_line == placed, "the numbers are those placed", r.out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream s(input);
    const int n = count(s);
    if (n > largest_count)
        return 0;
    // The values as the programs read them: a failed read keeps the last.
    // back_or_front reads max(n, 1) of them, back_or_front_extra one more
    // for a count of 1 or more.
    std::vector<int> placed;
    for (int k = 0, x = 0; k < 1 + std::max(n, 0); ++k) {
        s >> x;
        placed.push_back(x);
    }
    check_arrangement(back_or_front_main, input, {placed.begin(), placed.begin() + std::max(n, 1)});
    check_arrangement(back_or_front_extra_main, input, placed);
    return 0;
}
