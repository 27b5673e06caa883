// Eight offers with 40-year fixed-rate periods: the comparison alone, and "Berechnen" of the
// offer window, which compares them and fills the result grid.

#include "benchwindows.h"
#include "core/offers.h"
#include "forms/offer/offerunit.h"
#include "forms/registry.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Rates from 2 to 5,5 %, repayments from 1 to 2,75 %, payouts from 100 down to 93 %, each
// with 990 € of fees.
std::vector<tilgora::OfferTexts> Texts() {
    std::vector<tilgora::OfferTexts> texts;
    for (int k = 0; k < 8; ++k)
        texts.push_back({"Bank " + std::to_string(k + 1), tilgora::GeneralNumberText(2 + k * 0.5L),
                         tilgora::GeneralNumberText(1 + k * 0.25L), std::to_string(100 - k), "990",
                         "40"});
    return texts;
}

void CoreComparison(benchmark::State &state) {
    std::vector<tilgora::Offer> offers;
    for (const tilgora::OfferTexts &t : Texts())
        offers.push_back(*tilgora::CheckOffer(t, offers.size()).offer);
    for (auto _ : state) {
        const tilgora::OfferComparison c = tilgora::CompareOffers(300000, std::nullopt, offers);
        benchmark::DoNotOptimize(c.rows.data());
    }
}

void CalcAndGrid(benchmark::State &state) {
    TOfferForm *o = Forms().OfferForm;
    for (auto _ : state) {
        o->CalcButton->click();
        state.PauseTiming();
        QCoreApplication::processEvents(); // the repaint is not part of the fill
        state.ResumeTiming();
    }
}

BENCHMARK(CoreComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcAndGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    BenchWindows windows(argc, argv);
    Forms().MainForm->Angebotsvergleich1->trigger();
    TOfferForm *o = Forms().OfferForm;
    o->NeedEdit->SetText(QStringLiteral("300000"));
    for (const tilgora::OfferTexts &t : Texts()) {
        platform::TEdit *const fields[] = {o->BankEdit,   o->RateEdit, o->RepayEdit,
                                           o->PayoutEdit, o->FeeEdit,  o->FixEdit};
        const std::string *const values[] = {&t.bank,   &t.rate, &t.repayment,
                                             &t.payout, &t.fee,  &t.fixYears};
        for (int k = 0; k < 6; ++k)
            fields[k]->SetText(QString::fromStdString(*values[k]));
        o->AddButton->click();
    }
    o->CalcButton->click();
    if (o->Offers().size() != 8 || o->OfferGrid->rowCount() != 8) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
