// gen_progression_pool_array -n N -q Q -val V -dif D
// As gen_progression_array, but the n values are picked from a pool of dif members drawn
// first, so the array holds at most dif distinct values; the pool is not written.

#include "testlib.h"

#include <vector>

void gen_case(int n, int q, int val, int dif) {
    ensuref(n >= 0, "n must be at least 0, but it is %d", n);
    ensuref(q >= 0, "q must be at least 0, but it is %d", q);
    ensuref(dif >= 0, "dif must be at least 0, but it is %d", dif);

    println(std::vector<int>{n, q});
    int st = rnd.next(1, val);
    int step = rnd.next(1, val);
    int cnt = (1000000000 - st) / step;
    std::vector<int> pool(dif);
    for (int& x : pool) x = rnd.next(0, cnt) * step + st;
    std::vector<int> a(n);
    for (int& x : a) x = pool[rnd.next(0, dif - 1)];
    println(a);
    for (int i = 0; i < q; i++) println(rnd.next(1, val));
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int n = opt<int>("n");
    int q = opt<int>("q");
    int val = opt<int>("val");
    int dif = opt<int>("dif");
    gen_case(n, q, val, dif);
    return 0;
}
