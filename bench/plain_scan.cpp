// Floor for zero_triples: the plain way to count the matches of the
// two-cursor scan, with an if/else chain and 64-bit sums.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

int main() {
    int n = 0;
    std::cin >> n;
    std::vector<int> v(static_cast<std::size_t>(std::max(n, 0)));
    for (int& x : v)
        std::cin >> x;
    std::sort(v.begin(), v.end());
    std::int64_t count = 0;
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
        std::size_t l = i + 1, d = v.size() - 1;
        while (l < d) {
            const std::int64_t s = std::int64_t{v[i]} + v[l] + v[d];
            if (s == 0) {
                ++count;
                ++l;
                --d;
            } else if (s < 0) {
                ++l;
            } else {
                --d;
            }
        }
    }
    std::cout << count << std::endl;
}
