/*
 * Works out what a household can pay for a home and whether buying beats renting. CheckPurchase
 * turns the typed fields into PurchaseInputs or a single refusal, and CalcBudget and CalcRentBuy
 * expect inputs checked for their own tab. Both build on CostsOfPrice and LoanInstalment, so a
 * price leads to the same loan everywhere. Money is held in whole cents as 64-bit integers, while
 * rates and growth are applied in long double and rounded once per amount. The text functions only
 * format finished results, and the loan schedule is produced by the mixed-finance code from a
 * single part.
 */
#include "core/purchase.h"

#include "core/annuity.h"
#include "core/costs.h"
#include "core/limits.h"
#include "core/mixfinance.h"
#include "core/text.h"
#include "core/transfertax.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tilgora {

// The row order has to follow PurchaseField: start texts are copied by table position, while the
// reader fetches them by the enum's value. A row moved on its own would give a field another
// field's start value.
const std::array<PurchaseFieldInfo, kPurchaseFieldCount> kPurchaseFields = {{
    {"PriceEdit", "Kaufpreis (€)", ""},
    {"LandBox", "Bundesland", ""},
    {"BrokerEdit", "Makler (%)", "3,57"},
    {"NotaryEdit", "Notar und Grundbuch (%)", "2"},
    {"EquityEdit", "Eigenkapital (€)", ""},
    {"AreaEdit", "Wohnfläche (m²)", ""},
    {"UpkeepEdit", "Instandhaltung (€ je m² im Monat)", "1"},
    {"RateEdit", "Sollzins p.a. (%)", ""},
    {"RepayEdit", "Tilgung p.a. (%)", "2"},
    {"FixEdit", "Zinsbindung (Jahre)", "10"},
    {"FollowEdit", "Anschlusszins (%)", ""},
    {"IncomeEdit", "Nettoeinkommen (€ im Monat)", ""},
    {"OtherIncomeEdit", "weitere Einnahmen (€ im Monat)", ""},
    {"AdultsEdit", "Erwachsene", "2"},
    {"ChildrenEdit", "Kinder", "0"},
    {"LivingEdit", "Lebenshaltung erster Erwachsener (€)", "800"},
    {"LivingAdultEdit", "je weiterer Erwachsener (€)", "300"},
    {"LivingChildEdit", "je Kind (€)", "250"},
    {"HouseCostEdit", "Bewirtschaftung (€ je m² im Monat)", "3,5"},
    {"CreditEdit", "bestehende Kreditraten (€ im Monat)", ""},
    {"FixedCostEdit", "sonstige feste Ausgaben (€ im Monat)", ""},
    {"ShareEdit", "Rate höchstens (% des Nettoeinkommens)", "35"},
    {"BufferEdit", "Sicherheitsabschlag (% des Überschusses)", "10"},
    {"ValueEdit", "Beleihungswert (% des Kaufpreises)", "90"},
    {"RentEdit", "Kaltmiete (€ im Monat)", ""},
    {"RentGrowthEdit", "Steigerung von Miete und Instandhaltung (% p.a.)", "2"},
    {"ValueGrowthEdit", "Wertsteigerung der Immobilie (% p.a.)", "1,5"},
    {"ReturnEdit", "Rendite der Geldanlage nach Steuern (% p.a.)", "4"},
    {"YearsEdit", "Betrachtungszeitraum (Jahre)", "30"},
}};

// The name must match the table exactly; -1 stands for no match, including the empty text of a
// fresh form, and CheckPurchase refuses it.
int LandIndex(const std::string &name) {
    for (std::size_t k = 0; k < kTransferTaxRates.size(); ++k)
        if (name == kTransferTaxRates[k].land) return int(k);
    return -1;
}

PurchaseTexts InitialPurchaseTexts() {
    PurchaseTexts texts;
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k)
        texts[k] = kPurchaseFields[k].initial;
    return texts;
}

namespace {

const std::string kBreak = "\r\n";
// On "Mieten oder kaufen" price, equity and rent stay below this, so that no wealth
// passes 10^15 €.
constexpr ext kRentBuyBound = 1e10L;
// Leaves ample distance to the 64-bit limit of about 9.2 * 10^18, so adding a year's payments or
// subtracting two wealths cannot overflow.
constexpr std::int64_t kWealthBound = 100'000'000'000'000'000; // 10^15 € in cents
constexpr std::int64_t kBreakEvenTop = 100'000;                // euros

// Reads the fields in check order; the first refusal ends the reading.
class Reader {
  public:
    // Keeps a reference only, so the texts have to outlive the reader.
    explicit Reader(const PurchaseTexts &texts) : texts_(texts) {}

