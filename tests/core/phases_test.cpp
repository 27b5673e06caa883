/*
 * Checks loans that run through up to four phases, each with its own rate, repayment and term.
 * RunPhases turns a PhaseSetup into one PhaseResult per phase reached, and ScheduleOf hands these
 * on to BuildPhaseSchedule, which lists the same loan month by month. Expected values come from
 * literals, from QueryTerm for a single loan, and from holding results and schedule against each
 * other. Months, years and interest sum of a PhaseResult run from the start of the loan, not of
 * the phase.
 */
#include "core/annuity.h"
#include "core/phases.h"

#include <QtTest>
#include <climits>

using namespace tilgora;

// Lets a PhaseSetup be stored in a QTest data column. It has to stand outside any namespace and
// before the first addColumn<PhaseSetup>.
Q_DECLARE_METATYPE(tilgora::PhaseSetup)

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// The leading true switches the phase on. Phases not passed to Setup keep their defaults and are
// not computed.
PhaseTerms Phase(double rate, double repayment, std::int32_t months) {
    return {true, rate, repayment, months};
}

// Four phases given as (rate, repayment, months); months 0 leaves a phase out.
PhaseSetup Setup(double amount, std::initializer_list<PhaseTerms> phases,
                 SpecialMode mode = SpecialMode::None, std::array<double, 4> special = {}) {
    PhaseSetup s;
    s.amount = amount;
    // n is not checked against the array, so a caller may pass at most four phases, in the order
    // in which they run.
    int n = 0;
    for (const PhaseTerms &p : phases)
        s.phases[std::size_t(n++)] = p;
    s.mode = mode;
    s.special = special;
    return s;
}

// Marks the phases that produced a result. RunPhases can stop early, for example once the debt is
// paid off, and the schedule is then asked for no more than was computed.
PhaseScheduleSetup ScheduleOf(const PhaseSetup &setup, const std::vector<PhaseResult> &computed) {
    PhaseScheduleSetup schedule;
    schedule.run = setup;
    for (const PhaseResult &r : computed)
        schedule.included[std::size_t(r.phase)] = true;
    return schedule;
}

} // namespace

class PhasesTest : public QObject {
    Q_OBJECT

  private slots:
    void termChecks_data() {
        QTest::addColumn<int>("entered");
        QTest::addColumn<bool>("inMonths");
        QTest::addColumn<int>("months"); // -1: rejected
        QTest::newRow("100 years") << 100 << false << 1200;
        QTest::newRow("101 years") << 101 << false << -1;
        QTest::newRow("1200 months") << 1200 << true << 1200;
        QTest::newRow("1201 months") << 1201 << true << -1;
        QTest::newRow("0 years") << 0 << false << -1;
        QTest::newRow("1 month") << 1 << true << 1;
        // 357913942 * 12 = 4294967304 = 2^32 + 8, so a 32-bit product would come out as 8 months
        // and pass. The range must be checked before such a multiplication, or in a wider type.
        QTest::newRow("357913942 years would wrap to 8") << 357913942 << false << -1;
        QTest::newRow("-357913942 years") << -357913942 << false << -1;
        QTest::newRow("largest whole number of years") << INT_MAX << false << -1;
    }
    void termChecks() {
        QFETCH(int, entered);
        QFETCH(bool, inMonths);
        QFETCH(int, months);
        std::int32_t got = -1;
        const bool ok = PhaseTermMonths(entered, inMonths, got);
        QCOMPARE(ok, months >= 0);
        // The month count is examined for accepted terms alone; a refusal promises nothing about
        // got.
        if (ok) QCOMPARE(got, months);
    }

