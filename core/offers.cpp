/*
 * Turns typed bank offers into checked numbers, compares the loans on equal terms and renders the
 * outcome as grid cells, schedules and German texts. The check functions deliver either values or
 * a refusal, and the calculations rely on values that passed them. A single monthly loop,
 * RunOffer, serves an offer's own instalment, the comparison and the schedule; it hands each month
 * to a visitor, so the three cannot drift apart. CompareOffers passes over the offers twice,
 * because the shortest fixed period and the highest own instalment must be known before a run at
 * the common instalment can start.
 */
#include "core/offers.h"

#include "core/annuity.h"
#include "core/effectiverate.h"
#include "core/limits.h"

#include <algorithm>
#include <numeric>

namespace tilgora {

namespace {

const std::string kBreak = "\r\n";

// "Angebot 3" or "Angebot „Sparkasse“": how messages name an offer.
std::string OfferLabel(const std::string &bank, std::size_t index) {
    // Only a typed bank name is put in quotation marks; the numbered fallback from OfferName
    // already contains the word "Angebot".
    return bank.empty() ? OfferName(bank, index) : "Angebot „" + bank + "“";
}

// Turns the parser's exception into an empty optional, so that CheckOffer can read four fields
// first and then report the first bad one with its own wording.
std::optional<ext> Number(std::string_view text) {
    try {
        return ParseNumber(text);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

// An empty text is blank too, as the search then finds nothing. Only spaces count as blank; a tab
// is content and goes on to the number parser.
bool Blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

std::string OutOfRange(std::string_view text, const std::string &range) {
    return Quoted(text) + " liegt außerhalb des gültigen Bereichs von " + range + ".";
}

// Formatted at the first call and then reused, which also keeps the formatting out of static
// initialisation.
const std::string &MaxAmountText() {
    static const std::string text = FormatAmount(kMaxAmount, true);
    return text;
}

// One month of an offer's loan. The month in which the debt is not above the repayment is
// the last: it pays the debt and its interest.
struct OfferMonth {
    std::int32_t month;
    double start;    // debt at the start of the month
    double paid;     // the instalment, or debt plus interest in the last month
    double interest; // stored interest
    double repaid;   // stored repayment, or the debt in the last month
    double balance;  // debt after the month
};

// PaidOff means the final month was visited with a balance of 0. Stalled and Limit both leave a
// debt, and the months up to that point have been visited as well.
enum class RunEnd { PaidOff, Stalled, Limit };

// Runs the loan for at most `limit` months. With `stopWhenStalled` a debt that stops
// decreasing ends the run, as it would never be paid off.
template <class Visit>
RunEnd RunOffer(double amount, double rate, double instalment, std::int32_t limit,
                bool stopWhenStalled, Visit visit) {
    // S carries the debt from month to month in double, as each step stores it. The visitor sees a
    // month before any end condition is acted on, so the month that ends the run is always
    // reported.
    double S = amount;
    for (std::int32_t m = 1; m <= limit; ++m) {
        const MonthStep step = StepMonth(S, rate, instalment);
        // Equality counts as the last month: a debt of exactly the repayment is cleared by it, and
        // going on would add a month with nothing owed. With a debt of 300 and a possible
        // repayment of 900, the borrower pays 300 plus that month's interest, not the full
        // instalment.
        const bool last = S <= step.repayment;
        visit(OfferMonth{m, S, last ? double(ext(S) + step.interest) : instalment, step.interest,
                         last ? S : step.repayment, last ? 0.0 : step.balance});
        if (last) return RunEnd::PaidOff;
        // Written as a negated "less than" so that an unchanged debt and a NaN both end the run.
        // Without it a loan whose instalment only covers the interest would go on to the month
        // limit.
        if (stopWhenStalled && !(step.balance < S)) return RunEnd::Stalled;
        S = step.balance;
    }
    return RunEnd::Limit;
}

// The offer at its own instalment over its fixed period: the debt then, and the
// effective rate with the payout at the start and that debt paid with the last instalment.
void OwnInstalmentRun(double need, const Offer &offer, OfferResult &row) {
    std::vector<double> payments;
    double debt = 0;
    // Stalling does not end this run: the fixed period has a known length, and even a growing debt
    // has a defined balance at its end. Ten years give at most 120 payments, fewer if the loan is
    // paid off earlier.
    const RunEnd end = RunOffer(row.amount, offer.rate, row.instalment, 12 * offer.fixYears, false,
                                [&](const OfferMonth &m) {
                                    payments.push_back(m.paid);
                                    debt = m.balance;
                                });
    // The debt left joins the last instalment instead of becoming a further payment, as both fall
    // due in the same month. After a payoff the last payment already contains everything owed.
    if (end != RunEnd::PaidOff && !payments.empty())
        payments.back() = double(ext(payments.back()) + debt);
    row.fixRemaining = CentRound(debt);
    row.effectiveRate = EffectiveAnnualRate(need, payments);
}

} // namespace

// The index counts from 0 and the name from 1, so index 2 without a bank gives "Angebot 3".
std::string OfferName(const std::string &bank, std::size_t index) {
    return bank.empty() ? "Angebot " + std::to_string(index + 1) : bank;
}

// The checks run in stages: missing entries in all five fields, then the four decimal numbers,
// then their ranges, and the whole years last. A missing fixed period is therefore reported before
// a rate that is no number. On a refusal the offer stays empty and field tells where the focus
// belongs.
OfferCheck CheckOffer(const OfferTexts &t, std::size_t index) {
    OfferCheck check;
    auto refuse = [&](OfferField field, const char *caption, const std::string &reason) {
        check.field = field;
        check.refusal = OfferLabel(t.bank, index) + ", " + caption + ": " + reason;
        return check;
    };
    struct Field {
        OfferField field;
        const char *caption;
        const std::string *text;
    };
    // The first four entries must stay in the order of the values array below, because both are
    // indexed with the same k when a text is no number.
    const Field fields[] = {{OfferField::Rate, "Sollzins p.a. (%)", &t.rate},
                            {OfferField::Repayment, "Tilgung p.a. (%)", &t.repayment},
                            {OfferField::Payout, "Auszahlung (%)", &t.payout},
                            {OfferField::Fee, "Gebühren (€)", &t.fee},
                            {OfferField::FixYears, "Zinsbindung (Jahre)", &t.fixYears}};
    for (const Field &f : fields)
        if (Blank(*f.text)) return refuse(f.field, f.caption, "Die Angabe fehlt.");
    // Numbers in the order of the fields; the fee is an amount and may carry dots.
    std::optional<ext> values[4] = {Number(t.rate), Number(t.repayment), Number(t.payout),
                                    Number(StripDots(t.fee))};
    for (int k = 0; k < 4; ++k)
        if (!values[k])
            return refuse(fields[k].field, fields[k].caption,
                          Quoted(*fields[k].text) + " ist keine Zahl.");
    const ext Z = *values[0], T = *values[1], P = *values[2], F = *values[3];
    if (RateOutOfRange(Z))
        return refuse(OfferField::Rate, fields[0].caption, OutOfRange(t.rate, "-10 bis 150"));
    if (RepaymentOutOfRange(T))
        return refuse(OfferField::Repayment, fields[1].caption,
                      OutOfRange(t.repayment, "0,1 bis 150"));
    // Needed besides the single ranges: a rate of -5 and a repayment of 3 lie within their own
    // bounds but add up to -2.
    if (SumOutOfRange(Z, T))
        return refuse(
            OfferField::Repayment, fields[1].caption,
            "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs (mindestens 0,1).");
    // The negated form also refuses a NaN, for which every comparison is false. The lower bound
    // keeps the divisor in OfferLoanAmount well away from zero.
    if (!(P >= 50 && P <= 100))
        return refuse(OfferField::Payout, fields[2].caption, OutOfRange(t.payout, "50 bis 100"));
    if (!(F >= 0 && F <= kMaxAmount))
        return refuse(OfferField::Fee, fields[3].caption,
                      OutOfRange(t.fee, "0 bis " + MaxAmountText()));
    // Works on a copy, so the messages still quote the text exactly as typed. The blank check
    // above guarantees that at least one character survives the trimming.
    std::string years = t.fixYears;
    years.erase(0, years.find_first_not_of(' '));
    years.erase(years.find_last_not_of(' ') + 1);
    std::int32_t B = 0;
    try {
        B = ParseWholeNumber(years);
    } catch (const ConversionError &) {
        return refuse(OfferField::FixYears, fields[4].caption,
                      Quoted(t.fixYears) + " ist keine ganze Zahl von Jahren.");
    }
    if (B < 1 || B > kMaxFixYears)
        return refuse(OfferField::FixYears, fields[4].caption,
                      OutOfRange(t.fixYears, "1 bis " + std::to_string(kMaxFixYears)));
    // The typed texts travel with the numbers; CompareOffers takes the bank name for its messages
    // from them.
    check.offer = Offer{t, double(Z), double(T), double(P), double(F), B};
    return check;
}

AmountCheck CheckNeed(std::string_view text) {
    const std::string caption = "benötigte Auszahlung (€): ";
    if (Blank(text)) return {std::nullopt, caption + "Die Angabe fehlt."};
    const std::optional<ext> value = Number(StripDots(text));
    if (!value) return {std::nullopt, caption + Quoted(text) + " ist keine Zahl."};
    if (AmountOutOfRange(*value))
        return {std::nullopt, caption + OutOfRange(text, "1000 bis " + MaxAmountText())};
    return {double(*value), {}};
}

AmountCheck CheckCompareRate(std::string_view text) {
    const std::string caption = "Vergleichsrate (€): ";
    // The empty result is a valid answer, so callers have to tell a refusal by its text and not by
    // the missing value. CompareOffers then falls back to the highest own instalment.
    if (Blank(text)) return {};
    const std::optional<ext> value = Number(StripDots(text));
    if (!value) return {std::nullopt, caption + Quoted(text) + " ist keine Zahl."};
    if (!(*value > 0 && *value <= kMaxAmount))
        return {std::nullopt, caption + OutOfRange(text, "über 0 bis " + MaxAmountText())};
    return {double(*value), {}};
}

// The fee is added before dividing by the payout share, since both reduce what the buyer receives.
// A need of 200000 with a fee of 1000 and a payout of 98 percent gives 201000 * 100 / 98 =
// 205102.04.
double OfferLoanAmount(double need, const Offer &offer) {
    return double(CentRound((ext(need) + offer.fee) * 100 / offer.payout));
}

// Row 0 is only a fallback when no row has rank 1, which includes an empty comparison; check that
// there are rows before indexing with the result.
std::size_t OfferComparison::Best() const {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].rank == 1) return k;
    return 0;
}

// Look at refusal before using the rows: a loan over the bound is found in the middle of the first
// pass, when rows of earlier offers may already be present.
OfferComparison CompareOffers(double need, const std::optional<double> &compareRate,
                              const std::vector<Offer> &offers) {
    OfferComparison c;
    if (offers.empty()) {
        c.refusal = "Für den Vergleich mindestens ein Angebot erfassen.";
        return c;
    }
    // Starts at the longest period CheckOffer accepts, so the first offer can only keep or lower
    // it.
    std::int32_t shortest = kMaxFixYears;
    double highest = 0;
    for (std::size_t k = 0; k < offers.size(); ++k) {
        const Offer &o = offers[k];
        OfferResult row;
        row.amount = OfferLoanAmount(need, o);
        if (row.amount > kMaxAmount) {
            c.refusal = OfferLabel(o.typed.bank, k) + ": Der Darlehensbetrag von " +
                        FormatAmount(row.amount, false) + " € liegt über der Grenze von " +
                        MaxAmountText() + " €.";
            return c;
        }
        row.instalment = Instalment(o.rate, o.repayment, row.amount);
        OwnInstalmentRun(need, o, row);
        shortest = std::min(shortest, o.fixYears);
        highest = std::max(highest, row.instalment);
        c.rows.push_back(row);
    }
    const double Rv = compareRate ? *compareRate : highest;
    const std::int32_t H = 12 * shortest;
    c.compareRate = Rv;
    c.months = H;

    for (std::size_t k = 0; k < offers.size(); ++k) {
        const Offer &o = offers[k];
        OfferResult &row = c.rows[k];
        double interest = 0, debt = 0, firstInterest = 0;
        ext paid = 0;
        // The run continues past month H although later months do not count towards the sums,
        // because only a complete run proves that the instalment pays the loan off. If that
        // happens before month H, the debt stays at 0 and the sums simply stop growing.
        const RunEnd end =
            RunOffer(row.amount, o.rate, Rv, kOfferMonthLimit, true, [&](const OfferMonth &m) {
                if (m.month == 1) firstInterest = m.interest;
                if (m.month > H) return;
                // Narrowed to double after every addition, just as OfferSchedule does, so the
                // interest shown here equals the running sum in row H of the schedule.
                interest = double(ext(interest) + m.interest);
                paid += m.paid;
                debt = m.balance;
            });
        if (end != RunEnd::PaidOff) {
            const std::string rate = FormatAmount(Rv, false) + " €";
            // An instalment not above the first month's interest can never reduce the debt, so the
            // message names that interest. Any other failure is reported as exceeding the month
            // limit.
            c.refusal = Rv <= firstInterest
                            ? "Die Vergleichsrate von " + rate +
                                  " übersteigt nicht die Zinsen des ersten Monats von " +
                                  OfferLabel(o.typed.bank, k) + " (" +
                                  FormatAmount(CentRound(firstInterest), false) + " €)."
                            : "Mit der Vergleichsrate von " + rate + " ist " +
                                  OfferLabel(o.typed.bank, k) +
                                  " nicht innerhalb von 12.500 Monaten getilgt.";
            c.rows.clear();
            return c;
        }
        // Inverts the instalment formula and rounds to four decimals. An instalment of 1000 on
        // 200000 at 3.5 percent gives 1000 * 1200 / 200000 - 3.5 = 2.5.
        row.repaymentAtCompare =
            ext(Round((ext(Rv) * 1200 / row.amount - o.rate) * 10000)) / 10000.0L;
        row.interestSum = CentRound(interest);
        row.remaining = CentRound(debt);
        row.cost = CentRound(paid + debt);
    }

    // Ranked by the shown costs; equal costs keep the order entered.
    std::vector<std::size_t> order(c.rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Costs are compared as whole cents, so offers that show the same amount really tie and the
    // stable sort can keep them as entered.
    auto cents = [&](std::size_t k) { return Round(c.rows[k].cost * 100); };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cents(a) < cents(b); });
    const std::int64_t cheapest = cents(order.front());
    for (std::size_t r = 0; r < order.size(); ++r) {
        OfferResult &row = c.rows[order[r]];
        row.rank = int(r + 1);
        // Taken from the same whole cents as the ranking: the cheapest offer gets exactly 0, and
        // so does any offer tied with it.
        row.extraCost = ext(cents(order[r]) - cheapest) / 100.0L;
    }
    return c;
}

