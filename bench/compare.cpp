// The widest range the filter accepts (1 to 150 in steps of 0,01) and the four
// settlement variants, as the comparison windows compute them.
#include "core/compare.h"

#include <benchmark/benchmark.h>

using namespace tilgora;

static void WidestComparison(benchmark::State &state) {
    for (auto _ : state) {
        const std::int32_t rows = ComparisonGridRows(1, 150, 0.01);
        auto results = CalcComparison(100000, 5, 1, 150, 0.01, rows - 1);
        for (const ComparisonRow &row : results)
            benchmark::DoNotOptimize(ComparisonCells(row, 100000, 5, true));
    }
}
BENCHMARK(WidestComparison)->Unit(benchmark::kMillisecond);

static void LongestRows(benchmark::State &state) {
    // Rate 0, repayment 0,1: 12,500 months per row, eleven rows.
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcComparison(1000, 0, 0.1, 1.1, 0.1, 11));
}
BENCHMARK(LongestRows)->Unit(benchmark::kMillisecond);

static void Settlements(benchmark::State &state) {
    for (auto _ : state)
        for (std::int32_t k : {12, 4, 2, 1})
            benchmark::DoNotOptimize(QuerySettlement(100000, 5, 2, k, INT32_MAX));
}
BENCHMARK(Settlements)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
