#include "core/annuity.h"
#include "core/numbers.h"
#include "core/offers.h"

#include <QtTest>

using namespace tilgora;

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// "Bank;Sollzins;Tilgung;Auszahlung;Gebühren;Zinsbindung", as typed.
Offer Parse(const QString &fields) {
    // split keeps empty parts, so a missing bank name leaves the other fields in place. All six
    // fields must be present, as f[5] is read without a check.
    const QStringList f = fields.split(QLatin1Char(';'));
    const OfferCheck check =
        CheckOffer({f[0].toStdString(), f[1].toStdString(), f[2].toStdString(), f[3].toStdString(),
                    f[4].toStdString(), f[5].toStdString()},
                   0);
    // qFatal ends the whole test program with the refusal text, which keeps the next line from
    // dereferencing an empty optional.
    if (!check.offer) qFatal("offer refused: %s", check.refusal.c_str());
    return *check.offer;
}

std::vector<Offer> Offers(const QStringList &list) {
    std::vector<Offer> offers;
    for (const QString &fields : list)
        offers.push_back(Parse(fields));
    return offers;
}

// Drops the refusal. An empty text gives no value, which leaves the comparison instalment to
// CompareOffers.
std::optional<double> CompareRate(const QString &text) {
    return CheckCompareRate(text.toStdString()).value;
}

std::vector<std::string> Names(const std::vector<Offer> &offers) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < offers.size(); ++k)
        names.push_back(OfferName(offers[k].typed.bank, k));
    return names;
}

// With 300.000 € needed, A borrows just that and pays 300000 * (3,6 + 2) / 1200 = 1.400,00 a
// month. B pays out 98 %, so it borrows 300000 / 0,98 = 306.122,45 and pays 306122,45 * 5,4 / 1200
// = 1.377,55.
const QString kA = QStringLiteral("A;3,6;2;100;0;10");
const QString kB = QStringLiteral("B;3,4;2;98;0;10");

} // namespace

class OffersTest : public QObject {
    Q_OBJECT

