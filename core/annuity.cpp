#include "core/annuity.h"

#include <climits>

namespace tilgora {

double Instalment(double rate, double repayment, double amount) {
    return double(ext(Round((ext(rate) + repayment) * amount / 12.0L)) / 100.0L);
}

namespace {

// Advances D and, with the unit years, Y; D never wraps.
void CountMonth(LoanRun &run, bool countYears) {
    ++run.months;
    if (countYears && std::int64_t(run.months) == 12 * (std::int64_t(run.years) + 1)) ++run.years;
}

} // namespace

LoanRun RunToEnd(double amount, double rate, double instalment, bool countYears) {
    LoanRun run;
    run.instalment = instalment;
    double S = amount;
    do {
        CountMonth(run, countYears);
        MonthStep step = StepMonth(S, rate, instalment);
        // A balance that does not decrease never reaches zero.
        if (!(step.balance < S) || run.months == INT32_MAX) {
            run.paidOff = step.balance <= 0;
            S = step.balance;
            break;
        }
        S = step.balance;
    } while (S > 0);
    run.balance = S;
    return run;
}

LoanRun QueryTerm(double amount, double rate, double instalment, std::int32_t term,
                  bool unitYears) {
    LoanRun run;
    run.instalment = instalment;
    const std::int64_t limit = unitYears ? 12 * std::int64_t(term) : std::int64_t(term);
    double S = amount, SI = 0, SA = 0;
    for (;;) {
        CountMonth(run, unitYears);
        MonthStep step = StepMonth(S, rate, instalment);
        SI = double(ext(SI) + step.interest);
        SA = double(ext(SA) + step.repayment);
        const bool stalled = !(step.balance < S);
        S = step.balance;
        if (run.months >= limit || S <= 0 || stalled || run.months == INT32_MAX) break;
    }
    if (S < 0) {
        SA = double(ext(SA) + S);
        S = 0;
    }
    run.balance = S;
    run.interestSum = SI;
    run.repaymentSum = SA;
    run.paidOff = S <= 0;
    return run;
}

RateSearch SearchRepaymentRate(double amount, double rate, std::int32_t term, bool unitYears) {
    RateSearch result{};
    double h = 10, T = 0;
    auto fits = [&](const LoanRun &run) {
        if (!run.paidOff) return false;
        if (unitYears) return !(ext(term) < ext(run.months) / 12.0L);
        return run.months <= term;
    };
    for (int pass = 1; pass <= 5; ++pass) {
        h = double(ext(h) / 10.0L);
        do {
            T = double(ext(T) + h);
            if (ext(rate) + T < 0.1L) T = double(0.1L - rate);
            result.run = RunToEnd(amount, rate, Instalment(rate, T, amount), unitYears);
        } while (!fits(result.run));
        result.passRates[pass - 1] = ShownRate(T);
        T = double(ext(T) - 2 * ext(h));
        if (T < 0) T = 0;
    }
    return result;
}

MainResultTexts FormatMainResults(const LoanRun &run, double amount, bool queryMode,
                                  bool thousandsOption) {
    MainResultTexts t;
    const ext D = run.months, R = run.instalment, S = run.balance, P = amount;
    t.instalment = FormatAmount(R, thousandsOption);
    t.term = TermText(run.months, run.years);
    if (queryMode) {
        t.interestSum = FormatAmount(CentRound(run.interestSum), thousandsOption);
        t.repaymentSum = FormatAmount(CentRound(run.repaymentSum), thousandsOption);
        t.total = FormatAmount(CentRound(ext(run.interestSum) + run.repaymentSum), thousandsOption);
        t.remaining = FormatAmount(CentRound(S), thousandsOption);
    } else {
        t.interestSum = FormatAmount(CentRound(D * R - P + S), thousandsOption);
        t.repaymentSum = FormatAmount(CentRound(P), thousandsOption);
        t.total = FormatAmount(CentRound(D * R + S), thousandsOption);
    }
    return t;
}

} // namespace tilgora
