/*
 * Turns typed special repayments into entries counted in loan months, runs a loan with them and
 * words the results in German. A PlanInput becomes a PlanItem in CheckPlanInput and then a
 * PlanEntry in ToLoanMonths, so the calculations need no calendar arithmetic for due dates.
 * DueInMonth holds the single rule for when an entry falls due; the calculation, the schedule and
 * the yearly limit check share it. CheckPlanLimit takes month and amount pairs of the kind
 * CalcSpecialRepaymentPlan collects as booked. Notes and limit flags refer to entries by position,
 * so the items, entries and notes passed around must keep the same order.
 */
#include "core/repaymentplan.h"

#include "core/annuity.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tilgora {

namespace {

const std::string kBreak = "\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strips blanks only; a tab or line break stays and makes the later digit check fail. The result
// points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Digits only, at most nine of them, so the value fits 32 bits.
std::optional<std::int32_t> Digits(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string StartText(const StartDate &start) {
    return TwoDigits(start.month) + "." + GeneralNumberText(ext(start.year));
}

// Why a typed month cannot be taken; empty when it can.
std::string MonthRefusal(const std::optional<PlanMonth> &month, bool dateMode,
                         const StartDate &start) {
    // The form of the month is settled first, because both branches return when nothing was parsed
    // and the code below dereferences month.
    if (dateMode) {
        if (!month || !month->calendar)
            return "Den Monat als Monat und Jahr angeben, zum Beispiel 3.2028.";
        if (std::string why = PlanMonthRangeProblem(*month); !why.empty()) return why;
    } else {
        if (!month || month->calendar)
            return "Den Monat als Monat des Darlehens angeben (1, 2, …), ohne Jahr.";
        // Only the lower bound is tested here; too large a month is caught below by the test
        // against kMaxPlanMonth, which serves both modes.
        if (month->month < 1) return "Einen Monat 0 gibt es nicht; die erste Rate ist Monat 1.";
    }
    // A calendar month before the start gives 0 or less: with a start in 5.2024, 3.2024 gives 0 *
    // 12 + (3 - 5) + 1 = -1 and is refused.
    const std::int64_t loanMonth = LoanMonth(*month, start);
    if (loanMonth < 1) return "Der Monat liegt vor dem Tilgungsbeginn " + StartText(start) + ".";
    if (loanMonth > kMaxPlanMonth)
        return "Der Monat liegt nach dem Ende des längsten Tilgungsverlaufs (" +
               GeneralNumberText(ext(kMaxPlanMonth)) + " Monate).";
    return {};
}

// The calendar month that is month `loanMonth` of a loan starting at `start`.
PlanMonth CalendarMonth(std::int64_t loanMonth, const StartDate &start) {
    // The inverse of LoanMonth. Months are counted from zero across all years, so that remainder
    // and quotient give month and year. For a start in 11.2024, loan month 3 gives 24288 + 10 + 2
    // = 24300, which is month 1 of 2025.
    const std::int64_t index = start.year * 12 + (start.month - 1) + (loanMonth - 1);
    return {true, std::int32_t(index % 12 + 1), std::int32_t(index / 12)};
}

} // namespace

std::string PlanKindText(PlanKind kind) {
    return kind == PlanKind::Once ? "einmalig" : "jährlich";
}

// Matches the words of PlanKindText exactly, with neither trimming nor case folding, so the two
// functions must change together.
std::optional<PlanKind> ParsePlanKind(std::string_view text) {
    if (text == "einmalig") return PlanKind::Once;
    if (text == "jährlich") return PlanKind::Yearly;
    return std::nullopt;
}

std::string PlanMonthText(const PlanMonth &month) {
    if (!month.calendar) return GeneralNumberText(ext(month.month));
    std::string year = GeneralNumberText(ext(month.year));
    // ParsePlanMonth accepts only four-digit years, so a shorter one is padded to be readable
    // again: 800 becomes "0800".
    if (month.year >= 0 && year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return TwoDigits(month.month) + "." + year;
}

std::optional<PlanMonth> ParsePlanMonth(std::string_view text) {
    text = Trim(text);
    const std::size_t dot = text.find('.');
    // The dot alone decides between loan month and calendar month. Ranges are not checked here:
    // "0" and "13.2028" both parse, and the callers must refuse them.
    if (dot == std::string_view::npos) {
        const std::optional<std::int32_t> n = Digits(text);
        if (!n) return std::nullopt;
        return PlanMonth{false, *n, 0};
    }
    const std::optional<std::int32_t> m = Digits(text.substr(0, dot));
    const std::optional<std::int32_t> y = Digits(text.substr(dot + 1));
    // One or two digits before the dot and exactly four after it: "3.2028" passes with 6 - 1 - 1 =
    // 4, while "3.28" fails. A second dot or a blank beside the dot has already failed in Digits.
    if (!m || !y || dot > 2 || text.size() - dot - 1 != 4) return std::nullopt;
    return PlanMonth{true, *m, *y};
}

bool PlanMonthInRange(const PlanMonth &month) {
    return PlanMonthRangeProblem(month).empty();
}

// An empty text means the month is in range, which is what PlanMonthInRange relies on. For a loan
// month the year is ignored.
std::string PlanMonthRangeProblem(const PlanMonth &month) {
    if (!month.calendar) {
        if (month.month >= 1 && month.month <= kMaxPlanMonth) return {};
        return "Der Monat muss zwischen 1 und " + GeneralNumberText(ext(kMaxPlanMonth)) +
               " liegen.";
    }
    if (month.month < 1 || month.month > 12) return "Der Monat muss zwischen 1 und 12 liegen.";
    if (month.year < kMinPlanYear || month.year > kMaxPlanYear)
        return "Das Jahr muss zwischen " + GeneralNumberText(ext(kMinPlanYear)) + " und " +
               GeneralNumberText(ext(kMaxPlanYear)) + " liegen.";
    return {};
}

PlanAmountRead ReadPlanAmount(std::string_view text) {
    ext amount = 0;
    try {
        amount = ParseNumber(StripDots(std::string(text)));
    } catch (const ConversionError &) {
        return {std::nullopt, "Der Betrag ist keine Zahl."};
    }
    if (amount < 0) return {std::nullopt, "Der Betrag ist negativ."};
    // Written as a negation so that a value that is not a number, for which every comparison is
    // false, is refused as well.
    if (!(amount <= kMaxPlanAmount))
        return {std::nullopt,
                "Der Betrag ist größer als " + FormatAmount(kMaxPlanAmount, true) + " €."};
    // Whole cents, so that the plan file carries every amount exactly.
    return {double(CentRound(amount)), {}};
}

// The month of the start counts as loan month 1. With a start in 11.2024, 1.2025 gives 12 + (1 -
// 11) + 1 = 3. Months before the start come out as 0 or negative, which callers use to detect
// them.
std::int64_t LoanMonth(const PlanMonth &month, const StartDate &start) {
    if (!month.calendar) return month.month;
    return (std::int64_t(month.year) - start.year) * 12 + (month.month - start.month) + 1;
}

PlanEntry ToLoanMonths(const PlanItem &item, const StartDate &start) {
    PlanEntry entry;
    entry.kind = item.kind;
    entry.first = LoanMonth(item.first, start);
    // A single payment ends where it begins, whatever item.last holds. A yearly one without an end
    // gets the largest value, so the upper bound in DueInMonth never stops it.
    entry.last = item.kind == PlanKind::Once ? entry.first
                 : item.last                 ? LoanMonth(*item.last, start)
                                             : INT64_MAX;
    entry.amount = item.amount;
    return entry;
}

PlanInputCheck CheckPlanInput(const PlanInput &input, bool dateMode, const StartDate &start) {
    const bool yearly = input.kind == PlanKind::Yearly;
    // A last month typed for a single payment is ignored rather than refused, and it is left out
    // of the entry's name in the message too.
    const bool lastGiven = yearly && !Trim(input.last).empty();
    std::string name = PlanKindText(input.kind);
    if (!Trim(input.first).empty()) name += ", " + input.first;
    if (lastGiven) name += " bis " + input.last;
    if (!Trim(input.amount).empty()) name += ", " + input.amount;
    // The checks run in the order first month, last month, amount, and the first failure ends
    // them. The refusal carries no item but names the field at fault.
    auto refuse = [&](PlanField field, const std::string &why) {
        return PlanInputCheck{std::nullopt,
                              "Der Eintrag „" + name + "“ wird nicht übernommen: " + why, field};
    };

    PlanItem item;
    item.kind = input.kind;
    if (Trim(input.first).empty()) return refuse(PlanField::First, "Der erste Monat fehlt.");
    const std::optional<PlanMonth> first = ParsePlanMonth(input.first);
    if (std::string why = MonthRefusal(first, dateMode, start); !why.empty())
        return refuse(PlanField::First, why);
    item.first = *first;
    if (lastGiven) {
        const std::optional<PlanMonth> last = ParsePlanMonth(input.last);
        if (std::string why = MonthRefusal(last, dateMode, start); !why.empty())
            return refuse(PlanField::Last, "Letzter Monat: " + why);
        // Compared as loan months, so the same test works in both modes. Equal months pass and
        // give a yearly entry that falls due exactly once.
        if (LoanMonth(*last, start) < LoanMonth(*first, start))
            return refuse(PlanField::Last, "Der letzte Monat liegt vor dem ersten.");
        item.last = *last;
    }
    if (Trim(input.amount).empty()) return refuse(PlanField::Amount, "Der Betrag fehlt.");
    const PlanAmountRead amount = ReadPlanAmount(input.amount);
    if (!amount.amount) return refuse(PlanField::Amount, amount.problem);
    // ReadPlanAmount lets zero through and returns the rounded value, so an amount that rounds
    // down to 0 cents is refused here too.
    if (!(*amount.amount > 0))
        return refuse(PlanField::Amount, "Der Betrag muss größer als 0 sein.");
    item.amount = *amount.amount;
    // A present item marks success; the field has no meaning then.
    return {item, {}, PlanField::First};
}

std::string PlanItemText(const PlanItem &item, bool thousandsOption) {
    std::string text = PlanKindText(item.kind) + " ";
    if (item.kind == PlanKind::Yearly) text += "ab ";
    text += PlanMonthText(item.first);
    if (item.kind == PlanKind::Yearly && item.last) text += " bis " + PlanMonthText(*item.last);
    return text + ": " + FormatAmount(item.amount, thousandsOption) + " €";
}

PlanDue DueInMonth(const std::vector<PlanEntry> &entries, std::int64_t month) {
    PlanDue due;
    for (const PlanEntry &e : entries) {
        // A yearly entry falls due every twelfth month from its first: with first 5 and last 20
        // those are months 5 and 17, as 29 lies past the end. Entries due in the same month add
        // up, and any is kept apart from the sum to tell that something was due.
        const bool isDue = e.kind == PlanKind::Once
                               ? month == e.first
                               : month >= e.first && month <= e.last && (month - e.first) % 12 == 0;
        if (!isDue) continue;
        due.any = true;
        due.sum += e.amount;
    }
    return due;
}

PlanResult CalcSpecialRepaymentPlan(double amount, double rate, double repayment,
                                    const std::vector<PlanEntry> &entries, std::int32_t termYears) {
    PlanResult res;
    // paid marks entries that met a remaining debt at least once, capped holds the note of those
    // cut short. Both are indexed like entries and filled while the loan runs, so the notes can be
    // built only afterwards.
    std::vector<bool> paid(entries.size(), false);
    std::vector<std::optional<PlanNote>> capped(entries.size());
    res.loan = RunWithSpecials(
        amount, rate, repayment, termYears,
        [&](std::int32_t i, ext &S) {
            const PlanDue due = DueInMonth(entries, i);
            S = due.sum;
            return due.any;
        },
        [&](std::int32_t i, ext S, double debt) {
            // What is really paid: nothing once the instalment repaid the loan, at most
            // the rest of the debt.
            if (debt > 0) res.booked.emplace_back(i, double(std::min(S, ext(debt))));
            // The remaining debt is handed out in entry order. With 500 left and entries of 300
            // and 400 due, the first takes 300 and the second is capped at 200; a further one
            // finds nothing left and is skipped without being marked as paid.
            ext left = debt;
            for (std::size_t e = 0; e < entries.size(); ++e) {
                if (!(left > 0) || !DueInMonth({entries[e]}, i).any) continue;
                // A yearly entry that paid in full before ends the loan with its last
                // payment, as expected; only one that never paid in full is told.
                if (ext(entries[e].amount) > left && !paid[e])
                    capped[e] = PlanNote{e, i, true, double(left)};
                // Set only after the test above, which needs to know whether the entry had paid in
                // an earlier month.
                paid[e] = true;
                left -= std::min(ext(entries[e].amount), left);
            }
        });
    // Each entry gets at most one note, in entry order: the capped one, or one with its first
    // month when it never met any debt.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (capped[e])
            res.notes.push_back(*capped[e]);
        else if (!paid[e])
            res.notes.push_back({e, entries[e].first, false, 0});
    }
    return res;
}

Schedule SpecialRepaymentPlanSchedule(double amount, double rate, double repayment,
                                      const std::vector<PlanEntry> &entries, LabelKind labels,
                                      const StartDate &start) {
    // Without calendar labels the clock starts at month 1 of year 0. The due months are
    // unaffected, since the entries already count in loan months.
    const bool calendar = labels == LabelKind::Calendar;
    return ScheduleWithSpecials(
        amount, rate, repayment, labels,
        MonthClock(labels, calendar ? start.month : 1, calendar ? start.year : 0),
        [&](std::int32_t k, ext &S) {
            const PlanDue due = DueInMonth(entries, k);
            S = due.sum;
            return due.any;
        });
}

PlanLimitCheck CheckPlanLimit(const std::vector<PlanEntry> &entries,
                              const std::vector<std::pair<std::int32_t, double>> &booked,
                              double amount, double percent,
                              const std::optional<StartDate> &calendar) {
    PlanLimitCheck check;
    // The limit is a share of the original loan amount, not of the remaining debt: 5 percent of
    // 200000 is 10000 in every year.
    check.limit = ext(percent) * amount / 100;
    check.entryOver.assign(entries.size(), false);
    auto yearOf = [&](std::int64_t month) -> std::int64_t {
        // With a start in 11.2024, loan month 2 gives (10 + 1) / 12 = 0 and stays in 2024, while
        // month 3 gives 12 / 12 = 1 and falls in 2025. Without a calendar, months 1 to 12 form
        // year 1 and month 13 opens year 2.
        if (calendar) return calendar->year + (calendar->month - 1 + month - 1) / 12;
        return (month - 1) / 12 + 1;
    };
    // The bookings come in month order, so each year's are together.
    std::size_t b = 0;
    while (b < booked.size()) {
        const std::int64_t year = yearOf(booked[b].first);
        const std::size_t begin = b;
        ext sum = 0;
        // Takes at least the booking at begin, whose year is the one compared with, so the outer
        // loop always advances.
        for (; b < booked.size() && yearOf(booked[b].first) == year; ++b)
            sum += booked[b].second;
        // Reaching the limit exactly is still within it.
        if (!(sum > check.limit)) continue;
        check.over.push_back({year, sum});
        // Bookings hold only the month's total, so the entries behind them are found again through
        // DueInMonth for the months of this year.
        for (std::size_t k = begin; k < b; ++k)
            for (std::size_t e = 0; e < entries.size(); ++e)
                if (!check.entryOver[e] && DueInMonth({entries[e]}, booked[k].first).any)
                    check.entryOver[e] = true;
    }
    return check;
}

std::string PlanNotesText(const std::vector<PlanNote> &notes, const std::vector<PlanItem> &items,
                          const StartDate &start, bool thousandsOption) {
    std::string text;
    const std::size_t shown = 6;
    for (std::size_t k = 0; k < notes.size() && k < shown; ++k) {
        const PlanNote &n = notes[k];
        // The item's own form decides how the month is written. An entry number without a matching
        // item falls back to the plain loan month.
        const bool calendar = n.entry < items.size() && items[n.entry].first.calendar;
        const PlanMonth month =
            calendar ? CalendarMonth(n.month, start) : PlanMonth{false, std::int32_t(n.month), 0};
        if (!text.empty()) text += "\n";
        text += "Eintrag " + GeneralNumberText(ext(n.entry + 1)) + " (Monat " +
                PlanMonthText(month) + ") ";
        text += n.capped ? "wird auf die Restschuld von " +
                               FormatAmount(CentRound(n.paid), thousandsOption) + " € begrenzt."
                         : "liegt nach dem Laufzeitende und bleibt unberücksichtigt.";
    }
    // Only the first six notes are spelled out; with eight, the last line counts the other 2.
    if (notes.size() > shown)
        text += "\nUnd " + GeneralNumberText(ext(notes.size() - shown)) + " weitere Einträge.";
    return text;
}

std::string PlanLimitText(const PlanLimitCheck &check, bool calendarYears, bool thousandsOption) {
    const std::string limit = FormatAmount(check.limit, thousandsOption) + " €";
    const std::string per = calendarYears ? " pro Kalenderjahr" : " pro Darlehensjahr";
    if (check.over.empty()) return "Alle Jahre innerhalb der Grenze von " + limit + per + ".";
    std::string text = "Grenze von " + limit + per + " überschritten: ";
    const std::size_t shown = 6;
    for (std::size_t k = 0; k < check.over.size() && k < shown; ++k) {
        if (k > 0) text += ", ";
        // A calendar year stands by itself, while a loan year needs the word before it to be
        // understood as a count.
        text += (calendarYears ? "" : "Jahr ") + GeneralNumberText(ext(check.over[k].year)) + " (" +
                FormatAmount(check.over[k].sum, thousandsOption) + " €)";
    }
    if (check.over.size() > shown)
        text += " und " + GeneralNumberText(ext(check.over.size() - shown)) + " weitere";
    return text + ".";
}

std::string PlanLoanText(double amount, double rate, double repayment, bool sep) {
    return "Darlehen: " + FormatAmount(CentRound(amount), sep) + " € zu " +
           GeneralNumberText(rate) + " % Sollzins und " + GeneralNumberText(repayment) +
           " % Tilgung";
}

// Takes amounts and rates as finished texts and inserts them unchanged, so the caller decides on
// their format. An empty limit drops its line.
std::string PlanSummary(const std::string &amount, const std::string &rate,
                        const std::string &repayment, const std::vector<std::string> &entries,
                        const std::string &limit) {
    std::string text = "Berechnung mit Sondertilgungsplan " + kBreak + kBreak +
                       "Betrag: " + amount + " €" + kBreak + "Zins p.a.: " + rate + " %" + kBreak +
                       "Tilgung p.a.: " + repayment + " % " + kBreak;
    if (entries.empty())
        text += "Sondertilgungsplan: keine Einträge";
    else
        text += "Sondertilgungsplan:";
    for (const std::string &entry : entries)
        text += kBreak + "\u2022 " + entry;
    if (!limit.empty()) text += kBreak + "Höchstens " + limit + " % des Darlehensbetrags pro Jahr";
    return text + "  ";
}

PlanSavings SavingsOfPlan(const SpecialRepaymentResult &with,
                          const SpecialRepaymentResult &without) {
    PlanSavings s;
    s.months = without.months - with.months;
    s.years = s.months / 12;
    // Each sum is rounded before subtracting, so the result equals the difference of the two
    // rounded amounts: 1000.004 and 900.006 give 1000.00 - 900.01 = 99.99, where rounding the
    // difference would give 100.00.
    s.interest = CentRound(without.interestSum) - CentRound(with.interestSum);
    return s;
}

} // namespace tilgora
