/*
 * Checks loans with a yearly special repayment in two forms: CalcSpecialRepayment gives the
 * totals, SpecialRepaymentSchedule the month rows. Both are fed the same loans, so the rows show
 * how the totals come about. The totals are corrected for the overshoot in the last month, while
 * the rows keep it. The term limit applies to the totals alone, and a last test ties both forms
 * together where no limit takes effect.
 */
#include "core/extrarepayment.h"
#include "core/numbers.h"

#include <QtTest>
#include <climits>
#include <optional>

using namespace tilgora;

namespace {

// Rounds to whole cents before formatting, so sums that carry fractions of a cent compare as the
// shown text would.
QString Cents(double x) {
    return QString::fromStdString(FormatAmount(CentRound(x), false));
}

using OptMonth = std::optional<std::int32_t>;

} // namespace

Q_DECLARE_METATYPE(OptMonth)

class SpecialTest : public QObject {
    Q_OBJECT

  private slots:
    // Only the modes with a term limit the run; the others run in effect without a limit,
    // whatever the term field holds.
    void termLimit_data() {
        // The mode travels as an int, which QVariant knows without registration; the test turns it
        // back with FromIndex.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("years");
        // 10000 years is the value that acts as no limit; the text in the term field is not used
        // in this mode.
        QTest::newRow("total term, empty") << int(MainMode::TotalTerm) << "" << 10000;
        QTest::newRow("total term, instalment") << int(MainMode::TotalTerm) << "500" << 10000;
        QTest::newRow("instalment given") << int(MainMode::InstalmentGiven) << "500" << 10000;
        QTest::newRow("no mode") << int(MainMode::None) << "12" << 10000;
        QTest::newRow("term given") << int(MainMode::TermGiven) << "25" << 25;
        QTest::newRow("term query") << int(MainMode::TermQuery) << "10" << 10;
        // Zero is passed on as a real limit and does not turn into "no limit".
        QTest::newRow("term query, zero") << int(MainMode::TermQuery) << "0" << 0;
    }
    void termLimit() {
        QFETCH(int, mode);
        QFETCH(QString, term);
        QFETCH(int, years);
        QCOMPARE(SpecialRepaymentTermLimit(MainMode::FromIndex(mode), term.toStdString()), years);
    }
    void termLimitOfNoNumber() {
        // The same text throws in one mode and is ignored in the other, so the conversion must
        // stay inside the modes that use the term.
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 SpecialRepaymentTermLimit(MainMode::TermGiven, "zehn"));
        QCOMPARE(SpecialRepaymentTermLimit(MainMode::TotalTerm, "zehn"), kNoTermLimit);
    }

    void calc_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<double>("special");
        QTest::addColumn<int>("termYears");
        QTest::addColumn<OptMonth>("startMonth");
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("interestSum");
        QTest::addColumn<QString>("repaymentSum");
        QTest::addColumn<QString>("remaining");

        const OptMonth none;
        // Without a start month the special repayment falls after each twelfth month. The
        // instalment is 100000 * (4 + 2) / 1200 = 500, and 142 months count as 11 full years.
        QTest::newRow("5000 yearly") << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << none
                                     << "500,00" << 142 << 11 << "25814,27"
                                     << "100000,00"
                                     << "0,00";
        QTest::newRow("no special")
            << 100000.0 << 4.0 << 2.0 << 0.0 << 10000 << none << "500,00" << 331 << 27 << "65066,44"
            << "100000,00"
            << "0,00";
        // 10 years allow 120 months. What was repaid and what is left add up to the loan: 84779 +
        // 15221 = 100000.
        QTest::newRow("term limit 10")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 10 << none << "500,00" << 120 << 10 << "25221,00"
            << "84779,00"
            << "15221,00";
        // Counting from July, December is the sixth month, so the first 5000 arrive half a year
        // earlier than in the yearly case and the loan ends after 138 months instead of 142.
        QTest::newRow("December, start July") << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000
                                              << OptMonth(7) << "500,00" << 138 << 11 << "24407,47"
                                              << "100000,00"
                                              << "0,00";
        // After 12 months 9488,42 is left, so 9500 pays 11,58 too much. The raw sum of 511,58 +
        // 9500 = 10011,58 is brought back to the loan amount.
        QTest::newRow("overshoot off the repayment sum")
            << 10000.0 << 5.0 << 5.0 << 9500.0 << 10000 << none << "83,33" << 12 << 1 << "488,38"
            << "10000,00"
            << "0,00";
        // Twelve times this limit does not fit into 32 bits. The result has to equal the one for
        // 10000 years, so the conversion to months must not wrap.
        QTest::newRow("largest term limit") << 100000.0 << 4.0 << 2.0 << 5000.0 << INT32_MAX << none
                                            << "500,00" << 142 << 11 << "25814,27"
                                            << "100000,00"
                                            << "0,00";
        // The first month runs before the limit takes effect: 333,33 interest and 166,67
        // repayment, with zero full years.
        QTest::newRow("term limit 0: one month")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 0 << none << "500,00" << 1 << 0 << "333,33"
            << "166,67"
            << "99833,33";
        QTest::newRow("negative term limit: one month")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << -3 << none << "500,00" << 1 << 0 << "333,33"
            << "166,67"
            << "99833,33";
        // A start month outside 1..12 never meets a December: no special repayment at all.
        QTest::newRow("start month 0") << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << OptMonth(0)
                                       << "500,00" << 331 << 27 << "65066,44"
                                       << "100000,00"
                                       << "0,00";
        QTest::newRow("start month far out")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << OptMonth(INT32_MIN) << "500,00" << 331
            << 27 << "65066,44"
            << "100000,00"
            << "0,00";
    }

    void calc() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(double, special);
        QFETCH(int, termYears);
        QFETCH(OptMonth, startMonth);
        const SpecialRepaymentResult r =
            CalcSpecialRepayment(amount, rate, repayment, special, termYears, startMonth);
        // QTEST compares with the named column of the current row and wants the same type, hence
        // the casts to int below.
        QTEST(QString::fromStdString(FormatAmount(r.instalment, false)), "instalment");
        QTEST(int(r.months), "months");
        QTEST(int(r.years), "years");
        QTEST(Cents(r.interestSum), "interestSum");
        QTEST(Cents(r.repaymentSum), "repaymentSum");
        QTEST(Cents(r.remaining), "remaining");
    }

    // A December start pays right after the first month.
    void decemberStartPaysAfterMonthOne() {
        // Limit 0 stops the run after one month, which isolates the special repayment: 99833,33 -
        // 5000 = 94833,33, and 166,67 + 5000 = 5166,67 repaid.
        const SpecialRepaymentResult r = CalcSpecialRepayment(100000, 4, 2, 5000, 0, OptMonth(12));
        QCOMPARE(Cents(r.remaining), QStringLiteral("94833,33"));
        QCOMPARE(Cents(r.repaymentSum), QStringLiteral("5166,67"));
    }

    // An amount so large that the instalment overflows makes the balance grow: the
    // run stops instead of going on for billions of months.
    void growingBalanceStops() {
        // The term limit is far too large to end the run, so the single month comes from the check
        // on the balance.
        const SpecialRepaymentResult r = CalcSpecialRepayment(1e300, 4, 2, 0, INT32_MAX, {});
        QCOMPARE(r.months, 1);
        QVERIFY(r.remaining > 0);
        const Schedule s = SpecialRepaymentSchedule(1e300, 4, 2, 0, {});
        QCOMPARE(int(s.rows.size()), 1);
    }

    void schedule_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<double>("special");
        // "rows" is the expected length of the whole schedule, "row" the month to look at, counted
        // from 1.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        // balance | interest | repayment | interest sum | repayment sum | remaining
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("first") << 100000.0 << 4.0 << 2.0 << 5000.0 << 142 << 1
                               << QStringList{"100000,00", "333,33", "166,67",
                                              "333,33",    "166,67", "99833,33"};
        // Month 12 still shows the debt before the special repayment: 98135,80 - 172,88 =
        // 97962,92.
        QTest::newRow("before the first special")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 142 << 12
            << QStringList{"98135,80", "327,12", "172,88", "3962,92", "2037,08", "97962,92"};
        // The 5000 show up between the rows: this one starts at 97962,92 - 5000 = 92962,92, and
        // its repayment sum is 2037,08 + 5000 + 190,12 = 7227,20.
        QTest::newRow("after the first special")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 142 << 13
            << QStringList{"92962,92", "309,88", "190,12", "4272,80", "7227,20", "92772,80"};
        // A full instalment is booked although 313,23 was left, so the row ends at 313,23 - 498,96
        // = -185,73. CalcSpecialRepayment reports 0,00 and 100000,00 for this loan.
        QTest::newRow("last, uncorrected")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 142 << 142
            << QStringList{"313,23", "1,04", "498,96", "25814,27", "100185,73", "-185,73"};
        // The 9488,42 left here is covered by the special repayment of 9500, so no row 13 follows.
        QTest::newRow("special pays the rest")
            << 10000.0 << 5.0 << 5.0 << 9500.0 << 12 << 12
            << QStringList{"9532,04", "39,72", "43,61", "488,38", "511,58", "9488,42"};
        QTest::newRow("no special")
            << 10000.0 << 5.0 << 5.0 << 0.0 << 167 << 167
            << QStringList{"59,06", "0,25", "83,08", "3892,09", "10024,02", "-24,02"};
    }

    void schedule() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(double, special);
        QFETCH(int, row);
        const Schedule s = SpecialRepaymentSchedule(amount, rate, repayment, special, {});
        QTEST(int(s.rows.size()), "rows");
        const MonthRow &r = s.rows.at(std::size_t(row - 1));
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QTEST((QStringList{Cents(r.start), Cents(r.interest), Cents(r.repayment),
                           Cents(r.interestSum), Cents(r.repaymentSum), Cents(r.remaining)}),
              "cells");
    }

    // The schedule's last interest sum is the result's whenever no term limit applied.
    void scheduleMatchesResult_data() {
        QTest::addColumn<OptMonth>("startMonth");
        QTest::newRow("yearly") << OptMonth();
        QTest::newRow("December, start July") << OptMonth(7);
        QTest::newRow("December, start January") << OptMonth(1);
        QTest::newRow("December, start December") << OptMonth(12);
    }

    void scheduleMatchesResult() {
        QFETCH(OptMonth, startMonth);
        const SpecialRepaymentResult r =
            CalcSpecialRepayment(100000, 4, 2, 5000, 10000, startMonth);
        const Schedule s = SpecialRepaymentSchedule(100000, 4, 2, 5000, startMonth);
        // Equal lengths show that the limit of 10000 years did not cut the run.
        QCOMPARE(int(s.rows.size()), r.months);
        // Interest is compared because the overshoot does not touch it; the repayment sums of the
        // two forms differ by that overshoot.
        QCOMPARE(Cents(s.rows.back().interestSum), Cents(r.interestSum));
    }
};

QTEST_MAIN(SpecialTest)
#include "extrarepayment_test.moc"
