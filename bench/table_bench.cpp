// The longest main schedule (amount 1000, rate 0, repayment 0,1: 12,500 months) filled
// into the table window by the "Tabelle" click (the window formats only the cells it
// draws; the overview, hidden as at start, only keeps the schedule), against computing the
// schedule alone and computing and formatting every cell in the core; and the CSV text of
// that schedule.

#include "benchwindows.h"
#include "core/schedule.h"
#include "files/tabletext.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

tilgora::MainScheduleInput LongestLoan() {
    tilgora::MainScheduleInput in;
    in.amount = 1000;
    in.rate = 0;
    in.repayment = 0.1;
    in.labels = tilgora::LabelKind::Elapsed;
    return in;
}

// The schedule's numbers alone, without any text.
void ScheduleNumbers(benchmark::State &state) {
    const tilgora::MainScheduleInput in = LongestLoan();
    std::size_t rows = 0;
    for (auto _ : state) {
        const tilgora::Schedule schedule = tilgora::MainSchedule(in);
        rows = schedule.rows.size();
        benchmark::DoNotOptimize(schedule.rows.data());
    }
    state.counters["rows"] = double(rows);
}

void CoreSchedule(benchmark::State &state) {
    const tilgora::MainScheduleInput in = LongestLoan();
    std::size_t rows = 0;
    for (auto _ : state) {
        const tilgora::Schedule schedule = tilgora::MainSchedule(in);
        rows = schedule.rows.size();
        for (const tilgora::MonthRow &row : schedule.rows)
            benchmark::DoNotOptimize(tilgora::RowTexts(schedule.labels, row, false));
    }
    state.counters["rows"] = double(rows);
}

void TableClick(benchmark::State &state) {
    TMainForm *m = Forms().MainForm;
    for (auto _ : state) {
        m->TableButton->click();
        state.PauseTiming();
        QCoreApplication::processEvents(); // the repaint, measured on its own below
        state.ResumeTiming();
    }
    state.counters["rows"] = double(Forms().TableForm->StringGrid1->RowCount() - 2);
}

void TableClickAndRepaint(benchmark::State &state) {
    TMainForm *m = Forms().MainForm;
    for (auto _ : state) {
        m->TableButton->click();
        Forms().TableForm->repaint();
        QCoreApplication::processEvents();
    }
}

void Repaint(benchmark::State &state) {
    for (auto _ : state) {
        Forms().TableForm->repaint();
        QCoreApplication::processEvents();
    }
}

void CsvText(benchmark::State &state) {
    const TTableForm &table = *Forms().TableForm;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray csv = table.ShownText(';').CsvBytes();
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(ScheduleNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(CoreSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(TableClick)->Unit(benchmark::kMillisecond);
BENCHMARK(TableClickAndRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    BenchWindows windows(argc, argv);
    if (!BenchWindows::ShowLongestTable()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
