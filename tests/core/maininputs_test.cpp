/*
 * Checks how the typed main inputs are validated when amount, rate and repayment are read in two
 * different orders. One checker converts and range-checks field by field, the other converts all
 * the fields before it checks a range. Both receive the same texts, and a helper turns either a
 * returned fault or a thrown conversion error into one string, so that the two outcomes can stand
 * side by side in a table. The remaining tests cover input without a repayment and the message
 * that belongs to a fault.
 */
#include "core/maininputs.h"

#include <QtTest>

using namespace tilgora;

// AmountRule is used as a test data column, which QtTest stores in a QVariant; the macro makes the
// type known to it and has to stand outside any namespace.
Q_DECLARE_METATYPE(tilgora::AmountRule)

namespace {

// The fault found, or the text of the conversion error that ended the reading.
QString Outcome(const std::function<CheckedInputs()> &check) {
    try {
        const CheckedInputs c = check();
        // Indexed by the numeric value of the fault, so the names must stay in the order of the
        // InputFault enumerators, starting with None.
        const char *names[] = {"ok", "amount", "rate", "repayment", "sum"};
        return QString::fromLatin1(names[int(c.fault)]);
    } catch (const ConversionError &e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

class MainInputsCoreTest : public QObject {
    Q_OBJECT

  private slots:
    // The two orders differ only where a later field is no number.
    void checkOrders_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<bool>("thousands");
        QTest::addColumn<AmountRule>("rule");
        QTest::addColumn<QString>("fieldOrder");
        QTest::addColumn<QString>("convertedFirst");
        // ByOption removes dots only if the thousands option is on; AlwaysStripped removes them
        // whatever the option says. The three rows with 100.000 tell these cases apart.
        const AmountRule option = AmountRule::ByOption, strip = AmountRule::AlwaysStripped;
        QTest::newRow("valid") << "100000"
                               << "5"
                               << "2" << false << option << "ok"
                               << "ok";
        QTest::newRow("dots, option off")
            << "100.000"
            << "5"
            << "2" << false << option << "'100.000' ist kein gültiger Gleitkommawert"
            << "'100.000' ist kein gültiger Gleitkommawert";
        QTest::newRow("dots, option on") << "100.000"
                                         << "5"
                                         << "2" << true << option << "ok"
                                         << "ok";
        QTest::newRow("dots stripped always") << "100.000"
                                              << "5"
                                              << "2" << false << strip << "ok"
                                              << "ok";
        // In field order 999 is refused before the rate is looked at. Converting first reaches the
        // x and throws before any range is checked.
        QTest::newRow("small amount, rate no number") << "999"
                                                      << "x"
                                                      << "2" << false << strip << "amount"
                                                      << "'x' ist kein gültiger Gleitkommawert";
        // 151 lies above the limit of 150, but the unreadable repayment behind it wins when all
        // fields are converted first.
        QTest::newRow("rate high, repayment no number") << "100000"
                                                        << "151"
                                                        << "2x" << false << strip << "rate"
                                                        << "'2x' ist kein gültiger Gleitkommawert";
        QTest::newRow("repayment low") << "100000"
                                       << "5"
                                       << "0,09" << false << strip << "repayment"
                                       << "repayment";
        // Rate and repayment are each within their own limits, yet -10 + 10,09 = 0,09 is less than
        // the 0,1 their sum must reach.
        QTest::newRow("sum below 0,1") << "100000"
                                       << "-10"
                                       << "10,09" << false << strip << "sum"
                                       << "sum";
        // The lower limit is inclusive for both the repayment and the sum; 0 + 0,1 must not fail
        // through binary rounding.
        QTest::newRow("0,1 passes") << "100000"
                                    << "0"
                                    << "0,1" << false << strip << "ok"
                                    << "ok";
    }
    void checkOrders() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, repayment);
        QFETCH(bool, thousands);
        QFETCH(AmountRule, rule);
        const MainInputs in{amount.toStdString(), rate.toStdString(), repayment.toStdString(), "",
                            thousands};
        // QTEST compares with the named column of the current row. The lambda delays the check
        // until Outcome is inside its try block, so a conversion error becomes text.
        QTEST(Outcome([&] { return CheckInFieldOrder(in, rule, true); }), "fieldOrder");
        QTEST(Outcome([&] { return CheckAfterConverting(in, rule, true); }), "convertedFirst");
    }

    void withoutRepaymentItIsNeverRead() {
        const MainInputs in{"100000", "5", "no number", "", false};
        // The last argument, false, says that no repayment is wanted; its text would throw if it
        // were converted.
        const CheckedInputs c = CheckInFieldOrder(in, AmountRule::ByOption, false);
        QCOMPARE(c.fault, InputFault::None);
        QCOMPARE(c.amount, 100000.0);
        QCOMPARE(double(c.rate), 5.0);
        QCOMPARE(CheckAfterConverting(in, AmountRule::ByOption, false).fault, InputFault::None);
    }

    void faultMessages() {
        // No fault yields no message, so a caller has to test the result before it dereferences
        // it.
        QVERIFY(!FaultMessage(InputFault::None));
        QCOMPARE(FaultMessage(InputFault::Amount)->text, MsgAmountOutOfRange().text);
        QCOMPARE(FaultMessage(InputFault::Sum)->text, MsgSumOutOfRange().text);
    }
};

QTEST_MAIN(MainInputsCoreTest)
#include "maininputs_test.moc"
