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

    // Applies the payment due after the month to the balance and, if given, the sum.
    void After(std::int32_t month, double &balance, double *repaymentSum) {
        const std::int64_t yearEnd = 12 * (std::int64_t(years) + 1);
        if (startMonth && month == yearEnd - *startMonth + 1) Pay(balance, repaymentSum);
        if (month == yearEnd) {
            ++years;
            if (!startMonth) Pay(balance, repaymentSum);
        }
    }

    void Pay(double &balance, double *repaymentSum) const {
        balance = double(ext(balance) - special);
        if (repaymentSum) *repaymentSum = double(ext(*repaymentSum) + special);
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

SpecialSchedule SpecialRepaymentSchedule(double amount, double rate, double repayment,
                                         double special, std::optional<std::int32_t> startMonth) {
    SpecialSchedule schedule;
    const double M = Instalment(rate, repayment, amount);
    schedule.instalment = M;
    YearlyPayment yearly{special, startMonth};
    double R = amount, Zsum = 0, Tsum = 0;
    std::int32_t k = 0;
    bool stalled = false;
    do {
        const MonthStep step = StepMonth(R, rate, M);
        Zsum = double(ext(Zsum) + step.interest);
        Tsum = double(ext(Tsum) + step.repayment);
        schedule.rows.push_back({R, step.interest, step.repayment, Zsum, Tsum, step.balance});
        stalled = !(step.balance < R);
        R = step.balance;
        ++k;
        yearly.After(k, R, &Tsum);
    } while (R > 0 && !stalled && k < kMaxSpecialScheduleMonths);
    return schedule;
}

} // namespace tilgora
