#include "core/schedule.h"

#include "core/annuity.h"

#include <climits>

namespace tilgora {

namespace {

// The year counter of calendar labels is entered by the user; it counts on past the
// 32-bit range instead of wrapping around.
std::string RowLabel(LabelKind kind, std::int32_t month, std::int64_t year) {
    if (year >= INT32_MIN && year <= INT32_MAX) return TimeLabel(kind, month, std::int32_t(year));
    return TwoDigits(month) + " - " + GeneralNumberText(ext(year));
}

} // namespace

std::vector<ScheduleRow> MainSchedule(const MainScheduleInput &in) {
    const double P = in.amount, Z = in.rate;
    const double R = Instalment(Z, in.repayment, P);
    const bool sep = in.thousandsOption;
    const std::string instalment = FormatAmount(R, sep);
    std::vector<ScheduleRow> rows;
    rows.reserve(RunToEnd(P, Z, R, false).months);
    std::int32_t m = in.startMonth;
    std::int64_t c = in.startYear;
    double S = P, SA = 0;
    std::int32_t row = 0;
    for (;;) {
        ++row;
        if (in.labels != LabelKind::MonthNumber && m > 12) {
            ++c;
            m = 1;
        }
        ScheduleRow &cells = rows.emplace_back();
        cells[0] = RowLabel(in.labels, m, c);
        cells[1] = FormatAmount(S, sep);
        cells[2] = instalment;
        const MonthStep step = StepMonth(S, Z, R);
        cells[3] = FormatAmount(CentRound(step.interest), sep);
        cells[4] = FormatAmount(CentRound(step.repayment), sep);
        SA = double(ext(SA) + step.repayment);
        cells[5] = FormatAmount(CentRound(ext(row) * R - SA), sep);
        cells[6] = FormatAmount(CentRound(SA), sep);
        const bool stalled = !(step.balance < S);
        S = step.balance;
        cells[7] = FormatAmount(CentRound(S), sep);
        if (m < INT32_MAX) ++m;
        if (!(S > 0) || stalled || row == INT32_MAX - 2) break;
    }
    return rows;
}

} // namespace tilgora