    // Once this is set, the reading methods hand back placeholder or rejected values and later
    // refusals are ignored. CheckPurchase can therefore read field after field without testing
    // each one, as long as it looks here before it relies on a value.
    std::optional<PurchaseRefusal> refusal;

    bool Empty(PurchaseField f) const { return Blank(texts_[std::size_t(f)]); }

    // The number rules alone; amounts lose their dots first and are rounded to cents.
    ext Number(PurchaseField f, bool amount) {
        if (refusal) return 0;
        if (Empty(f)) {
            Refuse(f, "fehlt.");
            return 0;
        }
        try {
            const std::string &text = texts_[std::size_t(f)];
            // Rounding comes before any range check, so the bounds apply to the amount that is
            // really used: an entry of 999,996 becomes 1000.00 and meets a minimum of 1000.
            return amount ? CentRound(ParseNumber(StripDots(text))) : ParseNumber(text);
        } catch (const ConversionError &error) {
            refusal = PurchaseRefusal{f, Quoted(FieldInfo(f).caption) + ": " + error.Message()};
            return 0;
        }
    }

    // Both bounds are included, and the negated test also refuses a NaN. The number is returned
    // even when it was just refused.
    ext Ranged(PurchaseField f, ext low, ext high, bool amount) {
        const ext x = Number(f, amount);
        if (!refusal && !(x >= low && x <= high)) Refuse(f, Between(low, high));
        return x;
    }

    // An amount from 0 to `high`; empty is 0 where the field may stay empty.
    std::int64_t Amount(PurchaseField f, ext high, bool required) {
        // The shortcut is for optional fields only; a required field left empty goes on to Number
        // and is refused there as missing.
        if (!required && Empty(f)) return 0;
        return ToCents(Ranged(f, 0, high, true));
    }

    // Income and rent: above 0 after rounding to cents.
    std::int64_t Positive(PurchaseField f, ext high) {
        // Zero needs a message of its own, as the range text would include it. The test sees the
        // rounded amount, so 0,004 counts as 0 and is refused.
        const ext x = Number(f, true);
        if (refusal) return 0;
        if (!(x > 0))
            Refuse(f, "muss über 0 liegen.");
        else if (!(x <= high))
            Refuse(f, Between(0, high));
        return ToCents(x);
    }

    // Follows the same protocol as Number but parses whole numbers, so that counts and years never
    // pass through a rounding.
    std::int32_t Whole(PurchaseField f, std::int32_t low, std::int32_t high) {
        if (refusal) return 0;
        if (Empty(f)) {
            Refuse(f, "fehlt.");
            return 0;
        }
        try {
            const std::int32_t n = ParseWholeNumber(texts_[std::size_t(f)]);
            if (n < low || n > high) Refuse(f, Between(low, high));
            return n;
        } catch (const ConversionError &error) {
            refusal = PurchaseRefusal{f, Quoted(FieldInfo(f).caption) + ": " + error.Message()};
            return 0;
        }
    }

    void Refuse(PurchaseField f, const std::string &text) {
        if (!refusal) refusal = PurchaseRefusal{f, Quoted(FieldInfo(f).caption) + " " + text};
    }
    // For sentences that stand on their own, where the quoted caption at the front would not fit.
    void RefusePlain(PurchaseField f, const std::string &text) {
        if (!refusal) refusal = PurchaseRefusal{f, text};
    }

    const std::string &Text(PurchaseField f) const { return texts_[std::size_t(f)]; }

  private:
    static std::string Between(ext low, ext high) {
        return "muss zwischen " + GeneralNumberText(low) + " und " + GeneralNumberText(high) +
               " liegen.";
    }
    const PurchaseTexts &texts_;
};

std::string Percent(ext x, bool sep) {
    return FormatPercent(x, sep) + " %";
}

Cell PercentCell(ext x) {
    return Cell::Percent(x, 1);
}

// Forms the dative that follows "nach", so the plural is "Jahren" and only one year stays "1
// Jahr".
std::string YearsText(std::int32_t years) {
    return years == 1 ? std::string("1 Jahr") : GeneralNumberText(years) + " Jahren";
}

// The largest whole euro from `low` to `high` (both in euros) for which `fits` holds,
// `fits` holding at `low` and never again once it fails.
template <class Fits> std::int64_t LargestFitting(std::int64_t low, std::int64_t high, Fits fits) {
    // Settles the case where everything fits, after which low always fits and high never does. The
    // loop halves the gap until they are neighbours. From 0 to 8 with 5 as the last fitting value,
    // it tries 4, 6 and 5 and returns 5.
    if (fits(high)) return high;
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

BudgetColumn ColumnOf(const PurchaseInputs &in, const BudgetResult &r, std::int64_t price) {
    BudgetColumn c;
    c.costs = CostsOfPrice(in, price);
    c.instalment = LoanInstalment(in, c.costs.need);
    // Negative when the price needs a higher instalment than the household can bear;
    // BudgetResultTexts words its verdict by this sign.
    c.room = r.highest - c.instalment;
    return c;
}

// The loan is measured against the lending value, not the price: 270000 on a price of 300000
// valued at 90 percent is 100 percent. A price of 0 has no ratio, and the grid shows a dash for
// it.
std::optional<ext> LoanToValue(const PurchaseInputs &in, const PriceCosts &c) {
    if (c.price == 0) return std::nullopt;
    return ToEuros(c.need) / (ToEuros(c.price) * in.value / 100.0L) * 100.0L;
}

} // namespace

std::vector<std::vector<std::string>> PurchaseCellTexts(const std::vector<std::vector<Cell>> &rows,
                                                        bool sep) {
    // Takes the general cell texts and replaces only the percent cells, which carry a percent sign
    // in this window's grids.
    std::vector<std::vector<std::string>> texts = CellTexts(rows, sep);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c].kind == Cell::Kind::Percent)
                texts[r][c] = Percent(rows[r][c].percent, sep);
    return texts;
}

