/*
 * Checks what the schedule tables show: the text and number behind a typed cell, the header and
 * labels of the time column, the texts of a month row, and the month in which a special repayment
 * is booked. The table-driven tests come in pairs: the _data slot fills rows that Qt Test feeds
 * one at a time to the slot of the same name, which reads them with QFETCH. Expected texts use a
 * decimal comma and dots between thousands. The last two tests build whole schedules and look up
 * rows by index from zero, so row 11 is the twelfth month.
 */
#include "core/extrarepayment.h"
#include "core/phases.h"
#include "core/schedulerow.h"

#include <QtTest>
#include <climits>

using namespace tilgora;

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

} // namespace

class ScheduleRowTest : public QObject {
    Q_OBJECT

  private slots:
    // A further table's cells: each view gets the text the grid shows, and a percentage
    // the number it shows, to the last decimal shown.
    void typedCells_data() {
        QTest::addColumn<int>("kind"); // 0 money, 1 percent with 2 decimals, 2 general, 3 bare
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("decimals");
        // Money cells hold cents, so 123456789 reads 1234567,89. The fraction and decimals of the
        // two money rows are not compared, because a money cell yields no percentage.
        QTest::newRow("money") << 0 << 123456789.0 << "1234567,89"
                               << "1.234.567,89" << 0.0 << 0;
        QTest::newRow("negative money") << 0 << -5.0 << "-0,05"
                                        << "-0,05" << 0.0 << 0;
        // The shown text decides the number: 3.6649 rounds to 3,66 % and the view gets 0.0366, not
        // 0.036649.
        QTest::newRow("rate rounded as shown") << 1 << 3.6649 << "3,66 %"
                                               << "3,66 %" << 0.0366 << 2;
        // With -1 as the number of decimals a rate keeps as many as it needs: 4.125 shows three,
        // 5.0 shows none.
        QTest::newRow("general rate") << 2 << 4.125 << "4,125 %"
                                      << "4,125 %" << 0.04125 << 3;
        QTest::newRow("whole rate") << 2 << 5.0 << "5 %"
                                    << "5 %" << 0.05 << 0;
        // Only the percent sign goes. The cell still counts as a percentage, so 36,4 gives the
        // fraction 0.364.
        QTest::newRow("without sign") << 3 << 36.4 << "36,4"
                                      << "36,4" << 0.364 << 1;
    }
    void typedCells() {
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(QString, plain);
        QFETCH(QString, grouped);
        QFETCH(double, fraction);
        QFETCH(int, decimals);
        // Kinds 2 and 3 share the last branch and differ only in the flag for the percent sign.
        // The cast to a 64-bit integer loses nothing, as the money values in the table are whole
        // numbers.
        const Cell cell = kind == 0   ? Cell::Money(std::int64_t(value))
                          : kind == 1 ? Cell::Percent(value, 2)
                                      : Cell::Percent(value, -1, kind == 2);
        QCOMPARE(Q(CellText(cell, false)), plain);
        QCOMPARE(Q(CellText(cell, true)), grouped);
        const std::optional<ShownPercent> shown = PercentShown(cell);
        QCOMPARE(shown.has_value(), kind != 0);
        if (shown) {
            QCOMPARE(shown->fraction, fraction);
            QCOMPARE(shown->decimals, decimals);
        }
    }

    // Texts stay texts; an empty text is an empty cell.
    void textCells() {
        QCOMPARE(int(Cell("Summe").kind), int(Cell::Kind::Text));
        QCOMPARE(int(Cell(std::string()).kind), int(Cell::Kind::Empty));
        QCOMPARE(Q(CellText(Cell("1.000,00"), false)), QStringLiteral("1.000,00"));
        // A text that reads like a percentage stays a text and is not parsed back into a number.
        QVERIFY(!PercentShown(Cell("3,5 %")));
    }

    // The single-loan windows and the multi-phase window head the same labels differently.
    void timeColumn_data() {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("monthNumbers");
        QTest::addColumn<bool>("phases");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QString>("header");
        const int c = int(LabelKind::Calendar), e = int(LabelKind::Elapsed),
                  m = int(LabelKind::MonthNumber);
        QTest::newRow("loan, elapsed") << false << false << false << e << "Monat - Jahr";
        QTest::newRow("loan, month numbers") << false << true << false << m << "Monat";
        QTest::newRow("loan, calendar") << true << false << false << c << "Monat - Jahr";
        // The calendar flag wins over the month numbers flag: both set give the same labels and
        // header as calendar alone.
        QTest::newRow("loan, calendar over months") << true << true << false << c << "Monat - Jahr";
        QTest::newRow("phases, elapsed") << false << false << true << e << "Mo - Jahre";
        QTest::newRow("phases, month numbers") << false << true << true << m << "Monate";
        QTest::newRow("phases, calendar") << true << false << true << c << "Mo - Jahr";
        QTest::newRow("phases, calendar over months") << true << true << true << c << "Mo - Jahr";
    }
    void timeColumn() {
        QFETCH(bool, calendar);
        QFETCH(bool, monthNumbers);
        QFETCH(bool, phases);
        QFETCH(int, labels);
        QFETCH(QString, header);
        const TimeHeaderStyle style = phases ? TimeHeaderStyle::Phases : TimeHeaderStyle::Loan;
        const TimeColumnLabels column = TimeColumnOf(calendar, monthNumbers, style);
        QCOMPARE(int(column.labels), labels);
        QCOMPARE(QString::fromStdString(column.header), header);
        // The header can also be derived from the labels already chosen, and both ways must agree.
        QCOMPARE(QString::fromStdString(TimeHeader(column.labels, style)), header);
    }

