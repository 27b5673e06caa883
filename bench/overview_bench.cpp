// The overview of the longest schedule (amount 1000, rate 0, repayment 0,1: 12,500 months):
// its arithmetic alone (yearly table, its texts, effective rate), building it hidden, and
// shown, to the next turn of the event loop with the window painted (what the user waits
// for after "Tabelle" with the overview open); and its PDF report (216 pages), five times
// once, with the median.
#include "benchwindows.h"
#include "core/effectiverate.h"
#include "core/numbers.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The main schedule of 1000 at 0 % with 0,1 % repayment: 0,08 a month.
tilgora::Schedule LongestSchedule() {
    tilgora::Schedule schedule;
    double debt = 1000, repaid = 0;
    // Runs until nothing is owed: 1000 / 0.08 gives 12,500 rows. The first has month 1 and year 0,
    // k = 12 has month 1 and year 1, and the last, k = 12499, has month 8 and year 1041.
    for (std::int32_t k = 0; debt > 0; ++k) {
        tilgora::MonthRow row;
        row.month = k % 12 + 1;
        row.year = k / 12;
        row.start = debt;
        row.instalment = 0.08;
        row.repayment = 0.08;
        // The running sums stay unrounded from month to month; only the copies in the row are
        // rounded to cents.
        repaid = double(tilgora::ext(repaid) + 0.08);
        debt = double(tilgora::ext(debt) - 0.08);
        row.repaymentSum = double(tilgora::CentRound(repaid));
        row.remaining = double(tilgora::CentRound(debt));
        schedule.rows.push_back(row);
    }
    return schedule;
}

// Both are filled by main before the benchmarks run. The window is a pointer because a widget can
// be created only once the QApplication exists.
TOverviewForm *overview = nullptr;
tilgora::Schedule longest;

void ShowLongest() {
    overview->ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat - Jahr"),
                           longest, QStringLiteral("Betrag: 1000 €  \r\nZins p.a.: 0 %"), false);
}

void OverviewArithmetic(benchmark::State &state) {
    for (auto _ : state) {
        const tilgora::YearTable years = tilgora::GroupYears(longest);
        for (const tilgora::YearRow &y : years.years)
            benchmark::DoNotOptimize(tilgora::YearRowTexts(y, false));
        benchmark::DoNotOptimize(tilgora::YearTotalTexts(years, false));
        benchmark::DoNotOptimize(tilgora::ScheduleRateText(longest));
    }
}

void BuildOverview(benchmark::State &state) {
    overview->hide();
    for (auto _ : state)
        ShowLongest();
    state.counters["rows"] = double(longest.rows.size());
}

void ShownOverviewFill(benchmark::State &state) {
    overview->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ShowLongest();
        // The layout, then the painting the fill asked for.
        QCoreApplication::processEvents();
    }
    overview->hide();
}

void PdfReport(benchmark::State &state) {
    ShowLongest();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bericht.pdf"));
    for (auto _ : state)
        if (!overview->WritePdf(path)) state.SkipWithError("PDF not written");
    state.counters["bytes"] = double(QFileInfo(path).size());
}

BENCHMARK(OverviewArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(ShownOverviewFill)->Unit(benchmark::kMillisecond);
BENCHMARK(PdfReport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    BenchWindows windows(argc, argv);
    longest = LongestSchedule();
    // Guards the loop's end against rounding: a tiny remainder of debt would add a row.
    if (longest.rows.size() != 12500) return 1;
    overview = new TOverviewForm;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Before windows goes out of scope and takes the QApplication with it, which widgets must not
    // outlive.
    delete overview;
    return 0;
}
