/*
 * Builds the table by repeating StepMonth: its balance and the running repayment sum carry on to
 * the next month as computed, while rounding to cents here touches only the cells.
 */
#include "core/schedule.h"

#include "core/annuity.h"

#include <climits>

namespace tilgora {

Schedule MainSchedule(const MainScheduleInput &in) {
    const double P = in.amount, Z = in.rate;
    const double R = Instalment(Z, in.repayment, P);
    Schedule schedule;
    schedule.labels = in.labels;
    std::vector<MonthRow> &rows = schedule.rows;
    rows.reserve(RunToEnd(P, Z, R, false).months);
    MonthClock clock(in.labels, in.startMonth, in.startYear);
    double S = P, SA = 0;
    std::int32_t row = 0;
    for (;;) {
        ++row;
        MonthRow &month = rows.emplace_back();
        clock.Stamp(month);
        const MonthStep step = StepMonth(S, Z, R);
        SA = double(ext(SA) + step.repayment);
        const bool stalled = !(step.balance < S);
        const double start = S;
        S = step.balance;
        // The interest sum is all instalments so far less all repayments: two instalments of 500
        // with 300 repaid show 700.
        SetAmounts(month, {start, R, CentRound(step.interest), CentRound(step.repayment),
                           CentRound(ext(row) * R - SA), CentRound(SA), CentRound(S)});
        // Written as negations, both tests also end the loop on a NaN balance.
        if (!(S > 0) || stalled || row == INT32_MAX - 2) break;
    }
    return schedule;
}

} // namespace tilgora
