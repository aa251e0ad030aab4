// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The start-up floor, a reference of the smooth-number programs: read one
// number and print it.
#include <iostream>

int main() {
    int n = 0;
    std::cin >> n;
    std::cout << n << std::endl;
}
