// gen_multiples_array -n N -q Q -val V
// Writes "n q", a line of val, 2 val, ..., (n - 1) val and val + k (val - 1), k drawn from
// 1 to n, in shuffled order, then q queries from 1 to 1000000000, one a line.

#include "testlib.h"

#include <climits>
#include <vector>

void gen_case(int n, int q, int val) {
    ensuref(n >= 0, "n must be at least 0, but it is %d", n);
    ensuref(q >= 0, "q must be at least 0, but it is %d", q);
    if (n >= 1 && val >= 0) {
        long long largest = (n - 1) * static_cast<long long>(val);
        ensuref(largest <= INT_MAX, "(n - 1) * val must be at most %d, but it is %lld", INT_MAX, largest);
        long long extra = val + n * (val - 1LL);
        ensuref(extra <= INT_MAX, "val + n * (val - 1) must be at most %d, but it is %lld", INT_MAX, extra);
    }

    println(std::vector<int>{n, q});
    std::vector<int> a(n);
    rnd.next(0, val);  // drawn only to advance the stream
    for (int i = 0; i + 1 < n; i++) a[i] = val * (i + 1);
    int k = rnd.next(1, n);
    a[n - 1] = val + k * (val - 1);
    shuffle(a.begin(), a.end());
    println(a);
    for (int i = 0; i < q; i++) println(rnd.next(1, 1000000000));
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int n = opt<int>("n");
    int q = opt<int>("q");
    int val = opt<int>("val");
    gen_case(n, q, val);
    return 0;
}
