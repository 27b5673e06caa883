#pragma once
// The one shape of every schedule: what the main loan, the special repayment and the
// multi-phase financing hand the table window, and what every other view of a
// schedule (overview, chart, yearly table, report) reads.

#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tilgora {

// One month. The amounts are exactly the values the cells show: each is passed to
// FormatAmount as it stands (a producer rounds to cents first where its schedule does).
struct MonthRow {
    std::int32_t month = 1;  // time column: month counter (running number for month labels)
    std::int64_t year = 0;   // time column: year counter (calendar year or elapsed years)
    double start = 0;        // "Betrag": the debt at the start of the month
    double instalment = 0;   // "Mon. Rate"
    double interest = 0;     // "Zinsrate"
    double repayment = 0;    // "Tilg.rate"
    double interestSum = 0;  // "Zinssumme"
    double repaymentSum = 0; // "Tilg.summe"
    double remaining = 0;    // "Restschuld"
    double booked = 0;       // special repayment booked after this month's instalment
    // The amounts of columns 1 to 7 in extended precision, only for a row whose doubles
    // would not give the same cents (amounts of about 7e13 and more); see SetAmounts.
    std::shared_ptr<const std::array<ext, 7>> wide;
};

// Stores the seven cell values of a row: as doubles, and where a double would change
// a cell's text, as they are.
void SetAmounts(MonthRow &row, const std::array<ext, 7> &values);
// The value a cell shows: column 1 to 7.
ext CellAmount(const MonthRow &row, int column);

// One cell of a further table, typed so that every view formats it itself: a text as it
// stands, an amount in cents, a percentage as shown, or nothing.
struct Cell {
    enum class Kind : std::uint8_t { Empty, Text, Money, Percent };
    Kind kind = Kind::Empty;
    std::string text;       // Text
    std::int64_t cents = 0; // Money
    ext percent = 0;        // Percent: the number before " %" (3.66 for "3,66 %")
    int decimals = -1;      // Percent: fixed decimals; -1: as GeneralNumberText writes it
    bool sign = true;       // Percent: " %" follows the number

    Cell() = default;
    Cell(std::string t) : kind(t.empty() ? Kind::Empty : Kind::Text), text(std::move(t)) {}
    Cell(const char *t) : Cell(std::string(t)) {}
    static Cell Money(std::int64_t cents);
    // The amount as FormatAmount shows it.
    static Cell Amount(ext value);
    static Cell Percent(ext value, int decimals, bool sign = true);
};

// The cell as the grids and the report show it.
std::string CellText(const Cell &cell, bool thousandsOption);
std::vector<std::vector<std::string>> CellTexts(const std::vector<std::vector<Cell>> &rows,
                                                bool thousandsOption);
template <std::size_t N>
std::array<std::string, N> CellTexts(const std::array<Cell, N> &cells, bool thousandsOption) {
    std::array<std::string, N> texts;
    for (std::size_t k = 0; k < N; ++k)
        texts[k] = CellText(cells[k], thousandsOption);
    return texts;
}

// A percentage cell's shown number as a fraction (0.0366 for "3,66 %") and its decimals;
// none where the text is no plain decimal number (an exponent, infinity).
struct ShownPercent {
    double fraction = 0;
    int decimals = 0;
};
std::optional<ShownPercent> PercentShown(const Cell &cell);

struct Schedule {
    LabelKind labels = LabelKind::Elapsed;
    std::vector<MonthRow> rows;
    // Index of the last row of each phase of a multi-phase financing; empty otherwise.
    std::vector<std::size_t> phaseEnds;
    // The unit the phases' terms were entered in (years unless months), in which a view
    // gives each phase the months it ran.
    bool phaseTermsInMonths = false;
    // Months the rate is fixed for when that is shorter than the schedule (the main loan's
    // queried term); 0: the whole schedule.
    std::size_t fixedMonths = 0;

    // What the borrower received at the start when that is less than the first month's
    // "Betrag" (a disagio or fees kept by the lender); 0: the first "Betrag".
    double payout = 0;
    // The effective annual rate when the producer defines it itself (several loans, each
    // with its own fixed-rate period); none: derived from the rows.
    std::optional<double> effectiveRate;
    // Whether the producer books special repayments; without them a drop of the debt
    // between two rows is none.
    bool specialRepayments = true;
    // Rows after which a fixed-rate period ends (marked in the chart), for schedules whose
    // periods are not phases in a row.
    std::vector<std::size_t> rateEnds;
    // Further tables of the report, each on its own page after the schedule, and of the
    // workbook, each on a sheet of its own.
    struct Table {
        std::string title;
        std::vector<std::string> header;
        std::vector<std::vector<Cell>> rows;
        // The sheet's name, at most 31 characters; empty: made from the title.
        std::string sheet{};
        // The last row sums the others (kept out of a sheet's filter).
        bool total = false;
    };
    std::vector<Table> appendix;
};

// The eight cell texts of a row: time label and the seven amounts.
std::array<std::string, 8> RowTexts(LabelKind labels, const MonthRow &row, bool thousandsOption);

// The time label of a row. The year runs in 64 bits: a calendar year typed at the end of
// the 32-bit range counts on.
std::string RowLabel(LabelKind labels, std::int32_t month, std::int64_t year);

// How a schedule's time column is labelled and headed: calendar months, or elapsed time as
// months and years or as month numbers. The windows of a single loan head it "Monat - Jahr"
// or, for month numbers, "Monat"; the multi-phase window abbreviates ("Mo - Jahr",
// "Mo - Jahre", "Monate").
enum class TimeHeaderStyle { Loan, Phases };
struct TimeColumnLabels {
    LabelKind labels = LabelKind::Elapsed;
    std::string header;
};
// Calendar labels win over month numbers.
TimeColumnLabels TimeColumnOf(bool calendar, bool monthNumbers, TimeHeaderStyle style);
std::string TimeHeader(LabelKind labels, TimeHeaderStyle style);

// The counters of the time column. Each row first wraps a month above 12 into the next
// year (month numbers never wrap), takes the counters, and then the month advances.
class MonthClock {
  public:
    MonthClock(LabelKind labels, std::int64_t month, std::int64_t year)
        : labels_(labels), month_(month), year_(year) {}
    void Stamp(MonthRow &row);

  private:
    LabelKind labels_;
    std::int64_t month_;
    std::int64_t year_;
};

} // namespace tilgora
