// Output and random-draw costs of the testlib layer, against the plain iostream forms.
#include "testlib.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <numeric>
#include <vector>

namespace {

// Points fd 1 at /dev/null while alive; both stream layers are flushed on each change,
// so the benchmark report (printed on stdout later) is not lost.
class stdout_to_null {
public:
    stdout_to_null() {
        // Text buffered before this point belongs to the real output, so it has to leave before fd
        // 1 changes.
        flush();
        saved_ = dup(1);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || null < 0 || dup2(null, 1) < 0) std::abort();
        close(null);
    }
    ~stdout_to_null() {
        // Must come before dup2: lines the benchmark left buffered would otherwise land in the
        // report.
        flush();
        dup2(saved_, 1);
        close(saved_);
    }
    stdout_to_null(const stdout_to_null&) = delete;
    stdout_to_null& operator=(const stdout_to_null&) = delete;

private:
    int saved_;
    static void flush() {
        std::cout.flush();
        std::fflush(stdout);
    }
};

// The signature in each template parameter picks the overload: the vector form for BM_vector_line,
// the int form for BM_int_line.
void ours(const std::vector<int>& values) { println(values); }
void ours(int value) { println(value); }

void iostream_println(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); i++) {
        if (i) std::cout << ' ';
        std::cout << values[i];
    }
    // std::endl flushes once per line, as println does, so both forms pay for the same flush.
    std::cout << std::endl;
}

void iostream_println(int value) { std::cout << value << std::endl; }

std::vector<int> sample(std::size_t n) {
    std::vector<int> values(n);
    for (auto& v : values) v = rnd.next(-1000000000, 1000000000);
    return values;
}

template <void (*Print)(const std::vector<int>&)>
void BM_vector_line(benchmark::State& state) {
    // Drawn ahead of the loop, so the cost of the random draws stays out of the timing.
    const auto values = sample(static_cast<std::size_t>(state.range(0)));
    stdout_to_null redirect;
    for (auto _ : state) Print(values);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_vector_line, ours)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_vector_line, iostream_println)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

template <void (*Print)(int)>
void BM_int_line(benchmark::State& state) {
    stdout_to_null redirect;
    // Counts down from ten digits: after the first value the next 900 million all have nine, so
    // the width hardly varies.
    int value = 1000000000;
    for (auto _ : state) Print(value--);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_int_line, ours);
BENCHMARK_TEMPLATE(BM_int_line, iostream_println);

void BM_next_range(benchmark::State& state) {
    const int to = static_cast<int>(state.range(0));
    // The range form goes through the 64-bit draw; while the bound stays the same, its rejection
    // limit is computed only once.
    for (auto _ : state) benchmark::DoNotOptimize(rnd.next(1, to));
}
BENCHMARK(BM_next_range)->Arg(100)->Arg(1000000000);

void BM_next_long_long(benchmark::State& state) {
    // The 64-bit form keeps draws below LLONG_MAX / n * n, here 9 * 10^18 of about 9.22 * 10^18,
    // so about 2.4% are drawn again.
    for (auto _ : state) benchmark::DoNotOptimize(rnd.next(1000000000000000000LL));
}
BENCHMARK(BM_next_long_long);

// 1 << 30 takes the power-of-two path; 1000000000 and 1500000000 reject about 7% and 30% of draws.
void BM_next_int(benchmark::State& state) {
    const int bound = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(rnd.next(bound));
}
BENCHMARK(BM_next_int)->Arg(1 << 30)->Arg(1000000000)->Arg(1500000000);

void BM_shuffle(benchmark::State& state) {
    std::vector<int> values(static_cast<std::size_t>(state.range(0)));
    std::iota(values.begin(), values.end(), 0);
    for (auto _ : state) {
        // Each pass starts from the order the previous one left; the work does not depend on the
        // values, so no reset is needed.
        shuffle(values.begin(), values.end());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_shuffle)->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
