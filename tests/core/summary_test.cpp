/*
 * Pins down the German summary texts of a calculation character by character, including the CR LF
 * line ends and the trailing spaces. The input is the text of the edit fields, which appears in
 * the summary as typed. The phase tests start from the fields of TwoPhases, overwrite what a data
 * row varies and compare the whole block.
 */
#include "core/numbers.h"
#include "core/summary.h"

#include <QtTest>

using namespace tilgora;

namespace {
// fromStdString reads the bytes as UTF-8, which the euro signs and bullets in the expected texts
// need.
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

PhaseSummaryFields TwoPhases() {
    PhaseSummaryFields f;
    f.amount = "100.000,00";
    f.term = {"10", "15", "", ""};
    f.rate = {"4", "5,5", "", ""};
    f.repayment = {"2", "3", "", ""};
    f.termCaption = "Laufzeit 1 (Jahre)";
    // There is one start amount less than there are phases: entry 0 belongs to phase 2, and
    // filling it is what adds that phase to the summary.
    f.startAmounts = {"70000", "", ""};
    f.remaining = {"75.000,00", "0,00", "", ""};
    return f;
}
} // namespace

class SummaryTest : public QObject {
    Q_OBJECT

  private slots:
    void main() {
        QCOMPARE(Q(MainSummary("100.000,00", "5", "1")),
                 "Betrag: 100.000,00 €  \r\nZins p.a.: 5 %\r\nTilgung p.a.: 1 % ");
    }

    void specialRepayment() {
        QCOMPARE(Q(SpecialRepaymentSummary("100000,00", "4", "2", "5000,00")),
                 "Berechnung mit Sondertilgung \r\n\r\nBetrag: 100000,00 €\r\nZins p.a.: 4 %\r\n"
                 "Tilgung p.a.: 2 % \r\nJährliche Sondertilgung: 5000,00 €  ");
    }

    void phases_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("special");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("block");
        const QString p1 = "• Laufzeit 1: 10 Jahre, Zins p.a.: 4 %, Tilgung p.a.: 2 %";
        const QString p2 = "• Laufzeit 2: 15 Jahre, Zins p.a.: 5,5 %, Tilgung p.a.: 3 %";
        // Phase 2 has a term and rates in TwoPhases, yet without a start amount it is left out. A
        // special repayment of 0,00 gets no line.
        QTest::newRow("one phase, yearly 0,00")
            << 1 << QStringList{"0,00", "", "", ""} << QStringList{"", "", ""}
            << "Laufzeit 1 (Jahre)" << p1;
        // The amount due after a term stands between the two phases, while a yearly one follows
        // the phase it belongs to.
        QTest::newRow("two phases, end of term")
            << 2 << QStringList{"5000", "0,00", "", ""} << QStringList{"70000", "", ""}
            << "Laufzeit 1 (Jahre)" << p1 + "\r\n• Tilgung nach Laufz. 1: 5000 €\r\n" + p2;
        QTest::newRow("two phases, yearly")
            << 1 << QStringList{"1000", "2000", "", ""} << QStringList{"70000", "", ""}
            << "Laufzeit 1 (Jahre)"
            << p1 + "\r\n• Jährl. Sondertilgung zu Laufz. 1: 1000 €\r\n" + p2 +
                   "\r\n• Jährl. Sondertilgung zu Laufz. 2: 2000 €";
        // The unit is taken from the caption: "(Monate)" turns the same 10 into months.
        QTest::newRow("months") << 0 << QStringList{"", "", "", ""} << QStringList{"", "", ""}
                                << "Laufzeit 1 (Monate)"
                                << "• Laufzeit 1: 10 Monate, Zins p.a.: 4 %, Tilgung p.a.: 2 %";
        // An empty first start amount with a filled second one drops the whole block, phase 1
        // included.
        QTest::newRow("gap in the start amounts")
            << 0 << QStringList{"", "", "", ""} << QStringList{"", "5", ""} << "Laufzeit 1 (Jahre)"
            << "";
    }
    void phases() {
        QFETCH(int, kind);
        QFETCH(QStringList, special);
        QFETCH(QStringList, starts);
        QFETCH(QString, caption);
        QFETCH(QString, block);
        PhaseSummaryFields f = TwoPhases();
        f.specialKind = PhaseSpecialKind(kind);
        // The loops index without a check, so each data row needs four special texts and three
        // start amounts.
        for (int i = 0; i < 4; ++i)
            f.special[std::size_t(i)] = special[i].toStdString();
        for (int i = 0; i < 3; ++i)
            f.startAmounts[std::size_t(i)] = starts[i].toStdString();
        f.termCaption = caption.toStdString();
        QCOMPARE(Q(PhaseSummary(f)),
                 "Berechnung mit Laufzeiten \r\n\r\nBetrag: 100.000,00 €\r\n" + block + "  ");
    }

    void specialThatIsNoNumber() {
        PhaseSummaryFields f = TwoPhases();
        f.special = {"abc", "", "", ""};
        QVERIFY_THROWS_EXCEPTION(ConversionError, PhaseSummary(f));
    }
};

QTEST_APPLESS_MAIN(SummaryTest)
#include "summary_test.moc"
