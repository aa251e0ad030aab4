// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// zero_triples counts what the plain scan counts. That count lies between
// the distinct value triples that sum to 0 and the index triples that do,
// both counted by brute force; without repeated values the three agree.
// Checked as the program is built here and as it is built to take its
// narrow form, which it otherwise takes on 32-bit machines only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/entries.h"
#include "support/harness.h"
#include "support/plain_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream s(input);
    const int n = count(s);
    if (n > largest_count)
        return 0;

    // The values as the program reads them: missing ones stay 0.
    std::vector<int> v(static_cast<std::size_t>(std::max(n, 0)));
    for (int& x : v)
        s >> x;
    std::sort(v.begin(), v.end());

    std::int64_t index_triples = 0;
    std::set<std::tuple<int, int, int>> value_triples;
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            for (std::size_t k = j + 1; k < v.size(); ++k)
                if (std::int64_t{v[i]} + v[j] + v[k] == 0) {
                    ++index_triples;
                    value_triples.insert({v[i], v[j], v[k]});
                }

    const std::int64_t plain = plain_scan(v);
    for (int (*const entry)() : {zero_triples_main, zero_triples_narrow_main}) {
        const Captured r = run(entry, input);
        check(r.status == 0, "exit status 0");
        check(!r.out.empty() && r.out.back() == '\n' &&
                  r.out.find_first_not_of("0123456789") == r.out.size() - 1,
              "one line holding one number", r.out);
        const std::int64_t matches = std::stoll(r.out);
        const std::string detail = (entry == zero_triples_main ? "" : "narrow form: ") + r.out +
                                   "plain scan " + std::to_string(plain) + ", index triples " +
                                   std::to_string(index_triples) + ", value triples " +
                                   std::to_string(value_triples.size());
        check(matches <= index_triples, "at most the zero-sum index triples", detail);
        check(matches >= static_cast<std::int64_t>(value_triples.size()),
              "at least the distinct zero-sum value triples", detail);
        if (std::adjacent_find(v.begin(), v.end()) == v.end())
            check(matches == index_triples, "without repeats, every zero-sum triple", detail);
        check(matches == plain, "what the plain scan counts", detail);
    }
    return 0;
}
