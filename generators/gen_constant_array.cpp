// gen_constant_array -n N -q Q -val V
// Writes "n q", n copies of val on one line, then q queries drawn from 1 to val, one a line.

#include "testlib.h"

#include <vector>

void gen_case(int n, int q, int val) {
    ensuref(n >= 0, "n must be at least 0, but it is %d", n);
    ensuref(q >= 0, "q must be at least 0, but it is %d", q);

    println(std::vector<int>{n, q});
    println(std::vector<int>(n, val));
    while (q != 0) {
        println(rnd.next(1, val));
        q--;
    }
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int n = opt<int>("n");
    int q = opt<int>("q");
    int val = opt<int>("val");
    gen_case(n, q, val);
    return 0;
}
