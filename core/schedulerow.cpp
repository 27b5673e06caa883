#include "core/schedulerow.h"

#include <climits>
#include <cmath>

namespace tilgora {

namespace {

// Below this a double holds every cent of an amount exactly enough for its text.
constexpr ext kExactDoubleCents = 3.5e13L;

} // namespace

void SetAmounts(MonthRow &row, const std::array<ext, 7> &values) {
    double *const cells[] = {&row.start,       &row.instalment,   &row.interest, &row.repayment,
                             &row.interestSum, &row.repaymentSum, &row.remaining};
    bool wide = false;
    for (std::size_t c = 0; c < values.size(); ++c) {
        *cells[c] = double(values[c]);
        if (std::isfinite(values[c]) && fabsl(values[c]) >= kExactDoubleCents &&
            ext(*cells[c]) != values[c])
            wide = true;
    }
    row.wide = wide ? std::make_shared<const std::array<ext, 7>>(values) : nullptr;
}

ext CellAmount(const MonthRow &row, int column) {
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
    if (labels_ != LabelKind::MonthNumber && month_ > 12) {
        ++year_;
        month_ = 1;
    }
    row.month = std::int32_t(month_);
    row.year = year_;
    ++month_;
}

} // namespace tilgora