  private slots:
    // The grid rows (with the separator option on) and the line below the grid.
    void comparesOffers_data() {
        QTest::addColumn<QString>("compare");
        QTest::addColumn<QStringList>("offers");
        QTest::addColumn<QString>("header");
        // Cells joined by "|": name, loan, own instalment, effective rate, repayment rate at the
        // comparison instalment, interest and debt at month H, costs, extra costs, rank, and debt
        // after the offer's own fixed period. Costs are the instalments until H plus the debt
        // left: 120 * 1.400 + 227.907,14 = 395.907,14 for A in the first row. B's repayment rate
        // there is 1400 * 1200 / 306122,45 - 3,4 = 2,088.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("result");
        // A lower nominal rate with a disagio costs more at equal payout and instalment.
        QTest::newRow("example")
            << "" << QStringList{kA, kB} << "Kosten bis 120 Mon. (€)"
            << QStringList{"A|300.000,00|1.400,00|3,66 %|2|95.907,14|227.907,14|395.907,14|0,00|1|"
                           "227.907,14",
                           "B|306.122,45|1.377,55|3,73 %|2,088|91.998,75|230.121,20|398.121,20|"
                           "2.214,06|2|233.324,46"}
            << "Am günstigsten: A (395.907,14 €); B kostet 2.214,06 € mehr.";
        // Fees raise the loan: C borrows 300.000 + 1.500 = 301.500 and pays 301500 * 5,5 / 1200 =
        // 1.381,88. C is cheapest but stays in the second row, since rows keep the order entered.
        QTest::newRow("fees")
            << "" << QStringList{kA, "C;3,5;2;100;1.500;10"} << "Kosten bis 120 Mon. (€)"
            << QStringList{"A|300.000,00|1.400,00|3,66 %|2|95.907,14|227.907,14|395.907,14|"
                           "1.081,69|2|227.907,14",
                           "C|301.500,00|1.381,88|3,63 %|2,0721|93.325,45|226.825,45|394.825,45|"
                           "0,00|1|229.424,45"}
            << "Am günstigsten: C (394.825,45 €); A kostet 1.081,69 € mehr.";
        // Below A's own instalment: A's row still computes, with less repayment.
        QTest::newRow("comparison instalment below an own one")
            << "1.300" << QStringList{kA, kB} << "Kosten bis 120 Mon. (€)"
            << QStringList{"A|300.000,00|1.400,00|3,66 %|1,6|98.325,71|242.325,71|398.325,71|0,00|"
                           "1|227.907,14",
                           "B|306.122,45|1.377,55|3,73 %|1,696|94.267,18|244.389,63|400.389,63|"
                           "2.063,92|2|233.324,46"}
            << "Am günstigsten: A (398.325,71 €); B kostet 2.063,92 € mehr.";
        // H is the shortest period (5 years); an offer without a name is numbered.
        QTest::newRow("different fixed-rate periods")
            << "" << QStringList{"A;3,6;2;100;0;15", kB, ";3,8;3;100;0;5"}
            << "Kosten bis 60 Mon. (€)"
            << QStringList{"A|300.000,00|1.400,00|3,66 %|3,2|49.494,72|247.494,72|349.494,72|0,00|"
                           "1|180.896,63",
                           "B|306.122,45|1.377,55|3,73 %|3,264|47.626,79|251.749,24|353.749,24|"
                           "4.254,52|3|233.324,46",
                           "Angebot 3|300.000,00|1.700,00|3,87 %|3|52.526,85|250.526,85|"
                           "352.526,85|3.032,13|2|250.526,85"}
            << "Am günstigsten: A (349.494,72 €); Angebot 3 kostet 3.032,13 € mehr.";
        // Equal costs do not share a rank: the ranks are 1 and 2. The last column still differs,
        // as A's own period runs 15 years and A2's ten.
        QTest::newRow("tie keeps the order entered")
            << "" << QStringList{"A;3,6;2;100;0;15", "A2;3,6;2;100;0;10"}
            << "Kosten bis 120 Mon. (€)"
            << QStringList{"A|300.000,00|1.400,00|3,66 %|2|95.907,14|227.907,14|395.907,14|0,00|1|"
                           "180.896,63",
                           "A2|300.000,00|1.400,00|3,66 %|2|95.907,14|227.907,14|395.907,14|0,00|"
                           "2|227.907,14"}
            << "Am günstigsten: A (395.907,14 €); A2 kostet 0,00 € mehr.";
        // Paid off before H: the costs are the loan plus all its interest.
        QTest::newRow("paid off before H")
            << "10000" << QStringList{kA, kB} << "Kosten bis 120 Mon. (€)"
            << QStringList{"A|300.000,00|1.400,00|3,66 %|36,4|14.843,99|0,00|314.843,99|0,00|1|"
                           "227.907,14",
                           "B|306.122,45|1.377,55|3,73 %|35,8|14.551,35|0,00|320.673,80|5.829,81|"
                           "2|233.324,46"}
            << "Am günstigsten: A (314.843,99 €); B kostet 5.829,81 € mehr.";
        QTest::newRow("one offer") << "" << QStringList{kA} << "Kosten bis 120 Mon. (€)"
                                   << QStringList{"A|300.000,00|1.400,00|3,66 %|2|95.907,14|"
                                                  "227.907,14|395.907,14|0,00|1|227.907,14"}
                                   << "Nur ein Angebot erfasst.";
    }

    void comparesOffers() {
        QFETCH(QString, compare);
        QFETCH(QStringList, offers);
        QFETCH(QString, header);
        QFETCH(QStringList, rows);
        QFETCH(QString, result);
        const std::vector<Offer> o = Offers(offers);
        const OfferComparison c = CompareOffers(300000, CompareRate(compare), o);
        QCOMPARE(Q(c.refusal), QString());
        QCOMPARE(Q(OfferGridHeader(c.months)[7]), header);
        QStringList shown;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            QStringList cells;
            for (const Cell &cell : OfferRowCells(c.rows[k], Names(o)[k]))
                cells << Q(CellText(cell, true));
            shown << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(shown, rows);
        QCOMPARE(Q(OfferResultText(c, Names(o), true)), result);
    }

