// gen_progression_array -n N -q Q -val V
// Writes "n q", a line of n random members st + r step of a progression (st and step drawn
// from 1 to val, r from 0 to (1000000000 - st) / step), then q queries from 1 to val, one a line.

#include "testlib.h"

#include <vector>

void gen_case(int n, int q, int val) {
    ensuref(n >= 0, "n must be at least 0, but it is %d", n);
    ensuref(q >= 0, "q must be at least 0, but it is %d", q);

    println(std::vector<int>{n, q});
    int st = rnd.next(1, val);
    int step = rnd.next(1, val);
    int cnt = (1000000000 - st) / step;
    std::vector<int> a(n);
    for (int& x : a) x = rnd.next(0, cnt) * step + st;
    println(a);
    for (int i = 0; i < q; i++) println(rnd.next(1, val));
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int n = opt<int>("n");
    int q = opt<int>("q");
    int val = opt<int>("val");
    gen_case(n, q, val);
    return 0;
}
