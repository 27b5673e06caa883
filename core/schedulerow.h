#pragma once
// The one shape of every schedule: what the main loan, the special repayment and the
// multi-phase financing hand the table window, and what every other view of a
// schedule (overview, chart, yearly table, report) reads.

#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tilgora {

// One month. The amounts are exactly the values the cells show: each is passed to
// FormatAmount as it stands (a producer rounds to cents first where its schedule does).
struct MonthRow {
    std::int32_t month = 1; // time column: month counter (running number for month labels)
    std::int64_t year = 0;  // time column: year counter (calendar year or elapsed years)
    double start = 0;        // "Betrag": the debt at the start of the month
    double instalment = 0;   // "Mon. Rate"
    double interest = 0;     // "Zinsrate"
    double repayment = 0;    // "Tilg.rate"
    double interestSum = 0;  // "Zinssumme"
    double repaymentSum = 0; // "Tilg.summe"
    double remaining = 0;    // "Restschuld"
    double booked = 0;       // special repayment booked after this month's instalment
};

struct Schedule {
    LabelKind labels = LabelKind::Elapsed;
    std::vector<MonthRow> rows;
    // Index of the last row of each phase of a multi-phase financing; empty otherwise.
    std::vector<std::size_t> phaseEnds;
};

// The eight cell texts of a row: time label and the seven amounts.
std::array<std::string, 8> RowTexts(LabelKind labels, const MonthRow &row, bool thousandsOption);

} // namespace tilgora
