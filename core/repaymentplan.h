#pragma once
// A plan of special repayments: one-off amounts and yearly amounts with an optional
// end, booked after the instalment of the month they are due in. The calculation is
// the yearly special repayment's, with the plan's sum of each month in place of the
// one yearly amount.

#include "core/extrarepayment.h"
#include "core/numbers.h"
#include "core/schedulerow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilgora {

enum class PlanKind { Once, Yearly };

// A month as the user gives it: the month of the loan (1 = the first instalment) or,
// with a start date, a calendar month.
struct PlanMonth {
    bool calendar = false;
    std::int32_t month = 1; // month of the loan, or 1..12
    std::int32_t year = 0;  // calendar months only
    bool operator==(const PlanMonth &) const = default;
};

// One entry of the plan as it stands in the list.
struct PlanItem {
    PlanKind kind = PlanKind::Once;
    PlanMonth first;
    std::optional<PlanMonth> last; // yearly entries only; none: until the loan is repaid
    double amount = 0;
    bool operator==(const PlanItem &) const = default;
};

// An entry in months of the loan, as the calculation uses it.
struct PlanEntry {
    PlanKind kind = PlanKind::Once;
    std::int64_t first = 1;
    std::int64_t last = INT64_MAX; // yearly: last month that may be due
    double amount = 0;
};

struct StartDate {
    std::int32_t month = 1;
    std::int64_t year = 0;
};

// Largest month of the loan an entry may name (the longest schedule's length), the
// largest calendar year and the largest amount of one entry.
constexpr std::int32_t kMaxPlanMonth = kMaxSpecialScheduleMonths;
constexpr std::int32_t kMinPlanYear = 1000;
constexpr std::int32_t kMaxPlanYear = 9999;
constexpr double kMaxPlanAmount = 1e12;
// Entries a plan may hold.
constexpr int kMaxPlanEntries = 1000;

std::string PlanKindText(PlanKind kind); // "einmalig", "jährlich"
std::optional<PlanKind> ParsePlanKind(std::string_view text);

// "27" or "03.2028"; the year always with four digits, so that the text reads back.
std::string PlanMonthText(const PlanMonth &month);
// The form only: "27" (a month of the loan) or "3.2028" / "03.2028" (a calendar month);
// blanks around it are allowed. No value for anything else.
std::optional<PlanMonth> ParsePlanMonth(std::string_view text);
// A month of the loan from 1 to kMaxPlanMonth, or a calendar month 1 to 12 of a year
// from kMinPlanYear to kMaxPlanYear.
bool PlanMonthInRange(const PlanMonth &month);
// Why a month read by ParsePlanMonth is out of range, in German; empty when it is not.
std::string PlanMonthRangeProblem(const PlanMonth &month);

// An amount of one entry: dots dropped whatever the separator option, not negative, at
// most kMaxPlanAmount, in whole cents. No value and the German reason otherwise.
struct PlanAmountRead {
    std::optional<double> amount;
    std::string problem;
};
PlanAmountRead ReadPlanAmount(std::string_view text);

// The month of the loan that a plan month names: calendar months count from the start
// date (the start month is month 1), so a month before it gives 0 or less.
std::int64_t LoanMonth(const PlanMonth &month, const StartDate &start);

// The entry in months of the loan.
PlanEntry ToLoanMonths(const PlanItem &item, const StartDate &start);

// An entry as typed into the window's fields.
struct PlanInput {
    PlanKind kind = PlanKind::Once;
    std::string first, last, amount;
};

// The entry, or the German message that refuses it, naming the entry and the field.
// `dateMode`: months are typed as month and year and must not lie before `start`;
// otherwise as months of the loan. Amounts lose their dots whatever the separator option.
enum class PlanField { First, Last, Amount };
struct PlanInputCheck {
    std::optional<PlanItem> item;
    std::string refusal;
    PlanField field = PlanField::First; // the field the refusal names
};
PlanInputCheck CheckPlanInput(const PlanInput &input, bool dateMode, const StartDate &start);

