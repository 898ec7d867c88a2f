#include <iostream>

// Prints 2b - a: the point c for which b lies midway between a and c.
int main() {
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    // In 64 bits, so the answer is exact even where 2b alone leaves the int range.
    std::cout << 2LL * b - a << std::endl;
    return 0;
}
