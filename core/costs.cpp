/*
 * Adds the side costs of a purchase to its price. Each of the first three costs comes from a
 * percentage of the price or from a fixed amount, and the calculation stops at the first value
 * beyond the bound. CostInput picks which shown entry counts, and DerivedFrom hands back the
 * percentage text behind a computed amount.
 */
#include "core/costs.h"

#include "core/limits.h"

#include <cmath>

namespace tilgora {

double ReadCostAmount(std::string_view text) {
    return double(ParseNumber(StripDots(text)));
}

namespace {

double CostOf(double price, const CostFields &cost, bool &fromPercent) {
    fromPercent = false;
    if (!cost.percent.empty()) {
        const double percent = double(ParseNumber(cost.percent));
        // A percentage of zero counts as not given, so the amount is read instead. Otherwise the
        // amount is not even parsed: 3.5 at a price of 200000 gives 7000.
        fromPercent = percent != 0;
        if (fromPercent) return double(ext(percent) * price / 100.0L);
    }
    return ReadCostAmount(cost.amount);
}

} // namespace

double CostValue(double price, const CostFields &cost) {
    bool fromPercent = false;
    return CostOf(price, cost, fromPercent);
}

CostFields CostInput(const CostEntry &entry) {
    // The percentage an amount was derived from outranks the amount shown, so the cost follows a
    // changed price.
    if (entry.derivedFrom && !entry.derivedFrom->empty()) return {{}, *entry.derivedFrom};
    if (!entry.shown.amount.empty()) return {entry.shown.amount, {}};
    return {{}, entry.shown.percent};
}

std::optional<std::string> DerivedFrom(const PurchaseCosts &costs, int k, const CostFields &input) {
    if (costs.refused >= 0 || !costs.fromPercent[std::size_t(k)]) return std::nullopt;
    return input.percent;
}

PurchaseCosts CalcPurchaseCosts(double price, const CostFields &broker, const CostFields &notary,
                                const CostFields &transferTax, std::string_view other) {
    PurchaseCosts c;
    c.price = price;
    const CostFields *fields[] = {&broker, &notary, &transferTax};
    double *values[] = {&c.broker, &c.notary, &c.transferTax};
    for (int k = 0; k < 3; ++k) {
        *values[k] = CostOf(price, *fields[k], c.refusedPercent);
        c.fromPercent[std::size_t(k)] = c.refusedPercent;
        if (AmountBeyondBound(*values[k])) {
            c.refused = k;
            return c;
        }
    }
    // Until here the flag describes the cost last read, which is what a refusal in the loop
    // reports. `other` has no percentage, so it is cleared first.
    c.refusedPercent = false;
    c.other = ReadCostAmount(other);
    if (AmountBeyondBound(c.other)) {
        c.refused = 3;
        return c;
    }
    c.sum = double(ext(c.price) + c.broker + c.notary + c.transferTax + c.other);
    return c;
}

std::string FormatPercent(ext x, bool thousandsOption) {
    return FormatFixed(x, 1, thousandsOption);
}

PurchaseCostTexts FormatPurchaseCosts(const PurchaseCosts &c, bool sep) {
    PurchaseCostTexts t;
    t.price = FormatAmount(c.price, sep);
    t.broker = FormatAmount(c.broker, sep);
    t.notary = FormatAmount(c.notary, sep);
    t.transferTax = FormatAmount(c.transferTax, sep);
    t.other = FormatAmount(c.other, sep);
    t.sum = FormatAmount(c.sum, sep);
    // Worked out from the amounts and shown with one decimal: an entered 3.57 comes back as 3.6,
    // so the shown text cannot stand in for the entry.
    t.brokerPercent = FormatPercent(ext(c.broker) / c.price * 100, sep);
    t.notaryPercent = FormatPercent(ext(c.notary) / c.price * 100, sep);
    t.transferTaxPercent = FormatPercent(ext(c.transferTax) / c.price * 100, sep);
    return t;
}

} // namespace tilgora