// The entry in the summary: "einmalig 03.2028: 5000,00 €", "jährlich ab 12 bis 120: …".
std::string PlanItemText(const PlanItem &item, bool thousandsOption);

// The sum of the entries due in month `month`, added in list order; zero when none is due.
struct PlanDue {
    bool any = false;
    ext sum = 0;
};
PlanDue DueInMonth(const std::vector<PlanEntry> &entries, std::int64_t month);

// An entry that pays less than typed: nothing, as it falls due only after the loan has
// ended, or part, as the debt left in that month is smaller (a yearly entry only when it
// never paid in full: its last payment ending the loan is what it is for).
struct PlanNote {
    std::size_t entry = 0;  // its place in the plan, from 0
    std::int64_t month = 0; // month of the loan: the first it is due in, or the capped one
    bool capped = false;
    double paid = 0; // capped: what it paid
};

struct PlanResult {
    SpecialRepaymentResult loan;
    // The months with a special repayment and what it paid (at most the debt left after
    // the instalment), in month order.
    std::vector<std::pair<std::int32_t, double>> booked;
    // In plan order; entries due in the same month pay in plan order.
    std::vector<PlanNote> notes;
};

// What the plan saves against the same loan without it: the months it is paid off sooner,
// the completed years among them, and the interest as the two shown sums differ (each
// rounded to cents first).
struct PlanSavings {
    std::int32_t months = 0;
    std::int32_t years = 0;
    ext interest = 0;
};
PlanSavings SavingsOfPlan(const SpecialRepaymentResult &with,
                          const SpecialRepaymentResult &without);

// CalcSpecialRepayment with the plan's sum of each month booked after that month's
// instalment; the same term limit, order, end and overshoot rule.
PlanResult CalcSpecialRepaymentPlan(double amount, double rate, double repayment,
                                    const std::vector<PlanEntry> &entries, std::int32_t termYears);

// The schedule by the special repayment schedule's rules (no term limit, the last row
// uncorrected), each row carrying what was booked after it. `labels` is Calendar or
// Elapsed; the time column starts at `start` (calendar) or at 1 - 0 (elapsed).
Schedule SpecialRepaymentPlanSchedule(double amount, double rate, double repayment,
                                      const std::vector<PlanEntry> &entries, LabelKind labels,
                                      const StartDate &start);

// The contract limit: at most `percent` of the amount per year, by calendar year when a
// start date is given, by year of the loan otherwise. Only what was booked counts.
struct PlanLimitYear {
    std::int64_t year; // calendar year, or year of the loan from 1
    ext sum;
};
struct PlanLimitCheck {
    ext limit = 0;
    std::vector<PlanLimitYear> over;
    std::vector<bool> entryOver; // per entry: booked in a year over the limit
};
PlanLimitCheck CheckPlanLimit(const std::vector<PlanEntry> &entries,
                              const std::vector<std::pair<std::int32_t, double>> &booked,
                              double amount, double percent,
                              const std::optional<StartDate> &calendar);

// One line for each note, the months given as the entry gives them (calendar months
// from `start`); after six lines the number of the others.
std::string PlanNotesText(const std::vector<PlanNote> &notes, const std::vector<PlanItem> &items,
                          const StartDate &start, bool thousandsOption);

// The message line of the limit check.
std::string PlanLimitText(const PlanLimitCheck &check, bool calendarYears, bool thousandsOption);

// The loan the results belong to: "Darlehen: 250.000,00 € zu 3,8 % Sollzins und 2 % Tilgung".
std::string PlanLoanText(double amount, double rate, double repayment, bool thousandsOption);

// "Berechnungsvorgaben" of a schedule with a plan.
std::string PlanSummary(const std::string &amount, const std::string &rate,
                        const std::string &repayment, const std::vector<std::string> &entries,
                        const std::string &limit);

} // namespace tilgora