    // Without disagio or fees the loan is the main calculation's: the same debt after the
    // fixed period at the own instalment, and at the comparison instalment.
    void fullPayoutIsTheMainLoan() {
        // Both offers pay 5,6 % a year (3,6 + 2 and 4,1 + 1,5), about 1.166,67 a month on 250.000.
        // They differ in interest rate and fixed period.
        const std::vector<Offer> o = Offers({kA, "D;4,1;1,5;100;0;12"});
        const OfferComparison c = CompareOffers(250000, std::nullopt, o);
        for (std::size_t k = 0; k < o.size(); ++k) {
            const OfferResult &row = c.rows[k];
            QCOMPARE(row.amount, 250000.0);
            const double R = Instalment(o[k].rate, o[k].repayment, 250000);
            QCOMPARE(row.instalment, R);
            // The closing true gives the term in years. The offer's own period counts here, 10
            // years for A and 12 for D.
            QCOMPARE(row.fixRemaining,
                     CentRound(QueryTerm(250000, o[k].rate, R, o[k].fixYears, true).balance));
            // The 10 is H in years, the shorter of the two fixed periods, and applies to D as
            // well. It must change along with the offers above.
            const LoanRun atCompare = QueryTerm(250000, o[k].rate, c.compareRate, 10, true);
            QCOMPARE(row.remaining, CentRound(atCompare.balance));
            QCOMPARE(row.interestSum, CentRound(atCompare.interestSum));
        }
    }

    // Fees deducted from a full payout and a disagio that give the same loan compare alike.
    void feesAndDisagioOfTheSameLoanAreEqual() {
        // The disagio gives 300000 / 0,98 = 306122,4489..., the fee 300000 + 6122,45 = 306122,45.
        // QCOMPARE allows doubles a relative difference of about 1e-12, so the amounts match just
        // when the first loan is rounded to cents.
        const std::vector<Offer> o =
            Offers({"Disagio;3,4;2;98;0;10", "Gebühr;3,4;2;100;6.122,45;10"});
        const OfferComparison c = CompareOffers(300000, std::nullopt, o);
        QCOMPARE(c.rows[0].amount, c.rows[1].amount);
        QCOMPARE(c.rows[0].cost, c.rows[1].cost);
        QCOMPARE(c.rows[0].effectiveRate, c.rows[1].effectiveRate);
        QCOMPARE(c.rows[1].rank, 2);
    }

    void refusesAComparisonInstalmentThatDoesNotPayOff_data() {
        QTest::addColumn<QString>("compare");
        QTest::addColumn<QStringList>("offers");
        QTest::addColumn<QString>("refusal");
        // The first offer owes 300000 * 1 / 1200 = 250 of interest in month one and passes with
        // 800. The second owes 300000 * 3,6 / 1200 = 900 and is refused, named by number because
        // its bank is empty.
        QTest::newRow("below the second offer's first interest")
            << "800" << QStringList{"A;1;2;100;0;10", ";3,6;2;100;0;10"}
            << "Die Vergleichsrate von 800,00 € übersteigt nicht die Zinsen des ersten Monats von "
               "Angebot 2 (900,00 €).";
        // Equality is refused too: interest of 900 would use up the whole instalment, and the debt
        // would stay at 300.000.
        QTest::newRow("equal to the first interest")
            << "900" << QStringList{kA}
            << "Die Vergleichsrate von 900,00 € übersteigt nicht die Zinsen des ersten Monats von "
               "Angebot „A“ (900,00 €).";
        QTest::newRow("no offer") << "" << QStringList()
                                  << "Für den Vergleich mindestens ein Angebot erfassen.";
        // Klein's first interest is 300000 * 0,1 / 1200 = 25,00, so 25,50 passes that check but
        // repays just 0,50 in month one. A would fail on its 900,00 of interest, yet Klein is
        // named: an earlier offer's term counts before a later offer's interest.
        QTest::newRow("not within 12.500 months, first such offer named")
            << "25,5" << QStringList{"Klein;0,1;2;100;0;10", kA}
            << "Mit der Vergleichsrate von 25,50 € ist Angebot „Klein“ nicht innerhalb von 12.500 "
               "Monaten getilgt.";
    }

