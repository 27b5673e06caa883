#pragma once
// The main loan with a yearly special repayment on top of the monthly instalments.

#include "core/mainmode.h"
#include "core/numbers.h"
#include "core/schedulerow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tilgora {

struct SpecialRepaymentResult {
    double instalment = 0;   // M
    std::int32_t months = 0; // i
    std::int32_t years = 0;  // j, completed twelve-month blocks
    double interestSum = 0;
    double repaymentSum = 0; // special repayments included
    double remaining = 0;    // zero when the loan is repaid
};

// The special repayment follows every twelfth instalment; with a start month (date
// mode) it follows the instalment of every December instead. `termYears` limits the
// run to 12 × termYears months; at least one month is always computed.
// The loan with extra payments booked after the instalments: `due` says what falls due
// after month i's instalment (false when nothing does); `booked`, if given, hears of each
// booking with the debt it meets. Both the yearly special repayment and a plan run on it.
using SpecialDue = std::function<bool(std::int32_t month, ext &amount)>;
using SpecialBooked = std::function<void(std::int32_t month, ext amount, double debt)>;
SpecialRepaymentResult RunWithSpecials(double amount, double rate, double repayment,
                                       std::int32_t termYears, const SpecialDue &due,
                                       const SpecialBooked &booked = {});
// The schedule of such a loan until it is repaid, without a term limit.
Schedule ScheduleWithSpecials(double amount, double rate, double repayment, LabelKind labels,
                              MonthClock clock, const SpecialDue &due);

// The years a special repayment calculation runs at most: the main window's term where its
// mode has one (`termText` read as a whole number, which may throw ConversionError),
// otherwise kNoTermLimit, in effect no limit.
constexpr std::int32_t kNoTermLimit = 10000;
std::int32_t SpecialRepaymentTermLimit(MainMode mode, std::string_view termText);

SpecialRepaymentResult CalcSpecialRepayment(double amount, double rate, double repayment,
                                            double special, std::int32_t termYears,
                                            std::optional<std::int32_t> startMonth);

// Longest schedule produced; real loans end far earlier (about 12,500 months at most).
constexpr std::int32_t kMaxSpecialScheduleMonths = 120000;

// Runs until the debt is repaid, without a term limit; the last row is not corrected.
// Calendar labels from the start month and year in date mode, elapsed labels otherwise.
Schedule SpecialRepaymentSchedule(double amount, double rate, double repayment, double special,
                                  std::optional<std::int32_t> startMonth,
                                  std::int64_t startYear = 0);

} // namespace tilgora
