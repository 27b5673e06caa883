/*
 * Checks how a monthly schedule is condensed into a table with one row per year and a total. The
 * main test works out each year a second time from the monthly figures as displayed and compares
 * the two results, so a yearly figure has to match what a reader could add up from the month
 * table. Loans are built by BuildLoan from a LoanSetup, passed to GroupYears, and the result is
 * read either as whole cents or as formatted texts. Further tests pin hand-checked figures, the
 * empty schedule, and the agreement between the cent and the amount formats.
 */
#include "core/numbers.h"
#include "core/yeartable.h"
#include "loanrows.h"

#include <QtTest>
#include <algorithm>
#include <map>

using namespace tilgora;
using testing_rows::BuildLoan;
using testing_rows::LoanSetup;
using testing_rows::Phase;
using testing_rows::TextCents;

// Qt Test columns store their values in a QVariant, so the setup type has to be declared as a
// metatype, outside any namespace and before the tests use it.
Q_DECLARE_METATYPE(testing_rows::LoanSetup)

namespace {
// Formats the amount and reads the text back as a whole number. This takes over the rounding of
// the display, and sums and differences of the results are exact.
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
        // The default loan runs 431 months, which is 35 full years and 11 months.
        QTest::newRow("elapsed labels") << main << 36;
        LoanSetup calendar = main;
        calendar.labels = LabelKind::Calendar;
        calendar.startMonth = 11;
        calendar.startYear = 2024;
        // A start in November leaves two months for 2024. The other 429 fill 35 calendar years and
        // 9 months of another, so the same loan now touches 37 years.
        QTest::newRow("start date, part-years") << calendar << 37;
        LoanSetup midYear;
        midYear.amount = 10000;
        midYear.phases = {Phase{5, 5, 0}};
        // 167 months are 13 full years and 11 months. The term of 0 in the phase sets no fixed
        // length, so it runs until the debt is gone.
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
        // Three phases of 60 months fill 15 years, and the open-ended fourth is paid off within
        // the sixteenth.
        QTest::newRow("four phases") << phases << 16;
        LoanSetup months = main;
        months.labels = LabelKind::MonthNumber;
        QTest::newRow("month numbers") << months << 36;
        LoanSetup paidOff;
        paidOff.amount = 80000;
        paidOff.phases = {Phase{7, 1, 0}};
        paidOff.yearlySpecial = 20000;
        QTest::newRow("paid off by a special repayment") << paidOff << 4;
        LoanSetup debtLeft;
        debtLeft.phases = {Phase{4, 2, 60}, Phase{5, 3, 30}};
        debtLeft.labels = LabelKind::Calendar;
        debtLeft.startMonth = 3;
        debtLeft.startYear = 2025;
        // 90 months from March 2025 give 10 months in the first year, six full years and 8 months
        // in the eighth.
        QTest::newRow("phases ending with debt left") << debtLeft << 8;
    }
    void yearsAreSumsOfShownMonths() {
        QFETCH(LoanSetup, setup);
        QFETCH(int, years);
        const Schedule schedule = BuildLoan(setup);
        const YearTable table = GroupYears(schedule);
        QCOMPARE(int(table.years.size()), years);

        // The oracle groups by the label texts (calendar) or by twelve months, and reads
        // every figure from the shown cells: interest from the interest sum, special
        // repayments from the drops between months and, in the last month, from what was
        // due then up to the debt left; the last year ends at the debt really left.
        std::map<long long, YearRow> expected;
        const auto &rows = schedule.rows;
        long long interestBefore = 0;
        const long long lastRemaining = Shown(rows.back().remaining);
        // The last special repayment cannot exceed the debt: with 20.000,00 booked and 7.219,13
        // left, only 7.219,13 counts.
        const long long lastSpecial =
            lastRemaining > 0 ? std::min(Shown(rows.back().booked), lastRemaining) : 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const MonthRow &r = rows[k];
            // Rows 0 to 11 belong to year 1 and row 12 opens year 2. Month number labels are
            // grouped the same way.
            long long year = (long long)k / 12 + 1;
            if (setup.labels == LabelKind::Calendar)
                year = std::stoll(TimeLabel(LabelKind::Calendar, r.month, r.year).substr(5));
            YearRow &y = expected[year];
            // The first month of a year sets its opening debt; the same expression counts the
            // months.
            if (y.months++ == 0) y.start = Shown(r.start);
            // The interest sum runs over the whole loan, so the sum at the end of the previous
            // year is taken off. Each month overwrites the figure, and the last one of the year
            // stands.
            y.interest = Shown(r.interestSum) - interestBefore;
            if (k + 1 < rows.size()) {
                // The gap between this month's remaining debt and the next month's opening debt is
                // what was paid specially in between; it is 0 in months without such a payment.
                y.special += Shown(r.remaining) - Shown(rows[k + 1].start);
                y.end = Shown(rows[k + 1].start);
                const bool lastOfYear =
                    setup.labels == LabelKind::Calendar ? r.month == 12 : (k + 1) % 12 == 0;
                // This has to follow the interest calculation above, or the year's last month
                // would subtract its own sum. The new value takes effect from the next row.
                if (lastOfYear) interestBefore = Shown(r.interestSum);
            } else {
                y.special += lastSpecial;
                // A remaining debt below zero, as after an overpaid last instalment, counts as
                // nothing owed.
                y.end = std::max(0LL, lastRemaining - lastSpecial);
            }
        }
        // A failed comparison leaves the test, so the index into the years below stays in range.
        QCOMPARE(table.years.size(), expected.size());
        YearRow sum;
        std::size_t index = 0;
        // The map yields its years in ascending order, the order in which the table must list
        // them.
        for (const auto &[year, want] : expected) {
            const YearRow &got = table.years[index++];
            QCOMPARE(got.year, year);
            QCOMPARE(got.months, want.months);
            QCOMPARE(got.start, want.start);
            QCOMPARE(got.interest, want.interest);
            QCOMPARE(got.special, want.special);
            QCOMPARE(got.end, want.end);
            // Repayment is whatever lowered the debt without being a special repayment, for
            // example 12.896,20 - 7.219,13 - 0,00 = 5.677,07.
            QCOMPARE(got.repayment, want.start - want.special - want.end);
            QCOMPARE(got.instalments, got.interest + got.repayment);
            sum.instalments += got.instalments;
            sum.interest += want.interest;
            sum.repayment += got.repayment;
            sum.special += want.special;
        }
        QCOMPARE(table.total.start, Shown(rows.front().start));
        QCOMPARE(table.total.end, table.years.back().end);
        // The total interest must equal both the running sum of the last month and, below, the sum
        // of the yearly figures, so no cent may get lost in the split into years.
        QCOMPARE(table.total.interest, Shown(rows.back().interestSum));
        QCOMPARE(table.total.instalments, sum.instalments);
        QCOMPARE(table.total.interest, sum.interest);
        QCOMPARE(table.total.repayment, sum.repayment);
        QCOMPARE(table.total.special, sum.special);
        // Everything owed is accounted for: repaid, paid off specially or still owed.
        QCOMPARE(table.total.repayment + table.total.special + table.total.end, table.total.start);
    }

    // Figures checked by hand against the table window's rows.
    void handCheckedRows() {
        LoanSetup setup;
        setup.labels = LabelKind::Calendar;
        setup.startMonth = 1;
        setup.startYear = 2024;
        YearTable table = GroupYears(BuildLoan(setup));
        // Twelve instalments of 500,00 make 6.000,00. Less 4.976,76 interest, 1.023,24 goes into
        // the debt and 98.976,76 remains.
        QCOMPARE(YearRowTexts(table.years.front(), true),
                 (std::array<std::string, 7>{"2024", "100.000,00", "6.000,00", "4.976,76",
                                             "1.023,24", "0,00", "98.976,76"}));
        QCOMPARE(table.years.back().year, 2059);
        QCOMPARE(table.years.back().months, std::size_t(11));
        QCOMPARE(YearTotalTexts(table, true)[0], "Summe");
        // 431 instalments of 500,00 less the 41,16 the last one overpays.
        QCOMPARE(YearTotalTexts(table, true)[2], "215.458,84");
        QCOMPARE(YearTotalTexts(table, true)[6], "0,00");

        LoanSetup special;
        special.phases = {Phase{4, 2, 0}};
        special.yearlySpecial = 5000;
        table = GroupYears(BuildLoan(special));
        QCOMPARE(YearRowTexts(table.years.front(), false)[5], "5000,00");
        QCOMPARE(YearRowTexts(table.years.front(), false)[6], "92962,92");
        // The end of one year is the opening debt of the next, with the special repayment already
        // taken off.
        QCOMPARE(YearRowTexts(table.years.at(1), false)[1], "92962,92");
    }

    // A producer without special repayments has none in its years, whatever its rows do.
    void noSpecialRepaymentsWithoutAProducerBookingThem() {
        LoanSetup special;
        special.phases = {Phase{4, 2, 0}};
        special.yearlySpecial = 5000;
        Schedule schedule = BuildLoan(special);
        // Only the flag changes; the rows keep their booked amounts and the drops in debt. Those
        // drops then count as ordinary repayment, which is why repayment and remaining debt alone
        // must add up to the loan.
        schedule.specialRepayments = false;
        const YearTable table = GroupYears(schedule);
        QCOMPARE(table.total.special, 0);
        for (const YearRow &y : table.years)
            QCOMPARE(y.special, 0);
        QCOMPARE(table.total.repayment + table.total.end, table.total.start);
    }

    // What the main window and the special repayment results say is paid.
    void whatIsPaid_data() {
        QTest::addColumn<LoanSetup>("setup");
        QTest::addColumn<QStringList>("lastYear");
        QTest::addColumn<QStringList>("total");
        LoanSetup main;
        main.amount = 250000;
        main.phases = {Phase{3.8, 2, 0}};
        // The last year has a single month, which pays 913,58 debt and 2,90 interest instead of a
        // full instalment of 1.208,33. With the 336 full instalments before it, the total is
        // 406.915,36.
        QTest::newRow("overpaid last instalment")
            << main << QStringList{"29", "913,58", "916,48", "2,90", "913,58", "0,00", "0,00"}
            << QStringList{"Summe",      "250.000,00", "406.915,36", "156.915,36",
                           "250.000,00", "0,00",       "0,00"};
        LoanSetup special;
        special.amount = 80000;
        special.phases = {Phase{7, 1, 0}};
        special.yearlySpecial = 20000;
        // 48 instalments of 533,33 make 25.599,84. The special repayments are three of 20.000,00
        // and a last one of 7.219,13, cut to the debt left.
        QTest::newRow("paid off by a special repayment")
            << special
            << QStringList{"4", "12.896,20", "6.399,96", "722,89", "5.677,07", "7.219,13", "0,00"}
            << QStringList{"Summe",     "80.000,00", "25.599,84", "12.818,97",
                           "12.780,87", "67.219,13", "0,00"};
    }
    void whatIsPaid() {
        QFETCH(LoanSetup, setup);
        QFETCH(QStringList, lastYear);
        QFETCH(QStringList, total);
        const YearTable table = GroupYears(BuildLoan(setup));
        QStringList last, sum;
        for (const std::string &text : YearRowTexts(table.years.back(), true))
            last << QString::fromStdString(text);
        for (const std::string &text : YearTotalTexts(table, true))
            sum << QString::fromStdString(text);
        QCOMPARE(last, lastYear);
        QCOMPARE(sum, total);
    }

    // Without rows there is no first or last month to read, yet the total row must still format as
    // zero amounts.
    void emptySchedule() {
        const YearTable table = GroupYears(Schedule{});
        QVERIFY(table.years.empty());
        QCOMPARE(YearTotalTexts(table, false)[1], "0,00");
    }

    void centsAsTheAmountFormat_data() {
        QTest::addColumn<double>("value");
        // The values cover zero, negative amounts and half cents: 0.125 is an exact tie in binary,
        // while 2.675 is stored slightly below it. Twelve digits keep 999999999.99 readable in the
        // row name.
        for (double v : {0.0, 0.5, 1234.5, -41.16, -0.01, 12345678.9, 999999999.99, 0.125, 2.675})
            QTest::newRow(qPrintable(QString::number(v, 'g', 12))) << v;
    }
    void centsAsTheAmountFormat() {
        QFETCH(double, value);
        // Year tables format whole cents and month tables format amounts, so both paths must give
        // the same text, with and without thousands dots.
        for (bool thousands : {false, true})
            QCOMPARE(FormatCents(ShownCents(value), thousands), FormatAmount(value, thousands));
    }
};

QTEST_GUILESS_MAIN(YearTableTest)
#include "yeartable_test.moc"
