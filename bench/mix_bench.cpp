// Six parts with 50-year terms and four follow-on rates each: the core calculation with
// its texts and combined schedule, and "Berechnen" and "Tabelle" of the window, which
// fill its grids and the table window.

#include "benchwindows.h"
#include "core/mixfinance.h"
#include "forms/mix/mixunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tilgora;

namespace {

// Kind letter, then the window's fields; every part has debt left after its fixed rate.
const char *const kParts[][9] = {
    {"F", "KfW 124", "100000", "1,5", "", "50", "5", "10", "4"},
    {"F", "KfW 300", "150000", "0,9", "", "50", "3", "20", ""},
    {"E", "Bauspar", "80000", "2", "", "50", "", "20", "3"},
    {"E", "Lebensversicherung", "60000", "3", "", "50", "", "30", ""},
    {"A", "Hausbank", "300000", "3,8", "1,2", "", "", "15", "5"},
    {"A", "Sparkasse", "200000", "4", "0,9", "", "", "10", ""},
};

// Builds the core benchmark's input from the same rows that main() types into the window, so
// CoreMix and CalcAndTable work on the same six parts.
std::vector<PartFields> Fields() {
    std::vector<PartFields> parts;
    for (const auto &p : kParts) {
        const PartKind kind = p[0][0] == 'A'   ? PartKind::Annuity
                              : p[0][0] == 'F' ? PartKind::Promotional
                                               : PartKind::Bullet;
        // Positional: columns 1 to 8 of a row must stay in the member order of PartFields, because
        // all eight are plain texts and the compiler would accept a swap.
        parts.push_back({kind, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]});
    }
    return parts;
}

void CoreMix(benchmark::State &state) {
    std::vector<LoanPart> parts;
    // std::get throws if CheckPart returns anything but a LoanPart, so a rejected row ends the
    // program before the timed loop instead of shrinking the workload.
    for (const PartFields &f : Fields())
        parts.push_back(std::get<LoanPart>(CheckPart(f)));
    std::size_t rows = 0;
    for (auto _ : state) {
        const MixResult result = CalcMix(parts);
        // The same four steps that CalcAndTable enters as "0;1;2;3"; change both together or the
        // two timings stop being comparable.
        const std::vector<Scenario> scenarios = MixScenarios(parts, result, {0, 1, 2, 3});
        const MixTexts texts = MixResultTexts(parts, result, scenarios, true);
        const Schedule schedule = MixSchedule(parts, result, texts, LabelKind::Elapsed, 1, 0);
        rows = schedule.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void CalcAndTable(benchmark::State &state) {
    TMixForm *w = Forms().MixForm;
    for (auto _ : state) {
        w->DeltaEdit->SetText(QStringLiteral("0;1;2;3")); // the parts count as changed
        w->CalcButton->click();
        w->TableButton->click();
        state.PauseTiming();
        QCoreApplication::processEvents(); // the repaint is not part of the fill
        state.ResumeTiming();
    }
    state.counters["rows"] = double(Forms().TableForm->StringGrid1->RowCount() - 2);
    state.counters["scenarios"] = double(w->ScenarioGrid->rowCount());
}

// Registration only records the functions. They run from RunSpecifiedBenchmarks(), after main()
// has entered the parts that CalcAndTable relies on.
BENCHMARK(CoreMix)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAndTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    BenchWindows windows(argc, argv);
    Forms().MainForm->Gesamtfinanzierung1->trigger();
    TMixForm *w = Forms().MixForm;
    for (const auto &p : kParts) {
        // List positions 0, 1 and 2 stand for A, F and E here; Fields() maps the same letters to
        // PartKind, so a new kind needs both places.
        w->KindBox->setCurrentIndex(p[0][0] == 'A' ? 0 : p[0][0] == 'F' ? 1 : 2);
        // Same order as the text columns of kParts. Column 0 holds the kind letter, hence p[k +
        // 1]: k = 0 puts "KfW 124" into NameEdit, k = 7 puts "4" into FollowEdit.
        platform::TEdit *const fields[] = {w->NameEdit, w->AmountEdit, w->RateEdit, w->RepayEdit,
                                           w->TermEdit, w->FreeEdit,   w->FixEdit,  w->FollowEdit};
        for (int k = 0; k < 8; ++k)
            fields[k]->SetText(QString::fromUtf8(p[k + 1]));
        w->AddButton->click();
    }
    w->TableButton->click();
    QCoreApplication::processEvents();
    // Proves the workload before anything is timed: six parts accepted, 6 × 4 = 24 scenario rows,
    // and a table of at least 50 × 12 = 600 rows. Otherwise the program ends with 1 and prints no
    // timings.
    if (w->Parts().size() != 6 || w->ScenarioGrid->rowCount() != 24 ||
        Forms().TableForm->StringGrid1->RowCount() < 600)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
