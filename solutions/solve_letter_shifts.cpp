#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

// Gives each of n shifts (mod 26, forward, z wraps to a) to one of the first n
// letters of the word so that the word becomes lexicographically smallest.
int main() {
    int n = 0;
    std::cin >> n;

    // On the heap: a stack array of n ints would overflow the default main stack.
    std::vector<int> shifts(std::max(n, 0));
    int count[26] = {};
    for (int i = 0; i < n; ++i) {
        std::cin >> shifts[i];
        shifts[i] %= 26;
        if (shifts[i] < 0)  // a negative shift counts as the forward shift it equals
            shifts[i] += 26;
        ++count[shifts[i]];
    }

    std::string word;
    std::cin >> word;

    // Only positions the word has. Before position p the counters add up to n - p,
    // so the search finds a residue within 26 steps.
    std::size_t m = n > 0 ? std::min(static_cast<std::size_t>(n), word.size()) : 0;
    for (std::size_t p = 0; p < m; ++p) {
        int c = word[p];
        // The first residue tried turns c into 'a'; the rest follow in letter order.
        int k = ((123 - c) % 26 + 26) % 26;
        while (count[k] <= 0)
            k = (k + 1) % 26;
        --count[k];
        word[p] = static_cast<char>(((c - 97 + k) % 26 + 26) % 26 + 97);
    }

    errno = 0;
    std::cout << word << std::endl;
    if (!std::cout) {
        std::cerr << "solve_letter_shifts: cannot write standard output: " << std::strerror(errno) << std::endl;
        return 1;
    }
    return 0;
}
