#include "core/annuity.h"

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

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

LoanRun RunToEnd(double amount, double rate, double instalment, bool countYears,
                 std::int64_t monthLimit) {
    LoanRun run;
    run.instalment = instalment;
    double S = amount;
    do {
        CountMonth(run, countYears);
        MonthStep step = StepMonth(S, rate, instalment);
        // A balance that does not decrease never reaches zero.
        if (!(step.balance < S) || run.months == INT32_MAX || run.months > monthLimit) {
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

namespace {

// A repayment rate of 1200 % a year repays the whole amount with the first instalment,
// so no search within the amount bound needs a trial near this one. Where whole cents
// overflow, no trial ever fits; the search stops here instead of growing its list
// without end, and a rate this high is refused.
constexpr double kHighestTrialRate = 1e4;

} // namespace

RateSearch SearchRepaymentRate(double amount, double rate, std::int32_t term, bool unitYears) {
    RateSearch result{};
    // A trial that runs past the wanted term cannot fit; it is cut off there.
    const std::int64_t limit = unitYears ? 12 * std::int64_t(term) : std::int64_t(term);
    auto fits = [&](const LoanRun &run) {
        if (!run.paidOff) return false;
        if (unitYears) return !(ext(term) < ext(run.months) / 12.0L);
        return run.months <= term;
    };
    // Trials with the same instalment have the same run.
    std::map<double, LoanRun> runs;
    auto runOf = [&](double T) -> const LoanRun & {
        const double R = Instalment(rate, T, amount);
        auto found = runs.find(R);
        if (found == runs.end())
            found = runs.emplace(R, RunToEnd(amount, rate, R, unitYears, limit)).first;
        return found->second;
    };
    double h = 10, T = 0;
    for (int pass = 1; pass <= 5; ++pass) {
        h = double(ext(h) / 10.0L);
        // The pass climbs T := T + h (stored; raised to 0.1 - Z where the sum is below 0.1)
        // until a trial fits. A larger rate never lengthens the term, so the first fitting
        // trial is found by doubling and halving instead of trying every step.
        std::vector<double> trials;
        auto trial = [&](std::size_t k) {
            while (trials.size() <= k) {
                double next = double(ext(trials.empty() ? T : trials.back()) + h);
                if (ext(rate) + next < 0.1L) next = double(0.1L - rate);
                trials.push_back(next);
            }
            return trials[k];
        };
        std::size_t failed = SIZE_MAX, fitting = 0;
        while (!fits(runOf(trial(fitting)))) {
            if (trial(fitting) >= kHighestTrialRate) break;
            failed = fitting;
            fitting = 2 * fitting + 1;
        }
        std::size_t low = failed == SIZE_MAX ? 0 : failed + 1;
        while (low < fitting) {
            const std::size_t mid = low + (fitting - low) / 2;
            if (fits(runOf(trial(mid))))
                fitting = mid;
            else
                low = mid + 1;
        }
        T = trial(fitting);
        result.run = runOf(T);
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