Schedule OfferSchedule(double need, const Offer &offer, double compareRate, LabelKind labels,
                       std::int32_t startMonth, std::int64_t startYear) {
    Schedule schedule;
    schedule.labels = labels;
    schedule.payout = need;
    MonthClock clock(labels, startMonth, startYear);
    double SI = 0, SA = 0;
    // Uses the same amount, rate and limit as the comparison, so an instalment CompareOffers
    // accepted also reaches the payoff here. The sums run on unrounded values; each cell is
    // rounded separately and never fed back.
    RunOffer(OfferLoanAmount(need, offer), offer.rate, compareRate, kOfferMonthLimit, true,
             [&](const OfferMonth &m) {
                 MonthRow &row = schedule.rows.emplace_back();
                 clock.Stamp(row);
                 SI = double(ext(SI) + m.interest);
                 SA = double(ext(SA) + m.repaid);
                 SetAmounts(row, {CentRound(m.start), CentRound(m.paid), CentRound(m.interest),
                                  CentRound(m.repaid), CentRound(SI), CentRound(SA),
                                  CentRound(m.balance)});
             });
    // The effective rate of the schedule covers the fixed period, with the debt left then.
    const std::size_t fixed = std::size_t(12 * offer.fixYears);
    // Left unset when the loan is paid off within the fixed period or exactly at its end, as no
    // debt remains then.
    if (fixed < schedule.rows.size()) schedule.fixedMonths = fixed;
    return schedule;
}

