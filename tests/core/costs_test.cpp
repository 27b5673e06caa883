/*
 * Checks how purchase costs are worked out and shown: percent formatting, the choice between a
 * cost's amount and its percentage, the total, and the outcome for bad or oversized input. Qt Test
 * runs a slot once per row of the slot with the same name plus _data, and QFETCH finds a column by
 * its name and the type given to addColumn. The inputs are texts as typed in German notation, so
 * the tests cover the conversion along with the arithmetic.
 */
#include "core/costs.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace tilgora;

class CostsTest : public QObject {
    Q_OBJECT

  private slots:
    void percentPattern_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded to one decimal") << 3.57 << true << "3,6";
        QTest::newRow("half rounds up") << 0.05 << false << "0,1";
        QTest::newRow("below half") << 0.04 << false << "0,0";
        // Halves move away from zero on both sides, so -0.05 mirrors 0.05.
        QTest::newRow("negative half") << -0.05 << false << "-0,1";
        // A value that rounds to zero loses its sign: the text is "0,0", not "-0,0".
        QTest::newRow("negative rounded to zero") << -0.04 << false << "0,0";
        QTest::newRow("grouped") << 1234.56 << true << "1.234,6";
        QTest::newRow("not grouped") << 1234.56 << false << "1234,6";
        // The dot must be placed after rounding: 999.96 has three integer digits, its rounded
        // value 1000.0 has four.
        QTest::newRow("carry into a new group") << 999.96 << true << "1.000,0";
        QTest::newRow("overflowed") << std::numeric_limits<double>::infinity() << true << "INF";
    }
    void percentPattern() {
        QFETCH(double, value);
        QFETCH(bool, grouped);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatPercent(value, grouped)), text);
    }

    void costValue_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("cost");
        // 300000 * 3.57 / 100 = 10710; the amount "0" plays no part once a percentage other than
        // zero is given.
        QTest::newRow("percentage of the price") << "0"
                                                 << "3,57" << 10710.0;
        QTest::newRow("amount, dots stripped") << "5.000"
                                               << "" << 5000.0;
        QTest::newRow("percentage 0 takes the amount") << "0"
                                                       << "0" << 0.0;
        // The amount is not zero here, so the result tells which field was used: 0 % of 300000
        // would give 0, the amount gives 1234.5.
        QTest::newRow("percentage 0,0 takes the amount") << "1.234,5"
                                                         << "0,0" << 1234.5;
    }
    void costValue() {
        QFETCH(QString, amount);
        QFETCH(QString, percent);
        QFETCH(double, cost);
        QCOMPARE(CostValue(300000, {amount.toStdString(), percent.toStdString()}), cost);
    }

    // Which fields a calculation starts from, and what its amount is afterwards.
    void costInput_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("derivedFrom"); // "-": a typed amount
        QTest::addColumn<QString>("inputAmount");
        QTest::addColumn<QString>("inputPercent");
        QTest::addColumn<QString>("derivedAfter");
        // The percentage comes back empty, so the calculation cannot fall back to 3 % of the
        // price.
        QTest::newRow("typed amount wins") << "5.000"
                                           << "3"
                                           << "-"
                                           << "5.000"
                                           << ""
                                           << "-";
        QTest::newRow("percentage alone") << ""
                                          << "3,57"
                                          << "-"
                                          << ""
                                          << "3,57"
                                          << "3,57";
        // The field shows 3,6, rounded from 3,57. Starting again from the shown text would give
        // 10800 instead of 10710, so the remembered percentage replaces both fields.
        QTest::newRow("derived follows its typed percentage") << "10.710,00"
                                                              << "3,6"
                                                              << "3,57"
                                                              << ""
                                                              << "3,57"
                                                              << "3,57";
        // An empty remembered percentage leaves nothing to recalculate from. The amount stays, and
        // afterwards it counts as typed.
        QTest::newRow("derived without a percentage is kept") << "10.710,00"
                                                              << ""
                                                              << ""
                                                              << "10.710,00"
                                                              << ""
                                                              << "-";
        QTest::newRow("percentage 0 takes the amount") << ""
                                                       << "0"
                                                       << "-"
                                                       << ""
                                                       << "0"
                                                       << "-";
    }
    void costInput() {
        QFETCH(QString, amount);
        QFETCH(QString, percent);
        QFETCH(QString, derivedFrom);
        QFETCH(QString, inputAmount);
        QFETCH(QString, inputPercent);
        QFETCH(QString, derivedAfter);
        // "-" becomes an empty optional, while an empty text stays a present value. The two mean
        // different things: a typed amount, and a derived amount whose percentage is blank.
        auto optional = [](const QString &text) {
            return text == "-" ? std::nullopt : std::optional<std::string>(text.toStdString());
        };
        const CostFields input =
            CostInput({{amount.toStdString(), percent.toStdString()}, optional(derivedFrom)});
        QCOMPARE(QString::fromStdString(input.amount), inputAmount);
        QCOMPARE(QString::fromStdString(input.percent), inputPercent);
        // CostInput may hand back an empty amount; it enters the calculation as "0", the way the
        // other costs here are passed.
        const CostFields filled{input.amount.empty() ? "0" : input.amount, input.percent};
        const PurchaseCosts c = CalcPurchaseCosts(300000, filled, {"0", ""}, {"0", ""}, "0");
        // Index 0 is the first cost, the one built from the row's fields. The other costs are zero
        // and do not affect the outcome.
        QCOMPARE(DerivedFrom(c, 0, filled), optional(derivedAfter));
    }

    void exampleWithOptionOnAndOff() {
        const PurchaseCosts c =
            CalcPurchaseCosts(300000, {"0", "3,57"}, {"0", "1,5"}, {"0", "6,5"}, "1.000");
        // The costs are 10710 + 4500 + 19500 + 1000 = 35710, and the sum includes the price:
        // 300000 + 35710 = 335710.
        QCOMPARE(c.sum, 335710.0);
        const PurchaseCostTexts on = FormatPurchaseCosts(c, true);
        QCOMPARE(on.broker, std::string("10.710,00"));
        QCOMPARE(on.notary, std::string("4.500,00"));
        QCOMPARE(on.transferTax, std::string("19.500,00"));
        QCOMPARE(on.sum, std::string("335.710,00"));
        // The percentage is shown with one decimal although the cost came from the full 3,57.
        QCOMPARE(on.brokerPercent, std::string("3,6"));
        QCOMPARE(on.notaryPercent, std::string("1,5"));
        QCOMPARE(on.transferTaxPercent, std::string("6,5"));
        // The flag changes the dots between groups of digits and nothing else: the decimals and
        // the rounded percentages stay as they were.
        const PurchaseCostTexts off = FormatPurchaseCosts(c, false);
        QCOMPARE(off.sum, std::string("335710,00"));
        QCOMPARE(off.brokerPercent, std::string("3,6"));
    }

    // Conversions run broker, notary, transfer tax, other: the first bad text is reported.
    void firstBadTextIsReported() {
        try {
            // "x" and "y" are no numbers either, so the message shows which text was reached
            // first. The dot in "3.5" is an error in a percentage, whereas amounts have their dots
            // stripped.
            CalcPurchaseCosts(300000, {"0", "3.5"}, {"x", ""}, {"0", ""}, "y");
            QFAIL("no conversion error");
        } catch (const ConversionError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("'3.5' ist kein gültiger Gleitkommawert"));
        }
    }

    // The calculation refuses costs beyond the amount bound, so no sum overflows; the
    // format still shows an infinite value as such rather than as digits.
    void overflowedSumIsShownNotFormattedAsDigits() {
        const PurchaseCosts refused =
            CalcPurchaseCosts(1e308, {"1e308", ""}, {"0", ""}, {"0", ""}, "0");
        // 0 is the index of the refused cost, here the broker's.
        QCOMPARE(refused.refused, 0);
        // Filled in by hand, because CalcPurchaseCosts would refuse these values before an
        // infinite sum could arise.
        PurchaseCosts c;
        c.price = 1e308;
        c.sum = HUGE_VAL;
        QCOMPARE(QString::fromStdString(FormatPurchaseCosts(c, true).sum), QStringLiteral("INF"));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this source file;
// moc's output needs the full class definition before it.
QTEST_MAIN(CostsTest)
#include "costs_test.moc"
