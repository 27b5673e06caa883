#pragma once
// Ancillary costs of a property purchase: price plus broker fee, notary fee and
// transfer tax (each an amount or a percentage of the price) plus other costs.

#include "core/numbers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tilgora {

// Amount fields of the cost window lose their dots whatever the option says.
double ReadCostAmount(std::string_view text);

// One cost as the texts of its amount and percentage fields.
struct CostFields {
    std::string amount;
    std::string percent;
};

// The percentage counts when it is given and not 0; otherwise the amount.
double CostValue(double price, const CostFields &cost);

// One cost as the window holds it between calculations.
struct CostEntry {
    CostFields shown; // the texts of its two fields
    // Set when the amount shown is what a calculation derived from a percentage, which
    // is kept as the user typed it (its field shows it rounded). Unset once the user types
    // into the amount field: the amount is then the user's own.
    std::optional<std::string> derivedFrom;
};

// The two fields a calculation starts from: a derived amount gives way to the percentage
// it came from, so that a new price or rate derives it again; a typed amount wins over
// its percentage.
CostFields CostInput(const CostEntry &entry);

struct PurchaseCosts {
    double price = 0;
    double broker = 0;
    double notary = 0;
    double transferTax = 0;
    double other = 0;
    double sum = 0;
    // The first cost beyond the amount bound, which ended the calculation: 0 broker,
    // 1 notary, 2 transfer tax, 3 other costs; -1 when every cost is within it.
    int refused = -1;
    bool refusedPercent = false; // that cost came from its percentage
    // Broker, notary and transfer tax: the cost came from its percentage.
    std::array<bool, 3> fromPercent{};
};

// After a calculation from `input`: what the amount field of cost `k` then shows.
std::optional<std::string> DerivedFrom(const PurchaseCosts &costs, int k, const CostFields &input);

// Converts broker, notary, transfer tax and other costs in this order; a text that is
// no number throws ConversionError there. A cost beyond the amount bound stops there.
PurchaseCosts CalcPurchaseCosts(double price, const CostFields &broker, const CostFields &notary,
                                const CostFields &transferTax, std::string_view other);

// Percent pattern of the cost window: one decimal, grouped like amounts with the option.
std::string FormatPercent(ext x, bool thousandsOption);

struct PurchaseCostTexts {
    std::string price, broker, notary, transferTax, other, sum;
    std::string brokerPercent, notaryPercent, transferTaxPercent;
};

PurchaseCostTexts FormatPurchaseCosts(const PurchaseCosts &costs, bool thousandsOption);

} // namespace tilgora
