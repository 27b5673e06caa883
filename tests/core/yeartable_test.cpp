#include "core/numbers.h"
#include "core/yeartable.h"
#include "loanrows.h"

#include <QtTest>
#include <map>

using namespace tilgora;
using testing_rows::BuildLoan;
using testing_rows::LoanSetup;
using testing_rows::Phase;
using testing_rows::TextCents;

Q_DECLARE_METATYPE(testing_rows::LoanSetup)

namespace {
long long Shown(double value) {
    return TextCents(FormatAmount(value, false));
}
} // namespace

class YearTableTest : public QObject {
    Q_OBJECT

  private slots:
    // Every yearly figure against the monthly cells as shown, grouped by the time labels.
    void yearsAreSumsOfShownMonths_data() {
        QTest::addColumn<LoanSetup>("setup");
        QTest::addColumn<int>("years");
        LoanSetup main;
        QTest::newRow("elapsed labels") << main << 36;
        LoanSetup calendar = main;
        calendar.labels = LabelKind::Calendar;
        calendar.startMonth = 11;
        calendar.startYear = 2024;
        QTest::newRow("start date, part-years") << calendar << 37;
        LoanSetup midYear;
        midYear.amount = 10000;
        midYear.phases = {Phase{5, 5, 0}};
        QTest::newRow("ends mid-year (167 months)") << midYear << 14;
        LoanSetup special;
        special.phases = {Phase{4, 2, 0}};
        special.yearlySpecial = 5000;
        QTest::newRow("special repayments") << special << 12;
        LoanSetup specialDate = special;
        specialDate.labels = LabelKind::Calendar;
        specialDate.startMonth = 7;
        specialDate.startYear = 2025;
        QTest::newRow("special repayments in December") << specialDate << 12;
        LoanSetup phases;
        phases.phases = {Phase{4, 2, 60}, Phase{5, 3, 60}, Phase{6, 2, 60}, Phase{3, 5, 0}};
        phases.yearlySpecial = 2000;
        QTest::newRow("four phases") << phases << 16;
        LoanSetup months = main;
        months.labels = LabelKind::MonthNumber;
        QTest::newRow("month numbers") << months << 36;
    }
    void yearsAreSumsOfShownMonths() {
        QFETCH(LoanSetup, setup);
        QFETCH(int, years);
        const Schedule schedule = BuildLoan(setup);
        const YearTable table = GroupYears(schedule);
        QCOMPARE(int(table.years.size()), years);

        // The oracle groups by the label texts (calendar) or by twelve months.
        std::map<long long, YearRow> expected;
        const auto &rows = schedule.rows;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const MonthRow &r = rows[k];
            long long year = (long long)k / 12 + 1;
            if (setup.labels == LabelKind::Calendar)
                year = std::stoll(TimeLabel(LabelKind::Calendar, r.month, r.year).substr(5));
            YearRow &y = expected[year];
            if (y.months++ == 0) y.start = Shown(r.start);
            y.instalments += Shown(r.instalment);
            y.interest += Shown(r.interest);
            y.repayment += Shown(r.repayment);
            y.end = k + 1 < rows.size() ? Shown(rows[k + 1].start) : Shown(r.remaining);
            if (k + 1 < rows.size()) y.special += Shown(r.remaining) - Shown(rows[k + 1].start);
        }
        QCOMPARE(table.years.size(), expected.size());
        YearRow sum;
        std::size_t index = 0;
        for (const auto &[year, want] : expected) {
            const YearRow &got = table.years[index++];
            QCOMPARE(got.year, year);
            QCOMPARE(got.months, want.months);
            QCOMPARE(got.start, want.start);
            QCOMPARE(got.instalments, want.instalments);
            QCOMPARE(got.interest, want.interest);
            QCOMPARE(got.repayment, want.repayment);
            QCOMPARE(got.special, want.special);
            QCOMPARE(got.end, want.end);
            sum.instalments += want.instalments;
            sum.interest += want.interest;
            sum.repayment += want.repayment;
            sum.special += want.special;
        }
        QCOMPARE(table.total.start, Shown(rows.front().start));
        QCOMPARE(table.total.end, Shown(rows.back().remaining));
        QCOMPARE(table.total.instalments, sum.instalments);
        QCOMPARE(table.total.interest, sum.interest);
        QCOMPARE(table.total.repayment, sum.repayment);
        QCOMPARE(table.total.special, sum.special);
    }

    // Figures checked by hand against the table window's rows.
    void handCheckedRows() {
        LoanSetup setup;
        setup.labels = LabelKind::Calendar;
        setup.startMonth = 1;
        setup.startYear = 2024;
        YearTable table = GroupYears(BuildLoan(setup));
        QCOMPARE(YearRowTexts(table.years.front(), true),
                 (std::array<std::string, 7>{"2024", "100.000,00", "6.000,00", "4.976,78",
                                             "1.023,22", "0,00", "98.976,76"}));
        QCOMPARE(table.years.back().year, 2059);
        QCOMPARE(table.years.back().months, std::size_t(11));
        QCOMPARE(YearTotalTexts(table, true)[0], "Summe");
        QCOMPARE(YearTotalTexts(table, true)[2], "215.500,00"); // 431 instalments of 500,00
        QCOMPARE(YearTotalTexts(table, true)[6], "-41,16");

        LoanSetup special;
        special.phases = {Phase{4, 2, 0}};
        special.yearlySpecial = 5000;
        table = GroupYears(BuildLoan(special));
        QCOMPARE(YearRowTexts(table.years.front(), false)[5], "5000,00");
        QCOMPARE(YearRowTexts(table.years.front(), false)[6], "92962,92");
        QCOMPARE(YearRowTexts(table.years.at(1), false)[1], "92962,92");
    }

    void emptySchedule() {
        const YearTable table = GroupYears(Schedule{});
        QVERIFY(table.years.empty());
        QCOMPARE(YearTotalTexts(table, false)[1], "0,00");
    }

    void centsAsTheAmountFormat_data() {
        QTest::addColumn<double>("value");
        for (double v : {0.0, 0.5, 1234.5, -41.16, -0.01, 12345678.9, 999999999.99, 0.125, 2.675})
            QTest::newRow(qPrintable(QString::number(v, 'g', 12))) << v;
    }
    void centsAsTheAmountFormat() {
        QFETCH(double, value);
        for (bool thousands : {false, true})
            QCOMPARE(FormatCents(ShownCents(value), thousands), FormatAmount(value, thousands));
    }
};

QTEST_GUILESS_MAIN(YearTableTest)
#include "yeartable_test.moc"
