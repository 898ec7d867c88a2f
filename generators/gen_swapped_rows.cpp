// gen_swapped_rows -n N -m M -S1 A -S2 B
// Writes "n m", then n rows of m equal values from 0 to 100 in ascending order; unless A
// is -1, the rows at 0-based positions A and B of that order are exchanged.

#include "testlib.h"

#include <algorithm>
#include <utility>
#include <vector>

void gen_case(int n, int m, int S1, int S2) {
    ensuref(n >= 0, "n must be at least 0, but it is %d", n);
    ensuref(m >= 0, "m must be at least 0, but it is %d", m);
    ensuref(m >= 1 || n <= 1, "m must be at least 1 when n is 2 or more, but it is %d", m);
    ensuref(S1 == -1 || (S1 >= 0 && S1 < n), "S1 must be -1 or from 0 to %d, but it is %d", n - 1, S1);
    ensuref(S1 == -1 || (S2 >= 0 && S2 < n), "S2 must be from 0 to %d, but it is %d", n - 1, S2);

    println(std::vector<int>{n, m});
    std::vector<std::vector<int>> rows(n, std::vector<int>(m));
    for (auto& row : rows) std::fill(row.begin(), row.end(), rnd.next(0, 100));
    std::sort(rows.begin(), rows.end(), [](const std::vector<int>& a, const std::vector<int>& b) { return a[0] < b[0]; });
    if (S1 != -1) std::swap(rows[S1], rows[S2]);
    for (const auto& row : rows) println(row);
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int n = opt<int>("n");
    int m = opt<int>("m");
    int S1 = opt<int>("S1");
    int S2 = opt<int>("S2");
    gen_case(n, m, S1, S2);
    return 0;
}
