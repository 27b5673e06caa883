/*
 * Checks, calculates and describes a financing made of several loan parts. CheckPart and
 * ParseDeltas turn field texts into values or a refusal; RunPart then simulates one part month by
 * month, and CalcMix runs each part and adds up the payments. MixScenarios takes the debt each
 * part has left when its fixed rate ends and works out the follow-on loan at raised rates. The
 * text and schedule functions present these results, so they need the same parts, in the same
 * order, that CalcMix was given. Debts run on as unrounded doubles, while the figures shown and
 * summed are whole cents.
 */
#include "core/mixfinance.h"

#include "core/annuity.h"
#include "core/effectiverate.h"
#include "core/limits.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace tilgora {

namespace {

const std::string kBreak = "\r\n";
const std::string kBullet = "\u2022 ";

PartRefusal Refusal(PartField field, const std::string &text) {
    return {field, Quoted(PartFieldCaption(field)) + " " + text};
}

// The field's number; a refusal when it is empty or no number.
std::variant<ext, PartRefusal> Number(PartField field, const std::string &text, bool amount) {
    // A blank field is refused before parsing, so it is reported as missing rather than as a
    // malformed number. Only amounts have their dots stripped; rates go to the parser as typed.
    if (Blank(text)) return Refusal(field, "fehlt.");
    try {
        return amount ? ParseNumber(StripDots(text)) : ParseNumber(text);
    } catch (const ConversionError &error) {
        return PartRefusal{field, Quoted(PartFieldCaption(field)) + ": " + error.Message()};
    }
}

std::variant<std::int32_t, PartRefusal> Whole(PartField field, const std::string &text) {
    if (Blank(text)) return Refusal(field, "fehlt.");
    try {
        return ParseWholeNumber(text);
    } catch (const ConversionError &error) {
        return PartRefusal{field, Quoted(PartFieldCaption(field)) + ": " + error.Message()};
    }
}

std::string Between(ext low, ext high) {
    return "muss zwischen " + GeneralNumberText(low) + " und " + GeneralNumberText(high) +
           " liegen.";
}

std::string DurationText(std::int32_t months) {
    return TermText(months, months / 12);
}

// The number of the last month at the fixed rate, counted from 1: ten years give 120, and month
// 121 is the first at the follow-on rate.
std::int64_t FixMonths(const LoanPart &part) {
    return 12 * std::int64_t(part.fixedYears);
}

} // namespace

std::string PartFieldCaption(PartField field) {
    switch (field) {
    case PartField::Amount:
        return "Betrag (€)";
    case PartField::Rate:
        return "Sollzins p.a. (%)";
    case PartField::Repayment:
        return "Tilgung p.a. (%)";
    case PartField::Term:
        return "Laufzeit (Jahre)";
    case PartField::FreeYears:
        return "tilgungsfreie Jahre";
    case PartField::FixedYears:
        return "Zinsbindung (Jahre)";
    default:
        return "Anschlusszins (%)";
    }
}

std::string PartKindText(PartKind kind) {
    switch (kind) {
    case PartKind::Annuity:
        return "Annuitätendarlehen";
    case PartKind::Promotional:
        return "Förderdarlehen (tilgungsfreie Anlaufjahre)";
    default:
        return "Endfälliges Darlehen";
    }
}

// The fields that belong to one or two kinds are listed; amount, rate, fixed years and follow-on
// rate fall to the default and apply to each kind. CheckPart reads its fields by the same split,
// so the two must change together.
bool PartUses(PartKind kind, PartField field) {
    switch (field) {
    case PartField::Repayment:
        return kind == PartKind::Annuity;
    case PartField::Term:
        return kind != PartKind::Annuity;
    case PartField::FreeYears:
        return kind == PartKind::Promotional;
    default:
        return true;
    }
}

