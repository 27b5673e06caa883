/*
 * Checks the summary texts that describe a calculation: the blocks for a plain loan, a loan with
 * special repayments and a loan with several phases, and the rewriting of single summary lines for
 * an overview. The blocks are compared character by character, so the \r\n breaks and the trailing
 * blanks are part of what is expected. The phase tests start from one filled set of fields and
 * replace only what a case varies. The overview tests take a finished line and a schedule and
 * expect the planned term to give way to the months the phase really ran.
 */
#include "core/numbers.h"
#include "core/summary.h"

#include <QtTest>

using namespace tilgora;

namespace {
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// Both phases are filled in here, but whether the second one is printed depends on the start
// amounts, which the phases test overwrites for each case.
PhaseSummaryFields TwoPhases() {
    PhaseSummaryFields f;
    f.amount = "100.000,00";
    f.term = {"10", "15", "", ""};
    f.rate = {"4", "5,5", "", ""};
    f.repayment = {"2", "3", "", ""};
    f.termCaption = "Laufzeit 1 (Jahre)";
    f.startAmounts = {"70000", "", ""};
    f.remaining = {"75.000,00", "0,00", "", ""};
    return f;
}
} // namespace

class SummaryTest : public QObject {
    Q_OBJECT

  private slots:
    // Phase lines take the months each phase ran, in the unit of the schedule's terms.
    void overviewLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("ends");
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("shown");
        const QString rest = QStringLiteral(", Zins p.a.: 4 %, Tilgung p.a.: 2 %");
        // Ends are row indexes from zero: 119 means 120 months, which is the full 10 years, so the
        // line stays as it is.
        QTest::newRow("full term") << "• Laufzeit 1: 10 Jahre" + rest << QList<int>{119, 400}
                                   << false << "• Laufzeit 1: 10 Jahre" + rest;
        // The second phase runs from row 120 to row 300, which is 181 months or 15 years and 1
        // month, instead of the planned 30 years.
        QTest::newRow("paid off early") << "• Laufzeit 2: 30 Jahre" + rest << QList<int>{119, 300}
                                        << false << "• Laufzeit 2: 15 Jahre, 1 Monat" + rest;
        QTest::newRow("in months") << "• Laufzeit 1: 120 Monate" + rest << QList<int>{99} << true
                                   << "• Laufzeit 1: 100 Monate" + rest;
        // With less than a year the year part is dropped, and a single month takes the singular.
        QTest::newRow("one month") << "• Laufzeit 1: 1 Jahre" + rest << QList<int>{0} << false
                                   << "• Laufzeit 1: 1 Monat" + rest;
        // Two ends describe two phases, so a line about phase 3 finds no length and keeps its
        // planned term.
        QTest::newRow("phase not in the schedule")
            << "• Laufzeit 3: 5 Jahre" + rest << QList<int>{119, 200} << false
            << "• Laufzeit 3: 5 Jahre" + rest;
        // Lines about special repayments carry no term to replace; only their abbreviations are
        // written out.
        QTest::newRow("yearly special")
            << "• Jährl. Sondertilgung zu Laufz. 1: 500 €" << QList<int>{119} << false
            << "• Jährliche Sondertilgung zu Laufzeit 1: 500 €";
        QTest::newRow("after the term") << "• Tilgung nach Laufz. 2: 1000 €" << QList<int>{119, 200}
                                        << false << "• Tilgung nach Laufzeit 2: 1000 €";
        QTest::newRow("single loan")
            << "Betrag: 100000 €" << QList<int>{} << false << "Betrag: 100000 €";
    }
    void overviewLine() {
        QFETCH(QString, line);
        QFETCH(QList<int>, ends);
        QFETCH(bool, months);
        QFETCH(QString, shown);
        Schedule schedule;
        // The two phase fields are all this test fills in; the schedule has no rows, so the
        // lengths must come from the ends alone.
        for (int end : ends)
            schedule.phaseEnds.push_back(std::size_t(end));
        schedule.phaseTermsInMonths = months;
        QCOMPARE(QString::fromStdString(OverviewSummaryLine(line.toStdString(), schedule)), shown);
    }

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
        // A special repayment of 0,00 gets no line. The empty start amounts also leave out the
        // second phase, although its term and rates are filled in.
        QTest::newRow("one phase, yearly 0,00")
            << 1 << QStringList{"0,00", "", "", ""} << QStringList{"", "", ""}
            << "Laufzeit 1 (Jahre)" << p1;
        // The first start amount brings in the second phase. The special repayment stands directly
        // below the phase it belongs to, and the 0,00 of the second phase adds nothing.
        QTest::newRow("two phases, end of term")
            << 2 << QStringList{"5000", "0,00", "", ""} << QStringList{"70000", "", ""}
            << "Laufzeit 1 (Jahre)" << p1 + "\r\n• Tilgung nach Laufz. 1: 5000 €\r\n" + p2;
        QTest::newRow("two phases, yearly")
            << 1 << QStringList{"1000", "2000", "", ""} << QStringList{"70000", "", ""}
            << "Laufzeit 1 (Jahre)"
            << p1 + "\r\n• Jährl. Sondertilgung zu Laufz. 1: 1000 €\r\n" + p2 +
                   "\r\n• Jährl. Sondertilgung zu Laufz. 2: 2000 €";
        // The unit comes from the caption alone: the same term of 10 now reads as months.
        QTest::newRow("months") << 0 << QStringList{"", "", "", ""} << QStringList{"", "", ""}
                                << "Laufzeit 1 (Monate)"
                                << "• Laufzeit 1: 10 Monate, Zins p.a.: 4 %, Tilgung p.a.: 2 %";
        // With the first start amount missing and the second present, the phases do not follow on
        // from each other, and the block stays empty, without even the first phase.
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
        // The numbers in the table stand for the enum's values: 1 gives the yearly lines, 2 the
        // lines after a term, and 0 is used where no special repayment is entered.
        f.specialKind = PhaseSpecialKind(kind);
        for (int i = 0; i < 4; ++i)
            f.special[std::size_t(i)] = special[i].toStdString();
        for (int i = 0; i < 3; ++i)
            f.startAmounts[std::size_t(i)] = starts[i].toStdString();
        f.termCaption = caption.toStdString();
        QCOMPARE(Q(PhaseSummary(f)),
                 "Berechnung mit Laufzeiten \r\n\r\nBetrag: 100.000,00 €\r\n" + block + "  ");
    }

    // A special repayment that cannot be read as a number must raise an error instead of being
    // printed as typed or dropped.
    void specialThatIsNoNumber() {
        PhaseSummaryFields f = TwoPhases();
        f.special = {"abc", "", "", ""};
        QVERIFY_THROWS_EXCEPTION(ConversionError, PhaseSummary(f));
    }
};

QTEST_APPLESS_MAIN(SummaryTest)
#include "summary_test.moc"
