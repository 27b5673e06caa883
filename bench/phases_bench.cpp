// The largest multi-phase schedule: four phases of 1200 months with repayment 0, so no
// phase ends early, built through "Tabelle" into the table window (4 800 rows).

#include "core/phases.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void FillLargest(TZBForm *zb) {
    zb->Monate1->trigger();
    zb->Edit1->SetText(QStringLiteral("250000"));
    const char *rates[] = {"5", "4", "3", "2"};
    for (int n = 0; n < 4; ++n) {
        zb->RateField(n)->SetText(QString::fromLatin1(rates[n]));
        zb->RepaymentField(n)->SetText(QStringLiteral("0"));
        zb->TermField(n)->SetText(QStringLiteral("1200"));
    }
    zb->CalcPhases();
}

void BM_TableButton(benchmark::State &state) {
    TZBForm *zb = Forms().ZBForm;
    Forms().TableForm->StringGrid1->SetColCount(9); // as the table window lays it out
    FillLargest(zb);
    for (auto _ : state) {
        zb->TableButtonClick();
        benchmark::DoNotOptimize(Forms().TableForm->StringGrid1->RowCount());
    }
    state.counters["rows"] = Forms().TableForm->StringGrid1->RowCount() - 2;
}
BENCHMARK(BM_TableButton)->Unit(benchmark::kMillisecond);

// The simulation and the cell texts alone, without the window.
void BM_ScheduleTexts(benchmark::State &state) {
    tilgora::PhaseScheduleSetup s;
    s.run.amount = 250000;
    s.labels = tilgora::LabelKind::MonthNumber;
    for (int n = 0; n < 4; ++n) {
        s.run.phases[std::size_t(n)] = {true, 5.0 - n, 0, 1200};
        s.included[std::size_t(n)] = true;
    }
    for (auto _ : state) {
        const tilgora::PhaseSchedule built = tilgora::BuildPhaseSchedule(s);
        for (const tilgora::MonthRow &row : built.rows)
            benchmark::DoNotOptimize(tilgora::RowTexts(built.labels, row, true));
    }
}
BENCHMARK(BM_ScheduleTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CreateForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
