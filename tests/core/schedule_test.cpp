/*
 * Checks the repayment schedule of a plain loan, from its input to the text of the table cells.
 * Loan fills the amounts, a test adds label kind and start date where they matter, MainSchedule
 * computes the rows and Texts turns one of them into strings. Most expectations are thus on
 * rounded, formatted cells and not on the raw numbers. The tables cover the amounts, the month
 * labels and the end of the schedule, including loans that overshoot or never shrink.
 */
#include "core/schedule.h"

#include <QtTest>
#include <climits>

using namespace tilgora;

// Lets the label kind be a column of a test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tilgora::LabelKind)

namespace {

// The label kind belongs to the schedule and not to the row, so both are needed. Cell 0 is the
// label, cells 1 to 7 are amounts.
QStringList Texts(const Schedule &schedule, const MonthRow &row, bool thousands = true) {
    QStringList texts;
    for (const std::string &cell : RowTexts(schedule.labels, row, thousands))
        texts << QString::fromStdString(cell);
    return texts;
}

// Label kind and start date keep their defaults, so a test that looks at labels must set them
// before calling MainSchedule.
MainScheduleInput Loan(double amount, double rate, double repayment) {
    MainScheduleInput in;
    in.amount = amount;
    in.rate = rate;
    in.repayment = repayment;
    return in;
}

} // namespace

class ScheduleTest : public QObject {
    Q_OBJECT