// The reading order decides which problem is reported first. Fields of the other tab are not read,
// so bad entries there do not block this calculation and their inputs keep their defaults.
std::variant<PurchaseInputs, PurchaseRefusal> CheckPurchase(const PurchaseTexts &texts,
                                                            PurchaseTab tab) {
    using F = PurchaseField;
    const bool rentBuy = tab == PurchaseTab::RentBuy;
    const ext amountBound = rentBuy ? kRentBuyBound : ext(kMaxAmount);
    Reader r(texts);
    PurchaseInputs in;
    // The budget works without a price and then shows only the highest affordable one, whereas
    // rent or buy cannot start without it. A price that is typed has to be valid on both tabs.
    if (rentBuy || !r.Empty(F::Price))
        in.price = ToCents(r.Ranged(F::Price, 1000, amountBound, true));
    if (!r.refusal) {
        in.land = LandIndex(r.Text(F::Land));
        if (in.land < 0) r.RefusePlain(F::Land, "Bitte ein Bundesland wählen.");
    }
    in.broker = double(r.Ranged(F::Broker, 0, 20, false));
    in.notary = double(r.Ranged(F::Notary, 0, 20, false));
    in.equity = r.Amount(F::Equity, amountBound, false);
    in.area = double(r.Ranged(F::Area, 1, 10000, false));
    in.upkeep = double(r.Ranged(F::Upkeep, 0, 100, false));
    // Rate and repayment stay in long double until their sum has been checked, so narrowing to
    // double cannot shift a sum that lies right at the limit.
    const ext rate = r.Ranged(F::Rate, -10, 150, false);
    const ext repayment = r.Ranged(F::Repay, 0.1L, 150, false);
    if (!r.refusal && SumOutOfRange(rate, repayment))
        r.RefusePlain(F::Repay, "Sollzins und Tilgung müssen zusammen mindestens 0,1 % ergeben.");
    in.rate = double(rate);
    in.repayment = double(repayment);
    in.fixedYears = r.Whole(F::Fix, 1, 40);
    // An empty follow-up rate means the loan keeps its first rate after the fixed period.
    in.followRate = in.rate;
    if (!r.Empty(F::Follow)) in.followRate = double(r.Ranged(F::Follow, -10, 30, false));
    // Has to come after land, broker, notary and equity have been read, since the loan depends on
    // all of them. Additional costs can lift the loan over the bound although the price itself is
    // within it.
    if (!r.refusal && in.price && CostsOfPrice(in, *in.price).need > ToCents(kMaxAmount))
        r.RefusePlain(F::Price, Quoted("Darlehensbetrag") + " muss zwischen 0 und " +
                                    GeneralNumberText(kMaxAmount) + " liegen.");

    if (!rentBuy) {
        in.income = r.Positive(F::Income, kMaxAmount);
        in.otherIncome = r.Amount(F::OtherIncome, kMaxAmount, false);
        in.adults = r.Whole(F::Adults, 1, 9);
        in.children = r.Whole(F::Children, 0, 9);
        in.living = r.Amount(F::Living, kMaxAmount, true);
        in.livingAdult = r.Amount(F::LivingAdult, kMaxAmount, true);
        in.livingChild = r.Amount(F::LivingChild, kMaxAmount, true);
        in.houseCost = double(r.Ranged(F::HouseCost, 0, 100, false));
        in.credit = r.Amount(F::Credit, kMaxAmount, false);
        in.fixedCost = r.Amount(F::FixedCost, kMaxAmount, false);
        in.share = double(r.Ranged(F::Share, 1, 100, false));
        in.buffer = double(r.Ranged(F::Buffer, 0, 99, false));
        in.value = double(r.Ranged(F::Value, 50, 100, false));
    } else {
        in.rent = r.Positive(F::Rent, kRentBuyBound);
        in.rentGrowth = double(r.Ranged(F::RentGrowth, -5, 20, false));
        in.valueGrowth = double(r.Ranged(F::ValueGrowth, -10, 20, false));
        in.yield = double(r.Ranged(F::Return, -10, 20, false));
        in.years = r.Whole(F::Years, 1, 50);
        if (!r.refusal) {
            // A rate that does not exceed the first month's interest never pays the loan off.
            const std::int64_t need = CostsOfPrice(in, *in.price).need;
            const double P = double(need) / 100.0;
            const double R = Instalment(in.rate, in.repayment, P);
            // Skipped when equity covers everything, as there is no loan then. Reading the price
            // above needs no test of its own, because this tab refuses an empty one.
            if (need > 0 && !(R > StepMonth(P, in.rate, R).interest))
                r.RefusePlain(F::Repay, "Die Rate deckt nicht die Zinsen des ersten Monats; das "
                                        "Darlehen würde nie getilgt.");
        }
    }
    if (r.refusal) return *r.refusal;
    return in;
}

