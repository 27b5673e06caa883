/*
 * Turns the typed values of schedule rows and further table cells into the text a view shows, and
 * reads a shown percentage back as a number. Row amounts go in through SetAmounts and come out
 * through CellAmount, which hides whether a row keeps its values as doubles or in extended
 * precision; RowTexts builds on it. Cells hold cents or a percentage until CellText formats them,
 * and PercentShown parses the same number text that CellText uses. MonthClock carries state from
 * row to row, so rows must be stamped in schedule order.
 */
#include "core/schedulerow.h"

#include "core/yeartable.h"

#include <climits>
#include <cmath>

namespace tilgora {

namespace {

// Below this a double holds every cent of an amount exactly enough for its text.
constexpr ext kExactDoubleCents = 3.5e13L;

// The number part of a percentage cell's text.
std::string PercentNumberText(const Cell &cell) {
    // PercentShown accepts digits, one decimal point and a leading minus, so a character added
    // here, such as a group separator, would leave it without a value.
    if (cell.decimals < 0) return GeneralNumberText(cell.percent);
    if (cell.decimals == 2) return FormatAmount(cell.percent, false);
    return FormatFixed(cell.percent, cell.decimals, false);
}

} // namespace

Cell Cell::Money(std::int64_t cents) {
    Cell cell;
    cell.kind = Kind::Money;
    cell.cents = cents;
    return cell;
}

Cell Cell::Amount(ext value) {
    // The cents are fixed here, so later formatting works on the whole number and no longer sees
    // the unrounded value.
    return Money(ShownCents(value));
}

Cell Cell::Percent(ext value, int decimals, bool sign) {
    Cell cell;
    cell.kind = Kind::Percent;
    cell.percent = value;
    cell.decimals = decimals;
    cell.sign = sign;
    return cell;
}

std::string CellText(const Cell &cell, bool thousandsOption) {
    switch (cell.kind) {
    case Cell::Kind::Empty:
        return {};
    case Cell::Kind::Text:
        return cell.text;
    case Cell::Kind::Money:
        return FormatCents(cell.cents, thousandsOption);
    case Cell::Kind::Percent:
        return PercentNumberText(cell) + (cell.sign ? " %" : "");
    }
    return {};
}

std::vector<std::vector<std::string>> CellTexts(const std::vector<std::vector<Cell>> &rows,
                                                bool thousandsOption) {
    std::vector<std::vector<std::string>> texts;
    texts.reserve(rows.size());
    for (const auto &row : rows) {
        std::vector<std::string> &line = texts.emplace_back();
        line.reserve(row.size());
        for (const Cell &cell : row)
            line.push_back(CellText(cell, thousandsOption));
    }
    return texts;
}

std::optional<ShownPercent> PercentShown(const Cell &cell) {
    if (cell.kind != Cell::Kind::Percent) return std::nullopt;
    const std::string text = PercentNumberText(cell);
    // Must be the decimal character the text was just written with, or the first fraction mark
    // ends the parse without a value.
    const char point = CurrentNumberFormat().decimal;
    std::size_t k = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const bool negative = k == 1;
    std::int64_t scaled = 0;
    int digits = 0, decimals = 0;
    bool fraction = false;
    for (; k < text.size(); ++k) {
        const char c = text[k];
        if (c == point && !fraction) {
            // The digits run on as one whole number and only the decimals are counted: "3,66"
            // gives scaled 366 and decimals 2. Leading zeros count towards the 15 digits too.
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            // A double holds 15 digits exactly.
            if (++digits > 15) return std::nullopt;
            scaled = scaled * 10 + (c - '0');
            if (fraction) ++decimals;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a text without digits, such as an empty one or a lone minus.
    if (digits == 0 || decimals > 20) return std::nullopt;
    // One correctly rounded division of two exact doubles.
    double divisor = 100;
    for (int d = 0; d < decimals; ++d)
        divisor *= 10;
    const double value = double(scaled) / divisor;
    return ShownPercent{negative ? -value : value, decimals};
}

void SetAmounts(MonthRow &row, const std::array<ext, 7> &values) {
    double *const cells[] = {&row.start,       &row.instalment,   &row.interest, &row.repayment,
                             &row.interestSum, &row.repaymentSum, &row.remaining};
    bool wide = false;
    for (std::size_t c = 0; c < values.size(); ++c) {
        *cells[c] = double(values[c]);
        // One value that its double changes is enough to keep all seven, since CellAmount reads a
        // row either wholly from `wide` or wholly from the doubles.
        if (std::isfinite(values[c]) && fabsl(values[c]) >= kExactDoubleCents &&
            ext(*cells[c]) != values[c])
            wide = true;
    }
    // Clearing it matters when a row is filled again: CellAmount prefers `wide`, so old values
    // would hide the new doubles. For the same reason amounts should be changed through
    // SetAmounts, not field by field.
    row.wide = wide ? std::make_shared<const std::array<ext, 7>>(values) : nullptr;
}

ext CellAmount(const MonthRow &row, int column) {
    // Column 1 is index 0; column 0 is the time label and must not be asked for here.
    if (row.wide) return (*row.wide)[std::size_t(column - 1)];
    switch (column) {
    case 1:
        return row.start;
    case 2:
        return row.instalment;
    case 3:
        return row.interest;
    case 4:
        return row.repayment;
    case 5:
        return row.interestSum;
    case 6:
        return row.repaymentSum;
    default:
        return row.remaining;
    }
}

std::string RowLabel(LabelKind labels, std::int32_t month, std::int64_t year) {
    // TimeLabel gets the year in 32 bits, so a year outside that range would be changed by the
    // cast and is written out here instead.
    if (year >= INT32_MIN && year <= INT32_MAX) return TimeLabel(labels, month, std::int32_t(year));
    return TwoDigits(month) + " - " + GeneralNumberText(ext(year));
}

std::array<std::string, 8> RowTexts(LabelKind labels, const MonthRow &row, bool thousandsOption) {
    std::array<std::string, 8> texts;
    texts[0] = RowLabel(labels, row.month, row.year);
    for (int c = 1; c <= 7; ++c)
        texts[std::size_t(c)] = FormatAmount(CellAmount(row, c), thousandsOption);
    return texts;
}

TimeColumnLabels TimeColumnOf(bool calendar, bool monthNumbers, TimeHeaderStyle style) {
    TimeColumnLabels column;
    column.labels = calendar       ? LabelKind::Calendar
                    : monthNumbers ? LabelKind::MonthNumber
                                   : LabelKind::Elapsed;
    column.header = TimeHeader(column.labels, style);
    return column;
}

std::string TimeHeader(LabelKind labels, TimeHeaderStyle style) {
    const bool phases = style == TimeHeaderStyle::Phases;
    switch (labels) {
    case LabelKind::Calendar:
        return phases ? "Mo - Jahr" : "Monat - Jahr";
    case LabelKind::Elapsed:
        return phases ? "Mo - Jahre" : "Monat - Jahr";
    case LabelKind::MonthNumber:
        break;
    }
    return phases ? "Monate" : "Monat";
}

void MonthClock::Stamp(MonthRow &row) {
    // Wrapping before the row is stamped lets month 12 keep its own year: from 12 and 2027 the
    // rows read 12/2027, then 1/2028, with month_ at 13 in between. A month above 12 becomes 1
    // whatever its size, so a start of 15 would not turn into month 3.
    if (labels_ != LabelKind::MonthNumber && month_ > 12) {
        ++year_;
        month_ = 1;
    }
    row.month = std::int32_t(month_);
    row.year = year_;
    ++month_;
}

} // namespace tilgora
