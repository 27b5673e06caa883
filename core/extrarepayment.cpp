#include "core/extrarepayment.h"

#include "core/annuity.h"

#include <climits>

namespace tilgora {

namespace {

// The special repayment after month `month`; `years` counts the completed blocks.
struct YearlyPayment {
    double special;
    std::optional<std::int32_t> startMonth;
    std::int32_t years = 0;

    // Applies the payment due after the month to the balance and, if given, the sum;
    // true when one was due.
    bool After(std::int32_t month, double &balance, double *repaymentSum) {
        const std::int64_t yearEnd = 12 * (std::int64_t(years) + 1);
        bool paid = false;
        if (startMonth && month == yearEnd - *startMonth + 1) paid = Pay(balance, repaymentSum);
        if (month == yearEnd) {
            ++years;
            if (!startMonth) paid = Pay(balance, repaymentSum);
        }
        return paid;
    }

    bool Pay(double &balance, double *repaymentSum) const {
        balance = double(ext(balance) - special);
        if (repaymentSum) *repaymentSum = double(ext(*repaymentSum) + special);
        return true;
    }
};

} // namespace

SpecialRepaymentResult CalcSpecialRepayment(double amount, double rate, double repayment,
                                            double special, std::int32_t termYears,
                                            std::optional<std::int32_t> startMonth) {
    SpecialRepaymentResult res;
    const double M = Instalment(rate, repayment, amount);
    const std::int64_t limit = 12 * std::int64_t(termYears);
    YearlyPayment yearly{special, startMonth};
    double R = amount, Zsum = 0, Tsum = 0;
    std::int32_t i = 0;
    for (;;) {
        ++i;
        const MonthStep step = StepMonth(R, rate, M);
        Zsum = double(ext(Zsum) + step.interest);
        Tsum = double(ext(Tsum) + step.repayment);
        // A balance that does not decrease (overflowed inputs) would never reach zero.
        const bool stalled = !(step.balance < R);
        R = step.balance;
        yearly.After(i, R, &Tsum);
        if (i >= limit || R <= 0 || stalled || i == INT32_MAX) break;
    }
    if (R < 0) {
        Tsum = double(ext(Tsum) + R);
        R = 0;
    }
    res.instalment = M;
    res.months = i;
    res.years = yearly.years;
    res.interestSum = Zsum;
    res.repaymentSum = Tsum;
    res.remaining = R;
    return res;
}

Schedule SpecialRepaymentSchedule(double amount, double rate, double repayment, double special,
                                  std::optional<std::int32_t> startMonth, std::int64_t startYear) {
    Schedule schedule;
    schedule.labels = startMonth ? LabelKind::Calendar : LabelKind::Elapsed;
    MonthClock clock(schedule.labels, startMonth.value_or(1), startMonth ? startYear : 0);
    const double M = Instalment(rate, repayment, amount);
    YearlyPayment yearly{special, startMonth};
    double R = amount, Zsum = 0, Tsum = 0;
    std::int32_t k = 0;
    bool stalled = false;
    do {
        const MonthStep step = StepMonth(R, rate, M);
        Zsum = double(ext(Zsum) + step.interest);
        Tsum = double(ext(Tsum) + step.repayment);
        MonthRow &row = schedule.rows.emplace_back();
        clock.Stamp(row);
        SetAmounts(row, {R, M, CentRound(step.interest), CentRound(step.repayment), CentRound(Zsum),
                         CentRound(Tsum), CentRound(step.balance)});
        stalled = !(step.balance < R);
        R = step.balance;
        ++k;
        if (yearly.After(k, R, &Tsum)) row.booked = special;
    } while (R > 0 && !stalled && k < kMaxSpecialScheduleMonths);
    return schedule;
}

} // namespace tilgora
