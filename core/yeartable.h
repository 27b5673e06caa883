#pragma once
// A schedule summed by years, figure by figure from the cells the table window shows:
// every shown amount is taken in whole cents and the cents are added, so each yearly
// figure can be traced back to the monthly rows to the cent.

#include "core/schedulerow.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tilgora {

struct YearRow {
    std::int64_t year = 0;        // calendar year, or loan year 1, 2, … of twelve months
    std::size_t firstRow = 0;     // index of the year's first month in the schedule
    std::size_t months = 0;       // months of the schedule in this year
    std::int64_t start = 0;       // cents: "Betrag" of the year's first month
    std::int64_t instalments = 0; // cents: sum of "Mon. Rate"
    std::int64_t interest = 0;    // cents: sum of "Zinsrate"
    std::int64_t repayment = 0;   // cents: sum of "Tilg.rate"
    std::int64_t special = 0;     // cents: drops from "Restschuld" to the next "Betrag"
    std::int64_t end = 0;         // cents: "Betrag" of the next year's first month
};

struct YearTable {
    bool calendar = false; // years are calendar years (with part-years at both ends)
    std::vector<YearRow> years;
    YearRow total; // first start, the four sums, last end
};

YearTable GroupYears(const Schedule &schedule);

// Column headers and the cell texts of a row ("Summe" in the year column of the total).
std::array<std::string, 7> YearTableHeaders();
std::array<std::string, 7> YearRowTexts(const YearRow &row, bool thousandsOption);
std::array<std::string, 7> YearTotalTexts(const YearTable &table, bool thousandsOption);

// Cents as FormatAmount writes amounts.
std::string FormatCents(std::int64_t cents, bool thousandsOption);

} // namespace tilgora
