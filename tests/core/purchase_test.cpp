/*
 * Checks the purchase calculator from typed field texts to German result texts, once for the
 * highest affordable price and once for renting against buying. A test appends its changes to a
 * base string; these are laid over the initial texts, checked into inputs for one tab, calculated
 * and compared as cents or as shown text. The helpers end the program on a refusal they do not
 * expect, so tests that want one call CheckPurchase or CalcRentBuy themselves. Fields a test
 * leaves alone keep their initial texts, so the expected figures depend on those too.
 */
#include "core/purchase.h"

#include <QtTest>

using namespace tilgora;

namespace {

// The result texts hold umlauts and € signs. fromStdString reads them as UTF-8, so they compare
// equal to the literals of the tests.
QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

// The initial texts with "Name=text" changes, ";"-separated.
PurchaseTexts Texts(const QString &changes) {
    // Changes are applied from left to right and a later one wins: kBudget + ";EquityEdit=50.000"
    // replaces the 90.000 set by kShared.
    PurchaseTexts texts = InitialPurchaseTexts();
    // Skipping empty parts lets a data row start with ";" when it is appended to a base string. A
    // value itself cannot contain ";".
    for (const QString &change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the first "=" separates. "IncomeEdit=" therefore sets an empty text, which is how
        // the rows blank a field.
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        const std::string name = change.left(eq).toStdString();
        bool found = false;
        for (std::size_t k = 0; k < kPurchaseFieldCount; ++k)
            if (name == kPurchaseFields[k].name) {
                texts[k] = change.mid(eq + 1).toStdString();
                found = true;
            }
        // A mistyped field name would otherwise leave the initial text in place, and the test
        // would check a different case unnoticed.
        if (!found) qFatal("no field %s", name.c_str());
    }
    return texts;
}

// Runs the check that comes before each calculation and expects it to pass. QCOMPARE and QVERIFY
// leave the calling function by a plain return, which does not fit a helper with a return value,
// hence qFatal. It ends the whole program, so later tests do not run either.
PurchaseInputs Inputs(const QString &changes, PurchaseTab tab) {
    const auto checked = CheckPurchase(Texts(changes), tab);
    if (const auto *refusal = std::get_if<PurchaseRefusal>(&checked))
        qFatal("refused: %s", refusal->message.c_str());
    return std::get<PurchaseInputs>(checked);
}

// CalcRentBuy can still refuse inputs that CheckPurchase accepted, when debt or wealth grows too
// large over the years. Tests of those cases must not come through here.
RentBuyResult RentBuy(const PurchaseInputs &in) {
    const auto result = CalcRentBuy(in);
    if (const auto *refusal = std::get_if<PurchaseRefusal>(&result))
        qFatal("refused: %s", refusal->message.c_str());
    return std::get<RentBuyResult>(result);
}

// One string per row with its cells joined by "|", so that a table compares in one QCOMPARE and a
// single cell can be picked with section('|', n). The header is not included.
QStringList Joined(const PurchaseTable &table) {
    QStringList lines;
    for (const auto &row : PurchaseCellTexts(table.rows, true)) {
        QStringList cells;
        for (const std::string &cell : row)
            cells << Q(cell);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// Numbers are typed the German way: "." groups thousands and "," starts the decimals. Both base
// strings contain these fields, so a change here moves the expected figures of both tabs.
const QString kShared = QStringLiteral("LandBox=Nordrhein-Westfalen;EquityEdit=90.000;"
                                       "AreaEdit=120;RateEdit=3,6");
// Built from kShared when the program starts. Constants in one source file are initialised from
// top to bottom, so kShared must stay above the two strings that use it.
const QString kBudget = kShared + QStringLiteral(";IncomeEdit=5.200;OtherIncomeEdit=250;"
                                                 "ChildrenEdit=1");
// This tab needs a price and a rent, whereas kBudget passes its check without a price.
const QString kRentBuy = kShared + QStringLiteral(";PriceEdit=400.000;RentEdit=1.200");

} // namespace

// QtTest runs each private slot as a test, except those ending in _data, which supply the rows for
// the slot of the same name. The column names and types given there must match the QFETCH calls.
class PurchaseTest : public QObject {
    Q_OBJECT

  private slots:
    // Without a given price the highest price is shown. The chain is surplus, highest instalment,
    // highest loan, highest price, and a wrong step shows in the later figures as well.
    void budgetExample() {
        const PurchaseInputs in = Inputs(kBudget, PurchaseTab::Budget);
        const BudgetResult r = CalcBudget(in);
        const BudgetTexts t = BudgetResultTexts(in, r, true);
        // 5.450 - 1.350 - 540 leaves 3.560. The share allows 35 % of 5.200, which is 1.820, and
        // the surplus less 10 % allows 3.204; the smaller one counts. At 3,6 % + 2 % a loan of
        // 390.001 costs 1.820,0047 a month, which rounds to 1.820,00, while 390.002 would round to
        // 1.820,01.
        QCOMPARE(Joined(t.household),
                 QStringList({"Einnahmen im Monat|5.450,00", "Lebenshaltung|1.350,00",
                              "Bewirtschaftung und Instandhaltung|540,00",
                              "Kreditraten und feste Ausgaben|0,00", "Überschuss|3.560,00",
                              "Rate nach Anteil (35,0 % des Nettoeinkommens)|1.820,00",
                              "Rate nach Überschuss (abzüglich 10,0 %)|3.204,00",
                              "höchste Rate|1.820,00", "höchstes Darlehen|390.001,00"}));
        // Costs are 12,07 % of the price: 428.304 + 51.696,29 - 90.000 = 390.000,29, just within
        // the loan of 390.001. One euro more on the price needs 390.001,41. The equity ratio is a
        // hair under 18,75 %, so it shows as 18,7 %.
        QCOMPARE(Joined(t.budget),
                 QStringList({"Kaufpreis (€)|428.304,00", "Kaufnebenkosten (€)|51.696,29",
                              "davon Grunderwerbsteuer (€)|27.839,76", "Eigenkapital (€)|90.000,00",
                              "Darlehensbetrag (€)|390.000,29", "Monatsrate (€)|1.820,00",
                              "Anteil am Nettoeinkommen|35,0 %", "Spielraum nach der Rate (€)|0,00",
                              "Beleihungsauslauf|101,2 %", "Eigenkapitalquote|18,7 %"}));
        // The lending value is 90 % of the price, 385.473,60 €. The loan exceeds it by 4.526,69 €,
        // the equity named in the hint.
        QCOMPARE(Q(t.label), QStringLiteral("Der Kaufpreis passt: Spielraum nach der Rate 0,00 €. "
                                            "Mit 4.526,69 € mehr Eigenkapital sinkt der "
                                            "Beleihungsauslauf auf 100 %."));
        // In cents. The loan handed over is the one the price needs, 390.000,29 €, and not the
        // highest loan of 390.001 €.
        QCOMPARE(r.HandOverLoan(), std::optional<std::int64_t>(39000029));
        // The last argument switches the grouping dots. Label and cells must both follow it.
        const BudgetTexts plain = BudgetResultTexts(in, r, false);
        QCOMPARE(Q(PurchaseCellTexts(plain.budget.rows, false)[0][1]), QStringLiteral("428304,00"));
        QVERIFY(plain.label.find(" Mit 4526,69 € mehr") != std::string::npos);
    }

    // "Ihr Kaufpreis" beside the highest price; the label speaks of the given price.
    void budgetLabel_data() {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("label");
        // The loan is 500.000 + 60.350 - 50.000 = 510.350 € with an instalment of 2.381,63 €,
        // which is 561,63 € above 1.820 €. The lending value is 450.000 €, so 60.350 € more equity
        // brings the loan down to it.
        QTest::newRow("over budget, equity short of the costs, step 90")
            << ";PriceEdit=500.000;EquityEdit=50.000"
            << "Der Kaufpreis übersteigt das Budget: die Rate liegt 561,63 € über der höchsten "
               "Rate. Das Eigenkapital deckt die Kaufnebenkosten nicht (es fehlen 10.350,00 €). "
               "Mit 60.350,00 € mehr Eigenkapital sinkt der Beleihungsauslauf auf 100 %.";
        // The loan of 246.210 € is 91,2 % of the lending value of 270.000 €. The next step down is
        // 90 %, or 243.000 €, hence 3.210 €.
        QTest::newRow("fits, Beleihungsauslauf to 90")
            << ";PriceEdit=300.000"
            << "Der Kaufpreis passt: Spielraum nach der Rate 671,02 €. Mit 3.210,00 € mehr "
               "Eigenkapital sinkt der Beleihungsauslauf auf 90 %.";
        // A loan of 22.070 € against a lending value of 90.000 € is about 24,5 %, so the label has
        // no hint about more equity.
        QTest::newRow("Beleihungsauslauf at most 60")
            << ";PriceEdit=100.000"
            << "Der Kaufpreis passt: Spielraum nach der Rate 1.717,01 €.";
    }
    void budgetLabel() {
        QFETCH(QString, changes);
        QFETCH(QString, label);
        const PurchaseInputs in = Inputs(kBudget + changes, PurchaseTab::Budget);
        const BudgetResult r = CalcBudget(in);
        const BudgetTexts t = BudgetResultTexts(in, r, true);
        QCOMPARE(Q(t.label), label);
        // The given price takes the last column of the table.
        QCOMPARE(Q(t.budget.header.back()), QStringLiteral("Ihr Kaufpreis"));
        // The loan of the given price is handed over even when its instalment is over the budget,
        // as in the first row.
        QCOMPARE(r.HandOverLoan(), r.yourPrice->costs.need);
    }

    // Without room for an instalment, or without a loan of 1.000 €, only the household.
    void budgetWithoutLoan_data() {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("label");
        // 1.500 - 1.350 - 540 = -390. The blank other income counts as 0 and is not refused as
        // missing.
        QTest::newRow("surplus negative")
            << ";IncomeEdit=1.500;OtherIncomeEdit="
            << "Der Haushalt hat keinen Spielraum für eine Rate (Überschuss: -390,00 €).";
        // 1.901,10 - 1.890 leaves 11,10, and less 10 % that is 9,99. Just under 10 € there is no
        // room for an instalment, although the surplus is positive.
        QTest::newRow("R_max 9,99")
            << ";IncomeEdit=1.000;OtherIncomeEdit=901,10"
            << "Der Haushalt hat keinen Spielraum für eine Rate (Überschuss: 11,10 €).";
        // One cent more income gives 9,999, rounded to 10,00, which passes that limit. The rate of
        // 15 % is needed for the next one: at 17 % a year 1.000 € cost 14,17 € a month, while at
        // 5,6 % they would cost 4,67 € and a loan would be found.
        QTest::newRow("R_max 10,00: no loan of 1.000 €")
            << ";IncomeEdit=1.000;OtherIncomeEdit=901,11;RateEdit=15"
            << "Die höchste Rate von 10,00 € reicht für kein Darlehen ab 1.000 €.";
    }
    void budgetWithoutLoan() {
        QFETCH(QString, changes);
        QFETCH(QString, label);
        const PurchaseInputs in = Inputs(kBudget + changes, PurchaseTab::Budget);
        const BudgetResult r = CalcBudget(in);
        const BudgetTexts t = BudgetResultTexts(in, r, true);
        QCOMPARE(Q(t.label), label);
        QVERIFY(t.budget.rows.empty());
        // One row fewer than the nine of budgetExample, where a highest loan exists.
        QCOMPARE(t.household.rows.size(), std::size_t(8));
        QVERIFY(!r.HandOverLoan());
    }

    // The highest loan and price are the largest whole euros that fit.
    void budgetSearchIsTight() {
        // Not const, as the incomes are overwritten further down.
        PurchaseInputs in = Inputs(kBudget, PurchaseTab::Budget);
        const BudgetResult r = CalcBudget(in);
        QVERIFY(LoanInstalment(in, *r.maxLoan) <= r.highest);
        // Amounts are in cents, so + 100 is the next whole euro. Checking both sides pins the
        // result: the first line alone would also pass for a loan that is far too small.
        QVERIFY(LoanInstalment(in, *r.maxLoan + 100) > r.highest);
        QVERIFY(CostsOfPrice(in, r.maxPrice->costs.price + 100).need > *r.maxLoan);
        // Set directly and without CheckPurchase. 35 % of 10^12 € a month would carry a loan of
        // about 7,5 × 10^13 €, so the search must stop at its upper bound of 10^13 €, here 10^15
        // cents.
        in.income = in.otherIncome = 100'000'000'000'000;
        const BudgetResult rich = CalcBudget(in);
        QCOMPARE(*rich.maxLoan, std::int64_t(1e15)); // the amount bound itself
    }

    void rentBuyExample() {
        const PurchaseInputs in = Inputs(kRentBuy, PurchaseTab::RentBuy);
        const RentBuyResult r = RentBuy(in);
        // 12,07 % of 400.000 € are 48.280 €, and 400.000 + 48.280 - 90.000 = 358.280 € are
        // borrowed. At 5,6 % a year that makes 1.671,97 € a month.
        QCOMPARE(r.costs.sum, 4828000);
        QCOMPARE(r.costs.need, 35828000);
        QCOMPARE(r.instalment, 167197);
        QCOMPARE(r.payoffMonth, std::optional<std::int32_t>(344));
        const RentBuyTexts t = RentBuyResultTexts(in, r, true);
        // One row for each year of the 30 years in the initial texts, though the loan is repaid in
        // month 344, within year 29.
        QCOMPARE(t.grid.rows.size(), std::size_t(30));
        QCOMPARE(Q(t.grid.header[2]), QStringLiteral("Kosten Kauf (€ im Jahr)"));
        const QStringList rows = Joined(t.grid);
        // Buying costs 12 × 1.671,97 + 12 × 120 = 21.503,64 in the first year. The buyer owns
        // 406.000,00 - 350.995,02 = 55.004,98, and taking the renter's 100.832,92 from that gives
        // the lead of -45.827,94.
        QCOMPARE(rows[0], QStringLiteral("1|1.200,00|21.503,64|350.995,02|406.000,00|55.004,98|"
                                         "100.832,92|-45.827,94"));
        // Cell 7 is the lead. Replacing its first character by "-" must change nothing, so the
        // lead of year 12 is negative; the next check finds it positive in year 13, the year the
        // label names.
        QVERIFY(rows[11].endsWith("|-" + rows[11].section('|', 7).mid(1)));
        QCOMPARE(rows[12].section('|', 7), QStringLiteral("1.275,20"));
        QCOMPARE(rows[29].section('|', 7), QStringLiteral("160.333,42"));
        // The price factor is the price over a year's rent: 400.000 / 14.400 = 27,8.
        QCOMPARE(Q(t.label), QStringLiteral("Nach 30 Jahren liegt Kaufen um 160.333,42 € vorn; "
                                            "Kaufen liegt ab Jahr 13 vorn; Kaufpreisfaktor 27,8; "
                                            "Gleichstand nach 30 Jahren bei einer Kaltmiete von "
                                            "1.017,00 €."));
    }

    // The break-even rent is the smallest whole euro at which buying leads in year J.
    void breakEvenIsTight() {
        PurchaseInputs in = Inputs(kRentBuy, PurchaseTab::RentBuy);
        // Overwrites the rent in the captured inputs, so a call does not depend on the one before.
        // The last year counts, and a positive result means that buying leads.
        const auto lead = [&](std::int64_t rent) {
            in.rent = rent;
            const RentBuyResult r = RentBuy(in);
            return r.years.back().buyer - r.years.back().renter;
        };
        // 1.017 € is the figure in the label of rentBuyExample. One euro less must already let
        // renting lead, or the rent found would not be the smallest.
        QVERIFY(lead(101700) >= 0);
        QVERIFY(lead(101600) < 0);
    }

    void rentBuyCases_data() {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("label");
        QTest::newRow("renting wins")
            << ";RentEdit=800;YearsEdit=20"
            << "Nach 20 Jahren liegt Mieten um 122.684,70 € vorn; Kaufpreisfaktor 41,7; "
               "Gleichstand nach 20 Jahren bei einer Kaltmiete von 1.085,00 €.";
        // The same 45.827,94 as in the first row of the example's table, with the sign turned into
        // the word "Mieten". It also covers the singular "1 Jahr".
        QTest::newRow("J = 1")
            << ";YearsEdit=1"
            << "Nach 1 Jahr liegt Mieten um 45.827,94 € vorn; Kaufpreisfaktor 27,8; Gleichstand "
               "nach 1 Jahr bei einer Kaltmiete von 4.951,00 €.";
        QTest::newRow("negative value growth")
            << ";ValueGrowthEdit=-1"
            << "Nach 30 Jahren liegt Mieten um 169.018,52 € vorn; Kaufpreisfaktor 27,8; "
               "Gleichstand nach 30 Jahren bei einer Kaltmiete von 1.394,00 €.";
        // With a negative return on savings and rising value, buying leads even at a rent of 0. No
        // break-even rent can be named, and the label has a sentence of its own.
        QTest::newRow("break-even at 0")
            << ";EquityEdit=500.000;ReturnEdit=-5;ValueGrowthEdit=3"
            << "Nach 30 Jahren liegt Kaufen um 1.163.471,20 € vorn; Kaufen liegt ab Jahr 2 "
               "vorn; Kaufpreisfaktor 27,8; Kaufen liegt bei jeder Kaltmiete vorn.";
        QTest::newRow("break-even over 100.000 €")
            << ";PriceEdit=1.000.000.000;EquityEdit=;ValueGrowthEdit=-10;YearsEdit=5"
            << "Nach 5 Jahren liegt Mieten um 753.658.714,96 € vorn; Kaufpreisfaktor "
               "69.444,4; Kaufen liegt nach 5 Jahren erst bei einer Kaltmiete über 100.000 € "
               "vorn.";
    }
    void rentBuyCases() {
        QFETCH(QString, changes);
        QFETCH(QString, label);
        const PurchaseInputs in = Inputs(kRentBuy + changes, PurchaseTab::RentBuy);
        QCOMPARE(Q(RentBuyResultTexts(in, RentBuy(in), true).label), label);
    }

    // Bought from the equity: no loan, the buyer invests what the purchase left.
    void withoutLoan() {
        // The purchase takes 448.280 € of the 500.000 €, which leaves 51.720 € to invest.
        const PurchaseInputs in = Inputs(kRentBuy + ";EquityEdit=500.000", PurchaseTab::RentBuy);
        const RentBuyResult r = RentBuy(in);
        QCOMPARE(r.costs.need, 0);
        QCOMPARE(r.costs.equityUsed, 44828000);
        QCOMPARE(r.instalment, 0);
        // No loan means no payoff month at all, rather than month 0.
        QVERIFY(!r.payoffMonth);
        for (const RentBuyYear &year : r.years)
            QCOMPARE(year.debt, 0);
        QCOMPARE(r.years[0].buyCost, 12 * 12000); // the upkeep alone
        // Upkeep rises with the rent, by 2 % here: 120 € a month become 122,40 € in the second
        // year.
        QCOMPARE(r.years[1].buyCost, 12 * 12240);
    }

    void refusals_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        // The tab travels through the table as an int, and refusals() turns it back into a
        // PurchaseTab.
        const int budget = int(PurchaseTab::Budget), rent = int(PurchaseTab::RentBuy);
        QTest::newRow("price missing on rent-vs-buy") << rent << ";PriceEdit="
                                                      << "PriceEdit"
                                                      << "„Kaufpreis (€)“ fehlt.";
        // One cent under the lower limit. The upper limit in the message depends on the tab: 10^13
        // € here and 10^10 € for renting against buying, as the next row shows.
        QTest::newRow("price below 1000")
            << budget << ";PriceEdit=999,99"
            << "PriceEdit"
            << "„Kaufpreis (€)“ muss zwischen 1000 und 10000000000000 liegen.";
        QTest::newRow("price above 10^10 on rent-vs-buy")
            << rent << ";PriceEdit=10.000.000.001"
            << "PriceEdit"
            << "„Kaufpreis (€)“ muss zwischen 1000 und 10000000000 liegen.";
        QTest::newRow("price no number")
            << budget << ";PriceEdit=abc"
            << "PriceEdit"
            << "„Kaufpreis (€)“: 'abc' ist kein gültiger Gleitkommawert";
        QTest::newRow("no Land") << budget << ";LandBox="
                                 << "LandBox"
                                 << "Bitte ein Bundesland wählen.";
        QTest::newRow("broker") << budget << ";BrokerEdit=20,01"
                                << "BrokerEdit"
                                << "„Makler (%)“ muss zwischen 0 und 20 liegen.";
        QTest::newRow("notary missing") << budget << ";NotaryEdit="
                                        << "NotaryEdit"
                                        << "„Notar und Grundbuch (%)“ fehlt.";
        QTest::newRow("equity negative")
            << budget << ";EquityEdit=-1"
            << "EquityEdit"
            << "„Eigenkapital (€)“ muss zwischen 0 und 10000000000000 liegen.";
        QTest::newRow("area missing") << budget << ";AreaEdit="
                                      << "AreaEdit"
                                      << "„Wohnfläche (m²)“ fehlt.";
        QTest::newRow("area 0,5") << budget << ";AreaEdit=0,5"
                                  << "AreaEdit"
                                  << "„Wohnfläche (m²)“ muss zwischen 1 und 10000 liegen.";
        QTest::newRow("upkeep") << budget << ";UpkeepEdit=101"
                                << "UpkeepEdit"
                                << "„Instandhaltung (€ je m² im Monat)“ muss zwischen 0 und 100 "
                                   "liegen.";
        QTest::newRow("rate") << budget << ";RateEdit=151"
                              << "RateEdit"
                              << "„Sollzins p.a. (%)“ muss zwischen -10 und 150 liegen.";
        QTest::newRow("repayment") << budget << ";RepayEdit=0,09"
                                   << "RepayEdit"
                                   << "„Tilgung p.a. (%)“ muss zwischen 0,1 und 150 liegen.";
        // Both values are within their own ranges, but -1 + 1 = 0 would give no instalment. The
        // sum needs its own check, and the repayment field is the one reported.
        QTest::newRow("rate plus repayment")
            << budget << ";RateEdit=-1;RepayEdit=1"
            << "RepayEdit"
            << "Sollzins und Tilgung müssen zusammen mindestens 0,1 % ergeben.";
        QTest::newRow("fixed period") << budget << ";FixEdit=41"
                                      << "FixEdit"
                                      << "„Zinsbindung (Jahre)“ muss zwischen 1 und 40 liegen.";
        QTest::newRow("follow-on rate") << rent << ";FollowEdit=30,5"
                                        << "FollowEdit"
                                        << "„Anschlusszins (%)“ muss zwischen -10 und 30 liegen.";
        // The price is exactly at its limit and passes. Only with the costs on top and no equity
        // does the loan exceed 10^13 €, and the refusal points at the price.
        QTest::newRow("loan above the bound")
            << budget << ";PriceEdit=10.000.000.000.000;EquityEdit="
            << "PriceEdit"
            << "„Darlehensbetrag“ muss zwischen 0 und 10000000000000 liegen.";
        QTest::newRow("income missing") << budget << ";IncomeEdit="
                                        << "IncomeEdit"
                                        << "„Nettoeinkommen (€ im Monat)“ fehlt.";
        // 0,004 € is positive as typed but 0 in cents, so the check must look at the rounded
        // amount.
        QTest::newRow("income rounds to 0") << budget << ";IncomeEdit=0,004"
                                            << "IncomeEdit"
                                            << "„Nettoeinkommen (€ im Monat)“ muss über 0 liegen.";
        QTest::newRow("other income")
            << budget << ";OtherIncomeEdit=-5"
            << "OtherIncomeEdit"
            << "„weitere Einnahmen (€ im Monat)“ muss zwischen 0 und 10000000000000 liegen.";
        QTest::newRow("adults 0") << budget << ";AdultsEdit=0"
                                  << "AdultsEdit"
                                  << "„Erwachsene“ muss zwischen 1 und 9 liegen.";
        QTest::newRow("adults no whole number")
            << budget << ";AdultsEdit=1,5"
            << "AdultsEdit"
            << "„Erwachsene“: '1,5' ist kein gültiger Integerwert";
        QTest::newRow("children") << budget << ";ChildrenEdit=10"
                                  << "ChildrenEdit"
                                  << "„Kinder“ muss zwischen 0 und 9 liegen.";
        QTest::newRow("living missing") << budget << ";LivingEdit="
                                        << "LivingEdit"
                                        << "„Lebenshaltung erster Erwachsener (€)“ fehlt.";
        QTest::newRow("living per adult missing") << budget << ";LivingAdultEdit="
                                                  << "LivingAdultEdit"
                                                  << "„je weiterer Erwachsener (€)“ fehlt.";
        QTest::newRow("living per child missing") << budget << ";LivingChildEdit="
                                                  << "LivingChildEdit"
                                                  << "„je Kind (€)“ fehlt.";
        QTest::newRow("house costs")
            << budget << ";HouseCostEdit=-0,1"
            << "HouseCostEdit"
            << "„Bewirtschaftung (€ je m² im Monat)“ muss zwischen 0 und 100 liegen.";
        QTest::newRow("credit") << budget << ";CreditEdit=x"
                                << "CreditEdit"
                                << "„bestehende Kreditraten (€ im Monat)“: 'x' ist kein gültiger "
                                   "Gleitkommawert";
        QTest::newRow("fixed costs")
            << budget << ";FixedCostEdit=-1"
            << "FixedCostEdit"
            << "„sonstige feste Ausgaben (€ im Monat)“ muss zwischen 0 und 10000000000000 liegen.";
        QTest::newRow("share") << budget << ";ShareEdit=0"
                               << "ShareEdit"
                               << "„Rate höchstens (% des Nettoeinkommens)“ muss zwischen 1 und "
                                  "100 liegen.";
        // 100 % would leave nothing of the surplus for an instalment, so the range ends at 99.
        QTest::newRow("buffer") << budget << ";BufferEdit=100"
                                << "BufferEdit"
                                << "„Sicherheitsabschlag (% des Überschusses)“ muss zwischen 0 "
                                   "und 99 liegen.";
        QTest::newRow("value") << budget << ";ValueEdit=49"
                               << "ValueEdit"
                               << "„Beleihungswert (% des Kaufpreises)“ muss zwischen 50 und 100 "
                                  "liegen.";
        QTest::newRow("rent missing") << rent << ";RentEdit="
                                      << "RentEdit"
                                      << "„Kaltmiete (€ im Monat)“ fehlt.";
        // 0 is excluded although the range message of the next row names it as the lower end, so
        // it has a message of its own.
        QTest::newRow("rent 0") << rent << ";RentEdit=0"
                                << "RentEdit"
                                << "„Kaltmiete (€ im Monat)“ muss über 0 liegen.";
        QTest::newRow("rent above 10^10")
            << rent << ";RentEdit=10000000000,01"
            << "RentEdit"
            << "„Kaltmiete (€ im Monat)“ muss zwischen 0 und 10000000000 liegen.";
        QTest::newRow("rent growth")
            << rent << ";RentGrowthEdit=-5,1"
            << "RentGrowthEdit"
            << "„Steigerung von Miete und Instandhaltung (% p.a.)“ muss zwischen -5 und 20 liegen.";
        QTest::newRow("value growth")
            << rent << ";ValueGrowthEdit=21"
            << "ValueGrowthEdit"
            << "„Wertsteigerung der Immobilie (% p.a.)“ muss zwischen -10 und 20 liegen.";
        QTest::newRow("return") << rent << ";ReturnEdit=-11"
                                << "ReturnEdit"
                                << "„Rendite der Geldanlage nach Steuern (% p.a.)“ muss zwischen "
                                   "-10 und 20 liegen.";
        QTest::newRow("years") << rent << ";YearsEdit=51"
                               << "YearsEdit"
                               << "„Betrachtungszeitraum (Jahre)“ muss zwischen 1 und 50 liegen.";
        // 1.000 + 120,70 - 1.120,60 leaves a loan of 10 cents. Its instalment of 0,0005 € rounds
        // to 0,00, below the first interest of 0,0003 €.
        QTest::newRow("instalment below the first interest")
            << rent << ";PriceEdit=1000;EquityEdit=1.120,60"
            << "RepayEdit"
            << "Die Rate deckt nicht die Zinsen des ersten Monats; das Darlehen würde nie "
               "getilgt.";
        // The tab behind is not checked.
        QTest::newRow("budget field ignored on rent-vs-buy") << rent << ";RentEdit=;IncomeEdit=x"
                                                             << "RentEdit"
                                                             << "„Kaltmiete (€ im Monat)“ fehlt.";
        // Two fields are wrong and one refusal comes back. It is decided by the order of the
        // fields and not by the order of the changes: IncomeEdit is blanked first, yet AreaEdit is
        // reported.
        QTest::newRow("first refusal in table order") << budget << ";IncomeEdit=;AreaEdit="
                                                      << "AreaEdit"
                                                      << "„Wohnfläche (m²)“ fehlt.";
    }
    void refusals() {
        QFETCH(int, tab);
        QFETCH(QString, changes);
        QFETCH(QString, field);
        QFETCH(QString, message);
        const QString base = tab == int(PurchaseTab::Budget) ? kBudget : kRentBuy;
        // Called directly, because Inputs would end the program on the refusal wanted here.
        const auto checked = CheckPurchase(Texts(base + changes), PurchaseTab(tab));
        const auto *refusal = std::get_if<PurchaseRefusal>(&checked);
        // Leaves the test when the inputs were accepted; the lines below dereference the pointer.
        QVERIFY(refusal);
        QCOMPARE(Q(FieldInfo(refusal->field).name), field);
        QCOMPARE(Q(refusal->message), message);
    }

    // A follow-on rate that lets the debt grow past the bound within the years asked.
    void debtBeyondTheBoundIsRefused() {
        // After one year the rate jumps from 3,6 % to 30 %, while the instalment was set for 3,7 %
        // a year. Interest then exceeds it and the debt grows from year to year. Inputs passes, so
        // the refusal comes from the calculation.
        const PurchaseInputs in = Inputs(
            kRentBuy +
                ";PriceEdit=10.000.000.000;FixEdit=1;FollowEdit=30;RepayEdit=0,1;YearsEdit=50",
            PurchaseTab::RentBuy);
        const auto result = CalcRentBuy(in);
        QVERIFY(std::holds_alternative<PurchaseRefusal>(result));
    }

    // The largest inputs would pass 10^15 € of wealth: refused, never wrapped.
    void wealthBeyondTheBoundIsRefused() {
        // Rent alone would reach about 9 × 10^14 € in year 50, at 1,2 × 10^11 € in the first year
        // and 20 % growth.
        const PurchaseInputs in = Inputs(
            kRentBuy + ";PriceEdit=10.000.000.000;EquityEdit=10.000.000.000;"
                       "RentEdit=10.000.000.000;RentGrowthEdit=20;ReturnEdit=20;YearsEdit=50",
            PurchaseTab::RentBuy);
        const auto result = CalcRentBuy(in);
        const auto *refusal = std::get_if<PurchaseRefusal>(&result);
        QVERIFY(refusal);
        // 10^15 € are 10^17 cents, which leaves ample room below the limit of std::int64_t at
        // about 9,2 × 10^18.
        QCOMPARE(Q(refusal->message), QStringLiteral("Die Vermögen übersteigen 1000000000000000 "
                                                     "€; bitte kleinere Werte wählen."));
    }

    void schedule() {
        const PurchaseInputs in = Inputs(kRentBuy, PurchaseTab::RentBuy);
        // The loan goes in as cents, while the rows hold euros as double. Length, instalment and
        // the debt after 12 months must agree with rentBuyExample, which gets them from
        // CalcRentBuy.
        const Schedule s = PurchaseSchedule(in, 35828000, LabelKind::Elapsed, 1, 0);
        QCOMPARE(s.rows.size(), std::size_t(344));
        QCOMPARE(s.rows[0].instalment, 1671.97);
        QCOMPARE(s.rows[11].remaining, 350995.02);
        QVERIFY(s.effectiveRate);
        QVERIFY(s.appendix.empty());
        // in.price is optional and may be dereferenced because kRentBuy sets it. Lines are
        // separated by \r\n, with none after the last.
        QCOMPARE(Q(PurchaseSummary(in, CostsOfPrice(in, *in.price), true)),
                 QStringLiteral("Kaufplan\r\nKaufpreis: 400.000,00 €, Bundesland: "
                                "Nordrhein-Westfalen, Kaufnebenkosten: 48.280,00 €, "
                                "Eigenkapital: 90.000,00 €\r\nDarlehen: 358.280,00 €, Sollzins "
                                "p.a.: 3,6 %, Tilgung p.a.: 2 %, Zinsbindung: 10 Jahre, "
                                "Anschlusszins: 3,6 %"));
    }
};

// The tests need no application object. The include below adds the moc code for the Q_OBJECT
// class, which has to be included here because the class is declared in a .cpp file.
QTEST_APPLESS_MAIN(PurchaseTest)
#include "purchase_test.moc"