// Stops at the first refusal. The order matters beyond the messages: the free years and the fixed
// years are compared with a term already checked, and the trial run at the end needs a complete
// part. `index` serves only to name a part without a name of its own.
std::variant<LoanPart, PartRefusal> CheckPart(const PartFields &f, std::size_t index) {
    LoanPart part;
    part.kind = f.kind;
    part.name = f.name;
    const auto amount = Number(PartField::Amount, f.amount, true);
    if (auto *r = std::get_if<PartRefusal>(&amount)) return *r;
    if (AmountOutOfRange(std::get<ext>(amount)))
        return Refusal(PartField::Amount,
                       "muss zwischen 1000 und " + GeneralNumberText(kMaxAmount) + " liegen.");
    part.amount = double(std::get<ext>(amount));

    const auto rate = Number(PartField::Rate, f.rate, false);
    if (auto *r = std::get_if<PartRefusal>(&rate)) return *r;
    if (RateOutOfRange(std::get<ext>(rate))) return Refusal(PartField::Rate, Between(-10, 150));
    part.rate = double(std::get<ext>(rate));

    if (f.kind == PartKind::Annuity) {
        const auto repayment = Number(PartField::Repayment, f.repayment, false);
        if (auto *r = std::get_if<PartRefusal>(&repayment)) return *r;
        const ext T = std::get<ext>(repayment);
        if (RepaymentOutOfRange(T)) return Refusal(PartField::Repayment, Between(0.1L, 150));
        // A negative rate has to be outweighed by the repayment rate: -2 with 2 gives 0 and is
        // refused, -2 with 2,1 may pass.
        if (SumOutOfRange(std::get<ext>(rate), T))
            return PartRefusal{PartField::Repayment,
                               "Sollzins und Tilgung müssen zusammen mindestens 0,1 % ergeben."};
        part.repayment = double(T);
        // A rate that does not exceed the first month's interest never pays the loan off.
        const double R = Instalment(part.rate, part.repayment, part.amount);
        // Equality is refused too, since an instalment that just covers the interest leaves the
        // debt where it is.
        if (!(R > StepMonth(part.amount, part.rate, R).interest))
            return PartRefusal{PartField::Repayment,
                               "Die Rate deckt nicht die Zinsen des ersten Monats; das "
                               "Darlehen würde nie getilgt."};
    } else {
        const auto term = Whole(PartField::Term, f.term);
        if (auto *r = std::get_if<PartRefusal>(&term)) return *r;
        part.term = std::get<std::int32_t>(term);
        if (part.term < 1 || part.term > 50) return Refusal(PartField::Term, Between(1, 50));
    }
    if (f.kind == PartKind::Promotional) {
        const auto free = Whole(PartField::FreeYears, f.freeYears);
        if (auto *r = std::get_if<PartRefusal>(&free)) return *r;
        part.freeYears = std::get<std::int32_t>(free);
        // At least one year of repayment must remain: a term of 10 allows 0 to 9 free years.
        // RunPart relies on this, as it spreads the debt over the months between the free years
        // and the end of the term, which must not be zero.
        if (part.freeYears < 0 || part.freeYears >= part.term)
            return Refusal(PartField::FreeYears, Between(0, part.term - 1));
    }
    const auto fixed = Whole(PartField::FixedYears, f.fixedYears);
    if (auto *r = std::get_if<PartRefusal>(&fixed)) return *r;
    part.fixedYears = std::get<std::int32_t>(fixed);
    if (part.fixedYears < 1 || part.fixedYears > 40)
        return Refusal(PartField::FixedYears, Between(1, 40));
    // Annuity parts have no entered term, so for them the limit of 40 is the only one. For the
    // others this guarantees that the run reaches the end of the fixed-rate period.
    if (f.kind != PartKind::Annuity && part.fixedYears > part.term)
        return Refusal(PartField::FixedYears, "darf die Laufzeit nicht überschreiten.");

    // A blank follow-on rate means the loan goes on at its present rate, in which case RunPart
    // leaves the instalment unchanged after the fixed-rate period.
    part.followRate = part.rate;
    if (!Blank(f.followRate)) {
        const auto follow = Number(PartField::FollowRate, f.followRate, false);
        if (auto *r = std::get_if<PartRefusal>(&follow)) return *r;
        const ext Z2 = std::get<ext>(follow);
        if (Z2 < -10 || Z2 > 30) return Refusal(PartField::FollowRate, Between(-10, 30));
        part.followRate = double(Z2);
    }
    if (part.kind == PartKind::Promotional) {
        // As for annuity parts: an instalment that does not exceed the interest never pays
        // the loan off, from the first repayment month or after the follow-on rate.
        const PartRun run = RunPart(part);
        // Instalments are rounded to cents, so a high rate over a long term can leave no repayment
        // share: 1000 at 150 % over 600 months gives 125,00, exactly the first month's interest.
        // The month tells which instalment failed: with 2 free years, month 25 is the first
        // repayment month, and a later one comes from the change of rate.
        if (run.shortInstalmentMonth != 0) {
            const bool first = run.shortInstalmentMonth == 12 * std::int64_t(part.freeYears) + 1;
            return PartRefusal{first ? PartField::Rate : PartField::FollowRate,
                               Quoted(PartName(part, index)) + ": Die Rate " +
                                   (first ? "ab Tilgungsbeginn" : "nach der Zinsbindung") +
                                   " deckt nicht die Zinsen ihres ersten Monats; das Darlehen "
                                   "würde nie getilgt."};
        }
    }
    return part;
}

