/*
 * Checks the loan calculations behind the repayment filter, the comparison table and the
 * settlement against fixed figures. Most tests are driven by tables: a data slot lists inputs with
 * expected results, and the test slot of the same name runs once per row. Results are compared
 * mainly as the finished German cell texts, so a change in the calculation, the rounding or the
 * number format shows up alike. A filter minimum decides which repayment rates are accepted, the
 * range and step give the size of the grid, and that size in turn limits how many rows the
 * comparison computes. The remaining cases feed in zero, negative, vanishing or infinite values
 * and loans that are never paid off, where a loop has to end by itself.
 */
#include "core/compare.h"

#include <QtTest>
#include <climits>
#include <limits>

using namespace tilgora;

namespace {

// Turns the fixed array into a QStringList so that QCOMPARE can set it against a literal list and
// name the first index that differs. The strings are read as UTF-8.
QStringList Cells(const std::array<std::string, 6> &cells) {
    QStringList list;
    for (const std::string &cell : cells)
        list << QString::fromStdString(cell);
    return list;
}

// Amount and rate are handed in beside the row, so a test must repeat the values it gave to
// CalcComparison. The final true asks for thousands points, as in "75.753,20".
QStringList RowCells(const ComparisonRow &row, double amount, double rate) {
    return Cells(ComparisonCells(row, amount, rate, true));
}

} // namespace

// Qt Test finds the private slots by name: foo_data fills the table for foo. The name and type in
// addColumn must match those in QFETCH, otherwise the test fails at run time and not at compile
// time.
class CompareTest : public QObject {
    Q_OBJECT