  private slots:
    void rows_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        // count is the length of the whole schedule, row the one to look at, counted from 1.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // 5 % and 1 % of 100000 make 6000 a year or 500 a month. Interest takes 100000 × 5 % / 12
        // = 416,67, which leaves 83,33 for the debt.
        QTest::newRow("first month")
            << 100000.0 << 5.0 << 1.0 << 431 << 1
            << QStringList{"01 - 2024", "100.000,00", "500,00", "416,67",
                           "83,33",     "416,67",     "83,33",  "99.916,67"};
        // Interest is now due on 99.916,67 only, so it drops to 416,32 and the repayment rises to
        // 83,68. The sums show both months: 832,99 and 167,01.
        QTest::newRow("second month")
            << 100000.0 << 5.0 << 1.0 << 431 << 2
            << QStringList{"02 - 2024", "99.916,67", "500,00", "416,32",
                           "83,68",     "832,99",    "167,01", "99.832,99"};
        // The last instalment is not cut to the debt: 498,10 is repaid on 456,94, which leaves
        // -41,16 and a repayment sum above the loan.
        QTest::newRow("overshooting last month")
            << 100000.0 << 5.0 << 1.0 << 431 << 431
            << QStringList{"11 - 2059", "456,94",     "500,00",     "1,90",
                           "498,10",    "115.458,84", "100.041,16", "-41,16"};
        // 1000 × 0.1 % / 12 is 0.0833. At 0,08 a month the loan takes 1000 / 0.08 = 12500 months,
        // where the unrounded value would give 12000.
        QTest::newRow("instalment rounded down to 0,08")
            << 1000.0 << 0.0 << 0.1 << 12500 << 12500
            << QStringList{"08 - 3065", "0,08", "0,08", "0,00", "0,08", "0,00", "1.000,00", "0,00"};
        // Negative interest adds to the repayment, so 557 months are enough. 557 × 0.08 = 44,56
        // was paid in, and with the 955,49 of interest this gives the 1.000,05.
        QTest::newRow("negative rate") << 1000.0 << -10.0 << 10.1 << 557 << 557
                                       << QStringList{"05 - 2070", "0,03",    "0,08",     "0,00",
                                                      "0,08",      "-955,49", "1.000,05", "-0,05"};
    }
    void rows() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        MainScheduleInput in = Loan(amount, rate, repayment);
        in.labels = LabelKind::Calendar;
        in.startMonth = 1;
        in.startYear = 2024;
        const Schedule schedule = MainSchedule(in);
        // Checked before the row is picked, so a schedule that is too short fails here and is not
        // indexed past its end.
        QCOMPARE(int(schedule.rows.size()), count);
        QCOMPARE(Texts(schedule, schedule.rows[std::size_t(row) - 1]), cells);
    }

    void labels_data() {
        QTest::addColumn<LabelKind>("kind");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("calendar from November")
            << LabelKind::Calendar << 11 << 2024
            << QStringList{"11 - 2024", "12 - 2024", "01 - 2025", "02 - 2025"};
        QTest::newRow("calendar, month typed without zero")
            << LabelKind::Calendar << 3 << 2024
            << QStringList{"03 - 2024", "04 - 2024", "05 - 2024", "06 - 2024"};
        // The year after INT_MAX no longer fits into 32 bits, so the carry in January has to be
        // done in a wider type.
        QTest::newRow("calendar beyond the 32-bit years")
            << LabelKind::Calendar << 12 << INT_MAX
            << QStringList{"12 - 2147483647", "01 - 2147483648", "02 - 2147483648",
                           "03 - 2147483648"};
        // A month above 12 is carried into the year: month 13 of 2024 becomes January 2025.
        QTest::newRow("calendar from month 13")
            << LabelKind::Calendar << 13 << 2024
            << QStringList{"01 - 2025", "02 - 2025", "03 - 2025", "04 - 2025"};
        // Elapsed time starts in year 0, and the year is padded to four digits.
        QTest::newRow("elapsed") << LabelKind::Elapsed << 1 << 0
                                 << QStringList{"01 - 0000", "02 - 0000", "03 - 0000", "04 - 0000"};
        QTest::newRow("month numbers")
            << LabelKind::MonthNumber << 1 << 0 << QStringList{"1", "2", "3", "4"};
    }
    void labels() {
        QFETCH(LabelKind, kind);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QStringList, first);
        MainScheduleInput in = Loan(100000, 5, 1);
        in.labels = kind;
        in.startMonth = month;
        in.startYear = year;
        const Schedule schedule = MainSchedule(in);
        QStringList labels;
        // Four rows reach past the turn of the year for the starts in November and December; this
        // loan has 431 rows.
        for (std::size_t k = 0; k < 4; ++k)
            labels << Texts(schedule, schedule.rows[k])[0];
        QCOMPARE(labels, first);
    }

    // The month is (row - 1) % 12 + 1 and the year (row - 1) / 12. Row 120 gives 12 and 9, row 121
    // gives 1 and 10, so the year changes after month 12 and not with it.
    void elapsedYears_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::newRow("12") << 12 << "12 - 0000";
        QTest::newRow("13") << 13 << "01 - 0001";
        QTest::newRow("120") << 120 << "12 - 0009";
        QTest::newRow("121") << 121 << "01 - 0010";
        QTest::newRow("last") << 431 << "11 - 0035";
    }
    void elapsedYears() {
        QFETCH(int, row);
        QFETCH(QString, label);
        MainScheduleInput in = Loan(100000, 5, 1);
        in.labels = LabelKind::Elapsed;
        const Schedule schedule = MainSchedule(in);
        QCOMPARE(Texts(schedule, schedule.rows[std::size_t(row) - 1])[0], label);
    }

    void withoutSeparators() {
        const Schedule schedule = MainSchedule(Loan(100000, 5, 1));
        // mid(1) drops the label, as this test sets no label kind. The amounts are those of the
        // overshooting last month above, without the dots.
        QCOMPARE(Texts(schedule, schedule.rows.back(), false).mid(1),
                 QStringList(
                     {"456,94", "500,00", "1,90", "498,10", "115458,84", "100041,16", "-41,16"}));
    }

    // An amount so large that the instalment cannot be represented: the balance grows,
    // and the schedule ends after the first month instead of running forever.
    void balanceThatDoesNotShrink() {
        const Schedule schedule = MainSchedule(Loan(1e30, 5, 1));
        QCOMPARE(schedule.rows.size(), std::size_t(1));
    }
};

// Unlike QTEST_APPLESS_MAIN, this creates an application object before the slots run.
QTEST_MAIN(ScheduleTest)
#include "schedule_test.moc"
