// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Every allocation a program makes fails in turn, and every such run gives
// either the answer of a run where none fails, or no output, the program's
// "out of memory" line on standard error and status 1. The programs run in
// this process from their own sources, as the fuzz targets run them, with
// operator new replaced by one that fails at the k-th call once armed, for
// k = 1, 2, ... until a run makes fewer than k calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <ostream>
#include <string>

#include "run.h"
#include "support/entries.h"
#include "support/harness.h"

namespace {

bool armed = false;
std::size_t calls = 0;    // to operator new since it was armed
std::size_t fail_at = 0;  // the call that fails, or 0 for none

void* allocate(std::size_t size, std::size_t alignment) {
    if (armed && ++calls == fail_at)
        throw std::bad_alloc();
    size = std::max(size, std::size_t{1});
    // aligned_alloc takes only a size that is a multiple of the alignment.
    void* const p = alignment == 0 ? std::malloc(size)
                                   : std::aligned_alloc(
                                         alignment, (size + alignment - 1) / alignment * alignment);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void* allocate_or_null(std::size_t size, std::size_t alignment) noexcept {
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate_or_null(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate_or_null(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate_or_null(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate_or_null(size, static_cast<std::size_t>(a));
}
// The C++ library's forms of operator delete that take nothrow call these.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// The program under test, run armed; only its own allocations count.
int (*entry)() = nullptr;

int armed_entry() {
    struct Disarm {
        ~Disarm() { armed = false; }
    } disarm;
    calls = 0;
    armed = true;
    return entry();
}

// n values, every other one above all before it: the back-or-front programs
// place them by turns at the back and at the front.
std::string zigzag(int n) {
    std::string input = std::to_string(n);
    for (int k = 0; k < n; ++k)
        input += " " + std::to_string(k % 2 == 0 ? k : -k);
    return input + "\n";
}

struct Row {
    const char* program;
    int (*entry)();
    const char* what;
    std::string input;
};

const Row rows[] = {
    {"smooth_queue", smooth_queue_main, "position 9", "9\n"},
    {"smooth_queue", smooth_queue_main, "the largest exact position", "12690\n"},
    {"smooth_deque", smooth_deque_main, "position 9", "9\n"},
    {"smooth_deque", smooth_deque_main, "the largest exact position", "12690\n"},
    {"smooth_cursors", smooth_cursors_main, "position 9", "9\n"},
    {"smooth_cursors", smooth_cursors_main, "the largest exact position", "12690\n"},
    {"zero_triples", zero_triples_main, "six values", "6 -1 0 1 2 -1 -4\n"},
    {"zero_triples", zero_triples_main, "900 values", zigzag(900)},
    {"back_or_front", back_or_front_main, "seven values", "6 4 2 7 3 9 1\n"},
    {"back_or_front", back_or_front_main, "900 values", zigzag(900)},
    {"back_or_front_extra", back_or_front_extra_main, "seven values", "6 4 2 7 3 9 1\n"},
    {"back_or_front_extra", back_or_front_extra_main, "900 values", zigzag(900)},
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.program << " on " << row.what; }

class Allocation : public testing::TestWithParam<Row> {};

TEST_P(Allocation, EachFailingGivesTheAnswerOrTheReport) {
    const Row& row = GetParam();
    entry = row.entry;
    fail_at = 0;
    const Captured whole = run(armed_entry, row.input);
    ASSERT_EQ(whole.status, 0);
    ASSERT_EQ(whole.err, "");
    const std::string report = std::string(row.program) + ": out of memory\n";
    std::size_t k = 1;
    for (;; ++k) {
        fail_at = k;
        const Captured r = run(armed_entry, row.input);
        const bool answered = r.status == 0 && r.out == whole.out && r.err.empty();
        const bool reported = r.status == 1 && r.out.empty() && r.err == report;
        EXPECT_TRUE(answered || reported)
            << "allocation " << k << " failing: status " << r.status << ", output \"" << r.out
            << "\", error \"" << r.err << "\"";
        if (calls < k)
            break;
    }
    std::printf("%s on %s: %zu allocations made, each failed in turn\n", row.program, row.what,
                k - 1);
}

// Each test is named after the program and what its row gives it.
std::string program_and_what(const testing::TestParamInfo<Row>& info) {
    return test_name(std::string(info.param.program) + " " + info.param.what);
}

INSTANTIATE_TEST_SUITE_P(Programs, Allocation, testing::ValuesIn(rows), program_and_what);

TEST(Allocation, EveryProgramHasRows) {
    for (const std::string& name : programs_built())
        EXPECT_TRUE(std::any_of(std::begin(rows), std::end(rows),
                                [&](const Row& row) { return row.program == name; }))
            << name << " has no rows in tests/allocation_test.cpp";
}

}  // namespace
