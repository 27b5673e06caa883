#pragma once
// The annuity loan of the main window: instalment, monthly step, the four modes.

#include "core/numbers.h"

#include <climits>
#include <cstdint>
#include <string>

namespace tilgora {

// One month of the annuity loan; the three values are stored as doubles.
struct MonthStep {
    double interest;
    double repayment;
    double balance;
};

inline MonthStep StepMonth(double balance, double rate, double instalment) {
    MonthStep s;
    s.interest = double(ext(balance) * rate / 1200.0L);
    s.repayment = double(ext(instalment) - s.interest);
    s.balance = double(ext(balance) - s.repayment);
    return s;
}

// Round((Z + T) * P / 12) / 100: the monthly instalment in whole cents.
double Instalment(double rate, double repayment, double amount);

struct LoanRun {
    double instalment = 0;
    double balance = 0;      // final S; zero or negative after payoff
    std::int32_t months = 0; // D
    std::int32_t years = 0;  // Y, counted with the unit years only
    double interestSum = 0;  // SI (query mode)
    double repaymentSum = 0; // SA (query mode)
    bool paidOff = true;     // false: the balance stopped decreasing, the loan never ends
};

// Runs the loan month by month until the balance is zero or below. A run that passes
// `monthLimit` months stops there, unpaid.
LoanRun RunToEnd(double amount, double rate, double instalment, bool countYears,
                 std::int64_t monthLimit = INT64_MAX);

// State after a term of `term` years (unit years) or months; at least one month.
LoanRun QueryTerm(double amount, double rate, double instalment, std::int32_t term, bool unitYears);

struct RateSearch {
    ext passRates[5]; // Round(T * 10000) / 10000 where each pass stopped
    LoanRun run;
};

// Smallest repayment rate (to 0.0001) whose term does not exceed the wanted term. The
// trials stop at 10^4 %, so the search ends for every input.
RateSearch SearchRepaymentRate(double amount, double rate, std::int32_t term, bool unitYears);

// The repayment rate that an entered instalment means, stored.
inline double ImpliedRepaymentRate(double instalment, double amount, double rate) {
    return double(ext(instalment) / amount * 1200.0L - rate);
}

inline ext ShownRate(double repayment) {
    return ext(Round(ext(repayment) * 10000)) / 10000.0L;
}

// The texts of the result fields Edit5, Edit7, Edit8, Edit9 and Edit10.
struct MainResultTexts {
    std::string instalment, term, interestSum, repaymentSum, total, remaining;
};

MainResultTexts FormatMainResults(const LoanRun &run, double amount, bool queryMode,
                                  bool thousandsOption);

} // namespace tilgora