// Without a month count the headers speak of the end of the fixed period, so the grid can be
// labelled before there is a comparison.
std::vector<std::string> OfferGridHeader(std::optional<std::int32_t> months) {
    const std::string until =
        months ? "bis " + std::to_string(*months) + " Mon." : std::string("bis Zinsbindungsende");
    const std::string after =
        months ? "nach " + std::to_string(*months) + " Mon." : std::string("nach Zinsbindungsende");
    return {"Anbieter",
            "Darlehensbetrag (€)",
            "eigene Rate (€)",
            "eff. Jahreszins",
            "Tilgung bei Vergleichsrate (%)",
            "Zinsen " + until + " (€)",
            "Restschuld " + after + " (€)",
            "Kosten " + until + " (€)",
            "Mehrkosten (€)",
            "Rang",
            "Restschuld Zinsbindungsende (€)"};
}

// Gives the same H as CompareOffers. The empty list has to be caught first, because the iterator
// found in it could not be dereferenced.
std::optional<std::int32_t> ShortestFixedMonths(const std::vector<Offer> &offers) {
    if (offers.empty()) return std::nullopt;
    const auto shortest =
        std::min_element(offers.begin(), offers.end(),
                         [](const Offer &a, const Offer &b) { return a.fixYears < b.fixYears; });
    return 12 * shortest->fixYears;
}