    // A cell shows the value it was given, also where a double no longer holds its cents.
    void cellTexts_data() {
        QTest::addColumn<double>("scale"); // all seven values are scale + 0,13
        QTest::newRow("ordinary") << 1234.0;
        // Near 1e14 neighbouring doubles lie 1/64 apart, so 0,13 becomes 0,125; near 5e16 they lie
        // 8 apart and the cents are gone altogether.
        QTest::newRow("beyond a double's cents") << 1e14;
        QTest::newRow("far beyond") << 5e16;
    }
    void cellTexts() {
        QFETCH(double, scale);
        // Converting to ext before adding keeps the sum from being formed in double, which would
        // lose the cents before the row receives them.
        const ext value = ext(scale) + 0.13L;
        MonthRow row;
        SetAmounts(row, {value, value, value, value, value, value, value});
        const auto texts = RowTexts(LabelKind::MonthNumber, row, true);
        // Column 0 is the time label and is checked separately; it reads 1 for this row, whose
        // month was left at its default.
        for (std::size_t c = 1; c < texts.size(); ++c)
            QCOMPARE(Q(texts[c]), Q(FormatAmount(value, true)));
        QCOMPARE(Q(texts[0]), QStringLiteral("1"));
        QCOMPARE(row.interest, double(value)); // the double is the nearest there is
    }

    void labels_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("month");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QString>("label");
        QTest::newRow("calendar") << int(LabelKind::Calendar) << 3 << qint64(2024) << "03 - 2024";
        QTest::newRow("elapsed") << int(LabelKind::Elapsed) << 11 << qint64(35) << "11 - 0035";
        QTest::newRow("month number") << int(LabelKind::MonthNumber) << 431 << qint64(0) << "431";
        // The cast comes before the addition, since INT_MAX + 1 would overflow as an int.
        QTest::newRow("year beyond 32 bits")
            << int(LabelKind::Calendar) << 1 << qint64(INT_MAX) + 1 << "01 - 2147483648";
    }
    void labels() {
        QFETCH(int, kind);
        QFETCH(int, month);
        QFETCH(qint64, year);
        QTEST(Q(RowLabel(LabelKind(kind), month, year)), "label");
    }

    // Rows after which a special repayment was booked carry its amount.
    void bookedSpecialRepayments() {
        const Schedule yearly = SpecialRepaymentSchedule(100000, 4, 2, 5000, {});
        QCOMPARE(yearly.rows[10].booked, 0.0);
        QCOMPARE(yearly.rows[11].booked, 5000.0);
        QCOMPARE(yearly.rows[23].booked, 5000.0);
        // Starting in July 2024, row 5 is December and takes the repayment. Row 11 is June 2025
        // and gets nothing, although it is the twelfth month.
        const Schedule december = SpecialRepaymentSchedule(100000, 4, 2, 5000, 7, 2024);
        QCOMPARE(december.rows[5].booked, 5000.0); // December 2024
        QCOMPARE(december.rows[11].booked, 0.0);
        QVERIFY(december.labels == LabelKind::Calendar);
        QCOMPARE(december.rows[5].month, 12);
        QCOMPARE(december.rows[6].year, std::int64_t(2025));
    }

    void bookedAtTheEndOfATerm() {
        PhaseScheduleSetup setup;
        setup.run.amount = 100000;
        setup.run.phases[0] = {true, 5, 2, 24};
        setup.run.phases[1] = {true, 4, 2, 24};
        setup.run.special = {3000, 0, 0, 0};
        setup.run.mode = SpecialMode::EndOfTerm;
        setup.included = {true, true, false, false};
        const PhaseSchedule built = BuildPhaseSchedule(setup);
        QCOMPARE(built.rows.size(), std::size_t(48));
        // A phase end is the index of the phase's last row, so 24 months end at 23 and 48 months
        // at 47.
        QCOMPARE(built.phaseEnds, (std::vector<std::size_t>{23, 47}));
        QCOMPARE(built.rows[23].booked, 3000.0);
        // The second term also ends in the schedule, at row 47, but its special repayment is 0 and
        // nothing may be booked there.
        for (std::size_t r = 0; r < built.rows.size(); ++r)
            if (r != 23) QCOMPARE(built.rows[r].booked, 0.0);
    }
};

// The tests need no application object, so main runs without one. The moc output is included
// afterwards because a Q_OBJECT class defined in a .cpp file needs it in the same translation
// unit.
QTEST_APPLESS_MAIN(ScheduleRowTest)
#include "schedulerow_test.moc"