// Reads values separated by semicolons. A blank text is a valid empty list, but a blank between or
// after separators is refused, so "1;2;" fails on its last value. The first error ends the
// reading, and the count is checked only once each value has parsed.
std::variant<std::vector<double>, std::string> ParseDeltas(const std::string &text) {
    const std::string caption = Quoted("Zinsaufschläge (Prozentpunkte)");
    std::vector<double> deltas;
    if (Blank(text)) return deltas;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find(';', from);
        // Without a further separator `end` is npos, which as a length takes the rest of the text.
        const std::string value = text.substr(from, end == std::string::npos ? end : end - from);
        if (Blank(value)) return caption + ": ein Wert fehlt.";
        ext delta = 0;
        try {
            delta = ParseNumber(value);
        } catch (const ConversionError &error) {
            return caption + ": " + error.Message();
        }
        // Written as a negated range so that a value that compares false with everything is
        // refused as well.
        if (!(delta >= -5 && delta <= 10))
            return caption + ": " + value + " liegt nicht zwischen -5 und 10.";
        deltas.push_back(double(delta));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    if (deltas.size() > std::size_t(kMaxDeltas))
        return caption + ": höchstens " + GeneralNumberText(kMaxDeltas) + " Werte.";
    return deltas;
}

// Returns the message for the first part and surcharge whose sum leaves -10 to 40. A typed
// follow-on rate ends at 30 and a surcharge at 10, so the upper bound can be broken only by a part
// that took over its own rate, such as 38 + 5 = 43.
std::optional<std::string> CheckScenarioRates(const std::vector<LoanPart> &parts,
                                              const std::vector<double> &deltas) {
    for (std::size_t k = 0; k < parts.size(); ++k)
        for (double delta : deltas) {
            const ext rate = ext(parts[k].followRate) + delta;
            if (rate < -10 || rate > 40)
                return "Der Zinsaufschlag " + GeneralNumberText(delta) + " ergibt für " +
                       Quoted(PartName(parts[k], k)) + " einen Anschlusszins von " +
                       GeneralNumberText(double(rate)) + " %; erlaubt sind -10 bis 40 %.";
        }
    return std::nullopt;
}

