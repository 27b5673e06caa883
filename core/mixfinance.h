#pragma once
// A financing of several loans at once ("Bausteine"): annuity loans, promotional loans
// with repayment-free start years and bullet loans, each run month by month on its own,
// the combined schedule as the sum of their shown cells, and what a higher follow-on
// rate after each fixed-rate period would mean.

#include "core/numbers.h"
#include "core/schedulerow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tilgora {

enum class PartKind { Annuity, Promotional, Bullet };

constexpr int kMaxParts = 6;
constexpr int kMaxDeltas = 8;
// After its fixed-rate period a part that is not paid off within this many months never is.
constexpr std::int32_t kOpenEndMonths = 1200;

struct LoanPart {
    PartKind kind = PartKind::Annuity;
    std::string name;
    double amount = 0;           // P
    double rate = 0;             // Z, during the fixed-rate period
    double repayment = 0;        // T, annuity only
    std::int32_t term = 0;       // L in years, promotional and bullet
    std::int32_t freeYears = 0;  // F, promotional only
    std::int32_t fixedYears = 1; // B
    double followRate = 0;       // Z2, after the fixed-rate period
};

// A part's fields as typed; empty where the kind does not use them.
struct PartFields {
    PartKind kind = PartKind::Annuity;
    std::string name, amount, rate, repayment, term, freeYears, fixedYears, followRate;
    bool operator==(const PartFields &) const = default;
};

enum class PartField { Amount, Rate, Repayment, Term, FreeYears, FixedYears, FollowRate };

struct PartRefusal {
    PartField field;
    std::string message;
};

// The fields' captions as the window shows them.
std::string PartFieldCaption(PartField field);
std::string PartKindText(PartKind kind);
// Whether a field applies to a kind.
bool PartUses(PartKind kind, PartField field);

// The checked part, or the first field that is refused and why. Amounts may carry
// thousands separators; a text that is no number is refused, never thrown.
std::variant<LoanPart, PartRefusal> CheckPart(const PartFields &fields);

// The rate steps of the scenarios, ";"-separated; or why they are refused.
std::variant<std::vector<double>, std::string> ParseDeltas(const std::string &text);
// The first follow-on rate plus step outside -10 to 40, named; none when all fit.
std::optional<std::string> CheckScenarioRates(const std::vector<LoanPart> &parts,
                                              const std::vector<double> &deltas);

// One month of a part, in whole cents as its cells show them.
struct PartMonth {
    std::int64_t start = 0, payment = 0, interest = 0, repayment = 0, remaining = 0;
};

struct PartRun {
    std::vector<PartMonth> months; // from month 1 to the last (or where the part stopped)
    bool paidOff = false;
    std::optional<std::int64_t> instalmentAfterFree; // cents; promotional only
    double debtAtFixEnd = 0;               // stored debt after month 12B; 0 when paid off before
    double instalmentAtFixEnd = 0;         // the instalment in force in month 12B; 0: interest only
    std::int64_t fixInterest = 0;          // cents: interest cells of the fixed-rate period
    std::vector<std::int64_t> fixPayments; // cents, the last with the debt left added
    std::optional<double> effectiveRate;
};

PartRun RunPart(const LoanPart &part);

// Round(100 S q^n (q - 1) / (q^n - 1)) with q = 1 + rate / 1200: the instalment in cents
// that pays S off in n months.
std::int64_t InstalmentCents(double balance, double rate, std::int64_t months);

struct MixResult {
    std::vector<PartRun> parts;
    std::int64_t firstTotal = 0;   // cents paid in month 1
    std::int64_t highestTotal = 0; // cents: the highest monthly sum, settlements not counted
    std::int32_t highestMonth = 1; // its first month
    bool allPaidOff = true;
    std::int32_t lastMonth = 0;          // the last month of any part
    std::optional<double> effectiveRate; // over all parts' fixed-rate periods
};

MixResult CalcMix(const std::vector<LoanPart> &parts);

struct Scenario {
    std::size_t part = 0;
    double rate = 0;                    // Z2 + delta
    std::int64_t instalment = 0;        // cents: the instalment for the same remaining term
    bool sameInstalment = false;        // the same instalment applies (an instalment is in force)
    std::optional<std::int32_t> months; // with the same instalment; none: never paid off
    std::int64_t interest = 0;          // cents, with the same instalment
};

// Rows for every part with debt left after its fixed-rate period, one per step.
std::vector<Scenario> MixScenarios(const std::vector<LoanPart> &parts, const MixResult &result,
                                   const std::vector<double> &deltas);

// Texts of the result grid (one row per part and the "Summe" row), the scenario grid and
// the total line, as the window shows them.
struct MixTexts {
    std::vector<std::string> resultHeader, scenarioHeader;
    std::vector<std::vector<Cell>> results, scenarios;
    std::string total;
};
MixTexts MixResultTexts(const std::vector<LoanPart> &parts, const MixResult &result,
                        const std::vector<Scenario> &scenarios, bool thousandsOption);

std::string PartName(const LoanPart &part, std::size_t index);

// The combined schedule: month k sums the parts' cells of month k. With the rate ends
// marked, the combined effective rate and the result and scenario tables for the report.
Schedule MixSchedule(const std::vector<LoanPart> &parts, const MixResult &result,
                     const MixTexts &texts, LabelKind labels, std::int32_t startMonth,
                     std::int32_t startYear);

// "Berechnungsvorgaben": every part with its inputs, and the rate steps.
std::string MixSummary(const std::vector<LoanPart> &parts, const std::vector<double> &deltas,
                       bool thousandsOption);

} // namespace tilgora
