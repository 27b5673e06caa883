// The rent-vs-buy comparison over 50 years with the break-even rent search, and its texts.

#include "core/purchase.h"

#include <benchmark/benchmark.h>

using namespace tilgora;

namespace {

// Seven fields are set here; the others keep the texts of InitialPurchaseTexts(), so a change to
// those initial texts also changes what is measured.
PurchaseInputs Inputs() {
    PurchaseTexts texts = InitialPurchaseTexts();
    const auto set = [&](PurchaseField field, const char *text) {
        texts[std::size_t(field)] = text;
    };
    set(PurchaseField::Price, "400.000");
    set(PurchaseField::Land, "Nordrhein-Westfalen");
    set(PurchaseField::Equity, "90.000");
    set(PurchaseField::Area, "120");
    set(PurchaseField::Rate, "3,6");
    set(PurchaseField::Rent, "1.200");
    set(PurchaseField::Years, "50");
    return std::get<PurchaseInputs>(CheckPurchase(texts, PurchaseTab::RentBuy));
}

void RentBuy50Years(benchmark::State &state) {
    // Parsed once outside the loop, so the timing covers only the calculation and its texts.
    const PurchaseInputs in = Inputs();
    for (auto _ : state) {
        const auto result = CalcRentBuy(in);
        // std::get throws if CalcRentBuy returns its other alternative, so a failed calculation
        // can't pass as a fast one.
        const RentBuyTexts texts = RentBuyResultTexts(in, std::get<RentBuyResult>(result), true);
        benchmark::DoNotOptimize(texts.label.data());
    }
}

} // namespace

BENCHMARK(RentBuy50Years)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
