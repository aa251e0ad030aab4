// Reads a count and 1 + max(count, 0) values, places each value at the back of
// the arrangement when it is greater than the back element and at the front
// otherwise, and prints the arrangement from front to back.
#include <deque>
#include <iostream>
#include <new>

int main() try {
    // An empty input leaves n and x untouched, so both start at 0.
    int n = 0;
    std::cin >> n;

    std::deque<int> a;
    {
        int x = 0;
        std::cin >> x;
        a.push_back(x);
        for (int i = 0; i < n; ++i) {
            std::cin >> x;
            if (a.back() < x)
                a.push_back(x);
            else
                a.push_front(x);
        }
    }

    for (const int x : a)
        std::cout << x << " ";
    if (!(std::cout << std::endl)) {
        std::cerr << "back_or_front_extra: write error\n";
        return 1;
    }
    return 0;
} catch (const std::bad_alloc&) {
    std::cerr << "back_or_front_extra: out of memory\n";
    return 1;
}
