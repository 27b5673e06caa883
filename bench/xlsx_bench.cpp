// The workbook of the longest main schedule (12,500 months), as "Als Arbeitsmappe
// exportieren..." writes it from the table window and from the overview: the sheets made
// from the schedule, and the whole export (written, checked and saved).

#include "benchwindows.h"
#include "core/yeartable.h"
#include "files/scheduleworkbook.h"
#include "files/workbook.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Reads whatever schedule the table window holds, so it gives the 12,500-month sheet only because
// main fills that window before the benchmarks run.
files::Sheet TableSheet() {
    const TTableForm &t = *Forms().TableForm;
    return files::MonthSheet("Tilgungsverlauf", t.Shown().caption, t.ShownTimeHeader(),
                             t.ShownSchedule());
}

// Times the conversion from schedule to sheet in memory alone; subtracting it from TableWorkbook
// leaves roughly the cost of the file work.
void Sheets(benchmark::State &state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const files::Sheet sheet = TableSheet();
        rows = sheet.rows.size();
        benchmark::DoNotOptimize(sheet.rows.data());
    }
    state.counters["rows"] = double(rows);
}

void Write(benchmark::State &state, bool overview) {
    const TTableForm &t = *Forms().TableForm;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.xlsx"));
    // Grouped once before the timed loop, so the overview's time leaves out GroupYears, while
    // building the sheets happens inside the loop and counts.
    const tilgora::YearTable years = tilgora::GroupYears(t.ShownSchedule());
    for (auto _ : state) {
        const std::vector<files::Sheet> sheets =
            overview ? files::OverviewSheets(t.Shown().caption, t.ShownTimeHeader(),
                                             t.ShownSchedule(), years)
                     : std::vector<files::Sheet>{TableSheet()};
        if (!files::WriteWorkbook(path, sheets, {"Tilgungsverlauf", QDateTime()}, true))
            state.SkipWithError("not written");
    }
    // The size has to be read here, while `dir` is alive: QTemporaryDir deletes the folder and the
    // workbook when it goes out of scope.
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void TableWorkbook(benchmark::State &state) {
    Write(state, false);
}

void OverviewWorkbook(benchmark::State &state) {
    Write(state, true);
}

BENCHMARK(Sheets)->Unit(benchmark::kMillisecond);
BENCHMARK(TableWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(OverviewWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Constructed before benchmark::Initialize, so Qt first takes its own options out of argc and
    // argv and the library parses the rest.
    BenchWindows windows(argc, argv);
    if (!BenchWindows::ShowLongestTable()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
