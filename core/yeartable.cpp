/*
 * Sums the monthly rows of a schedule into years, in whole cents, and turns the result into cells,
 * texts and figures. GroupYears first walks the rows to open the years and collect special
 * repayments, then derives each year's interest, end, repayment and instalments, and last adds up
 * the total. The order matters, because a year's end is the start of the next one and its
 * repayment is what start, special repayment and end leave over. The functions after it only read
 * the finished table.
 */
#include "core/yeartable.h"

#include <algorithm>
#include <climits>

namespace tilgora {

namespace {

// Sums of cents never wrap: saturate far beyond any real amount.
std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum can overflow only in the direction of b's sign. The lower bound is INT64_MIN + 1, so
    // that its negation still fits.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN + 1;
    return sum;
}

std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    // Subtracting a negative number can only overflow upwards, so the sign test is the reverse of
    // the one in Add.
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN + 1;
    return difference;
}

// The calendar year of a row; a month counter that was not wrapped yet still counts.
std::int64_t CalendarYear(const MonthRow &row) {
    // Month 13 gives 12 / 12 = 1 year more, month 24 still 23 / 12 = 1, month 25 two.
    if (row.month > 12) return row.year + (row.month - 1) / 12;
    return row.year;
}

} // namespace

YearTable GroupYears(const Schedule &schedule) {
    YearTable table;
    table.calendar = schedule.labels == LabelKind::Calendar;
    const auto &rows = schedule.rows;
    if (rows.empty()) return table;
    // Two more than the full years leaves room for a part-year at both ends: 30 months starting in
    // December touch 4 calendar years, and 30 / 12 + 2 = 4.
    table.years.reserve(rows.size() / 12 + 2);
    // Of the columns read below, 1 is the debt at the month's start, 5 the interest summed up so
    // far and 7 the debt at the month's end.
    auto cents = [&rows](std::size_t k, int column) {
        return ShownCents(CellAmount(rows[k], column));
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Without a calendar, rows 0 to 11 are year 1 and row 12 opens year 2.
        const std::int64_t year = table.calendar ? CalendarYear(rows[k]) : std::int64_t(k / 12) + 1;
        // Only the year opened last is compared, so the rows of one year have to be adjacent.
        if (table.years.empty() || table.years.back().year != year) {
            YearRow next;
            next.year = year;
            next.firstRow = k;
            next.start = cents(k, 1);
            table.years.push_back(next);
        }
        // A drop counts for the year of the earlier month, even across the turn of the year:
        // 90,000.00 left in December and 85,000.00 in January put 5,000.00 into the old year.
        YearRow &y = table.years.back();
        ++y.months;
        // A special repayment shows only as the drop from one month's end to the next start.
        if (k + 1 < rows.size() && schedule.specialRepayments)
            y.special = Add(y.special, Sub(cents(k, 7), cents(k + 1, 1)));
    }

    // What the last month really settles: an overpaying instalment leaves nothing, and a
    // special repayment due then pays off at most what is left.
    const std::size_t last = rows.size() - 1;
    const std::int64_t remaining = cents(last, 7);
    // std::clamp needs a lower bound not above the upper one, so a debt of 0 or less is sorted out
    // first. With 300.00 left and 500.00 booked, 300.00 is counted and the last year ends at 0.
    const std::int64_t lastSpecial =
        remaining > 0 ? std::clamp<std::int64_t>(ShownCents(rows[last].booked), 0, remaining) : 0;

    std::int64_t interestBefore = 0;
    for (std::size_t i = 0; i < table.years.size(); ++i) {
        YearRow &y = table.years[i];
        // The column is a running sum, so a year's interest is the difference between the values
        // of its last month and of the last month before it: 1,200.00 and then 2,000.00 give
        // 1,200.00 and 800.00.
        const std::int64_t interestSum = cents(y.firstRow + y.months - 1, 5);
        y.interest = Sub(interestSum, interestBefore);
        interestBefore = interestSum;
        if (i + 1 < table.years.size()) {
            y.end = table.years[i + 1].start;
        } else {
            y.special = Add(y.special, lastSpecial);
            y.end = remaining > 0 ? remaining - lastSpecial : 0;
        }
        // A start of 100,000.00, a special repayment of 5,000.00 and an end of 92,000.00 leave
        // 3,000.00 of regular repayment.
        y.repayment = Sub(Sub(y.start, y.special), y.end);
        y.instalments = Add(y.interest, y.repayment);
    }

    YearRow &t = table.total;
    t.start = table.years.front().start;
    t.end = table.years.back().end;
    t.months = rows.size();
    for (const YearRow &y : table.years) {
        t.instalments = Add(t.instalments, y.instalments);
        t.interest = Add(t.interest, y.interest);
        t.repayment = Add(t.repayment, y.repayment);
        t.special = Add(t.special, y.special);
    }
    return table;
}

std::string FormatCents(std::int64_t cents, bool thousandsOption) {
    const bool negative = cents < 0;
    // -(cents + 1) + 1 keeps INT64_MIN representable.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
    std::string digits = std::to_string(magnitude);
    // At least three digits are needed for the split: 5 cents become "005" and so "0" and "05".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    if (thousandsOption) {
        // Working from the right keeps the remaining positions valid: "1234567" gets its
        // separators at 4 and then at 1.
        for (int k = int(whole.size()) - 3; k > 0; k -= 3)
            whole.insert(std::size_t(k), 1, CurrentNumberFormat().thousands);
    }
    return (negative ? "-" : "") + whole + CurrentNumberFormat().decimal +
           digits.substr(digits.size() - 2);
}

std::array<std::string, 7> YearTableHeaders() {
    return {"Jahr",        "Anfangsschuld (€)", "Raten (€)",     "Zinsen (€)",
            "Tilgung (€)", "Sondertilgung (€)", "Restschuld (€)"};
}

std::array<Cell, 7> YearRowCells(const YearRow &row) {
    // The order has to match YearTableHeaders, as the columns are paired by position only.
    return {std::to_string(row.year),  Cell::Money(row.start),     Cell::Money(row.instalments),
            Cell::Money(row.interest), Cell::Money(row.repayment), Cell::Money(row.special),
            Cell::Money(row.end)};
}

std::array<Cell, 7> YearTotalCells(const YearTable &table) {
    auto cells = YearRowCells(table.total);
    // The total's year is never set, so its cell would otherwise show 0.
    cells[0] = "Summe";
    return cells;
}

std::array<std::string, 7> YearRowTexts(const YearRow &row, bool thousandsOption) {
    return CellTexts(YearRowCells(row), thousandsOption);
}

std::array<std::string, 7> YearTotalTexts(const YearTable &table, bool thousandsOption) {
    return CellTexts(YearTotalCells(table), thousandsOption);
}

std::vector<RunFigure> RunFigures(const Schedule &schedule, const YearTable &years) {
    const auto months = std::int32_t(std::min<std::size_t>(schedule.rows.size(), INT32_MAX));
    if (months == 0) return {};
    const YearRow &total = years.total;
    std::vector<RunFigure> figures{{"Laufzeit des Tilgungsverlaufs", TermText(months, months / 12)},
                                   {"Summe der Raten", Cell::Money(total.instalments)},
                                   {"Zinsen", Cell::Money(total.interest)}};
    if (total.special != 0) figures.push_back({"Sondertilgungen", Cell::Money(total.special)});
    figures.push_back({"Restschuld am Ende", Cell::Money(total.end)});
    return figures;
}

} // namespace tilgora
