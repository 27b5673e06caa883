#pragma once
// A schedule summed by years from the cells the table window shows, in whole cents, so
// each yearly figure can be traced back to the monthly rows to the cent. The years show
// what is paid: the table's last month keeps the full instalment and the overpayment,
// and a special repayment that pays the rest off shows in no row; here the last year
// ends at the debt really left.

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
    std::int64_t instalments = 0; // cents: interest + repayment
    std::int64_t interest = 0;    // cents: growth of "Zinssumme" over the year
    std::int64_t repayment = 0;   // cents: start - special - end
    // cents: drops from "Restschuld" to the next "Betrag"; in the schedule's last month the
    // special repayment due then, at most the debt left
    std::int64_t special = 0;
    // cents: "Betrag" of the next year's first month; after the last month the debt left
    // (never below 0)
    std::int64_t end = 0;
};

struct YearTable {
    bool calendar = false; // years are calendar years (with part-years at both ends)
    std::vector<YearRow> years;
    YearRow total; // first start, the four sums, last end
};

YearTable GroupYears(const Schedule &schedule);

// Column headers and the cells of a row and their texts ("Summe" in the year column of the
// total).
std::array<std::string, 7> YearTableHeaders();
std::array<Cell, 7> YearRowCells(const YearRow &row);
std::array<Cell, 7> YearTotalCells(const YearTable &table);
std::array<std::string, 7> YearRowTexts(const YearRow &row, bool thousandsOption);
std::array<std::string, 7> YearTotalTexts(const YearTable &table, bool thousandsOption);

// The figures of a schedule's run as the overview gives them: its term, then the sums of its
// years in cents (the special repayments only where there are any); none without rows.
struct RunFigure {
    std::string label;
    Cell value;
};
std::vector<RunFigure> RunFigures(const Schedule &schedule, const YearTable &years);

// Cents as FormatAmount writes amounts.
std::string FormatCents(std::int64_t cents, bool thousandsOption);

} // namespace tilgora
