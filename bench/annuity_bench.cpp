#include "core/annuity.h"

#include <benchmark/benchmark.h>

using namespace tilgora;

// The longest ordinary run: 12,500 months.
static void LongestRun(benchmark::State &state) {
    for (auto _ : state) {
        LoanRun run = RunToEnd(1000, 0, Instalment(0, 0.1, 1000), true);
        benchmark::DoNotOptimize(run);
    }
}
BENCHMARK(LongestRun)->Unit(benchmark::kMicrosecond);

// The repayment-rate search for a wanted term of 1200 months.
static void RateSearch1200Months(benchmark::State &state) {
    for (auto _ : state) {
        RateSearch search = SearchRepaymentRate(100000, 5, 1200, false);
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(RateSearch1200Months)->Unit(benchmark::kMicrosecond);

// The search at the amount bound, and beyond whole cents, where no trial fits and the
// search runs up to its highest trial rate.
static void RateSearchHugeAmounts(benchmark::State &state) {
    const double amounts[] = {1e13, 1e300};
    const double amount = amounts[state.range(0)];
    for (auto _ : state) {
        RateSearch search = SearchRepaymentRate(amount, 5, 25, true);
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(RateSearchHugeAmounts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
