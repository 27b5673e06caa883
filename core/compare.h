#pragma once
// The two comparisons: complete annuity calculations over a range of repayment
// rates, and the same loan with interest settled 12, 4, 2 or 1 times a year.

#include "core/numbers.h"

#include "core/schedulerow.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilgora {

// Lowest minimum repayment rate (whole percent) that keeps every instalment
// positive at this interest rate; a rate no threshold admits keeps `previous`.
std::int32_t MinRepaymentRate(double rate, std::int32_t previous);

// The minimum the filter defaults to and checks against. The thresholds above are summed
// in doubles, so at some rates (-2,9, -3,9) the minimum and the rate as entered sum to
// just below 0,1 and the comparison would never compute; there it is raised by one.
std::int32_t FilterMinRepaymentRate(ext rate, std::int32_t previous);

// The filter field that refuses its entry: the lowest repayment rate below `minimum`, the
// highest not above the lowest or above 150, a step below 0,01 or wider than the range.
// The fields are read in that order, each only once those before it passed; a field that
// is no number throws ConversionError.
enum class FilterField { None, From, To, Step };
FilterField FilterRangeFault(std::int32_t minimum, std::string_view from, std::string_view to,
                             std::string_view step);
// Whether the filter's lowest repayment rate still computes at this interest rate (one
// lowered since gives a sum below 0,1).
bool FilterFitsRate(std::string_view from, ext rate);

// "35 J., 11 M." or "26 J.": the term texts of the comparison grids.
std::string ComparisonTermText(std::int64_t years, std::int64_t monthsRest);

// Most computed steps of a repayment comparison; a range with more is cut there.
constexpr std::int32_t kMaxComparisonSteps = 100000;

// Row count of the comparison grid (header included) for a filter range:
// ceil((tmax - tmin) / step) steps, at least one, with never fewer than 11 data rows.
std::int32_t ComparisonGridRows(double tmin, double tmax, double step);

struct ComparisonRow {
    double repaymentRate = 0; // t
    double instalment = 0;    // A
    std::int32_t months = 0;  // m
    std::int32_t years = 0;   // y
    double balance = 0;       // D: zero or below after payoff
    bool paidOff = true;      // false: the balance stopped decreasing
};

// The rows of a comparison from tmin to tmax in steps of `step`; at most `dataRows`
// of them (the rows that do not fit the grid are dropped).
std::vector<ComparisonRow> CalcComparison(double amount, double rate, double tmin, double tmax,
                                          double step, std::int32_t dataRows);

// Texts of columns 0 to 5 of one comparison row; a loan that is never paid off
// leaves the term and the interest sum empty.
std::array<std::string, 6> ComparisonCells(const ComparisonRow &row, double amount, double rate,
                                           bool thousandsOption);
// The same cells typed.
std::array<Cell, 6> ComparisonRowCells(const ComparisonRow &row, double amount, double rate);

// One interest settlement variant: k periods a year.
struct SettlementRun {
    std::int32_t periodsPerYear = 12; // k
    double instalment = 0;            // A, per period
    std::int32_t periods = 0;         // n
    std::int32_t years = 0;           // y
    double balance = 0;               // D
    double interestSum = 0;           // SI (term query)
    double repaymentSum = 0;          // ST (term query)
    bool paidOff = true;
};

// Round((r + t) * P / k) / 100: the period instalment in whole cents.
double SettlementInstalment(double amount, double rate, double repayment, std::int32_t k);

// The loan paid off period by period.
SettlementRun CalcSettlement(double amount, double rate, double repayment, std::int32_t k);

// The state after `years` years (below 1 counts as 1), or at payoff if that comes first.
SettlementRun QuerySettlement(double amount, double rate, double repayment, std::int32_t k,
                              std::int32_t years);

// Texts of columns 4 to 9 of a settlement row.
std::array<std::string, 6> SettlementCells(const SettlementRun &run, double amount, bool query,
                                           bool thousandsOption);
// The same cells typed.
std::array<Cell, 6> SettlementRowCells(const SettlementRun &run, double amount, bool query);

// A rate as typed, followed by " %": a percentage where its text is a plain number that
// shows as typed, else the text.
Cell TypedRateCell(const std::string &typed);

} // namespace tilgora
