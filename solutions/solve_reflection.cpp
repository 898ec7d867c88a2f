#include <cerrno>
#include <cstring>
#include <iostream>

// Prints 2b - a: the point c for which b lies midway between a and c.
int main() {
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    errno = 0;
    // In 64 bits, so the answer is exact even where 2b alone leaves the int range.
    std::cout << 2LL * b - a << std::endl;
    if (!std::cout) {
        std::cerr << "solve_reflection: cannot write standard output: " << std::strerror(errno) << std::endl;
        return 1;
    }
    return 0;
}
