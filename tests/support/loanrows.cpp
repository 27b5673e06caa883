/*
 * Simulates an annuity loan month by month and reads shown amounts back into whole cents for
 * comparison. The debt and the sums carry over from row to row without rounding to cents; only the
 * copies stored in a row are rounded. Each phase takes over the debt left by the one before, and
 * no further phase starts once nothing is owed.
 */
#include "loanrows.h"

#include "core/numbers.h"

using namespace tilgora;

namespace testing_rows {

Schedule BuildLoan(const LoanSetup &setup) {
    Schedule schedule;
    schedule.labels = setup.labels;
    const bool calendar = setup.labels == LabelKind::Calendar;
    double f = setup.amount, interestSum = 0, repaymentSum = 0;
    MonthClock clock(setup.labels, calendar ? setup.startMonth : 1, calendar ? setup.startYear : 0);
    long long month = 0; // months since the start
    const std::vector<Phase> phases = setup.phases.empty() ? std::vector<Phase>(1) : setup.phases;
    for (std::size_t n = 0; n < phases.size() && f > 0; ++n) {
        const Phase &p = phases[n];
        // Based on the original amount in every phase, not on the debt left: (5 + 1) * 100000 / 12
        // = 50000 cents, an instalment of 500.00.
        const double rate = double(Round((ext(p.rate) + p.repayment) * setup.amount / 12)) / 100;
        // The cap counts months across all phases and ends a loan whose instalment does not exceed
        // the interest, since its debt would never fall.
        for (int k = 0; (p.months == 0 || k < p.months) && f > 0 && month < 20000; ++k) {
            MonthRow row;
            clock.Stamp(row);
            row.start = f;
            row.instalment = rate;
            const double interest = double(ext(f) * p.rate / 1200);
            const double repayment = double(ext(rate) - interest);
            interestSum = double(ext(interestSum) + interest);
            repaymentSum = double(ext(repaymentSum) + repayment);
            f = double(ext(f) - repayment);
            row.interest = double(CentRound(interest));
            row.repayment = double(CentRound(repayment));
            row.interestSum = double(CentRound(interestSum));
            row.repaymentSum = double(CentRound(repaymentSum));
            row.remaining = double(CentRound(f));
            ++month;
            const bool due = calendar ? row.month == 12 : month % 12 == 0;
            // The row's sums and remaining debt are already stored, so the special repayment shows
            // in booked here and lowers the start of the next row.
            if (setup.yearlySpecial > 0 && due) {
                row.booked = setup.yearlySpecial;
                f = double(ext(f) - setup.yearlySpecial);
                repaymentSum = double(ext(repaymentSum) + setup.yearlySpecial);
            }
            schedule.rows.push_back(row);
        }
        if (phases.size() > 1 || setup.multiPhase)
            schedule.phaseEnds.push_back(schedule.rows.size() - 1);
    }
    return schedule;
}

// Joins the digits and skips separators: "1.234,56" gives 123456 and "-0,50" gives -50, but "12"
// without decimals gives 12 cents.
long long TextCents(const std::string &amountText) {
    long long cents = 0;
    bool negative = false;
    for (char ch : amountText) {
        if (ch == '-') negative = true;
        if (ch >= '0' && ch <= '9') cents = cents * 10 + (ch - '0');
    }
    return negative ? -cents : cents;
}

} // namespace testing_rows
