#pragma once
// A loan over up to four consecutive fixed-rate phases: the results of each phase
// and the month-by-month schedule over all of them. Both run the same monthly
// step, so the schedule's figures always agree with the phase results.

#include "core/numbers.h"
#include "core/schedulerow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tilgora {

constexpr int kPhaseCount = 4;
constexpr std::int32_t kMaxPhaseMonths = 1200;

enum class SpecialMode { None, Yearly, EndOfTerm };

// The range checks of a phase's inputs.
bool PhaseRateOutOfRange(double rate);
bool PhaseRepaymentOutOfRange(double repayment); // 0 is allowed: the debt stays flat
bool PhaseSumOutOfRange(double rate, double repayment);
// An entered term as months; false when it lies outside 1 to 1200 months. Years are
// multiplied by 12 in 64 bits, so a huge entry is rejected instead of wrapping.
bool PhaseTermMonths(std::int32_t entered, bool inMonths, std::int32_t &months);

struct PhaseTerms {
    bool given = false;      // rate, repayment and term fields all filled
    double rate = 0;         // Z, % p.a.
    double repayment = 0;    // T, % p.a.
    std::int32_t months = 0; // N, always in months
};

struct PhaseSetup {
    double amount = 0; // K: every instalment refers to it
    std::array<PhaseTerms, kPhaseCount> phases;
    std::array<double, kPhaseCount> special{}; // S_1 .. S_4
    SpecialMode mode = SpecialMode::None;
    bool dateMode = false;
    std::int32_t startMonth = 1; // M, read in date mode only
    // Start-amount fields of phases 2 to 4 (indices 1 to 3) as they stand; a filled
    // one replaces the debt the previous phase left.
    std::array<std::string, kPhaseCount> startTexts;
    bool editableStarts = false;
};

struct PhaseResult {
    int phase = 0;               // 0 to 3
    double start = 0;            // debt at the start of the phase
    double instalment = 0;       // R_n
    std::int32_t months = 0;     // u: months since the start of phase 1
    std::int32_t years = 0;      // v: completed 12-month periods since then
    double interestSum = 0;      // A: interest since the start of phase 1
    double debt = 0;             // t after the phase
    bool remainingShown = false; // no remaining debt is shown after an overpaid last month
    ext remaining = 0;           // the debt before the special repayment of the phase's last month
};

// What a run reports while it goes, so that a start amount that fails to convert
// leaves the phases before it written.
struct PhaseEvents {
    std::function<void(int phase)> startCleared;
    std::function<void(const PhaseResult &)> phaseDone;
};

// Runs the phases that are given, from phase 1 on. False when a start amount of zero or
// less ended the run (after startCleared for its phase). Throws ConversionError for a
// start amount that is no number.
bool RunPhases(const PhaseSetup &setup, const PhaseEvents &events);

// Convenience for tests and tools: the results of every computed phase.
std::vector<PhaseResult> RunPhases(const PhaseSetup &setup);

struct PhaseTexts {
    std::string start, instalment, term, interestSum, remaining;
};

// The phase's total term: "120 Monate", "10 Jahre", "7 Jahre, 5 Mon.".
std::string PhaseTermText(std::int32_t months, std::int32_t years, bool inMonths);
// Amounts of the phase results and the schedule, as they are and rounded to cents. An
// overflowed value stays readable, and one too large for whole cents is left unrounded.
std::string PhaseAmount(ext value, bool thousandsOption);
std::string PhaseCentAmount(ext value, bool thousandsOption);
// The value such an amount shows: rounded to cents unless too large or not finite.
ext PhaseCents(ext value);

// Loan amounts above this would overflow the instalment's whole cents.
constexpr double kMaxPhaseAmount = 1e15;
PhaseTexts FormatPhase(const PhaseResult &result, bool inMonths, bool thousandsOption);

// The schedule over all phases.
struct PhaseScheduleSetup {
    PhaseSetup run;
    // Phases 2 to 4 are written only when the last calculation computed them.
    std::array<bool, kPhaseCount> included{};
    // The time column counts from run.startMonth and this year.
    LabelKind labels = LabelKind::Elapsed;
    std::int64_t startYear = 0;
};

// The figures of one month as the monthly step leaves them, before any rounding.
struct PhaseRow {
    double start, instalment, interest, repayment, interestSum, repaymentSum, end;
};

// A month's row as the table shows it.
MonthRow PhaseMonth(const PhaseRow &row);

struct PhaseSchedule : Schedule {
    std::vector<PhaseRow> months;                    // the rows' figures before rounding
    std::array<std::int32_t, kPhaseCount> lastRow{}; // per phase, 0 when it has no rows
    int refusedStart = -1; // the phase whose start amount of zero or less ended the build
};

// At most 4 800 rows; the row count is known before a single row is written.
PhaseSchedule BuildPhaseSchedule(const PhaseScheduleSetup &setup);

} // namespace tilgora