  private slots:
    // The minimum is a whole percentage that lifts the sum with the interest rate above zero: at
    // -5 a repayment of 5 would leave nothing to pay, so 6 is expected.
    void minRepaymentRate_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("minimum");
        QTest::newRow("5") << 5.0 << 0 << 1;
        QTest::newRow("150") << 150.0 << 0 << 1;
        QTest::newRow("-0.5") << -0.5 << 0 << 1;
        QTest::newRow("-1") << -1.0 << 0 << 2;
        QTest::newRow("-5") << -5.0 << 0 << 6;
        QTest::newRow("-10") << -10.0 << 0 << 11;
        // The thresholds are summed up from -10.9 and end just below these rates.
        QTest::newRow("-0.9") << -0.9 << 0 << 1;
        QTest::newRow("-1.9") << -1.9 << 0 << 2;
        QTest::newRow("-2.9") << -2.9 << 0 << 3;
        QTest::newRow("-3.9") << -3.9 << 0 << 4;
        QTest::newRow("-4.9") << -4.9 << 0 << 6;
        QTest::newRow("-9.9") << -9.9 << 0 << 11;
        // At -10.9 and below no threshold applies and the previous value comes back. The 7 is
        // passed in because 0, used in the other rows, would not show that it was handed through.
        QTest::newRow("-10.9 keeps") << -10.9 << 7 << 7;
        QTest::newRow("-20 keeps") << -20.0 << 0 << 0;
    }
    void minRepaymentRate() {
        QFETCH(double, rate);
        QFETCH(int, previous);
        QFETCH(int, minimum);
        QCOMPARE(MinRepaymentRate(rate, previous), minimum);
    }

    // The filter's minimum always lets the comparison compute with the rate as entered:
    // where the thresholds' rounding leaves the sum just below 0,1 it is one higher.
    void filterMinimumAlwaysComputes_data() {
        // The rates are texts with a decimal comma because they have to pass through ParseNumber,
        // as typed input does. Compare -2,9 here, which needs 4, with -2.9 above, where the
        // thresholds alone give 3.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("minimum");
        QTest::newRow("5") << "5" << 1;
        QTest::newRow("-0,5") << "-0,5" << 1;
        QTest::newRow("-0,9") << "-0,9" << 1;
        QTest::newRow("-1") << "-1" << 2;
        QTest::newRow("-2,9") << "-2,9" << 4;
        QTest::newRow("-3,9") << "-3,9" << 5;
        QTest::newRow("-5") << "-5" << 6;
        QTest::newRow("-9,9") << "-9,9" << 11;
        QTest::newRow("-10") << "-10" << 11;
    }
    void filterMinimumAlwaysComputes() {
        QFETCH(QString, rate);
        QFETCH(int, minimum);
        const ext r = ParseNumber(rate.toStdString());
        QCOMPARE(FilterMinRepaymentRate(r, 0), minimum);
        // The L suffix matters: where long double is wider than double, the double 0.1 is slightly
        // more than 0.1L, and sums that just reach the limit could be judged differently.
        QVERIFY(!(minimum + r < 0.1L));
    }

    // Every rate from -10 to 150 in steps of 0,01 gets a minimum that computes, and it
    // differs from the thresholds' minimum only where that one would not.
    void filterMinimumOverTheRange() {
        // Counting in whole hundredths keeps rounding errors from adding up over the 16001 rates.
        // -290 becomes the text "-2,90" and is parsed from there.
        for (int hundredths = -1000; hundredths <= 15000; ++hundredths) {
            const std::string text =
                QString::number(hundredths / 100.0, 'f', 2).replace('.', ',').toStdString();
            const ext r = ParseNumber(text);
            // The thresholds work on a double, the filter on the parsed value itself. That
            // difference in precision is part of what is compared here.
            const std::int32_t thresholds = MinRepaymentRate(double(r), 0);
            const std::int32_t filter = FilterMinRepaymentRate(r, 0);
            QVERIFY2(!(filter + r < 0.1L), text.c_str());
            // For -2,90 the thresholds give 3, and 3 - 2,9 falls just short of 0,1, so 4 is
            // expected. For -5 they give 6, the sum is 1, and nothing is added.
            QCOMPARE(filter, thresholds + (thresholds + r < 0.1L ? 1 : 0));
        }
    }

    // The fields are checked in order; a later field is not read once an earlier refuses.
    void filterRange_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("refused");
        // The enum values travel through the table as int, so a mismatch is printed as plain
        // numbers.
        const int none = int(FilterField::None), from = int(FilterField::From),
                  to = int(FilterField::To), step = int(FilterField::Step);
        QTest::newRow("defaults") << 1 << "1"
                                  << "10"
                                  << "1" << none;
        QTest::newRow("below the minimum") << 2 << "1,99"
                                           << "10"
                                           << "1" << from;
        QTest::newRow("negative, minimum 0") << 0 << "-0,5"
                                             << "10"
                                             << "1" << from;
        // The highest rate must lie strictly above the lowest, so an equal pair is refused at the
        // highest. The limits 150 and 0,01 further down are themselves still allowed.
        QTest::newRow("highest equals lowest") << 1 << "5"
                                               << "5"
                                               << "1" << to;
        QTest::newRow("highest below lowest") << 1 << "5"
                                              << "4"
                                              << "1" << to;
        QTest::newRow("highest 150") << 1 << "1"
                                     << "150"
                                     << "1" << none;
        QTest::newRow("highest above 150") << 1 << "1"
                                           << "150,01"
                                           << "1" << to;
        QTest::newRow("step 0,01") << 1 << "1"
                                   << "10"
                                   << "0,01" << none;
        QTest::newRow("step below 0,01") << 1 << "1"
                                         << "10"
                                         << "0,009" << step;
        // A step may be as wide as the range, 10 - 1 = 9, which leaves just the two ends. 9,01 is
        // refused.
        QTest::newRow("step the whole range") << 1 << "1"
                                              << "10"
                                              << "9" << none;
        QTest::newRow("step wider") << 1 << "1"
                                    << "10"
                                    << "9,01" << step;
        // The range is the difference of two doubles: 0,3 - 0,1 lies just below 0,2.
        QTest::newRow("step of doubles") << 0 << "0,1"
                                         << "0,3"
                                         << "0,2" << step;
        // The 1 is below the minimum of 2, so the check ends at the first field. Reading "x" or
        // "y" would throw a ConversionError and fail the test.
        QTest::newRow("later no number unread") << 2 << "1"
                                                << "x"
                                                << "y" << from;
    }
    void filterRange() {
        QFETCH(int, minimum);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, step);
        QFETCH(int, refused);
        QCOMPARE(int(FilterRangeFault(minimum, from.toStdString(), to.toStdString(),
                                      step.toStdString())),
                 refused);
    }
    void filterRangeOfNoNumber() {
        // The fields before the bad one must be acceptable, or the check would return a refusal
        // before converting it. The first call gets as far as the highest rate, the second as far
        // as the step.
        QVERIFY_THROWS_EXCEPTION(ConversionError, FilterRangeFault(1, "1", "zehn", "1"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, FilterRangeFault(1, "1", "10", ""));
    }

    // A lowest repayment rate computes while it and the interest rate sum to 0,1 or more.
    void filterFitsRate_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("fits");
        QTest::newRow("defaults") << "1"
                                  << "5" << true;
        QTest::newRow("sum 0,1") << "0"
                                 << "0,1" << true;
        QTest::newRow("sum below 0,1") << "0"
                                       << "0,09" << false;
        // A lowest rate of 1 that suits an interest rate of 5 stops fitting once the interest rate
        // drops to -1, because the sum is then 0.
        QTest::newRow("rate lowered") << "1"
                                      << "-1" << false;
        QTest::newRow("negative rate covered") << "2"
                                               << "-1" << true;
    }
    void filterFitsRate() {
        QFETCH(QString, from);
        QFETCH(QString, rate);
        QFETCH(bool, fits);
        QCOMPARE(FilterFitsRate(from.toStdString(), ParseNumber(rate.toStdString())), fits);
    }

    // Months are left out when they are zero, but zero years are still written.
    void termText_data() {
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("rest");
        QTest::addColumn<QString>("text");
        QTest::newRow("years and months") << 35 << 11 << "35 J., 11 M.";
        QTest::newRow("whole years") << 26 << 0 << "26 J.";
        QTest::newRow("months only") << 0 << 7 << "0 J., 7 M.";
    }
    void termText() {
        QFETCH(int, years);
        QFETCH(int, rest);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ComparisonTermText(years, rest)), text);
    }

    // The grid has the number of steps plus two rows, one of them the heading, and never fewer
    // than 12. From 1 to 10 by 1 there are 9 steps, which makes 11 and is raised to 12; by 0.1
    // there are 90 steps and 92 rows.
    void gridRows_data() {
        QTest::addColumn<double>("tmin");
        QTest::addColumn<double>("tmax");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("rows");
        QTest::newRow("1-10 step 1") << 1.0 << 10.0 << 1.0 << 12;
        QTest::newRow("1-2 step 0.3") << 1.0 << 2.0 << 0.3 << 12;
        QTest::newRow("1-10 step 0.1") << 1.0 << 10.0 << 0.1 << 92;
        QTest::newRow("1-12 step 1") << 1.0 << 12.0 << 1.0 << 13;
        QTest::newRow("widest checked range") << 1.0 << 150.0 << 0.01 << 14902;
        // Zero and vanishing steps would ask for an endless or enormous grid, so the step count is
        // capped at kMaxComparisonSteps. A negative count, as from a negative step or swapped
        // limits, falls back to the 12 rows.
        QTest::newRow("step zero") << 1.0 << 10.0 << 0.0 << kMaxComparisonSteps + 2;
        QTest::newRow("vanishing step") << 1.0 << 10.0 << 1e-300 << kMaxComparisonSteps + 2;
        QTest::newRow("negative step") << 1.0 << 10.0 << -1.0 << 12;
        QTest::newRow("min above max") << 10.0 << 1.0 << 1.0 << 12;
        QTest::newRow("empty range, no step") << 1.0 << 1.0 << 0.0 << 12;
    }
    void gridRows() {
        QFETCH(double, tmin);
        QFETCH(double, tmax);
        QFETCH(double, step);
        QFETCH(int, rows);
        QCOMPARE(ComparisonGridRows(tmin, tmax, step), rows);
    }

    // The last argument is the number of data rows, here the 12 grid rows less the heading. Only
    // 10 rates exist, so 10 rows come back. The instalment follows from both rates: 100000 * (5 +
    // 2) / 100 / 12 = 583,33.
    void comparisonWholeSteps() {
        const auto rows = CalcComparison(100000, 5, 1, 10, 1, 11);
        QCOMPARE(rows.size(), std::size_t(10));
        QCOMPARE(RowCells(rows[0], 100000, 5),
                 QStringList({"100.000,00", "5 %", "1 %", "500,00", "35 J., 11 M.", "115.458,84"}));
        QCOMPARE(RowCells(rows[1], 100000, 5),
                 QStringList({"100.000,00", "5 %", "2 %", "583,33", "25 J., 2 M.", "75.753,20"}));
        QCOMPARE(Cells(ComparisonCells(rows[1], 100000, 5, false))[5], QString("75753,20"));
        QCOMPARE(RowCells(rows[9], 100000, 5)[2], QString("10 %"));
    }

    // After 1,9 the next step would be 2,2, beyond the maximum, so the last row is set to the
    // maximum of 2 and is closer to its neighbour than the others.
    void comparisonLastStepCut() {
        const auto rows = CalcComparison(100000, 4.5, 1, 2, 0.3, 11);
        QStringList rates;
        for (const ComparisonRow &row : rows)
            rates << RowCells(row, 100000, 4.5)[2];
        QCOMPARE(rates, QStringList({"1 %", "1,3 %", "1,6 %", "1,9 %", "2 %"}));
        QCOMPARE(RowCells(rows[0], 100000, 4.5)[1], QString("4,5 %"));
    }

    void comparisonExtraRowDropped() {
        // The accumulated tenths give one row more than the 91 data rows of the grid.
        QCOMPARE(CalcComparison(100000, 5, 1, 10, 0.1, 1000).size(), std::size_t(92));
        // With room for 91 rows the surplus one falls away, and the last row kept still reads 10
        // %.
        const auto rows = CalcComparison(100000, 5, 1, 10, 0.1, 91);
        QCOMPARE(rows.size(), std::size_t(91));
        QCOMPARE(RowCells(rows[90], 100000, 5)[2], QString("10 %"));
        QCOMPARE(RowCells(rows[89], 100000, 5)[2], QString("9,9 %"));
    }

    // Ranges that never reach their maximum end with the grid or at once.
    void comparisonEndsForAnyRange_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("tmin");
        QTest::addColumn<double>("tmax");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<int>("computed");
        // One row is computed although 100001 would fit: a step that does not move the rate
        // forward ends the run after the first row.
        QTest::newRow("step zero") << 5.0 << 1.0 << 10.0 << 0.0 << 100001 << 1;
        QTest::newRow("negative step") << 5.0 << 1.0 << 10.0 << -1.0 << 11 << 1;
        QTest::newRow("vanishing step") << 5.0 << 1.0 << 10.0 << 1e-300 << 100001 << 1;
        QTest::newRow("infinite maximum") << 5.0 << 1.0 << HUGE_VAL << 1.0 << 50 << 50;
        // Rates whose loans are never paid off still get their rows, here -149 and -148.
        QTest::newRow("never paid off") << 150.0 << -149.0 << -148.0 << 1.0 << 11 << 2;
    }
    void comparisonEndsForAnyRange() {
        QFETCH(double, rate);
        QFETCH(double, tmin);
        QFETCH(double, tmax);
        QFETCH(double, step);
        QFETCH(int, dataRows);
        QFETCH(int, computed);
        QCOMPARE(int(CalcComparison(100000, rate, tmin, tmax, step, dataRows).size()), computed);
    }

    // 150 - 149 leaves 1 % a year, an instalment of 83,33, while the first month's interest is
    // 12.500. The instalment is still shown, but term and total interest have no value and stay
    // empty.
    void loanNeverPaidOffLeavesTermEmpty() {
        const auto rows = CalcComparison(100000, 150, -149, -149, 1, 11);
        QCOMPARE(rows.size(), std::size_t(1));
        QVERIFY(!rows[0].paidOff);
        const QStringList cells = RowCells(rows[0], 100000, 150);
        QCOMPARE(cells[3], QString("83,33"));
        QCOMPARE(cells[4], QString());
        QCOMPARE(cells[5], QString());
    }

    // k is the number of payments a year. The yearly 7.000 is split by it, 1.750 for k = 4, while
    // the second cell stays at the monthly equivalent of 583,33. Fewer payments a year mean later
    // repayment and so more interest in total.
    void settlement_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("monthly") << 12 << QStringList{"583,33",    "583,33",     "25 J., 2 M.",
                                                      "75.753,20", "100.000,00", "0,00"};
        QTest::newRow("quarterly") << 4 << QStringList{"1.750,00",  "583,33",     "25 J., 3 M.",
                                                       "76.482,13", "100.000,00", "0,00"};
        QTest::newRow("half-yearly") << 2 << QStringList{"3.500,00",  "583,33",     "25 J., 6 M.",
                                                         "77.578,54", "100.000,00", "0,00"};
        QTest::newRow("yearly") << 1 << QStringList{"7.000,00",  "583,33",     "26 J.",
                                                    "79.773,09", "100.000,00", "0,00"};
    }
    void settlement() {
        QFETCH(int, k);
        QFETCH(QStringList, cells);
        // Both the full run and the query below must yield these cells. INT32_MAX years times 12
        // payments does not fit into 32 bits, so the period count must not be formed in that
        // width.
        const SettlementRun run = CalcSettlement(100000, 5, 2, k);
        QCOMPARE(Cells(SettlementCells(run, 100000, false, true)), cells);
        // The query at or beyond payoff shows the same.
        for (std::int32_t years : {100, INT32_MAX})
            QCOMPARE(
                Cells(SettlementCells(QuerySettlement(100000, 5, 2, k, years), 100000, true, true)),
                cells);
    }

    // The last three cells are interest paid, principal repaid and remaining debt; the latter two
    // add up to 100.000. In the monthly row interest and principal give 69.999,60, which is 120
    // times the instalment rounded to 583,33, and not 70.000.
    void settlementQuery_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("years");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("monthly 10")
            << 12 << 10
            << QStringList{"583,33", "583,33", "10 J.", "44.119,74", "25.879,86", "74.120,14"};
        QTest::newRow("quarterly 10")
            << 4 << 10
            << QStringList{"1.750,00", "583,33", "10 J.", "44.255,22", "25.744,78", "74.255,22"};
        QTest::newRow("half-yearly 10")
            << 2 << 10
            << QStringList{"3.500,00", "583,33", "10 J.", "44.455,34", "25.544,66", "74.455,34"};
        QTest::newRow("yearly 10") << 1 << 10 << QStringList{"7.000,00",  "583,33",    "10 J.",
                                                             "44.844,21", "25.155,79", "74.844,21"};
        // Years below 1 are raised to 1: of the 7.000 paid, 5.000 is interest and 2.000 repays the
        // loan, leaving 98.000.
        QTest::newRow("yearly 0 counts as 1")
            << 1 << 0
            << QStringList{"7.000,00", "583,33", "1 J.", "5.000,00", "2.000,00", "98.000,00"};
        QTest::newRow("yearly -3 counts as 1")
            << 1 << -3
            << QStringList{"7.000,00", "583,33", "1 J.", "5.000,00", "2.000,00", "98.000,00"};
    }
    void settlementQuery() {
        QFETCH(int, k);
        QFETCH(int, years);
        QFETCH(QStringList, cells);
        const SettlementRun run = QuerySettlement(100000, 5, 2, k, years);
        QCOMPARE(Cells(SettlementCells(run, 100000, true, true)), cells);
    }

    // 5 - 4,99 leaves 0,01 % a year, about 0,83 a month against 416,67 of interest in the first
    // month.
    void settlementNeverPaidOffEnds() {
        // An instalment below the first period's interest: the debt would grow forever.
        const SettlementRun full = CalcSettlement(100000, 5, -4.99, 12);
        QVERIFY(!full.paidOff);
        // The run has to notice that the debt does not shrink; stepping through INT32_MAX years of
        // months would keep the test busy far too long.
        const SettlementRun query = QuerySettlement(100000, 5, -4.99, 12, INT32_MAX);
        QVERIFY(!query.paidOff);
        QVERIFY(query.balance > 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, or the program does not link.
QTEST_MAIN(CompareTest)
#include "compare_test.moc"
