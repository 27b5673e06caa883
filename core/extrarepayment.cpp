/*
 * Simulates an annuity loan month by month, with extra payments that lower the debt after the
 * instalment of the month they fall due in. One loop returns totals up to a term limit, the other
 * builds a row per month until the debt is gone. Both ask a callback once a month, in ascending
 * order from month 1, what is due; the yearly variants answer it with a YearlyPayment. That object
 * counts years as it is asked, so each run needs a fresh one.
 */
#include "core/extrarepayment.h"

#include "core/annuity.h"

#include <climits>

namespace tilgora {

namespace {

// Whether the yearly special repayment falls due after month `month`; `years` counts the
// completed twelve-month blocks.
struct YearlyPayment {
    std::optional<std::int32_t> startMonth;
    std::int32_t years = 0;

    // Must be asked once for each month without gaps, because `years` advances only when the month
    // equals the block's end. With start month 10 (October), the first block ends at 12, so month
    // 12 - 10 + 1 = 3, a December, is due, and the next is month 15. With start month 1 both
    // conditions meet in month 12.
    bool Due(std::int32_t month) {
        const std::int64_t yearEnd = 12 * (std::int64_t(years) + 1);
        bool due = false;
        if (startMonth && month == yearEnd - *startMonth + 1) due = true;
        if (month == yearEnd) {
            ++years;
            if (!startMonth) due = true;
        }
        return due;
    }
};

} // namespace

SpecialRepaymentResult RunWithSpecials(double amount, double rate, double repayment,
                                       std::int32_t termYears, const SpecialDue &due,
                                       const SpecialBooked &booked) {
    SpecialRepaymentResult res;
    const double M = Instalment(rate, repayment, amount);
    // Widened to 64 bits because 12 times a large entered term would overflow a 32-bit integer.
    const std::int64_t limit = 12 * std::int64_t(termYears);
    double R = amount, Zsum = 0, Tsum = 0;
    std::int32_t i = 0, j = 0;
    for (;;) {
        ++i;
        const MonthStep step = StepMonth(R, rate, M);
        Zsum = double(ext(Zsum) + step.interest);
        Tsum = double(ext(Tsum) + step.repayment);
        // A balance that does not decrease (overflowed inputs) would never reach zero.
        const bool stalled = !(step.balance < R);
        R = step.balance;
        if (i == 12 * (std::int64_t(j) + 1)) ++j;
        ext S = 0;
        // The callback is asked even when the instalment has just cleared the debt, so R can drop
        // well below zero here; the correction after the loop relies on Tsum having grown by the
        // same S.
        if (due(i, S)) {
            if (booked) booked(i, S, R);
            R = double(ext(R) - S);
            Tsum = double(ext(Tsum) + S);
        }
        if (i >= limit || R <= 0 || stalled || i == INT32_MAX) break;
    }
    // Takes the overpayment back out of the repaid sum: a debt of 300 met by a special repayment
    // of 500 leaves R = -200, so Tsum falls by 200 and the remaining debt is 0.
    if (R < 0) {
        Tsum = double(ext(Tsum) + R);
        R = 0;
    }
    res.instalment = M;
    res.months = i;
    res.years = j;
    res.interestSum = Zsum;
    res.repaymentSum = Tsum;
    res.remaining = R;
    return res;
}

Schedule ScheduleWithSpecials(double amount, double rate, double repayment, LabelKind labels,
                              MonthClock clock, const SpecialDue &due) {
    Schedule schedule;
    schedule.labels = labels;
    const double M = Instalment(rate, repayment, amount);
    double R = amount, Zsum = 0, Tsum = 0;
    std::int32_t k = 0;
    bool stalled = false;
    do {
        const MonthStep step = StepMonth(R, rate, M);
        Zsum = double(ext(Zsum) + step.interest);
        Tsum = double(ext(Tsum) + step.repayment);
        MonthRow &row = schedule.rows.emplace_back();
        clock.Stamp(row);
        // The row shows rounded amounts while R runs on unrounded, so rounding does not build up.
        // Its remaining debt is the one before a special repayment, which goes into `booked` below
        // and shows in the next row's starting debt.
        SetAmounts(row, {R, M, CentRound(step.interest), CentRound(step.repayment), CentRound(Zsum),
                         CentRound(Tsum), CentRound(step.balance)});
        stalled = !(step.balance < R);
        R = step.balance;
        ++k;
        ext S = 0;
        if (due(k, S)) {
            R = double(ext(R) - S);
            Tsum = double(ext(Tsum) + S);
            row.booked = double(S);
        }
    } while (R > 0 && !stalled && k < kMaxSpecialScheduleMonths);
    return schedule;
}

std::int32_t SpecialRepaymentTermLimit(MainMode mode, std::string_view termText) {
    return mode.IsTermEntered() ? ParseWholeNumber(termText) : kNoTermLimit;
}

SpecialRepaymentResult CalcSpecialRepayment(double amount, double rate, double repayment,
                                            double special, std::int32_t termYears,
                                            std::optional<std::int32_t> startMonth) {
    YearlyPayment yearly{startMonth};
    return RunWithSpecials(amount, rate, repayment, termYears, [&](std::int32_t i, ext &S) {
        S = special;
        return yearly.Due(i);
    });
}

Schedule SpecialRepaymentSchedule(double amount, double rate, double repayment, double special,
                                  std::optional<std::int32_t> startMonth, std::int64_t startYear) {
    const LabelKind labels = startMonth ? LabelKind::Calendar : LabelKind::Elapsed;
    YearlyPayment yearly{startMonth};
    return ScheduleWithSpecials(
        amount, rate, repayment, labels,
        MonthClock(labels, startMonth.value_or(1), startMonth ? startYear : 0),
        [&](std::int32_t k, ext &S) {
            S = special;
            return yearly.Due(k);
        });
}

} // namespace tilgora