// The level instalment that pays `balance` off in `months` months, in cents; `months` must be
// positive. For 100000 at 3 % over 120 months, q is 1.0025 and the result 96561. A factor of
// exactly 1 would make the formula 0 / 0, so the debt is then divided evenly: 100000 / 120 gives
// 83333.
std::int64_t InstalmentCents(double balance, double rate, std::int64_t months) {
    const ext q = 1.0L + ext(rate) / 1200.0L;
    const ext qn = powl(q, ext(months));
    if (rate == 0 || qn == 1) return Round(100.0L * balance / ext(months));
    return Round(100.0L * balance * qn * (q - 1) / (qn - 1));
}

// Simulates one part until it is paid off, its months run out or its debt passes the amount bound.
// The part must have passed the range checks of CheckPart: with at least one fixed year and one
// year of term, the month list is never empty, which the code after the loop and the callers of
// this function rely on.
PartRun RunPart(const LoanPart &p) {
    PartRun run;
    const bool annuity = p.kind == PartKind::Annuity;
    const std::int64_t fixEnd = FixMonths(p);
    const std::int64_t termEnd = annuity ? 0 : 12 * std::int64_t(p.term);
    // Promotional loans start paying off after the free years; bullet loans never do.
    const std::int64_t freeEnd = p.kind == PartKind::Promotional ? 12 * std::int64_t(p.freeYears)
                                 : annuity                       ? 0
                                                                 : termEnd;
    // An annuity part has no planned end, so its run is capped at a fixed number of months past
    // the fixed-rate period. Its termEnd of 0 never matches a month, as months count from 1.
    const std::int64_t limit = annuity ? fixEnd + kOpenEndMonths : termEnd;
    // S is never rounded to cents; the month figures are rounded copies of it, so rounding errors
    // do not add up over the term.
    double S = p.amount;
    double R = annuity ? Instalment(p.rate, p.repayment, p.amount) : 0;
    bool paying = annuity;
    run.months.reserve(std::size_t(limit));
    for (std::int64_t k = 1; k <= limit; ++k) {
        const double Z = k <= fixEnd ? p.rate : p.followRate;
        bool newInstalment = false;
        if (p.kind == PartKind::Promotional) {
            // Tested before the change of rate, so when both fall in the same month the instalment
            // is set once, already with that month's rate. A term of 10 years with 2 free years
            // spreads the debt over 120 - 24 = 96 months from month 25.
            if (k == freeEnd + 1) {
                const std::int64_t cents = InstalmentCents(S, Z, termEnd - freeEnd);
                R = double(ToEuros(cents));
                run.instalmentAfterFree = cents;
                paying = newInstalment = true;
            } else if (k == fixEnd + 1 && paying && p.followRate != p.rate) {
                // The new rate gets a new instalment that still ends the loan on time. During the
                // free years there is no instalment to replace, and with an unchanged rate the old
                // one still fits.
                R = double(ToEuros(InstalmentCents(S, Z, termEnd - fixEnd)));
                newInstalment = true;
            }
        }
        PartMonth month;
        month.start = ToCents(S);
        const double I = double(ext(S) * Z / 1200.0L);
        month.interest = ToCents(I);
        if (newInstalment && !(R > I) && run.shortInstalmentMonth == 0)
            run.shortInstalmentMonth = k;
        // The last planned month settles whatever is left, because an instalment rounded to cents
        // does not bring the debt to exactly zero.
        bool last = k == termEnd;
        if (paying && !last) {
            const double A = double(ext(R) - I);
            // The instalment would repay more than is owed, so this month becomes the settlement.
            // With 300 left, an instalment of 1000 and 0,75 interest, the repayment share of
            // 999,25 exceeds the debt and 300,75 is paid.
            if (S <= A) {
                last = true;
            } else {
                // Payment, interest and repayment are rounded separately, so in a single month
                // they can differ by a cent.
                month.payment = ToCents(R);
                month.repayment = ToCents(A);
                S = double(ext(S) - A);
            }
        } else if (!last) {
            // In free years and for bullet loans the interest is the whole payment and the debt
            // stays as it is.
            month.payment = month.interest;
        }
        if (last) {
            // Stored as a double before it is shown, as every value.
            month.payment = ToCents(double(ext(S) + I));
            month.repayment = ToCents(S);
            S = 0;
        }
        month.remaining = ToCents(S);
        run.months.push_back(month);
        // Recorded before the exit below, so a loan ending in this very month reports a debt of 0.
        // An annuity part repaid earlier never gets here and keeps the default values.
        if (k == fixEnd) {
            run.debtAtFixEnd = S;
            run.instalmentAtFixEnd = paying ? R : 0;
        }
        if (last) {
            run.paidOff = true;
            break;
        }
        // The negated comparison also ends the run when the debt is no longer a number. `paidOff`
        // then stays unset.
        if (!(S <= kMaxAmount)) break; // growing past every bound: never paid off
    }

    // An annuity part can be repaid before its fixed-rate period is over, so fewer months may
    // exist than were fixed.
    const std::size_t fixMonths = std::min<std::size_t>(std::size_t(fixEnd), run.months.size());
    std::vector<double> payments;
    for (std::size_t k = 0; k < fixMonths; ++k) {
        run.fixInterest += run.months[k].interest;
        run.fixPayments.push_back(run.months[k].payment);
    }
    // The debt left when the rate is no longer fixed counts as paid then.
    run.fixPayments.back() += run.months[fixMonths - 1].remaining;
    for (std::int64_t cents : run.fixPayments)
        payments.push_back(double(ToEuros(cents)));
    // Calculated from the payments in cents, so the rate matches the figures shown. It covers the
    // fixed-rate period alone, as the follow-on rate is an assumption.
    run.effectiveRate = EffectiveAnnualRate(p.amount, payments);
    return run;
}

