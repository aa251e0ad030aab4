// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Tables of the programs' tests that tests/object_test.cpp runs the
// relinked object units on too.
#pragma once

#include <cstdint>
#include <vector>

#include "run.h"

// tests/smooth_test.cpp: every 5-smooth number below 2^63, ascending, and
// the hostile input of the smooth-number programs.
const std::vector<std::int64_t>& smooth_oracle();
const std::vector<Case>& smooth_hostile();

// tests/zero_triples_test.cpp: zero_triples' tables, the scan's cases and
// hostile input.
std::vector<Case> zero_triples_cases();
