#pragma once
// The effective annual rate of a schedule by the actuarial method of the German price
// indication rules: the loan paid out equals the payments discounted with (1 + i)^(-t),
// t in years of twelve equal months. The payments are what the borrower owes: each
// instalment, each special repayment in its month, in the last month the instalment less
// an overpayment, and a debt left at the end of the period as a final payment then.

#include "core/schedulerow.h"

#include <optional>
#include <string>
#include <vector>

namespace tilgora {

// Payments: payments[k] falls k + 1 months after the payout. No value when no rate
// between -95 % and a hundred-fold balances them (nothing to pay, nothing paid out).
std::optional<double> EffectiveAnnualRate(double payout, const std::vector<double> &payments);

struct RatePeriod {
    std::size_t first = 0;      // first row of the period
    std::size_t last = 0;       // last row of the period
    bool debtLeft = false;      // the period ends with debt left (rate fixed only so long)
    std::optional<double> rate; // effective annual rate, 0.0512 for 5,12 %
};

// One period per phase of a multi-phase schedule; otherwise one for the whole schedule,
// or for its first `fixedMonths` months when the rate is fixed only that long (0: all).
// The first period starts from the schedule's payout where it has one.
std::vector<RatePeriod> EffectiveRates(const Schedule &schedule, std::size_t fixedMonths = 0);

// An effective rate as every view shows it: "5,12 %", "–" without a rate.
Cell EffectiveRateCell(const std::optional<double> &rate);

// "Effektiver Jahreszins: 5,12 %"; one figure per phase
// ("Effektiver Jahreszins – Laufzeit 1: 4,07 %, Laufzeit 2: …").
std::string EffectiveRateText(const std::vector<RatePeriod> &periods);

// The rates the overview shows for a schedule: the one its producer gave, or those of its
// rows; none without rows.
std::vector<RatePeriod> ScheduleRates(const Schedule &schedule);

// The text for a schedule: the rate its producer gave, or the rates of its rows; empty
// without rows.
std::string ScheduleRateText(const Schedule &schedule);

} // namespace tilgora
