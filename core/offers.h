#pragma once
// Bank offers compared fairly: each loan is sized so that the buyer receives the same
// payout after disagio and fees, every loan runs at one comparison instalment, and the
// offers are ranked by what it costs to be free of them when the shortest fixed-rate
// period ends (payments until then plus the debt still owed).

#include "core/numbers.h"
#include "core/schedulerow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilgora {

constexpr std::size_t kMaxOffers = 8;
// A loan that the comparison instalment does not pay off within this many months is refused.
constexpr std::int32_t kOfferMonthLimit = 12500;
constexpr std::int32_t kMaxFixYears = 40;

// An offer as typed into the window's fields and kept in the file.
struct OfferTexts {
    std::string bank, rate, repayment, payout, fee, fixYears;
    bool operator==(const OfferTexts &) const = default;
};

struct Offer {
    OfferTexts typed;
    double rate = 0;      // Z, percent a year
    double repayment = 0; // T, percent a year
    double payout = 100;  // percent of the loan paid out
    double fee = 0;       // lender's costs deducted from the payout
    std::int32_t fixYears = 10;
};

// The offer's name as shown: the provider, or "Angebot 3" for the third when none is given.
std::string OfferName(const std::string &bank, std::size_t index);

// Which field a refusal is about, so that the window can put the focus there.
enum class OfferField { None, Bank, Rate, Repayment, Payout, Fee, FixYears };

struct OfferCheck {
    std::optional<Offer> offer;
    OfferField field = OfferField::None;
    std::string refusal; // names the offer and the field
};
// The offer at list position `index` (from 0), or the German message refusing it.
OfferCheck CheckOffer(const OfferTexts &texts, std::size_t index);

struct AmountCheck {
    std::optional<double> value;
    std::string refusal;
};
// "benötigte Auszahlung": required, within the amount bounds. Dots are thousands
// separators whatever the option says.
AmountCheck CheckNeed(std::string_view text);
// "Vergleichsrate": empty gives no value and no refusal; otherwise above 0 up to the bound.
AmountCheck CheckCompareRate(std::string_view text);

// K: the loan that pays out `need` after the offer's disagio and fees, in cents.
double OfferLoanAmount(double need, const Offer &offer);

struct OfferResult {
    double amount = 0;                   // K
    double instalment = 0;               // R, the offer's own instalment
    std::optional<double> effectiveRate; // 0.0366 for 3,66 %
    ext repaymentAtCompare = 0;          // repayment rate the comparison instalment means
    ext interestSum = 0;                 // interest of months 1 … H, in cents
    ext remaining = 0;                   // debt after month H, in cents
    ext cost = 0;                        // payments of months 1 … H plus that debt, in cents
    ext extraCost = 0;                   // cost above the cheapest offer's
    int rank = 0;                        // 1 for the cheapest
    ext fixRemaining = 0;                // debt after the offer's own fixed period, in cents
};

struct OfferComparison {
    double compareRate = 0;        // Rv
    std::int32_t months = 0;       // H: the shortest fixed period in months
    std::vector<OfferResult> rows; // in the order entered
    std::string refusal;           // not empty: nothing was compared
    std::size_t Best() const;      // the row of rank 1
};

// Every offer at the comparison instalment (the entered one, or the highest own instalment).
OfferComparison CompareOffers(double need, const std::optional<double> &compareRate,
                              const std::vector<Offer> &offers);

// The offer's schedule at the comparison instalment until it is paid off; the last month
// pays the debt plus its interest. Carries the payout `need` for the effective rate.
Schedule OfferSchedule(double need, const Offer &offer, double compareRate, LabelKind labels,
                       std::int32_t startMonth, std::int64_t startYear);

// The headers of the result grid, with H written into them.
std::vector<std::string> OfferGridHeader(std::int32_t months);
// One row of the result grid.
std::vector<Cell> OfferRowCells(const OfferResult &row, const std::string &name);
// The result grid as a further table of an offer's schedule.
Schedule::Table OfferTable(const OfferComparison &comparison,
                           const std::vector<std::string> &names);
// The line below the grid, naming the offers of rank 1 and 2.
std::string OfferResultText(const OfferComparison &comparison,
                            const std::vector<std::string> &names, bool thousandsOption);

// "Berechnungsvorgaben" of an offer's schedule.
std::string OfferSummary(double need, double compareRate, const Offer &offer,
                         const std::string &name, bool thousandsOption);

} // namespace tilgora