    void refusesAComparisonInstalmentThatDoesNotPayOff() {
        QFETCH(QString, compare);
        QFETCH(QStringList, offers);
        QFETCH(QString, refusal);
        const OfferComparison c = CompareOffers(300000, CompareRate(compare), Offers(offers));
        QCOMPARE(Q(c.refusal), refusal);
        // No rows remain after a refusal, not even for offers that passed before the one named.
        QVERIFY(c.rows.empty());
    }

    // The largest payout with half of it kept by the lender would need a loan beyond the
    // amount bound.
    void refusesALoanBeyondTheBound() {
        // A borrows 1e13, exactly the bound, and is accepted. Halb would need 1e13 / 0,5 = 2e13.
        const OfferComparison c =
            CompareOffers(1e13, std::nullopt, Offers({kA, "Halb;3;2;50;0;10"}));
        QCOMPARE(Q(c.refusal), QStringLiteral("Angebot „Halb“: Der Darlehensbetrag von "
                                              "20000000000000,00 € liegt über der Grenze von "
                                              "10.000.000.000.000,00 €."));
    }

    void refusesOfferEntries_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("rate missing") << "B;;2;100;0;10" << int(OfferField::Rate)
                                      << "Angebot „B“, Sollzins p.a. (%): Die Angabe fehlt.";
        // The position 2 passed by the test makes an offer without a bank name "Angebot 3".
        QTest::newRow("rate no number") << ";3,x;2;100;0;10" << int(OfferField::Rate)
                                        << "Angebot 3, Sollzins p.a. (%): „3,x“ ist keine Zahl.";
        QTest::newRow("rate too high")
            << "B;151;2;100;0;10" << int(OfferField::Rate)
            << "Angebot „B“, Sollzins p.a. (%): „151“ liegt außerhalb des gültigen Bereichs von "
               "-10 bis 150.";
        QTest::newRow("repayment too low")
            << "B;3;0,05;100;0;10" << int(OfferField::Repayment)
            << "Angebot „B“, Tilgung p.a. (%): „0,05“ liegt außerhalb des gültigen Bereichs von "
               "0,1 bis 150.";
        // Each value lies in its own range, but -5 + 1 = -4 is below the least sum of 0,1. The
        // refusal goes to the repayment field.
        QTest::newRow("sum too low")
            << "B;-5;1;100;0;10" << int(OfferField::Repayment)
            << "Angebot „B“, Tilgung p.a. (%): Summe aus Zins und Tilgung außerhalb des gültigen "
               "Bereichs (mindestens 0,1).";
        QTest::newRow("payout below 50")
            << "B;3;2;49,9;0;10" << int(OfferField::Payout)
            << "Angebot „B“, Auszahlung (%): „49,9“ liegt außerhalb des gültigen Bereichs von 50 "
               "bis 100.";
        QTest::newRow("negative fee")
            << "B;3;2;100;-1;10" << int(OfferField::Fee)
            << "Angebot „B“, Gebühren (€): „-1“ liegt außerhalb des gültigen Bereichs von 0 bis "
               "10.000.000.000.000,00.";
        QTest::newRow("fixed period in part years")
            << "B;3;2;100;0;2,5" << int(OfferField::FixYears)
            << "Angebot „B“, Zinsbindung (Jahre): „2,5“ ist keine ganze Zahl von Jahren.";
        QTest::newRow("fixed period 41")
            << "B;3;2;100;0;41" << int(OfferField::FixYears)
            << "Angebot „B“, Zinsbindung (Jahre): „41“ liegt außerhalb des gültigen Bereichs von 1 "
               "bis 40.";
    }

    void refusesOfferEntries() {
        QFETCH(QString, fields);
        QFETCH(int, field);
        QFETCH(QString, refusal);
        // Splits by itself instead of calling Parse, which would end the program on a refusal.
        const QStringList f = fields.split(QLatin1Char(';'));
        const OfferCheck check =
            CheckOffer({f[0].toStdString(), f[1].toStdString(), f[2].toStdString(),
                        f[3].toStdString(), f[4].toStdString(), f[5].toStdString()},
                       2);
        QVERIFY(!check.offer);
        QCOMPARE(int(check.field), field);
        QCOMPARE(Q(check.refusal), refusal);
    }

    // need picks the function under test: CheckNeed for true, CheckCompareRate for false. A value
    // of 0,0 stands for "no value".
    void readsTheAmounts_data() {
        QTest::addColumn<bool>("need");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("dots") << true << "300.000,5" << 300000.5 << "";
        QTest::newRow("need missing")
            << true << " " << 0.0 << "benötigte Auszahlung (€): Die Angabe fehlt.";
        QTest::newRow("need below 1000")
            << true << "999" << 0.0
            << "benötigte Auszahlung (€): „999“ liegt außerhalb des gültigen Bereichs von 1000 "
               "bis 10.000.000.000.000,00.";
        // Unlike the payout needed, this entry may be empty: the result is neither a refusal nor a
        // value.
        QTest::newRow("comparison empty") << false << "" << 0.0 << "";
        QTest::newRow("comparison zero")
            << false << "0" << 0.0
            << "Vergleichsrate (€): „0“ liegt außerhalb des gültigen Bereichs von über 0 bis "
               "10.000.000.000.000,00.";
    }

    void readsTheAmounts() {
        QFETCH(bool, need);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        const AmountCheck check =
            need ? CheckNeed(text.toStdString()) : CheckCompareRate(text.toStdString());
        QCOMPARE(Q(check.refusal), refusal);
        QCOMPARE(check.value.value_or(0), value);
    }

    // The schedule at the comparison instalment: month H shows the grid's interest and
    // debt, the last month pays the debt and its interest and leaves 0,00.
    void scheduleAtTheComparisonInstalment() {
        const Offer b = Parse(kB);
        const Schedule s = OfferSchedule(300000, b, 1400, LabelKind::Calendar, 7, 2025);
        QCOMPARE(s.payout, 300000.0);
        QCOMPARE(s.fixedMonths, std::size_t(120));
        // Takes a row counted from 0. The cells are label, debt at the start, instalment,
        // interest, repayment, the sums of both and the debt left.
        const auto text = [&](std::size_t row) {
            QStringList cells;
            for (const std::string &cell : RowTexts(s.labels, s.rows[row], false))
                cells << Q(cell);
            return cells.join(QLatin1Char('|'));
        };
        // The first interest is 306122,45 * 3,4 / 1200 = 867,35, which leaves 1400 - 867,35 =
        // 532,65 as repayment.
        QCOMPARE(text(0), QStringLiteral("07 - 2025|306122,45|1400,00|867,35|532,65|867,35|"
                                         "532,65|305589,80"));
        // Row 119 is month 120, June 2035 when counting from July 2025. The two sums add up to
        // 168000 = 120 * 1400.
        QCOMPARE(text(119), QStringLiteral("06 - 2035|230867,07|1400,00|654,12|745,88|91998,75|"
                                           "76001,25|230121,20"));
        const MonthRow &last = s.rows.back();
        QCOMPARE(last.repayment, last.start);
        QVERIFY(std::abs(last.instalment - last.start - last.interest) <= 0.01);
        QVERIFY(last.instalment < 1400);
        QCOMPARE(last.remaining, 0.0);
        // The repayments add up to the loan, not to the 300000 paid out.
        QCOMPARE(last.repaymentSum, 306122.45);
    }

    void summaryNamesTheInputs() {
        // The false switches thousands separators off. The blanks after "B" and at the very end
        // belong to the expected text.
        QCOMPARE(Q(OfferSummary(300000, 1400, Parse(kB), "B", false)),
                 QStringLiteral("Angebotsvergleich: B \r\n\r\nbenötigte Auszahlung: 300000,00 "
                                "€\r\nDarlehensbetrag: 306122,45 €\r\nSollzins p.a.: 3,4 "
                                "%\r\nTilgung p.a.: 2 %\r\nAuszahlung: 98 %\r\nGebühren: 0,00 "
                                "€\r\nZinsbindung: 10 Jahre\r\nVergleichsrate: 1400,00 €  "));
    }
};

QTEST_GUILESS_MAIN(OffersTest)
#include "offers_test.moc"
