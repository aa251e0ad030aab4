// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Reads a count and that many values, sorts them and prints how many zero
// sums a two-cursor scan over the sorted values meets.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

int main() try {
    int n = 0;  // an empty input leaves n untouched: no values
    std::cin >> n;

    // No values for n < 0, nor after a read error on the count: that error is
    // reported below, before any room is made for what the count asks for.
    const std::size_t size = std::ferror(stdin) ? 0 : static_cast<std::size_t>(std::max(n, 0));
    std::vector<int> a(size);
    std::int64_t br = 0;
    // A read error stops the reading; at the end of input the rest stay 0.
    for (std::size_t i = 0; i < size && !std::ferror(stdin); ++i)
        std::cin >> a[i];
    if (std::ferror(stdin)) {  // std::cin's error too: README, "Working on the code"
        // Made whole, then written at once: README, "Working on the code".
        char line[256];
        std::snprintf(line, sizeof line, "zero_triples: read error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    std::sort(a.begin(), a.end());

    // The scan: for each first index i a sweep moves l up from i + 1 and d
    // down from size - 1 until they meet, as in the plain scan of
    // support/plain_scan.h, and counts the same matches. For speed the
    // sweeps go in groups of w:
    //   for each group of w sweeps with consecutive first indices:
    //       while the least gap d - l of the group is 16 or more:
    //           a round: the w sweeps step together, branch-free, each
    //           taking the same number of steps, in one of three forms:
    //           narrow, fast or fallback
    //       each sweep finishes alone, one step at a time, as the plain
    //       scan steps
    // A step closes a gap by 1, a match by 2, so a group's matches in its
    // rounds are the gap it closed less the steps it took.
    // Below, "exact" marks what the count rests on, "speed" what only
    // makes it faster.

    // Speed: a step waits on the step before it in its sweep; w sweeps
    // stepping together fill that wait (doc/performance.md, "A step of the
    // scan"). Any w of 1 or more gives the same count.
    constexpr std::size_t w = 6;
    // Speed: with 2^32 added a sum of two is never negative and compares as
    // an unsigned number, in carry arithmetic (adc, sbb): faster than a
    // signed comparison, which needs no branch either. Exact, as adding the
    // same number to both sides keeps their order.
    constexpr std::int64_t offset = std::int64_t{1} << 32;
    // The index of the first value not below 0.
    const auto p = static_cast<std::size_t>(std::lower_bound(a.begin(), a.end(), 0) - a.begin());
    // The narrow form. Speed: it is for 32-bit machines, where a 64-bit sum
    // takes two registers and its comparison two instructions; on 64-bit
    // ones it is slower than the fast form (doc/performance.md). Exact: it
    // applies when twice every value fits 32 bits, as the extremes a[0] and
    // a[size - 1] tell: with every value in -2^30 .. 2^30 - 1, every sum of
    // two and every -a[i] lies in -2^31 .. 2^31 - 1, so offset by 2^31 they
    // are unsigned 32-bit numbers that compare as the sums do.
    // Built with NARROW_EVERYWHERE, as the tests build it, it takes the
    // narrow form on 64-bit machines too.
#ifdef NARROW_EVERYWHERE
    constexpr bool narrow_machine = true;
#else
    constexpr bool narrow_machine = sizeof(std::size_t) < sizeof(std::uint64_t);
#endif
    const bool narrow = narrow_machine && size > 0 && a[0] >= -(1 << 30) && a[size - 1] < (1 << 30);
    for (std::size_t i = 0; i + 2 < size; i += w) {  // i < size - 2 would wrap for fewer than two
        std::size_t l[w];
        std::size_t d[w];
        for (std::size_t k = 0; k < w; ++k) {
            l[k] = i + k + 1;
            // Exact: a slot past the last sweep gets no gap, so that its
            // group takes no round, as a round reads a[i + k] for every slot.
            d[k] = i + k + 2 < size ? size - 1 : l[k];
            br += static_cast<std::int64_t>(d[k] - l[k]);  // the gap; given back below
        }
        std::size_t steps = 0;  // that each sweep of the group took in its rounds
        // Speed: the narrow form's rounds come first, in a loop of their
        // own; in the loop below they made its 64-bit rounds slower on i386.
        // They end where those do, at the same least gap, so that the loop
        // below then takes none.
        while (narrow) {
            std::size_t g = d[0] - l[0];
            for (std::size_t k = 1; k < w; ++k)
                g = std::min(g, d[k] - l[k]);
            if (g < 16)
                break;
            // Exact: p plays no part here, so a round takes all g / 2 steps
            // (see the loop below for why l < d holds at each).
            const std::size_t m = g / 2;
            std::uint32_t match[w];  // the sum a[l] + a[d] of a match, offset by 2^31
            for (std::size_t k = 0; k < w; ++k)
                match[k] = 0x80000000u - static_cast<std::uint32_t>(a[i + k]);
            for (std::size_t steps_left = m; steps_left > 0; --steps_left) {
#pragma GCC unroll w
                for (std::size_t k = 0; k < w; ++k) {
                    // Exact: taken modulo 2^32, which gives 2^31 + a[l] +
                    // a[d] itself, as that fits.
                    const std::uint32_t s = static_cast<std::uint32_t>(a[l[k]]) +
                                            static_cast<std::uint32_t>(a[d[k]]) + 0x80000000u;
                    l[k] += s <= match[k];
                    d[k] -= s >= match[k];
                }
            }
            steps += m;
        }
        for (;;) {
            std::size_t g = d[0] - l[0];
            for (std::size_t k = 1; k < w; ++k)
                g = std::min(g, d[k] - l[k]);
            // The least gap for a round, here and in the narrow loop above.
            // Exact: any least gap of 2 or more gives the same count, and 2
            // or more is also what makes every round take at least one step,
            // so that the gaps close: below 2 a round could take none, and
            // the program would never end. Speed: 16, as below 16 a round
            // would be a few steps; and with 16 a round that p cuts to
            // fewer than 8 steps has a half gap of at least 8, which is how
            // the fallback form below knows that p cut it.
            if (g < 16)
                break;
            // Exact: a step closes a gap by at most 2, so each sweep can take
            // g / 2 steps with l < d at every one.
            std::size_t m = g / 2;
            std::uint64_t match[w];  // the sum a[l] + a[d] of a match, read as the round reads it
            for (std::size_t k = 0; k < w; ++k) {
                std::int64_t negatives = 0;  // how many of a[l] and a[d] are below 0: 0 to 2
                // No read of the round may cross p, or negatives would
                // change: l reads below p for p - l steps (and may end on
                // p), d reads from p up for d + 1 - p. Exact for l. For d
                // it keeps the plain scan's steps, but the count needs it
                // not: once d is below p all three values are below 0, and
                // the sweep meets no more matches.
                if (l[k] < p) {
                    m = std::min(m, p - l[k]);
                    ++negatives;
                }
                if (d[k] < p)
                    ++negatives;
                else
                    m = std::min(m, d[k] + 1 - p);
                // Where a[i + k] > 0, negatives is 0 and the match, -a[i + k],
                // is below 0, where no unsigned sum can be: the clamp to 0,
                // below every sum, moves d at each step, as the plain scan
                // does. The count needs no clamp: such a sweep meets no
                // match, as every value after a[i + k] is above 0, so with
                // l moving instead each step would still close its gap by 1.
                match[k] = static_cast<std::uint64_t>(
                    std::max(negatives * offset - a[i + k], std::int64_t{0}));
            }
            if (m >= 8) {
                for (std::size_t steps_left = m; steps_left > 0; --steps_left) {
                    // Speed: unrolled, the cursors can be held in registers;
                    // g++ at -O2, the Debian build's level, would not unroll
                    // it.
#pragma GCC unroll w
                    for (std::size_t k = 0; k < w; ++k) {
                        // Exact: read as an unsigned number a negative value
                        // is 2^32 larger, so this sum is offset by 2^32 for
                        // each negative one, as match is. Speed: the fast
                        // form, no sign extension and no offset to add.
                        const std::uint64_t s = std::uint64_t{static_cast<std::uint32_t>(a[l[k]])} +
                                                static_cast<std::uint32_t>(a[d[k]]);
                        // The three-way step: below a match l moves, above it
                        // d, and a match moves both.
                        l[k] += s <= match[k];
                        d[k] -= s >= match[k];
                    }
                }
            } else {
                // Speed: with a half gap of 8 or more, p alone cut the round
                // short: a cursor is next to it, and may stay there for
                // long. So rounds of up to 32 steps in the form p does not
                // limit, the values sign-extended and offset, until it has
                // crossed. Exact for any number of steps up to g / 2.
                m = std::min(g / 2, std::size_t{32});
                for (std::size_t k = 0; k < w; ++k)
                    match[k] = static_cast<std::uint64_t>(offset - a[i + k]);
                for (std::size_t steps_left = m; steps_left > 0; --steps_left) {
#pragma GCC unroll w
                    for (std::size_t k = 0; k < w; ++k) {
                        const auto s = static_cast<std::uint64_t>(offset + a[l[k]] + a[d[k]]);
                        l[k] += s <= match[k];
                        d[k] -= s >= match[k];
                    }
                }
            }
            steps += m;
        }
        for (std::size_t k = 0; k < w; ++k) {
            // What is left of the gap, and the steps: br holds the count again.
            br -= static_cast<std::int64_t>(d[k] - l[k] + steps);
            while (l[k] < d[k]) {
                // Exact: 64-bit sums hold any three 32-bit values.
                const std::int64_t s = std::int64_t{a[i + k]} + a[l[k]] + a[d[k]];
                if (s == 0) {
                    ++br;
                    ++l[k];
                    --d[k];
                } else if (s < 0) {
                    ++l[k];
                } else {
                    --d[k];
                }
            }
        }
    }

    std::cout << br << std::endl;
    if (!std::cout) {
        char line[256];
        std::snprintf(line, sizeof line, "zero_triples: write error: %s\n", std::strerror(errno));
        std::cerr << line;
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "zero_triples: out of memory\n";
    return 1;
} catch (const std::length_error&) {  // more values than a vector holds, on 32-bit systems
    std::cerr << "zero_triples: out of memory\n";
    return 1;
}
