/*
 * Simulates one loan under several conditions and turns the results into grid cells. A repayment
 * comparison checks the filter range, sizes the grid and then pays the loan off month by month for
 * one rate after another; a settlement comparison runs the same loan with k interest periods a
 * year, either to payoff or up to a term. Both stop when the balance no longer falls and keep the
 * final balance, zero or negative after payoff, because the interest totals are corrected with it.
 * The row functions build typed cells, and the text versions only format those.
 */
#include "core/compare.h"

#include "core/annuity.h"
#include "core/limits.h"

#include <climits>
#include <cmath>

namespace tilgora {

// Candidates fall from 11 to 1 as the thresholds rise. A rate of -3 last passes -3.9 and gets 4; a
// rate of 0 passes them all and gets 1; -12 passes none and keeps `previous`.
std::int32_t MinRepaymentRate(double rate, std::int32_t previous) {
    // Thresholds -10.9, -9.9, ... -0.9, each formed by adding 1 to the last; the
    // last one passed wins.
    double threshold = -10.9;
    std::int32_t candidate = 11, minimum = previous;
    for (int i = 0; i < 11; ++i) {
        if (rate > threshold) minimum = candidate;
        threshold = double(ext(threshold) + 1);
        --candidate;
    }
    return minimum;
}

std::int32_t FilterMinRepaymentRate(ext rate, std::int32_t previous) {
    std::int32_t minimum = MinRepaymentRate(double(rate), previous);
    // The sum is tested with the rate in ext, not with the double passed above, so that it matches
    // the test in FilterFitsRate.
    if (!RateOutOfRange(rate) && SumOutOfRange(rate, minimum)) ++minimum;
    return minimum;
}

FilterField FilterRangeFault(std::int32_t minimum, std::string_view from, std::string_view to,
                             std::string_view step) {
    const double a = double(ParseNumber(from));
    if (minimum > a) return FilterField::From;
    const double b = double(ParseNumber(to));
    if (b <= a || b > 150) return FilterField::To;
    const double c = double(ParseNumber(step));
    // A step of exactly 0.01 passes, since its double is not below 0.01L. A step as wide as the
    // range passes too and gives just the two end rates.
    if (c < 0.01L || c > ext(b) - a) return FilterField::Step;
    return FilterField::None;
}

bool FilterFitsRate(std::string_view from, ext rate) {
    return !SumOutOfRange(ParseNumber(from), rate);
}

std::string ComparisonTermText(std::int64_t years, std::int64_t monthsRest) {
    const std::string y = std::to_string(years);
    if (monthsRest == 0) return y + " J.";
    return y + " J., " + std::to_string(monthsRest) + " M.";
}

std::int32_t ComparisonGridRows(double tmin, double tmax, double step) {
    const double q = double((ext(tmax) - tmin) / step);
    // A step of zero, a negative or a vanishing one gives no sensible count: at
    // least one step, at most the cap.
    std::int64_t n = 1;
    // The cap is compared before the conversion, as a huge or infinite quotient would not fit the
    // integer. A NaN fails q > 1 and leaves one step.
    if (q > 1) n = q >= kMaxComparisonSteps ? kMaxComparisonSteps : std::int64_t(std::ceil(q));
    // n steps have n + 1 rates, and the header adds one more row. From 1 to 10 in steps of 0.5, q
    // is 18 and the grid gets 20 rows; 10 steps or fewer share the 12-row minimum.
    return n <= 10 ? 12 : std::int32_t(n + 2);
}

namespace {

ComparisonRow PayOff(double amount, double rate, double repayment) {
    ComparisonRow row;
    row.repaymentRate = repayment;
    row.instalment = Instalment(rate, repayment, amount);
    double D = amount;
    do {
        ++row.months;
        // Goes up at months 12, 24, 36 and so on, leaving months - 12 * years between 0 and 11 for
        // the term text. The 64-bit product cannot overflow near INT32_MAX.
        if (std::int64_t(row.months) == 12 * (std::int64_t(row.years) + 1)) ++row.years;
        const double next = StepMonth(D, rate, row.instalment).balance;
        // A balance that does not decrease is never paid off.
        const bool stalled = !(next < D);
        D = next;
        if (stalled || row.months == INT32_MAX) {
            row.paidOff = D <= 0;
            break;
        }
    } while (D > 0);
    row.balance = D;
    return row;
}

} // namespace

std::vector<ComparisonRow> CalcComparison(double amount, double rate, double tmin, double tmax,
                                          double step, std::int32_t dataRows) {
    std::vector<ComparisonRow> rows;
    // Starts one step early because the loop adds before it computes. With 1 to 2 in steps of 0.4
    // the rates are 1, 1.4, 1.8 and, cut to tmax, 2.
    double t = double(ext(tmin) - step);
    for (;;) {
        const double previous = t;
        t = double(ext(t) + step);
        if (t > tmax) t = tmax;
        // The accumulated steps can give one row more than the grid holds; it is dropped.
        if (std::int64_t(rows.size()) >= dataRows) break;
        rows.push_back(PayOff(amount, rate, t));
        // A step that does not advance the rate would repeat the row forever.
        if (t >= tmax || !(t > previous)) break;
    }
    return rows;
}

std::array<Cell, 6> ComparisonRowCells(const ComparisonRow &row, double amount, double rate) {
    std::array<Cell, 6> cells;
    cells[0] = Cell::Amount(amount);
    cells[1] = Cell::Percent(rate, -1);
    cells[2] = Cell::Percent(CentRound(row.repaymentRate), -1);
    cells[3] = Cell::Amount(CentRound(row.instalment));
    if (row.paidOff) {
        cells[4] =
            ComparisonTermText(row.years, std::int64_t(row.months) - 12 * std::int64_t(row.years));
        // Everything paid less the amount borrowed, with the negative final balance taking back
        // what the last instalment overpaid. For 1000 at 0 % and 300 a month: 4 * 300 - 1000 - 200
        // = 0.
        cells[5] = Cell::Amount(CentRound(ext(row.months) * row.instalment - amount + row.balance));
    }
    return cells;
}

std::array<std::string, 6> ComparisonCells(const ComparisonRow &row, double amount, double rate,
                                           bool thousandsOption) {
    return CellTexts(ComparisonRowCells(row, amount, rate), thousandsOption);
}

double SettlementInstalment(double amount, double rate, double repayment, std::int32_t k) {
    // Percent and cents cancel out, so the quotient is already in cents: 100000 at 5 % plus 1 %
    // with k = 4 gives 600000 / 4 = 150000 cents, or 1500.
    return double(ext(Round((ext(rate) + repayment) * amount / k)) / 100.0L);
}

namespace {

// One period of a settlement variant: interest pro rata on the debt at its start.
struct PeriodStep {
    double interest, repayment, balance;
};

PeriodStep StepPeriod(double balance, double rate, double instalment, std::int32_t k) {
    PeriodStep s;
    s.interest = double(ext(balance) * rate / (100.0L * k));
    s.repayment = double(ext(instalment) - s.interest);
    s.balance = double(ext(balance) - s.repayment);
    return s;
}

// Runs the periods until payoff or, with a limit, until `limit` periods are counted.
SettlementRun RunSettlement(double amount, double rate, double repayment, std::int32_t k,
                            std::int64_t limit) {
    SettlementRun run;
    run.periodsPerYear = k;
    run.instalment = SettlementInstalment(amount, rate, repayment, k);
    double D = amount, SI = 0, ST = 0;
    for (;;) {
        ++run.periods;
        const PeriodStep step = StepPeriod(D, rate, run.instalment, k);
        SI = double(ext(SI) + step.interest);
        ST = double(ext(ST) + step.repayment);
        const bool stalled = !(step.balance < D);
        D = step.balance;
        if (std::int64_t(run.periods) == std::int64_t(k) * (std::int64_t(run.years) + 1))
            ++run.years;
        // Payoff and the limit are tested before the stall, so a balance that stalls in the last
        // requested period still leaves paidOff true.
        if (D <= 0 || run.periods >= limit) break;
        // A balance that does not decrease is never paid off.
        if (stalled || run.periods == INT32_MAX) {
            run.paidOff = false;
            break;
        }
    }
    run.balance = D;
    run.interestSum = SI;
    run.repaymentSum = ST;
    return run;
}

} // namespace

SettlementRun CalcSettlement(double amount, double rate, double repayment, std::int32_t k) {
    // The period counter is 32 bits wide, so this limit is never reached; the run ends at payoff,
    // on a stall or at INT32_MAX.
    return RunSettlement(amount, rate, repayment, k, INT64_MAX);
}

SettlementRun QuerySettlement(double amount, double rate, double repayment, std::int32_t k,
                              std::int32_t years) {
    const std::int64_t Y = years < 1 ? 1 : years;
    SettlementRun run = RunSettlement(amount, rate, repayment, k, Y * k);
    if (run.balance < 0) {
        // Takes the overpaid part of the last instalment out of the repayments, so they add up to
        // the amount borrowed: 300 repaid on a debt of 100 leaves -200, and 300 - 200 = 100.
        run.repaymentSum = double(ext(run.repaymentSum) + run.balance);
        run.balance = 0;
    }
    return run;
}

std::array<Cell, 6> SettlementRowCells(const SettlementRun &run, double amount, bool query) {
    std::array<Cell, 6> cells;
    const std::int32_t k = run.periodsPerYear;
    const ext A = run.instalment;
    cells[0] = Cell::Amount(CentRound(A));
    // The monthly equivalent: 100 * A divided by the months of a period.
    cells[1] = Cell::Money(Round(100.0L * A / (12 / k)));
    if (!query && !run.paidOff) return cells;
    const std::int64_t rest = std::int64_t(run.periods) - std::int64_t(k) * run.years;
    // Left-over periods become months: 143 quarters are 35 years and 3 quarters, shown as 9
    // months.
    cells[2] = ComparisonTermText(run.years, rest * (12 / k));
    if (query) {
        cells[3] = Cell::Amount(CentRound(run.interestSum));
        cells[4] = Cell::Amount(CentRound(run.repaymentSum));
        cells[5] = Cell::Amount(CentRound(run.balance));
    } else {
        cells[3] = Cell::Amount(CentRound(ext(run.periods) * A - amount + run.balance));
        cells[4] = Cell::Amount(CentRound(amount));
        cells[5] = Cell::Money(0);
    }
    return cells;
}

std::array<std::string, 6> SettlementCells(const SettlementRun &run, double amount, bool query,
                                           bool thousandsOption) {
    return CellTexts(SettlementRowCells(run, amount, query), thousandsOption);
}

Cell TypedRateCell(const std::string &typed) {
    const std::size_t comma = typed.find(CurrentNumberFormat().decimal);
    const int decimals = comma == std::string::npos ? 0 : int(typed.size() - comma - 1);
    try {
        const Cell cell = Cell::Percent(ParseNumber(typed), decimals);
        // Counting the typed decimals lets "3,50" keep its zero in this comparison. Text that
        // fails to parse or would show differently falls through to the plain text cell.
        if (CellText(cell, false) == typed + " %") return cell;
    } catch (const ConversionError &) {
    }
    return Cell(typed + " %");
}

} // namespace tilgora
