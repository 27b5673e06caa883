// A plan of 100 entries on the longest schedule (amount 1000, rate 0, repayment 0,1:
// about 12,500 months): "Berechnen" and "Tabelle" of the plan window, which compute the
// loan with and without the plan and fill the table window; and the core alone.

#include "benchwindows.h"
#include "core/repaymentplan.h"
#include "forms/extra/planunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One-off cents spread over the loan, so each month looks through all 100 entries and
// the loan still runs for about 12,500 months.
std::vector<tilgora::PlanEntry> Entries() {
    std::vector<tilgora::PlanEntry> entries;
    for (int k = 1; k <= 100; ++k)
        entries.push_back({tilgora::PlanKind::Once, 100 * k, 100 * k, 0.01});
    return entries;
}

void CorePlan(benchmark::State &state) {
    const std::vector<tilgora::PlanEntry> entries = Entries();
    std::size_t rows = 0;
    for (auto _ : state) {
        const tilgora::PlanResult with =
            tilgora::CalcSpecialRepaymentPlan(1000, 0, 0.1, entries, 10000);
        const tilgora::PlanResult without =
            tilgora::CalcSpecialRepaymentPlan(1000, 0, 0.1, {}, 10000);
        const tilgora::Schedule schedule = tilgora::SpecialRepaymentPlanSchedule(
            1000, 0, 0.1, entries, tilgora::LabelKind::Elapsed, {});
        rows = schedule.rows.size();
        benchmark::DoNotOptimize(with.loan.months + without.loan.months);
    }
    state.counters["rows"] = double(rows);
}

void CalcAndTable(benchmark::State &state) {
    TPlanForm *p = Forms().PlanForm;
    for (auto _ : state) {
        p->CalcButton->click();
        p->TableButton->click();
        state.PauseTiming();
        QCoreApplication::processEvents(); // the repaint is not part of the fill
        state.ResumeTiming();
    }
    state.counters["rows"] = double(Forms().TableForm->StringGrid1->RowCount() - 2);
}

BENCHMARK(CorePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAndTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    BenchWindows windows(argc, argv);
    TMainForm *m = BenchWindows::EnterLongestLoan();
    m->Sondertilgungsplan1->trigger();
    TPlanForm *p = Forms().PlanForm;
    for (const tilgora::PlanEntry &e : Entries()) {
        p->FirstEdit->SetText(QString::number(e.first));
        p->AmountEdit->SetText(QStringLiteral("0,01"));
        p->AddButton->click();
    }
    p->TableButton->click();
    QCoreApplication::processEvents();
    if (p->Items().size() != 100 || Forms().TableForm->StringGrid1->RowCount() < 12000) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
