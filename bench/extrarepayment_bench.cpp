// The special repayment calculation and its schedule, up to the longest loan the
// input checks allow (amount 1000, rate 0, repayment 0.1: 12,500 months).
#include "core/extrarepayment.h"
#include "core/numbers.h"

#include <benchmark/benchmark.h>

using namespace tilgora;

static void BM_CalcSpecialRepayment(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcSpecialRepayment(100000, 4, 2, 5000, 10000, {}));
}
BENCHMARK(BM_CalcSpecialRepayment);

static void BM_CalcLongestLoan(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcSpecialRepayment(1000, 0, 0.1, 0, 10000, {}));
}
BENCHMARK(BM_CalcLongestLoan);

// The schedule with every cell formatted, as the table fill does.
static void BM_LongestScheduleFormatted(benchmark::State &state) {
    for (auto _ : state) {
        const Schedule s = SpecialRepaymentSchedule(1000, 0, 0.1, 0, {});
        std::size_t chars = 0;
        for (const MonthRow &r : s.rows)
            for (const std::string &text : RowTexts(s.labels, r, false))
                chars += text.size();
        benchmark::DoNotOptimize(chars);
        state.counters["months"] = double(s.rows.size());
    }
}
BENCHMARK(BM_LongestScheduleFormatted)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
