#include "core/yeartable.h"

namespace tilgora {

namespace {

// Sums of cents never wrap: saturate far beyond any real amount.
std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN + 1;
    return sum;
}

// The calendar year of a row; a month counter that was not wrapped yet still counts.
std::int64_t CalendarYear(const MonthRow &row) {
    if (row.month > 12) return row.year + (row.month - 1) / 12;
    return row.year;
}

} // namespace

YearTable GroupYears(const Schedule &schedule) {
    YearTable table;
    table.calendar = schedule.labels == LabelKind::Calendar;
    const auto &rows = schedule.rows;
    table.years.reserve(rows.size() / 12 + 2);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const MonthRow &row = rows[k];
        const std::int64_t year = table.calendar ? CalendarYear(row) : std::int64_t(k / 12) + 1;
        if (table.years.empty() || table.years.back().year != year) {
            if (!table.years.empty()) table.years.back().end = ShownCents(CellAmount(row, 1));
            YearRow next;
            next.year = year;
            next.firstRow = k;
            next.start = ShownCents(CellAmount(row, 1));
            table.years.push_back(next);
        }
        YearRow &y = table.years.back();
        ++y.months;
        y.instalments = Add(y.instalments, ShownCents(CellAmount(row, 2)));
        y.interest = Add(y.interest, ShownCents(CellAmount(row, 3)));
        y.repayment = Add(y.repayment, ShownCents(CellAmount(row, 4)));
        if (k + 1 < rows.size())
            y.special = Add(y.special, Add(ShownCents(CellAmount(row, 7)),
                                           -ShownCents(CellAmount(rows[k + 1], 1))));
        else
            y.end = ShownCents(CellAmount(row, 7));
    }
    if (!table.years.empty()) {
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
    }
    return table;
}

std::string FormatCents(std::int64_t cents, bool thousandsOption) {
    const bool negative = cents < 0;
    // -(cents + 1) + 1 keeps INT64_MIN representable.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(-(cents + 1)) + 1 : std::uint64_t(cents);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    if (thousandsOption) {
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

std::array<std::string, 7> YearRowTexts(const YearRow &row, bool thousandsOption) {
    return {std::to_string(row.year),
            FormatCents(row.start, thousandsOption),
            FormatCents(row.instalments, thousandsOption),
            FormatCents(row.interest, thousandsOption),
            FormatCents(row.repayment, thousandsOption),
            FormatCents(row.special, thousandsOption),
            FormatCents(row.end, thousandsOption)};
}

std::array<std::string, 7> YearTotalTexts(const YearTable &table, bool thousandsOption) {
    auto texts = YearRowTexts(table.total, thousandsOption);
    texts[0] = "Summe";
    return texts;
}

} // namespace tilgora