// Runs each part and merges the results. Payments are added up in cents, month by month, and the
// effective rate of the whole treats the sum of the amounts as paid out at once in the beginning.
MixResult CalcMix(const std::vector<LoanPart> &parts) {
    MixResult result;
    ext payout = 0;
    std::vector<std::int64_t> payments;
    for (const LoanPart &part : parts) {
        PartRun run = RunPart(part);
        // Keeps the largest closing payment among the bullet loans; of equal ones the first part
        // wins.
        if (part.kind == PartKind::Bullet && run.paidOff &&
            run.months.back().payment > result.finalPayment) {
            result.finalPayment = run.months.back().payment;
            result.finalMonth = std::int32_t(run.months.size());
        }
        result.firstTotal += run.months.front().payment;
        result.allPaidOff = result.allPaidOff && run.paidOff;
        result.lastMonth = std::max(result.lastMonth, std::int32_t(run.months.size()));
        payout += part.amount;
        // Parts may be fixed for different times. With 10 and 15 years the list has 180 months;
        // the first part adds to 120 of them, its leftover debt included in the 120th, and nothing
        // after that.
        if (payments.size() < run.fixPayments.size()) payments.resize(run.fixPayments.size());
        for (std::size_t k = 0; k < run.fixPayments.size(); ++k)
            payments[k] += run.fixPayments[k];
        result.parts.push_back(std::move(run));
    }
    for (std::int32_t k = 0; k < result.lastMonth; ++k) {
        std::int64_t total = 0;
        for (const PartRun &run : result.parts) {
            const std::size_t size = run.months.size();
            if (std::size_t(k) >= size) continue;
            // A final settlement or a bullet repayment is no rate: the month before counts.
            const bool settles = run.paidOff && std::size_t(k) + 1 == size && k > 0;
            // For a bullet loan of 100000 at 3 % the last month counts with 250 instead of 100250,
            // which would otherwise pass for the highest monthly burden.
            total += run.months[std::size_t(settles ? k - 1 : k)].payment;
        }
        // The first month sets the starting value, because totals can be negative with negative
        // rates. After that only a larger total counts, so the month reported is the first to
        // reach the peak.
        if (k == 0 || total > result.highestTotal) {
            result.highestTotal = total;
            result.highestMonth = k + 1;
        }
    }
    std::vector<double> euros;
    for (std::int64_t cents : payments)
        euros.push_back(double(ToEuros(cents)));
    if (!parts.empty()) result.effectiveRate = EffectiveAnnualRate(double(payout), euros);
    return result;
}