// Each cost is rounded to cents before it is added, so the sum equals the figures shown. With a
// price of 300000, 3.57 percent broker, 2 percent notary and a tax of 5 percent, the costs are
// 10710 + 6000 + 15000 = 31710; equity of 60000 leaves a need of 271710.
PriceCosts CostsOfPrice(const PurchaseInputs &in, std::int64_t priceCents) {
    PriceCosts c;
    const ext X = ToEuros(priceCents);
    const ext t = in.land >= 0 ? ext(kTransferTaxRates[std::size_t(in.land)].percent) : 0;
    c.price = priceCents;
    c.broker = ToCents(X * in.broker / 100.0L);
    c.notary = ToCents(X * in.notary / 100.0L);
    c.transferTax = ToCents(X * t / 100.0L);
    c.sum = c.broker + c.notary + c.transferTax;
    // Clamped at 0 when equity exceeds the total. Together with the line below this keeps need
    // plus equityUsed equal to price plus costs in either case.
    c.need = std::max<std::int64_t>(c.price + c.sum - in.equity, 0);
    c.equityUsed = std::min(in.equity, c.price + c.sum);
    return c;
}

// Takes and returns cents, while the annuity function works in euros. The budget search and the
// displayed columns both use it, so they agree to the cent.
std::int64_t LoanInstalment(const PurchaseInputs &in, std::int64_t loanCents) {
    if (loanCents == 0) return 0;
    return ToCents(Instalment(in.rate, in.repayment, double(loanCents) / 100.0));
}

