/*
 * Runs a loan through its fixed-rate phases month by month and turns the outcome into phase
 * results, table rows or text. RunPhases and BuildPhaseSchedule each start a Ledger with the loan
 * amount, take a phase's inputs from ParamsOf and hand both to RunPhaseMonths, whose callbacks
 * deliver the months and special repayments. The Ledger carries on from phase to phase, so its
 * months, interest and debt run on from phase 1. It is not rounded to cents; that is left to the
 * display functions.
 */
#include "core/phases.h"
#include "core/limits.h"

#include "core/annuity.h"

#include <climits>
#include <cmath>

namespace tilgora {

bool PhaseRateOutOfRange(double rate) {
    return RateOutOfRange(rate);
}

// Below 0.1 only an exact 0 passes, which RunPhaseMonths treats as a phase of interest alone.
// Negative values fail the same test, since they are below 0.1 and not 0.
bool PhaseRepaymentOutOfRange(double repayment) {
    return repayment > 150 || (repayment < 0.1L && repayment != 0);
}

bool PhaseSumOutOfRange(double rate, double repayment) {
    return SumOutOfRange(rate, repayment);
}

bool PhaseTermMonths(std::int32_t entered, bool inMonths, std::int32_t &months) {
    const std::int64_t m = inMonths ? std::int64_t(entered) : std::int64_t(entered) * 12;
    if (m < 1 || m > kMaxPhaseMonths) return false;
    months = std::int32_t(m);
    return true;
}

namespace {

// The running figures of one pass over the phases.
struct Ledger {
    // May fall below zero: neither the last instalment nor a special repayment is cut to the debt
    // that is left.
    double debt = 0;         // t (f in the schedule)
    std::int32_t months = 0; // u
    std::int32_t years = 0;  // v
    double interest = 0;     // A
    double repaid = 0;       // repayment sum with special repayments (schedule)
};

struct PhaseParams {
    double instalment, rate, repayment;
    double yearlySpecial; // 0 unless the yearly mode is on
    bool yearly, dateMode;
    std::int32_t startMonth;
    std::int32_t end; // E_n, cumulative
};

// Date mode: the December month, counted from the start month of phase 1.
bool IsDecember(std::int64_t month, std::int64_t years, std::int32_t startMonth) {
    // years counts the completed loan years, still without one that may end this month. For a
    // start in March the first December is 12 * 1 - 3 + 1 = month 10, and after one full year it
    // is 24 - 3 + 1 = month 22.
    return month == 12 * (years + 1) - startMonth + 1;
}

// Runs one phase's months until its end or until the debt is paid; at least one month.
// onMonth sees each month's figures before the yearly special repayment is taken off;
// onSpecial sees that repayment when it is booked.
template <class OnMonth, class OnSpecial>
void RunPhaseMonths(Ledger &l, const PhaseParams &p, OnMonth &&onMonth, OnSpecial &&onSpecial) {
    do {
        double interest, part;
        if (p.repayment != 0) {
            // Percent a year over 1200 is the monthly fraction: 100,000 at 3 percent gives 250
            // interest, and an instalment of 400 then repays 150. Interest above the instalment
            // makes part negative, and the debt grows.
            interest = double(ext(l.debt) * p.rate / 1200.0L);
            part = double(ext(p.instalment) - interest);
        } else {
            interest = p.instalment; // all interest: the debt stays as it is
            part = 0;
        }
        const double start = l.debt;
        l.interest = double(ext(l.interest) + interest);
        l.repaid = double(ext(l.repaid) + part);
        l.debt = double(ext(l.debt) - part);
        ++l.months;
        onMonth(PhaseRow{start, p.instalment, interest, part, l.interest, l.repaid, l.debt});
        // Must come before the year count below. With a January start December is month 12, which
        // matches while years is still 0; with years already at 1 the test would look for month
        // 24.
        if (p.yearly && p.dateMode && IsDecember(l.months, l.years, p.startMonth)) {
            l.debt = double(ext(l.debt) - p.yearlySpecial);
            l.repaid = double(ext(l.repaid) + p.yearlySpecial);
            onSpecial(p.yearlySpecial);
        }
        // Years are counted in every mode, since PhaseTermText and the December test need them.
        // Outside date mode the special repayment falls on months 12, 24 and so on, counted from
        // the start of phase 1 and not of the current phase.
        if (std::int64_t(l.months) == 12 * (std::int64_t(l.years) + 1)) {
            ++l.years;
            if (p.yearly && !p.dateMode) {
                l.debt = double(ext(l.debt) - p.yearlySpecial);
                l.repaid = double(ext(l.repaid) + p.yearlySpecial);
                onSpecial(p.yearlySpecial);
            }
        }
    } while (l.months < p.end && l.debt > 0);
}

PhaseParams ParamsOf(const PhaseSetup &s, int n, std::int32_t end) {
    const PhaseTerms &ph = s.phases[std::size_t(n)];
    const bool yearly = s.mode == SpecialMode::Yearly;
    return {Instalment(ph.rate, ph.repayment, s.amount),
            ph.rate,
            ph.repayment,
            yearly ? s.special[std::size_t(n)] : 0.0,
            yearly,
            s.dateMode,
            s.startMonth,
            end};
}

// Whether the phase's last month carried a yearly special repayment.
bool LastMonthSpecial(const PhaseSetup &s, const Ledger &l) {
    // Finds out after the run what RunPhaseMonths decided during it. In date mode a March start
    // gives (10 + 3 - 1) % 12 = 0 for month 10, a December. Otherwise years was raised in that
    // same month if it completed a year, so months equals 12 * years.
    if (s.mode != SpecialMode::Yearly) return false;
    if (s.dateMode) return (std::int64_t(l.months) + s.startMonth - 1) % 12 == 0;
    return std::int64_t(l.months) == 12 * std::int64_t(l.years);
}

PhaseResult ResultOf(const PhaseSetup &s, int n, double start, double instalment, const Ledger &l) {
    PhaseResult r;
    r.phase = n;
    r.start = start;
    r.instalment = instalment;
    r.months = l.months;
    r.years = l.years;
    r.interestSum = l.interest;
    r.debt = l.debt;
    // The test looks at the debt after the special repayment, although the remaining amount has it
    // added back: a debt of 40,000 after a special repayment of 5,000 is given as 45,000.
    r.remainingShown = !(l.debt < 0);
    r.remaining = l.debt;
    if (LastMonthSpecial(s, l)) r.remaining += s.special[std::size_t(n)];
    return r;
}

// A start amount field's value; the caller has checked that the field is filled.
double StartAmountOf(const std::string &text) {
    return double(ParseNumber(StripDots(text)));
}

} // namespace

bool RunPhases(const PhaseSetup &s, const PhaseEvents &events) {
    if (!s.phases[0].given) return true;
    Ledger l;
    l.debt = s.amount;
    std::int32_t end = s.phases[0].months;
    PhaseParams p = ParamsOf(s, 0, end);
    RunPhaseMonths(
        l, p, [](const PhaseRow &) {}, [](double) {});
    PhaseResult previous = ResultOf(s, 0, s.amount, p.instalment, l);
    bool previousShown = previous.remainingShown;
    if (events.phaseDone) events.phaseDone(previous);

    for (int n = 1; n < kPhaseCount; ++n) {
        const PhaseTerms &ph = s.phases[std::size_t(n)];
        if (!ph.given) break;
        end += ph.months;
        // The previous phase's end-of-term payment comes off only now, after its result was
        // reported, so that result holds the debt before the payment.
        if (s.mode == SpecialMode::EndOfTerm)
            l.debt = double(ext(l.debt) - s.special[std::size_t(n - 1)]);
        std::string startText = s.startTexts[std::size_t(n)];
        if (s.editableStarts && !previousShown) {
            startText.clear();
            if (events.startCleared) events.startCleared(n);
        }
        // A filled start amount replaces a debt only while there is one. It does not revive a loan
        // already paid off, so the phases after that are skipped as well.
        if (!startText.empty() && l.debt > 0) {
            l.debt = StartAmountOf(startText);
            if (l.debt <= 0) {
                if (events.startCleared) events.startCleared(n);
                return false;
            }
        }
        if (l.debt <= 0) {
            previousShown = false; // the skipped phase shows no remaining debt
            continue;
        }
        const double start = l.debt;
        p = ParamsOf(s, n, end);
        RunPhaseMonths(
            l, p, [](const PhaseRow &) {}, [](double) {});
        const PhaseResult result = ResultOf(s, n, start, p.instalment, l);
        previousShown = result.remainingShown;
        if (events.phaseDone) events.phaseDone(result);
    }
    return true;
}

std::vector<PhaseResult> RunPhases(const PhaseSetup &setup) {
    std::vector<PhaseResult> results;
    RunPhases(setup, {nullptr, [&](const PhaseResult &r) { results.push_back(r); }});
    return results;
}

std::string PhaseTermText(std::int32_t months, std::int32_t years, bool inMonths) {
    if (inMonths) return GeneralNumberText(months) + " Monate";
    const std::int64_t rest = std::int64_t(months) - 12 * std::int64_t(years);
    if (rest == 0) return GeneralNumberText(years) + " Jahre";
    return GeneralNumberText(years) + " Jahre, " + GeneralNumberText(ext(rest)) + " Mon.";
}

std::string PhaseAmount(ext value, bool thousandsOption) {
    return FormatAmount(value, thousandsOption);
}

ext PhaseCents(ext value) {
    if (!std::isfinite(value) || fabsl(value) >= 9.0e16L) return value;
    return CentRound(value);
}

std::string PhaseCentAmount(ext value, bool thousandsOption) {
    return FormatAmount(PhaseCents(value), thousandsOption);
}

PhaseTexts FormatPhase(const PhaseResult &r, bool inMonths, bool thousandsOption) {
    PhaseTexts t;
    t.start = PhaseAmount(r.start, thousandsOption);
    t.instalment = PhaseAmount(r.instalment, thousandsOption);
    t.term = PhaseTermText(r.months, r.years, inMonths);
    t.interestSum = PhaseCentAmount(r.interestSum, thousandsOption);
    if (r.remainingShown) t.remaining = PhaseCentAmount(r.remaining, thousandsOption);
    return t;
}

MonthRow PhaseMonth(const PhaseRow &r) {
    MonthRow row;
    SetAmounts(row, {r.start, r.instalment, PhaseCents(r.interest), PhaseCents(r.repayment),
                     PhaseCents(r.interestSum), PhaseCents(r.repaymentSum), PhaseCents(r.end)});
    return row;
}

PhaseSchedule BuildPhaseSchedule(const PhaseScheduleSetup &setup) {
    const PhaseSetup &s = setup.run;
    PhaseSchedule out;
    out.labels = setup.labels;
    out.rows.reserve(std::size_t(kPhaseCount) * kMaxPhaseMonths);
    MonthClock clock(setup.labels, s.startMonth, setup.startYear);
    out.months.reserve(out.rows.capacity());
    auto keep = [&](const PhaseRow &r) {
        out.months.push_back(r);
        MonthRow &row = out.rows.emplace_back(PhaseMonth(r));
        clock.Stamp(row);
    };
    // Adds to the row written last. RunPhaseMonths calls it right after that month's row was kept,
    // so the row's end is the debt before the special repayment and the next row starts with the
    // lower one.
    auto book = [&out](double special) { out.rows.back().booked += special; };
    Ledger l;
    l.debt = s.amount;
    std::int32_t end = 0;
    for (int n = 0; n < kPhaseCount; ++n) {
        const PhaseTerms &ph = s.phases[std::size_t(n)];
        end += ph.months;
        if (n > 0) {
            if (!setup.included[std::size_t(n)]) continue;
            if (s.mode == SpecialMode::EndOfTerm) {
                const double special = s.special[std::size_t(n - 1)];
                l.debt = double(ext(l.debt) - special);
                l.repaid = double(ext(l.repaid) + special);
                if (!out.rows.empty()) book(special);
            }
            const std::string &startText = s.startTexts[std::size_t(n)];
            if (s.editableStarts && !startText.empty() && l.debt > 0) {
                l.debt = StartAmountOf(startText);
                if (l.debt <= 0) {
                    out.rows.clear();
                    out.months.clear();
                    out.phaseEnds.clear();
                    out.refusedStart = n;
                    return out;
                }
            }
            // A phase that starts without debt has no month to show, as in the calculation.
            if (l.debt <= 0) continue;
        }
        // Each phase ends at its cumulative end, which never passes 4 800 months.
        if (l.months >= end) continue;
        RunPhaseMonths(l, ParamsOf(s, n, end), keep, book);
        // One row is written per month, so the month count is also the number of the phase's last
        // row counted from 1, while phaseEnds holds the same row as an index from 0: a first phase
        // of 120 months gives 120 and 119.
        out.lastRow[std::size_t(n)] = l.months;
        out.phaseEnds.push_back(out.rows.size() - 1);
    }
    return out;
}

} // namespace tilgora