// Gives one row per surcharge for each part that still owes something when its fixed rate ends.
// Where instalments are already running, a row answers two questions: which instalment keeps the
// planned end, and how long the loan takes if the old instalment is kept.
std::vector<Scenario> MixScenarios(const std::vector<LoanPart> &parts, const MixResult &result,
                                   const std::vector<double> &deltas) {
    std::vector<Scenario> rows;
    for (std::size_t i = 0; i < parts.size() && i < result.parts.size(); ++i) {
        const LoanPart &p = parts[i];
        const PartRun &run = result.parts[i];
        const std::int64_t fixEnd = FixMonths(p);
        // A run no longer than the fixed-rate period has nothing to refinance.
        if (run.months.size() <= std::size_t(fixEnd) || !(run.debtAtFixEnd > 0)) continue;
        const double S0 = run.debtAtFixEnd;
        // Months from the end of the fixed-rate period to the planned end.
        std::int64_t remaining = 12 * std::int64_t(p.term) - fixEnd;
        // An annuity part has no entered term, so its planned end is found by running it at the
        // original rate and instalment. If that takes 333 months and the rate is fixed for 120,
        // 213 remain.
        if (p.kind == PartKind::Annuity) {
            const double R = Instalment(p.rate, p.repayment, p.amount);
            remaining = RunToEnd(p.amount, p.rate, R, false).months - fixEnd;
        }
        // InstalmentCents divides by this number of months, so it must not drop to zero.
        remaining = std::max<std::int64_t>(remaining, 1);
        // No instalment has been running by the end of the fixed-rate period, so there is none to
        // keep and the second question does not arise.
        const bool interestOnly = p.kind == PartKind::Bullet ||
                                  (p.kind == PartKind::Promotional && p.fixedYears <= p.freeYears);
        for (double delta : deltas) {
            Scenario s;
            s.part = i;
            s.rate = double(ext(p.followRate) + delta);
            if (p.kind == PartKind::Bullet) {
                // A bullet loan goes on paying interest alone: 100000 at 4 % costs 333,33 a month.
                s.instalment = ToCents(ext(S0) * s.rate / 1200.0L);
            } else if (interestOnly) {
                // Still within the free years, so the debt is whole and the instalment is the one
                // due once repayment starts: a term of 20 years with 5 free years spreads it over
                // 180 months.
                s.instalment = InstalmentCents(S0, s.rate, 12 * std::int64_t(p.term - p.freeYears));
            } else {
                s.instalment = InstalmentCents(S0, s.rate, remaining);
                s.sameInstalment = true;
                const double R = run.instalmentAtFixEnd;
                double S = S0;
                for (std::int32_t d = 1; d <= kOpenEndMonths; ++d) {
                    const MonthStep step = StepMonth(S, s.rate, R);
                    s.interest += ToCents(step.interest);
                    // The remaining debt fits into this month's repayment share, so this is the
                    // last month; its interest has already been added. If the loop ends in another
                    // way, `months` stays empty and the text functions show "nie".
                    if (S <= step.repayment) {
                        s.months = d;
                        break;
                    }
                    S = step.balance;
                    if (!(S <= kMaxAmount)) break;
                }
            }
            rows.push_back(s);
        }
    }
    return rows;
}