// The typed price takes precedence over the highest one. A loan under 1000 € or above the amount
// bound is not handed over.
std::optional<std::int64_t> BudgetResult::HandOverLoan() const {
    const std::optional<BudgetColumn> &column = yourPrice ? yourPrice : maxPrice;
    if (!column) return std::nullopt;
    const std::int64_t need = column->costs.need;
    if (need < 100'000 || ext(need) > ext(kMaxAmount) * 100) return std::nullopt;
    return need;
}

// The result is filled only as far as the household allows: without room there is no maxLoan, and
// without maxLoan there are no price columns. Readers must test these optionals in that order.
BudgetResult CalcBudget(const PurchaseInputs &in) {
    BudgetResult r;
    r.income = in.income + in.otherIncome;
    // The first adult has an amount of their own and each further one the lower field: 800, 300
    // and 250 with two adults and one child give 800 + 300 + 250 = 1350.
    r.living = in.living + (in.adults - 1) * in.livingAdult + in.children * in.livingChild;
    r.housing = ToCents(ext(in.area) * (ext(in.houseCost) + in.upkeep));
    r.fixed = in.credit + in.fixedCost;
    r.surplus = r.income - r.living - r.housing - r.fixed;
    // The share refers to net income alone; other income helps only through the surplus.
    r.byShare = ToCents(ToEuros(in.income) * in.share / 100.0L);
    // The buffer is taken off a positive surplus only. A deficit is passed on unchanged, as the
    // percentage would make it look smaller than it is.
    r.bySurplus =
        r.surplus > 0 ? ToCents(ToEuros(r.surplus) * (100.0L - in.buffer) / 100.0L) : r.surplus;
    r.highest = std::min(r.byShare, r.bySurplus);
    // Less than 10 € a month counts as no room, which also covers every negative value.
    r.noRoom = r.highest < 1000;
    if (r.noRoom) return r;

    const auto loanFits = [&](std::int64_t euros) {
        return LoanInstalment(in, 100 * euros) <= r.highest;
    };
    const auto top = std::int64_t(kMaxAmount);
    // Establishes what LargestFitting demands, namely that its lower end fits. If even 1000 € is
    // too much, maxLoan stays empty.
    if (!loanFits(1000)) return r;
    r.maxLoan = 100 * LargestFitting(1000, top, loanFits);
    // Holds at a price of 0, where there is nothing to finance, and the need never falls as the
    // price rises, so the bisection is valid. Transfer tax and fees are included, hence the search
    // instead of a simple addition of loan and equity.
    const auto priceFits = [&](std::int64_t euros) {
        return CostsOfPrice(in, 100 * euros).need <= *r.maxLoan;
    };
    r.maxPrice = ColumnOf(in, r, 100 * LargestFitting(0, top, priceFits));
    if (in.price) r.yourPrice = ColumnOf(in, r, *in.price);
    return r;
}

// Returns early with a household table and a sentence when there is no room or no loan; the budget
// table then stays empty.
BudgetTexts BudgetResultTexts(const PurchaseInputs &in, const BudgetResult &r, bool sep) {
    BudgetTexts t;
    const auto money = [sep](std::int64_t cents) { return FormatAmount(ToEuros(cents), sep); };
    const auto cents = Cell::Money;
    t.household.header = {"", "€"};
    t.household.rows = {
        {"Einnahmen im Monat", cents(r.income)},
        {"Lebenshaltung", cents(r.living)},
        {"Bewirtschaftung und Instandhaltung", cents(r.housing)},
        {"Kreditraten und feste Ausgaben", cents(r.fixed)},
        {"Überschuss", cents(r.surplus)},
        {"Rate nach Anteil (" + Percent(in.share, sep) + " des Nettoeinkommens)", cents(r.byShare)},
        {"Rate nach Überschuss (abzüglich " + Percent(in.buffer, sep) + ")", cents(r.bySurplus)},
        {"höchste Rate", cents(r.highest)},
    };
    if (r.maxLoan) t.household.rows.push_back({"höchstes Darlehen", cents(*r.maxLoan)});
    if (r.noRoom) {
        t.label =
            "Der Haushalt hat keinen Spielraum für eine Rate (Überschuss: " + money(r.surplus) +
            " €).";
        return t;
    }
    if (!r.maxPrice) {
        t.label =
            "Die höchste Rate von " + money(r.highest) + " € reicht für kein Darlehen ab 1.000 €.";
        return t;
    }

    // Holds pointers into the result, which outlives this call. Header and list grow together, so
    // each row gets one cell per caption.
    std::vector<const BudgetColumn *> columns = {&*r.maxPrice};
    t.budget.header = {"", "höchster Kaufpreis"};
    if (r.yourPrice) {
        columns.push_back(&*r.yourPrice);
        t.budget.header.push_back("Ihr Kaufpreis");
    }
    const auto row = [&](const std::string &text, auto cell) {
        std::vector<Cell> cells = {text};
        for (const BudgetColumn *c : columns)
            cells.push_back(cell(*c));
        t.budget.rows.push_back(std::move(cells));
    };
    row("Kaufpreis (€)", [&](const BudgetColumn &c) { return cents(c.costs.price); });
    row("Kaufnebenkosten (€)", [&](const BudgetColumn &c) { return cents(c.costs.sum); });
    row("davon Grunderwerbsteuer (€)",
        [&](const BudgetColumn &c) { return cents(c.costs.transferTax); });
    row("Eigenkapital (€)", [&](const BudgetColumn &c) { return cents(c.costs.equityUsed); });
    row("Darlehensbetrag (€)", [&](const BudgetColumn &c) { return cents(c.costs.need); });
    row("Monatsrate (€)", [&](const BudgetColumn &c) { return cents(c.instalment); });
    // The divisor cannot be 0, because an income that is not positive is refused while reading.
    row("Anteil am Nettoeinkommen", [&](const BudgetColumn &c) {
        return PercentCell(ext(c.instalment) / ext(in.income) * 100.0L);
    });
    row("Spielraum nach der Rate (€)", [&](const BudgetColumn &c) { return cents(c.room); });
    row("Beleihungsauslauf", [&](const BudgetColumn &c) {
        const std::optional<ext> ltv = LoanToValue(in, c.costs);
        return ltv ? PercentCell(*ltv) : Cell("—");
    });
    row("Eigenkapitalquote", [&](const BudgetColumn &c) {
        const std::int64_t total = c.costs.price + c.costs.sum;
        return total == 0 ? Cell("—")
                          : PercentCell(ToEuros(c.costs.equityUsed) / ToEuros(total) * 100.0L);
    });

    // The verdict refers to the typed price if there is one, otherwise to the highest price, whose
    // loan was chosen to fit.
    const BudgetColumn &c = r.yourPrice ? *r.yourPrice : *r.maxPrice;
    t.label = c.room >= 0 ? "Der Kaufpreis passt: Spielraum nach der Rate " + money(c.room) + " €."
                          : "Der Kaufpreis übersteigt das Budget: die Rate liegt " +
                                money(-c.room) + " € über der höchsten Rate.";
    // Independent of the verdict before it: even an affordable price gets this hint when equity is
    // smaller than the purchase costs.
    if (in.equity < c.costs.sum)
        t.label += " Das Eigenkapital deckt die Kaufnebenkosten nicht (es fehlen " +
                   money(c.costs.sum - in.equity) + " €).";
    const std::optional<ext> ltv = LoanToValue(in, c.costs);
    if (ltv && *ltv > 60) {
        int step = 60;
        // Runs downwards, so the first step below the ratio is the nearest one: 87 leads to 80,
        // and exactly 90 also leads to 80, since the step must be truly lower.
        for (int s : {100, 90, 80, 60})
            if (s < *ltv) {
                step = s;
                break;
            }
        // The loan minus what the lower step would allow. With a price of 300000 valued at 90
        // percent and a loan of 234900, the ratio is 87 percent; 80 percent allows 216000, so
        // 18900 more equity is needed.
        const std::int64_t more =
            c.costs.need - ToCents(ToEuros(c.costs.price) * in.value / 100.0L * step / 100.0L);
        // Rounding to cents can leave nothing to add when the ratio lies only a hair above the
        // step; the hint is then dropped.
        if (more >= 1)
            t.label += " Mit " + money(more) +
                       " € mehr Eigenkapital sinkt der Beleihungsauslauf auf " +
                       GeneralNumberText(step) + " %.";
    }
    return t;
}

namespace {

// The one description of the bank loan, used by the yearly comparison and by the printed schedule,
// so both follow the same payments.
LoanPart BuyerPart(const PurchaseInputs &in, std::int64_t loanCents) {
    LoanPart part;
    part.kind = PartKind::Annuity;
    part.name = "Bankdarlehen";
    part.amount = double(loanCents) / 100.0;
    part.rate = in.rate;
    part.repayment = in.repayment;
    part.fixedYears = in.fixedYears;
    part.followRate = in.followRate;
    return part;
}

// What does not depend on the rent: the loan, upkeep and value by year.
struct RentBuyFrame {
    // Built once by CalcRentBuy and then only read, because the search for the break-even rent
    // repeats Run many times with nothing but the rent changing.
    BuyerLoan loan;
    std::vector<ext> growth;          // (1 + g / 100)^(y - 1)
    std::vector<std::int64_t> upkeep; // u_y
    std::vector<std::int64_t> value;  // V_y
    std::int64_t buyerStart = 0, renterStart = 0;
    ext factor = 0; // f

    // Months count from 0. After the payoff the list simply ends and the buyer pays upkeep only.
    std::int64_t Payment(std::size_t month) const {
        return month < loan.payments.size() ? loan.payments[month] : 0;
    }
    std::int64_t Debt(std::size_t month) const {
        return month < loan.debts.size() ? loan.debts[month] : 0;
    }

    // The years for a rent in cents; false when a wealth passes the bound.
    bool Run(std::int64_t rent, std::vector<RentBuyYear> &years) const {
        // The list is emptied first so that it can be reused between runs. When a bound is passed
        // it holds just the years before that one, so its content must not be used after false.
        years.clear();
        std::int64_t buyer = buyerStart, renter = renterStart;
        for (std::size_t y = 0; y < growth.size(); ++y) {
            RentBuyYear year;
            year.rent = ToCents(ToEuros(rent) * growth[y]);
            for (std::size_t k = 12 * y; k < 12 * y + 12; ++k) {
                const std::int64_t cost = Payment(k) + upkeep[y];
                year.buyCost += cost;
                // Last month's balance earns its return first and the new saving is added
                // afterwards, so a saving starts to earn in the following month. Each month's
                // return is rounded to whole cents.
                buyer += Round(ext(buyer) * factor);
                renter += Round(ext(renter) * factor);
                // Both spend the same in total: whoever lives cheaper invests the difference. With
                // buying at 1500 and rent at 1200, the renter puts 300 aside.
                if (cost > year.rent)
                    renter += cost - year.rent;
                else
                    buyer += year.rent - cost;
            }
            // The last month of year y, counted from 0, so the debt belongs to the same moment as
            // the year-end value.
            year.debt = Debt(12 * y + 11);
            year.value = value[y];
            year.buyer = year.value - year.debt + buyer;
            year.renter = renter;
            // The buyer's invested money is tested apart from the total, where the debt could hide
            // its size.
            if (std::llabs(year.buyer) > kWealthBound || std::llabs(renter) > kWealthBound ||
                std::llabs(buyer) > kWealthBound)
                return false;
            years.push_back(year);
        }
        return true;
    }
};

} // namespace

BuyerLoan RunBuyerLoan(const PurchaseInputs &in, std::int64_t loanCents) {
    BuyerLoan loan;
    // No loan gives empty lists, which the frame reads as payments and debts of 0 for every month.
    if (loanCents == 0) return loan;
    const PartRun run = RunPart(BuyerPart(in, loanCents));
    for (const PartMonth &m : run.months) {
        loan.payments.push_back(m.payment);
        loan.debts.push_back(m.remaining);
    }
    loan.paidOff = run.paidOff;
    return loan;
}

std::variant<RentBuyResult, PurchaseRefusal> CalcRentBuy(const PurchaseInputs &in) {
    RentBuyResult r;
    r.costs = CostsOfPrice(in, in.price.value_or(0));
    r.instalment = LoanInstalment(in, r.costs.need);
    RentBuyFrame frame{RunBuyerLoan(in, r.costs.need), {}, {}, {}, 0, 0, 0};
    const auto months = std::size_t(12 * in.years);
    // A loan still running is acceptable if its months cover the whole period; only one that broke
    // off earlier leaves years without figures and has to be refused.
    if (!frame.loan.paidOff && frame.loan.payments.size() < months)
        return PurchaseRefusal{PurchaseField::Repay, "Die Restschuld wächst über " +
                                                         GeneralNumberText(kMaxAmount) +
                                                         " €; das Darlehen würde nie getilgt."};
    if (r.costs.need > 0 && frame.loan.paidOff)
        r.payoffMonth = std::int32_t(frame.loan.payments.size());
    for (std::int32_t y = 1; y <= in.years; ++y) {
        // Rent and upkeep start at today's level, hence y - 1: at 2 percent the third year has the
        // factor 1.0404. The value below is taken at the year's end and grows with y, so 300000 at
        // 1.5 percent is 304500 after the first year.
        const ext g = powl(1.0L + ext(in.rentGrowth) / 100.0L, ext(y - 1));
        frame.growth.push_back(g);
        frame.upkeep.push_back(ToCents(ext(in.area) * in.upkeep * g));
        frame.value.push_back(
            ToCents(ToEuros(r.costs.price) * powl(1.0L + ext(in.valueGrowth) / 100.0L, ext(y))));
    }
    frame.renterStart = in.equity;
    // Both start with the same equity; the buyer keeps only what the purchase did not use up.
    frame.buyerStart = in.equity - r.costs.equityUsed;
    // The twelfth root, not a twelfth of the rate: twelve months at this factor compound to the
    // yearly return, apart from rounding to cents. At 4 percent it is about 0.00327 instead of
    // 0.00333.
    frame.factor = powl(1.0L + ext(in.yield) / 100.0L, 1.0L / 12.0L) - 1.0L;

    const PurchaseRefusal tooRich{PurchaseField::Rent,
                                  "Die Vermögen übersteigen 1000000000000000 €; bitte kleinere "
                                  "Werte wählen."};
    if (!frame.Run(in.rent, r.years)) return tooRich;
    // Walks back from the last year while buying leads, so it finds the start of the final
    // unbroken lead. If buying is ahead in year 3, behind in year 4 and ahead from year 5 to the
    // end, the answer is 5. Without a lead in the last year it stays unset.
    for (std::size_t y = r.years.size(); y > 0 && r.years[y - 1].buyer >= r.years[y - 1].renter;
         --y)
        r.leadYear = std::int32_t(y);

    // W_b - W_r in year J never falls as the rent rises.
    bool bounded = true;
    std::vector<RentBuyYear> trial;
    const auto buyingLeads = [&](std::int64_t euros) {
        // A run over the bound has no usable last year. The value returned only lets the search
        // finish, as the flag turns the whole result into a refusal afterwards.
        if (!frame.Run(100 * euros, trial)) {
            bounded = false;
            return true;
        }
        return trial.back().buyer >= trial.back().renter;
    };
    // The two ends are tested before the search: a lead at rent 0 holds for any rent, and no lead
    // at the top means the answer lies outside the range.
    if (buyingLeads(0)) {
        r.breakEven = RentBuyResult::BreakEven::AnyRent;
    } else if (!buyingLeads(kBreakEvenTop)) {
        r.breakEven = RentBuyResult::BreakEven::Above;
    } else {
        // The lowest rent at which buying leads: a euro above the highest at which it does not.
        const auto rentingLeads = [&](std::int64_t euros) { return !buyingLeads(euros); };
        // Renting is known to lead at 0 and buying at the top, so the search can stop one euro
        // below the top and adding 1 stays in range. If renting last leads at 1234 €, the result
        // is 1235 €, stored as 123500 cents.
        r.breakEvenRent = 100 * (LargestFitting(0, kBreakEvenTop - 1, rentingLeads) + 1);
    }
    if (!bounded) return tooRich;
    return r;
}

RentBuyTexts RentBuyResultTexts(const PurchaseInputs &in, const RentBuyResult &r, bool sep) {
    RentBuyTexts t;
    const auto money = [sep](std::int64_t cents) { return FormatAmount(ToEuros(cents), sep); };
    t.grid.header = {"Jahr",
                     "Kaltmiete (€ im Monat)",
                     "Kosten Kauf (€ im Jahr)",
                     "Restschuld (€)",
                     "Immobilienwert (€)",
                     "Vermögen Käufer (€)",
                     "Vermögen Mieter (€)",
                     "Vorteil Kauf (€)"};
    for (std::size_t y = 0; y < r.years.size(); ++y) {
        const RentBuyYear &year = r.years[y];
        const auto cents = Cell::Money;
        t.grid.rows.push_back({GeneralNumberText(ext(y + 1)), cents(year.rent), cents(year.buyCost),
                               cents(year.debt), cents(year.value), cents(year.buyer),
                               cents(year.renter), cents(year.buyer - year.renter)});
    }
    // Guards the access to the last year that the sentence below is built on.
    if (r.years.empty()) return t;
    const RentBuyYear &last = r.years.back();
    const std::int64_t lead = last.buyer - last.renter;
    const std::string years = YearsText(in.years);
    // A tie counts as buying being ahead, in line with the comparisons in CalcRentBuy; the sign
    // goes into the word, so the amount is shown without it.
    t.label = "Nach " + years + " liegt " + (lead >= 0 ? "Kaufen" : "Mieten") + " um " +
              money(std::llabs(lead)) + " € vorn";
    if (r.leadYear) t.label += "; Kaufen liegt ab Jahr " + GeneralNumberText(*r.leadYear) + " vorn";
    // Price divided by a year's rent: 300000 at 1000 a month gives 25. The rent was checked to be
    // above 0.
    t.label += "; Kaufpreisfaktor " +
               FormatPercent(ToEuros(r.costs.price) / (12.0L * ToEuros(in.rent)), sep);
    switch (r.breakEven) {
    case RentBuyResult::BreakEven::Found:
        t.label += "; Gleichstand nach " + years + " bei einer Kaltmiete von " +
                   money(r.breakEvenRent) + " €";
        break;
    case RentBuyResult::BreakEven::AnyRent:
        t.label += "; Kaufen liegt bei jeder Kaltmiete vorn";
        break;
    case RentBuyResult::BreakEven::Above:
        t.label += "; Kaufen liegt nach " + years + " erst bei einer Kaltmiete über 100.000 € vorn";
        break;
    }
    t.label += ".";
    return t;
}

Schedule PurchaseSchedule(const PurchaseInputs &in, std::int64_t loanCents, LabelKind labels,
                          std::int32_t startMonth, std::int32_t startYear) {
    const std::vector<LoanPart> parts = {BuyerPart(in, loanCents)};
    const MixResult result = CalcMix(parts);
    Schedule schedule = MixSchedule(parts, result, MixTexts{}, labels, startMonth, startYear);
    // Only the month rows are wanted here; what the mixed-finance code appends to a schedule is
    // removed.
    schedule.appendix.clear();
    return schedule;
}

// Shows the whole equity entered, not just the part used, so price plus costs minus equity can be
// lower than the loan shown when equity exceeds them.
std::string PurchaseSummary(const PurchaseInputs &in, const PriceCosts &c, bool sep) {
    const auto money = [sep](std::int64_t cents) { return FormatAmount(ToEuros(cents), sep); };
    const std::string land =
        in.land >= 0 ? kTransferTaxRates[std::size_t(in.land)].land : std::string();
    return "Kaufplan" + kBreak + "Kaufpreis: " + money(c.price) + " €, Bundesland: " + land +
           ", Kaufnebenkosten: " + money(c.sum) + " €, Eigenkapital: " + money(in.equity) + " €" +
           kBreak + "Darlehen: " + money(c.need) +
           " €, Sollzins p.a.: " + GeneralNumberText(in.rate) +
           " %, Tilgung p.a.: " + GeneralNumberText(in.repayment) +
           " %, Zinsbindung: " + TermText(12 * in.fixedYears, in.fixedYears) +
           ", Anschlusszins: " + GeneralNumberText(in.followRate) + " %";
}

} // namespace tilgora