    void rateChecks_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<bool>("rateBad");
        QTest::addColumn<bool>("repaymentBad");
        QTest::addColumn<bool>("sumBad");
        QTest::newRow("ordinary") << 3.5 << 2.0 << false << false << false;
        // The allowed repayments have a gap: 0 passes, values between 0 and 0,1 do not, and 0,1 to
        // 150 pass again.
        QTest::newRow("repayment 0 allowed") << 4.0 << 0.0 << false << false << false;
        QTest::newRow("repayment 0,01") << 4.0 << 0.01 << false << true << false;
        QTest::newRow("repayment 0,1 passes") << 4.0 << 0.1 << false << false << false;
        QTest::newRow("repayment 150,01") << 4.0 << 150.01 << false << true << false;
        QTest::newRow("rate -10,01") << -10.01 << 20.0 << true << false << false;
        QTest::newRow("rate 150") << 150.0 << 1.0 << false << false << false;
        QTest::newRow("both 0") << 0.0 << 0.0 << false << false << true;
        QTest::newRow("sum 0,1") << 0.0 << 0.1 << false << false << false;
        // Rate and repayment pass separately, but -1 + 1,05 = 0,05 is below the least sum of 0,1.
        QTest::newRow("sum below 0,1") << -1.0 << 1.05 << false << false << true;
    }
    void rateChecks() {
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QTEST(PhaseRateOutOfRange(rate), "rateBad");
        QTEST(PhaseRepaymentOutOfRange(repayment), "repaymentBad");
        QTEST(PhaseSumOutOfRange(rate, repayment), "sumBad");
    }

    void termText_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<bool>("inMonths");
        QTest::addColumn<QString>("text");
        QTest::newRow("months") << 120 << 0 << true << "120 Monate";
        QTest::newRow("one month, no singular") << 1 << 0 << true << "1 Monate";
        QTest::newRow("whole years") << 120 << 10 << false << "10 Jahre";
        QTest::newRow("one year, no singular") << 12 << 1 << false << "1 Jahre";
        // 89 months are 7 * 12 + 5. The caller supplies the whole years and the text adds the
        // months left over; with none left, as for 120 and 10, that part is dropped.
        QTest::newRow("years and months") << 89 << 7 << false << "7 Jahre, 5 Mon.";
        QTest::newRow("months only, years unit") << 9 << 0 << false << "0 Jahre, 9 Mon.";
    }
    void termText() {
        QFETCH(int, months);
        QFETCH(int, years);
        QFETCH(bool, inMonths);
        QTEST(Q(PhaseTermText(months, years, inMonths)), "text");
    }

    // Without special repayments phase 1 is the main loan queried at the phase's end.
    void firstPhaseIsTheMainLoan_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<int>("years");
        QTest::newRow("100000 5 1 10y") << 100000.0 << 5.0 << 1.0 << 10;
        QTest::newRow("250000 3,5 2 15y") << 250000.0 << 3.5 << 2.0 << 15;
        // The least sum allowed, 0,1, gives an instalment of 1000 * 0,1 / 1200 = 0,08. The debt
        // shrinks almost entirely through the negative rate, by about 8,33 in the first month.
        QTest::newRow("1000 -10 10,1 100y") << 1000.0 << -10.0 << 10.1 << 100;
        // The loan is repaid in month 293, before the 30 years are over, so this row takes the
        // paidOff branch.
        QTest::newRow("123456,78 7,25 1,5 30y") << 123456.78 << 7.25 << 1.5 << 30;
    }
    void firstPhaseIsTheMainLoan() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(int, years);
        const auto results = RunPhases(Setup(amount, {Phase(rate, repayment, years * 12)}));
        QCOMPARE(results.size(), std::size_t(1));
        const LoanRun main =
            QueryTerm(amount, rate, Instalment(rate, repayment, amount), years, true);
        const PhaseResult &r = results.front();
        QCOMPARE(r.instalment, main.instalment);
        QCOMPARE(r.months, main.months);
        QCOMPARE(r.years, main.years);
        QCOMPARE(r.interestSum, main.interestSum);
        // The phase's debt can drop below zero with the last instalment, so just its sign is
        // checked.
        if (main.paidOff) {
            QVERIFY(r.debt <= 0);
        } else {
            QCOMPARE(r.debt, main.balance);
            QCOMPARE(Q(FormatPhase(r, false, true).remaining),
                     Q(FormatAmount(CentRound(main.balance), true)));
        }
    }

    // A later phase is the main loan on its start amount with the instalment of the loan amount.
    void laterPhaseIsTheMainLoanOnItsStart() {
        const auto r = RunPhases(Setup(100000, {Phase(5, 1, 120), Phase(3, 3, 60)}));
        QCOMPARE(r.size(), std::size_t(2));
        // The instalment comes from the original 100000, not from r[1].start: 100000 * (3 + 3) /
        // 1200 = 500. The false gives the 60 as months.
        const LoanRun main = QueryTerm(r[1].start, 3, Instalment(3, 3, 100000), 60, false);
        QCOMPARE(r[1].instalment, 500.0);
        QCOMPARE(r[1].debt, main.balance);
        // interestSum runs on from phase 1, so that phase's share is subtracted first. Comparing
        // formatted cents leaves out tiny differences from the subtraction.
        QCOMPARE(Q(FormatAmount(CentRound(ext(r[1].interestSum) - r[0].interestSum), true)),
                 Q(FormatAmount(CentRound(main.interestSum), true)));
    }

    void results_data() {
        QTest::addColumn<PhaseSetup>("setup");
        QTest::addColumn<QStringList>("texts"); // per phase: start|rate|term|interest|remaining

        // Interest and instalment are both 100000 * 6 / 1200 = 500, so nothing is repaid and the
        // interest comes to 120 * 500 = 60.000.
        QTest::newRow("repayment 0 keeps the debt flat")
            << Setup(100000, {Phase(6, 0, 120)})
            << QStringList{"100.000,00|500,00|10 Jahre|60.000,00|100.000,00"};
        // 100000 * 5 / 1200 gives 416,67 a month, and 12 * 416,67 = 5.000,04 shows that cents are
        // rounded monthly. Phase 1's remaining debt is shown before the special repayment of
        // 40.000; phase 2 starts after it, at 60.000. Its instalment is 416,67 again, from 100.000
        // * (4 + 1) / 1200.
        QTest::newRow("instalment of phase 2 refers to the loan amount")
            << Setup(100000, {Phase(5, 0, 12), Phase(4, 1, 12)}, SpecialMode::EndOfTerm,
                     {40000, 0, 0, 0})
            << QStringList{"100.000,00|416,67|1 Jahre|5.000,04|100.000,00",
                           "60.000,00|416,67|2 Jahre|7.351,84|57.351,76"};
        // After 120 months 87.059,81 is owed, less than the 90.000 of S_1, so nothing is left for
        // the later phases. The remaining debt shown is still the one before that repayment.
        QTest::newRow("end of term: S_1 above the remaining debt skips phase 2 and later")
            << Setup(100000, {Phase(5, 1, 120), Phase(4, 1, 60), Phase(4, 2, 60)},
                     SpecialMode::EndOfTerm, {90000, 0, 0, 0})
            << QStringList{"100.000,00|500,00|10 Jahre|47.059,81|87.059,81"};
        // 10000 * 55 / 1200 = 458,33 repays the loan in month 23. The term shows these 23 months
        // rather than the 120 agreed, and the remaining debt stays empty.
        QTest::newRow("paid off inside phase 1")
            << Setup(10000, {Phase(5, 50, 120), Phase(4, 1, 60)})
            << QStringList{"10.000,00|458,33|1 Jahre, 11 Mon.|506,02|"};
    }
    void results() {
        QFETCH(PhaseSetup, setup);
        QFETCH(QStringList, texts);
        QStringList got;
        for (const PhaseResult &r : RunPhases(setup)) {
            const PhaseTexts t = FormatPhase(r, false, true);
            // The second part is the monthly instalment. A skipped phase adds no text, so the
            // length of the list is tested as well.
            got << Q(t.start + "|" + t.instalment + "|" + t.term + "|" + t.interestSum + "|" +
                     t.remaining);
        }
        QCOMPARE(got, texts);
    }

    void yearlySpecialAtTheEndOfPhaseOne() {
        // Terms 10 + 5 years, S_1 = 5000: the remaining debt is the one before the tenth
        // special repayment, phase 2 starts 5000 lower.
        const auto r = RunPhases(Setup(200000, {Phase(4, 2, 120), Phase(5, 2, 60)},
                                       SpecialMode::Yearly, {5000, 0, 0, 0}));
        QCOMPARE(r.size(), std::size_t(2));
        QCOMPARE(ext(CentRound(r[0].remaining)) - 5000, CentRound(r[1].start));
        // debt already has the tenth 5000 taken off, remaining does not.
        QCOMPARE(r[0].remaining, ext(r[0].debt) + 5000);
        // In the schedule every 12th row is followed by a start 5000 lower.
        const PhaseSetup s = Setup(200000, {Phase(4, 2, 120), Phase(5, 2, 60)}, SpecialMode::Yearly,
                                   {5000, 0, 0, 0});
        const PhaseSchedule built = BuildPhaseSchedule(ScheduleOf(s, r));
        // Rows count from 0, so row 12 is month 13, the first after a special repayment. The loop
        // meets nine of them, at rows 12 to 108; the tenth falls on the border to phase 2, which
        // the checks above cover.
        for (std::size_t row = 1; row < 120; ++row) {
            const ext step = ext(built.months[row - 1].end) - built.months[row].start;
            QCOMPARE(step, row % 12 == 0 ? 5000.0L : 0.0L);
        }
    }

    void startAmountOverrides() {
        PhaseSetup s =
            Setup(100000, {Phase(5, 2, 60), Phase(4, 2, 60), Phase(3, 2, 60), Phase(3, 2, 60)});
        s.editableStarts = true;
        // One text per phase. The 70.000,00 replaces the debt carried over from phase 1, -5 stops
        // the run, and the 1000 after it is not reached.
        s.startTexts = {"", "70.000,00", "-5", "1000"};
        std::vector<int> cleared;
        std::vector<PhaseResult> done;
        // The first callback gets the index, from 0, of the phase whose start amount was refused;
        // the second gets each finished phase. Stopping early makes the run return false.
        const bool completed = RunPhases(s, {[&](int n) { cleared.push_back(n); },
                                             [&](const PhaseResult &r) { done.push_back(r); }});
        QVERIFY(!completed);
        QCOMPARE(cleared, std::vector<int>{2});
        QCOMPARE(done.size(), std::size_t(2));
        QCOMPARE(done[1].start, 70000.0);

        s.startTexts[2] = "abc";
        done.clear();
        // Text that is no number raises ConversionError instead of calling the first callback,
        // which is null here. Results go out phase by phase, so the first two are delivered before
        // the exception.
        QVERIFY_THROWS_EXCEPTION(ConversionError, RunPhases(s, {nullptr, [&](const PhaseResult &r) {
                                                                    done.push_back(r);
                                                                }}));
        QCOMPARE(done.size(), std::size_t(2)); // the phases before stay reported
    }

    void dateModeDecember() {
        // Start month 12: the first yearly special repayment follows the very first month.
        PhaseSetup s = Setup(100000, {Phase(5, 1, 24)}, SpecialMode::Yearly, {1000, 0, 0, 0});
        // In date mode the yearly repayment follows December rather than each 12th month. Counted
        // from December, that means months 1 and 13, at indices 0 and 12.
        s.dateMode = true;
        s.startMonth = 12;
        PhaseScheduleSetup schedule = ScheduleOf(s, RunPhases(s));
        const PhaseSchedule built = BuildPhaseSchedule(schedule);
        QCOMPARE(built.rows.size(), std::size_t(24));
        QCOMPARE(ext(built.months[1].start), ext(built.months[0].end) - 1000);
        QCOMPARE(ext(built.months[13].start), ext(built.months[12].end) - 1000);
        QCOMPARE(ext(built.months[2].start), ext(built.months[1].end));
        // The last month (month 24 = November) carries no special repayment.
        const PhaseResult r = RunPhases(s).front();
        QCOMPARE(r.remaining, ext(r.debt));
    }

    // For every phase the schedule's figures at its last row are the phase's results.
    void scheduleAgreesWithResults_data() {
        QTest::addColumn<PhaseSetup>("setup");
        QTest::addColumn<bool>("inMonths");
        auto dated = [](PhaseSetup s, int month) {
            s.dateMode = true;
            s.startMonth = month;
            return s;
        };
        // The elements of this initializer_list live as long as four itself, and Setup copies
        // them, so the rows below can share it.
        const auto four = {Phase(3.5, 2, 120), Phase(4.2, 2.5, 180), Phase(5, 3, 60),
                           Phase(6, 4, 240)};
        QTest::newRow("four phases") << Setup(250000, four) << false;
        QTest::newRow("four phases, yearly")
            << Setup(250000, four, SpecialMode::Yearly, {5000, 4000, 3000, 2000}) << false;
        QTest::newRow("four phases, yearly, date mode March")
            << dated(Setup(250000, four, SpecialMode::Yearly, {5000, 4000, 3000, 2000}), 3)
            << false;
        QTest::newRow("four phases, yearly, date mode January")
            << dated(Setup(250000, four, SpecialMode::Yearly, {5000, 0, 3000, 0}), 1) << true;
        QTest::newRow("four phases, end of term")
            << Setup(250000, four, SpecialMode::EndOfTerm, {20000, 15000, 10000, 5000}) << false;
        QTest::newRow("paid off in phase 3 by yearly specials")
            << Setup(100000, {Phase(3, 3, 60), Phase(3, 3, 60), Phase(3, 3, 600)},
                     SpecialMode::Yearly, {0, 0, 20000, 0})
            << false;
        // Rate 0 and repayment 12 give 100000 * 12 / 1200 = 1000 a month. After 12 months 88000 is
        // left, and S_1 takes exactly that, so the debt ends at 0 and not below.
        QTest::newRow("end of term pays off exactly")
            << Setup(100000, {Phase(0, 12, 12), Phase(4, 2, 60)}, SpecialMode::EndOfTerm,
                     {88000, 0, 0, 0})
            << true;
        // The longest schedule: 4 * 1200 = 4800 rows, the bound tested below.
        QTest::newRow("repayment 0 everywhere, 4 x 1200 months")
            << Setup(100000,
                     {Phase(5, 0, 1200), Phase(4, 0, 1200), Phase(3, 0, 1200), Phase(2, 0, 1200)})
            << true;
        QTest::newRow("negative rate")
            << Setup(5000, {Phase(-10, 10.1, 12), Phase(-2, 3, 1200)}) << false;
    }
    void scheduleAgreesWithResults() {
        QFETCH(PhaseSetup, setup);
        QFETCH(bool, inMonths);
        const auto results = RunPhases(setup);
        QVERIFY(!results.empty());
        const PhaseSchedule built = BuildPhaseSchedule(ScheduleOf(setup, results));
        QVERIFY(built.rows.size() <= 4800);
        QCOMPARE(built.rows.size(), std::size_t(results.back().months));
        // first and r.months are month numbers from 1, rows is indexed from 0, hence the - 1. With
        // terms of 120 and 180 months, phase 2 covers months 121 to 300, at indices 120 to 299.
        std::int32_t first = 1;
        for (const PhaseResult &r : results) {
            const PhaseTexts t = FormatPhase(r, inMonths, true);
            QCOMPARE(built.lastRow[std::size_t(r.phase)], r.months);
            const auto firstRow = RowTexts(built.labels, built.rows[std::size_t(first - 1)], true);
            const auto lastRow =
                RowTexts(built.labels, built.rows[std::size_t(r.months - 1)], true);
            // Columns 1, 2, 5 and 7 are start, instalment, interest sum and remaining debt.
            QCOMPARE(Q(firstRow[1]), Q(t.start));
            QCOMPARE(Q(lastRow[2]), Q(t.instalment));
            QCOMPARE(Q(lastRow[5]), Q(t.interestSum));
            // The remaining debt is hidden when the last instalment paid more than was owed, which
            // leaves the debt below zero.
            if (r.remainingShown)
                QCOMPARE(Q(lastRow[7]), Q(t.remaining));
            else
                QVERIFY(r.debt < 0);
            first = r.months + 1;
        }
    }

    void scheduleCountsWhatItWrites() {
        // A phase that the calculation computed but that starts without debt in the
        // schedule (the start month changed since) shows no rows; the row count agrees.
        PhaseSetup s = Setup(100000, {Phase(5, 1, 120), Phase(4, 1, 60), Phase(4, 1, 60)},
                             SpecialMode::EndOfTerm, {95000, 0, 0, 0});
        PhaseScheduleSetup schedule;
        schedule.run = s;
        // Set by hand, as ScheduleOf would mark phase 1 alone: about 87.060 is owed after it, less
        // than the 95.000 of S_1.
        schedule.included = {true, true, true, false};
        const PhaseSchedule built = BuildPhaseSchedule(schedule);
        QCOMPARE(built.rows.size(), std::size_t(120));
        // Row numbers in lastRow count from 1, so 0 means that the phase has no rows.
        QCOMPARE(built.lastRow[1], 0);
        QCOMPARE(built.lastRow[2], 0);
    }

    void scheduleRefusesStartAmount() {
        PhaseSetup s = Setup(100000, {Phase(5, 1, 12), Phase(4, 1, 12)});
        s.editableStarts = true;
        s.startTexts[1] = "0";
        // The results come from the same loan without the refused text. That marks phase 2 as
        // computed, so the schedule gets to read its start amount.
        const PhaseSchedule built = BuildPhaseSchedule(
            ScheduleOf(s, RunPhases(Setup(100000, {Phase(5, 1, 12), Phase(4, 1, 12)}))));
        // refusedStart is the phase's index from 0. One refused start leaves the whole schedule
        // empty, phase 1 included.
        QCOMPARE(built.refusedStart, 1);
        QVERIFY(built.rows.empty());
    }

    void rowTexts() {
        // The values are start, instalment, interest, repayment, interest sum, repayment sum and
        // end; their texts follow the label at index 0. 5,125 and 3000,125 are exact in binary, so
        // they are true halves and go to the even cent: 5,12 and 3.000,12.
        const PhaseRow row{1234.565, 500, 5.125, 494.875, 15000.5, 3000.125, -12.345};
        const auto t = RowTexts(LabelKind::Elapsed, PhaseMonth(row), true);
        QCOMPARE(Q(t[0]), QString("01 - 0000"));
        QCOMPARE(Q(t[1]), QString("1.234,57")); // formatted directly
        QCOMPARE(Q(t[3]), QString("5,12"));     // cent-rounded first, halves to even
        QCOMPARE(Q(t[6]), QString("3.000,12"));
        QCOMPARE(Q(t[7]), QString("-12,35"));
        // Overflowed figures must still give a text. 1e300 is finite and is written out in full,
        // with more than 300 characters.
        const PhaseRow overflow{HUGE_VAL, 1, -HUGE_VAL, NAN, 1e300, 0, 0};
        const auto o = RowTexts(LabelKind::Elapsed, PhaseMonth(overflow), false);
        QCOMPARE(Q(o[1]), QString("INF"));
        QCOMPARE(Q(o[3]), QString("-INF"));
        QCOMPARE(Q(o[4]), QString("NAN"));
        QVERIFY(o[5].size() > 300);
    }

    void clock_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("month");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QStringList>("labels"); // rows 1, 2, 3 and 13
        QTest::newRow("elapsed") << int(LabelKind::Elapsed) << 1 << qint64(0)
                                 << QStringList{"01 - 0000", "02 - 0000", "03 - 0000", "01 - 0001"};
        QTest::newRow("calendar from 11/2024")
            << int(LabelKind::Calendar) << 11 << qint64(2024)
            << QStringList{"11 - 2024", "12 - 2024", "01 - 2025", "11 - 2025"};
        QTest::newRow("month numbers")
            << int(LabelKind::MonthNumber) << 1 << qint64(0) << QStringList{"1", "2", "3", "13"};
        // The year has to be kept in more than 32 bits, as the second row already passes INT_MAX.
        QTest::newRow("last representable year")
            << int(LabelKind::Calendar) << 12 << qint64(INT_MAX)
            << QStringList{"12 - 2147483647", "01 - 2147483648", "02 - 2147483648",
                           "12 - 2147483648"};
    }
    void clock() {
        QFETCH(int, kind);
        QFETCH(int, month);
        QFETCH(qint64, year);
        // One clock serves all 13 rows: Stamp writes the current month and year and moves on by a
        // month. It must be called once per row, also for rows 4 to 12, whose labels are not kept.
        MonthClock c(LabelKind(kind), month, year);
        QStringList got;
        for (int row = 1; row <= 13; ++row) {
            MonthRow stamped;
            c.Stamp(stamped);
            const QString label = Q(RowLabel(LabelKind(kind), stamped.month, stamped.year));
            if (row <= 3 || row == 13) got << label;
        }
        QTEST(got, "labels");
    }
};

// The .moc file included below holds generated code for PhasesTest and has to come after the
// class.
QTEST_MAIN(PhasesTest)
#include "phases_test.moc"