// Adds up the parts month by month into one schedule. The sums are formed in cents and converted
// to euros only for the row, so totals and running sums agree exactly with the parts.
Schedule MixSchedule(const std::vector<LoanPart> &parts, const MixResult &result,
                     const MixTexts &texts, LabelKind labels, std::int32_t startMonth,
                     std::int32_t startYear) {
    Schedule schedule;
    schedule.labels = labels;
    schedule.rows.reserve(std::size_t(result.lastMonth));
    MonthClock clock(labels, startMonth, startYear);
    std::int64_t interestSum = 0, repaymentSum = 0;
    for (std::int32_t k = 0; k < result.lastMonth; ++k) {
        PartMonth total;
        for (const PartRun &run : result.parts) {
            if (std::size_t(k) >= run.months.size()) {
                // A part that stopped unpaid still owes its last debt.
                if (!run.paidOff) {
                    // Without this the total debt would drop when such a run breaks off, as if the
                    // part had been repaid. No interest or payment is added for it from then on.
                    total.start += run.months.back().remaining;
                    total.remaining += run.months.back().remaining;
                }
                continue;
            }
            const PartMonth &m = run.months[std::size_t(k)];
            total.start += m.start;
            total.payment += m.payment;
            total.interest += m.interest;
            total.repayment += m.repayment;
            total.remaining += m.remaining;
        }
        interestSum += total.interest;
        repaymentSum += total.repayment;
        MonthRow &row = schedule.rows.emplace_back();
        clock.Stamp(row);
        SetAmounts(row, {ToEuros(total.start), ToEuros(total.payment), ToEuros(total.interest),
                         ToEuros(total.repayment), ToEuros(interestSum), ToEuros(repaymentSum),
                         ToEuros(total.remaining)});
    }
    // With this rate set, ScheduleRates and ScheduleRateText use it instead of deriving one from
    // the rows, which run on past the fixed-rate periods.
    schedule.effectiveRate = result.effectiveRate;
    schedule.specialRepayments = false;
    for (const LoanPart &part : parts) {
        const std::int64_t fixEnd = FixMonths(part);
        // Row indices count from 0, so 10 fixed years end in row 119. Ends beyond the last row are
        // left out.
        if (fixEnd <= result.lastMonth) schedule.rateEnds.push_back(std::size_t(fixEnd - 1));
    }
    // Sorting must come first, as std::unique removes only neighbouring duplicates; two parts
    // fixed for 10 years then leave a single entry.
    std::sort(schedule.rateEnds.begin(), schedule.rateEnds.end());
    schedule.rateEnds.erase(std::unique(schedule.rateEnds.begin(), schedule.rateEnds.end()),
                            schedule.rateEnds.end());
    schedule.appendix.push_back({"Bausteine der Gesamtfinanzierung", texts.resultHeader,
                                 texts.results, "Bausteine", !texts.results.empty()});
    if (!texts.scenarios.empty())
        schedule.appendix.push_back({"Anschlussfinanzierung: Rate, Laufzeit und Zinsen bei "
                                     "höherem Zins",
                                     texts.scenarioHeader, texts.scenarios,
                                     "Anschlussfinanzierung"});
    return schedule;
}

std::string PartName(const LoanPart &part, std::size_t index) {
    return part.name.empty() ? "Baustein " + std::to_string(index + 1) : part.name;
}

