#pragma once
// The main loan with a yearly special repayment on top of the monthly instalments.

#include "core/numbers.h"

#include <cstdint>
#include <optional>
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
SpecialRepaymentResult CalcSpecialRepayment(double amount, double rate, double repayment,
                                            double special, std::int32_t termYears,
                                            std::optional<std::int32_t> startMonth);

// One month of the schedule; the values are the stored doubles, unrounded.
struct SpecialScheduleRow {
    double balance;      // debt at the start of the month
    double interest;     // Z
    double repayment;    // T
    double interestSum;  // running sum of Z
    double repaymentSum; // running sum of T and of the special repayments made before
    double remaining;    // debt after the instalment, before a special repayment
};

struct SpecialSchedule {
    double instalment = 0;
    std::vector<SpecialScheduleRow> rows;
};

// Longest schedule produced; real loans end far earlier (about 12,500 months at most).
constexpr std::int32_t kMaxSpecialScheduleMonths = 120000;

// Runs until the debt is repaid, without a term limit; the last row is not corrected.
SpecialSchedule SpecialRepaymentSchedule(double amount, double rate, double repayment,
                                         double special, std::optional<std::int32_t> startMonth);

} // namespace tilgora