// The eleven cells must keep the order of OfferGridHeader, as nothing but the position ties a
// value to its caption.
std::vector<Cell> OfferRowCells(const OfferResult &row, const std::string &name) {
    return {name,
            Cell::Amount(row.amount),
            Cell::Amount(row.instalment),
            EffectiveRateCell(row.effectiveRate),
            Cell::Percent(row.repaymentAtCompare, -1, false),
            Cell::Amount(row.interestSum),
            Cell::Amount(row.remaining),
            Cell::Amount(row.cost),
            Cell::Amount(row.extraCost),
            std::to_string(row.rank),
            Cell::Amount(row.fixRemaining)};
}

Schedule::Table OfferTable(const OfferComparison &c, const std::vector<std::string> &names) {
    Schedule::Table table{"Angebotsvergleich", OfferGridHeader(c.months), {}, "Angebote"};
    // Stops at the shorter of the two lists, so a row without a name is left out.
    for (std::size_t k = 0; k < c.rows.size() && k < names.size(); ++k)
        table.rows.push_back(OfferRowCells(c.rows[k], names[k]));
    return table;
}

// Needs a comparison that has rows, and a name for each of them in the same order. With two or
// more rows ranks 1 and 2 both exist, so both searches succeed.
std::string OfferResultText(const OfferComparison &c, const std::vector<std::string> &names,
                            bool sep) {
    if (c.rows.size() == 1) return "Nur ein Angebot erfasst.";
    std::size_t first = 0, second = 0;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        if (c.rows[k].rank == 1) first = k;
        if (c.rows[k].rank == 2) second = k;
    }
    return "Am günstigsten: " + names[first] + " (Kosten bis Monat " + std::to_string(c.months) +
           ": " + FormatAmount(c.rows[first].cost, sep) + " €); " + names[second] + " kostet " +
           FormatAmount(c.rows[second].extraCost, sep) + " € mehr.";
}

std::string OfferSummary(double need, double compareRate, const Offer &offer,
                         const std::string &name, bool sep) {
    // Computed again from the need instead of being passed in, so it matches the amount the
    // schedule starts with.
    const ext K = OfferLoanAmount(need, offer);
    return "Angebotsvergleich: " + name + " " + kBreak + kBreak +
           "benötigte Auszahlung: " + FormatAmount(need, sep) + " €" + kBreak +
           "Darlehensbetrag: " + FormatAmount(K, sep) + " €" + kBreak +
           "Sollzins p.a.: " + GeneralNumberText(offer.rate) + " %" + kBreak +
           "Tilgung p.a.: " + GeneralNumberText(offer.repayment) + " %" + kBreak +
           "Auszahlung: " + GeneralNumberText(offer.payout) + " %" + kBreak +
           "Gebühren: " + FormatAmount(offer.fee, sep) + " €" + kBreak +
           "Zinsbindung: " + TermText(12 * offer.fixYears, offer.fixYears) + kBreak +
           "Vergleichsrate: " + FormatAmount(compareRate, sep) + " €  ";
}

} // namespace tilgora
