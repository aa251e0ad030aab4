// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Reference of the back-or-front programs: read the values with the same
// extraction into an array reserved for as many as the count asks for, and
// print them back in the same form.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <vector>

int main() {
    int n = 0;
    std::cin >> n;
    std::vector<int> v;
    v.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
    int x = 0;
    std::cin >> x;
    v.push_back(x);
    for (int i = 1; i < n; ++i) {
        std::cin >> x;
        v.push_back(x);
    }
    for (const int y : v)
        std::cout << y << " ";
    std::cout << std::endl;
}