// The cells of each row must follow the order of the header texts. `sep` affects only the line of
// totals, since the table cells are made from the cents themselves.
MixTexts MixResultTexts(const std::vector<LoanPart> &parts, const MixResult &result,
                        const std::vector<Scenario> &scenarios, bool sep) {
    MixTexts t;
    t.resultHeader = {"Baustein",
                      "Rate (€)",
                      "Rate ab Tilgungsbeginn (€)",
                      "Restschuld Zinsbindungsende (€)",
                      "Zinsen in der Zinsbindung (€)",
                      "eff. Jahreszins",
                      "schuldenfrei nach"};
    t.scenarioHeader = {"Baustein", "Anschlusszins", "Rate bei gleicher Restlaufzeit (€)",
                        "Laufzeit bei gleicher Rate", "Zinsen bei gleicher Rate (€)"};
    auto money = [sep](std::int64_t cents) { return FormatAmount(ToEuros(cents), sep); };
    const auto cell = Cell::Money;
    std::int64_t first = 0, debt = 0, interest = 0;
    for (std::size_t k = 0; k < parts.size() && k < result.parts.size(); ++k) {
        const PartRun &run = result.parts[k];
        // Rounded before it is added, so the sum row equals the sum of the debts shown above it.
        const std::int64_t left = ToCents(run.debtAtFixEnd);
        first += run.months.front().payment;
        debt += left;
        interest += run.fixInterest;
        t.results.push_back({PartName(parts[k], k), cell(run.months.front().payment),
                             run.instalmentAfterFree ? cell(*run.instalmentAfterFree) : Cell(),
                             cell(left), cell(run.fixInterest),
                             EffectiveRateCell(run.effectiveRate),
                             run.paidOff ? DurationText(std::int32_t(run.months.size())) : "nie"});
    }
    const std::string end = result.allPaidOff ? DurationText(result.lastMonth) : "nie";
    t.results.push_back({"Summe", cell(first), Cell(), cell(debt), cell(interest),
                         EffectiveRateCell(result.effectiveRate), end});
    for (const Scenario &s : scenarios) {
        const Cell none("—");
        // A dash marks rows where no old instalment could be kept; "nie" marks one that never
        // repays the debt. Its interest is withheld, because the sum gathered up to the break-off
        // would look like a final cost.
        t.scenarios.push_back({PartName(parts[s.part], s.part), Cell::Percent(s.rate, -1),
                               cell(s.instalment),
                               !s.sameInstalment ? none
                               : s.months        ? Cell(DurationText(*s.months))
                                                 : Cell("nie"),
                               s.sameInstalment && s.months ? cell(s.interest) : none});
    }
    // The closing payment appears only when CalcMix found a paid-off bullet loan, as months count
    // from 1 and 0 means none.
    t.total = "Gesamtrate: " + money(result.firstTotal) +
              " € (Monat 1), höchste Rate: " + money(result.highestTotal) + " € ab Monat " +
              GeneralNumberText(result.highestMonth) +
              (result.finalMonth > 0 ? "; Schlusszahlung " + money(result.finalPayment) +
                                           " € in Monat " + GeneralNumberText(result.finalMonth)
                                     : std::string()) +
              (result.allPaidOff ? "; schuldenfrei nach " + end : "; nie schuldenfrei");
    return t;
}

std::string MixSummary(const std::vector<LoanPart> &parts, const std::vector<double> &deltas,
                       bool sep) {
    std::string text = "Gesamtfinanzierung " + kBreak;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const LoanPart &p = parts[k];
        text += kBreak + kBullet + PartName(p, k) + ": " + PartKindText(p.kind) + kBreak +
                "   Betrag: " + FormatAmount(CentRound(p.amount), sep) +
                " €, Sollzins p.a.: " + GeneralNumberText(p.rate) + " %";
        // An annuity part is described by its repayment rate, as its term is a result and not an
        // input; the other kinds have an entered term.
        if (p.kind == PartKind::Annuity)
            text += ", Tilgung p.a.: " + GeneralNumberText(p.repayment) + " %";
        else
            text += ", Laufzeit: " + DurationText(12 * p.term);
        if (p.kind == PartKind::Promotional)
            text += ", tilgungsfreie Jahre: " + GeneralNumberText(p.freeYears);
        text += kBreak + "   Zinsbindung: " + DurationText(12 * p.fixedYears) +
                ", Anschlusszins: " + GeneralNumberText(p.followRate) + " %";
    }
    text += kBreak + kBreak + "Zinsaufschläge: ";
    for (std::size_t k = 0; k < deltas.size(); ++k)
        text += (k > 0 ? "; " : "") + GeneralNumberText(deltas[k]);
    // The unit follows the last value once, as in "0,5; 1 Prozentpunkte"; an empty list reads
    // "keine".
    return text + (deltas.empty() ? "keine" : " Prozentpunkte");
}

} // namespace tilgora
