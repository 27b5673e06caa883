/*
 * Checks the loan calculation mostly through the texts a user reads, so rounding and wording are
 * tested together with the arithmetic. Instalment turns a yearly rate and repayment rate into a
 * monthly payment, RunToEnd or QueryTerm plays the months through, and FormatMainResults writes
 * the sums. SearchRepaymentRate goes the other way, from a wanted term to a repayment rate, and is
 * also compared with a plain step-by-step search written out here. Many cases share one loan of
 * 100000 at 5 percent with 1 percent repayment, so their figures can be checked against each
 * other.
 */
#include "core/annuity.h"

#include <QtTest>

using namespace tilgora;

namespace {
QString Text(const std::string &s) {
    return QString::fromStdString(s);
}
} // namespace

class AnnuityTest : public QObject {
    Q_OBJECT

  private slots:
    void runToEnd_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<bool>("years");
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("total");
        // The instalment is 100000 * (5 + 1) / 1200 = 500. The 431 months are 35 years and 11
        // months, and the total less the loan is the interest.
        QTest::newRow("100000/5/1 years") << 100000.0 << 5.0 << 1.0 << true << "500,00"
                                          << "35 Jahre, 11 Monate"
                                          << "115.458,84"
                                          << "215.458,84";
        QTest::newRow("100000/5/1 months") << 100000.0 << 5.0 << 1.0 << false << "500,00"
                                           << "431 Monate"
                                           << "115.458,84"
                                           << "215.458,84";
        // 1000 * 0.1 / 1200 is 0.0833, but the run pays the rounded 0.08: 1000 / 0.08 gives 12500
        // months, where the unrounded payment would give 12000.
        QTest::newRow("1000/0/0,1 years") << 1000.0 << 0.0 << 0.1 << true << "0,08"
                                          << "1041 Jahre, 8 Monate"
                                          << "0,00"
                                          << "1.000,00";
        QTest::newRow("1000/0/0,1 months") << 1000.0 << 0.0 << 0.1 << false << "0,08"
                                           << "12500 Monate"
                                           << "0,00"
                                           << "1.000,00";
    }
    void runToEnd() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(bool, years);
        const LoanRun run = RunToEnd(amount, rate, Instalment(rate, repayment, amount), years);
        const MainResultTexts t = FormatMainResults(run, amount, false, true);
        QTEST(Text(t.instalment), "instalment");
        QTEST(Text(t.term), "term");
        QTEST(Text(t.interestSum), "interest");
        QTEST(Text(t.total), "total");
        QVERIFY(run.paidOff);
    }

    void overshootOfTheLastMonth() {
        // The last full instalment pays too much, which leaves a negative balance. 431 * 500 =
        // 215500, less 41.16, is the total of 215.458,84 expected above.
        const LoanRun run = RunToEnd(100000, 5, Instalment(5, 1, 100000), true);
        QCOMPARE(QString::fromStdString(FormatAmount(CentRound(run.balance), true)), "-41,16");
    }

    void searchRepaymentRate_data() {
        QTest::addColumn<int>("term");
        QTest::addColumn<bool>("years");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<QString>("termText");
        // 100000 * (5 + 2.0152) / 1200 gives the 584,60. The same term in months must find the
        // same rate.
        QTest::newRow("25 years") << 25 << true << "2,0152"
                                  << "584,60"
                                  << "25 Jahre";
        QTest::newRow("300 months") << 300 << false << "2,0152"
                                    << "584,60"
                                    << "300 Monate";
        QTest::newRow("1 year") << 1 << true << "97,729"
                                << "8.560,75"
                                << "1 Jahr";
        // One payment must cover the loan and its first interest, 100416.67 together, and 100000 *
        // 1205 / 1200 is just that. The empty instalment skips the text checks for this row.
        QTest::newRow("1 month") << 1 << false << "1200"
                                 << ""
                                 << "1 Monat";
    }
    void searchRepaymentRate() {
        QFETCH(int, term);
        QFETCH(bool, years);
        QFETCH(QString, instalment);
        const RateSearch s = SearchRepaymentRate(100000, 5, term, years);
        // The last of the five passes has the finest step, 0.0001, so its rate is the result of
        // the search.
        QTEST(Text(GeneralNumberText(s.passRates[4])), "rate");
        if (!instalment.isEmpty()) {
            const MainResultTexts t = FormatMainResults(s.run, 100000, false, true);
            QCOMPARE(Text(t.instalment), instalment);
            QTEST(Text(t.term), "termText");
        }
    }

    void searchInterestSum() {
        const RateSearch s = SearchRepaymentRate(100000, 5, 25, true);
        const MainResultTexts t = FormatMainResults(s.run, 100000, false, true);
        QCOMPARE(Text(t.interestSum), "75.374,07");
        QCOMPARE(Text(t.total), "175.374,07");
    }

    void searchSurvivesTrialsThatNeverPayOff() {
        // At rate 6 the smallest trials give an instalment equal to the first interest.
        const RateSearch s = SearchRepaymentRate(1000, 6, 100000, true);
        // The first interest is 5.00. A rate of 0.006 gives 5.005, which rounds up to 5.01 and so
        // is the first to reduce the loan; the huge term sets no limit of its own.
        QCOMPARE(Text(GeneralNumberText(s.passRates[4])), "0,006");
    }

    // The search skips trials; it must stop where climbing step by step stops.
    void searchEqualsTheStepwiseClimb_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("term");
        QTest::addColumn<bool>("years");
        QTest::newRow("100000/5/25y") << 100000.0 << 5.0 << 25 << true;
        QTest::newRow("100000/5/1200m") << 100000.0 << 5.0 << 1200 << false;
        QTest::newRow("250000/3,85/30y") << 250000.0 << 3.85 << 30 << true;
        QTest::newRow("1000/6/100y") << 1000.0 << 6.0 << 100 << true;
        // A negative interest rate makes the first trials fall below the lowest allowed sum of
        // both rates, so the lower bound in the climb takes effect.
        QTest::newRow("50000/-2,5/7y") << 50000.0 << -2.5 << 7 << true;
        QTest::newRow("1234,56/0/13m") << 1234.56 << 0.0 << 13 << false;
        QTest::newRow("1e9/12/40y") << 1e9 << 12.0 << 40 << true;
        QTest::newRow("100000/150/2m") << 100000.0 << 150.0 << 2 << false;
    }
    void searchEqualsTheStepwiseClimb() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(int, term);
        QFETCH(bool, years);
        // Each pass divides the step before using it, so 10 yields steps of 1, 0.1, 0.01, 0.001
        // and 0.0001.
        double h = 10, T = 0;
        LoanRun run;
        ext shown[5];
        for (int pass = 0; pass < 5; ++pass) {
            h = double(ext(h) / 10.0L);
            for (;;) {
                T = double(ext(T) + h);
                // Interest and repayment together stay at 0.1 or more. At -2.5 the first trial of
                // 1 is lifted to 2.6.
                if (ext(rate) + T < 0.1L) T = double(0.1L - rate);
                run = RunToEnd(amount, rate, Instalment(rate, T, amount), years);
                // Years are compared as a fraction: for a term of 25, 300 months fit and 301
                // don't. A run that never pays off can't fit, however few months it counted.
                const bool fits = run.paidOff && (years ? !(ext(term) < ext(run.months) / 12.0L)
                                                        : run.months <= term);
                if (fits) break;
            }
            shown[pass] = ShownRate(T);
            // Going back two steps puts the next pass below the first fit, so its finer steps
            // cross that point again. For 100000 at 5 percent over 25 years the passes stop at 3,
            // 2.1, 2.02, 2.016 and 2.0152.
            T = double(ext(T) - 2 * ext(h));
            if (T < 0) T = 0;
        }
        const RateSearch s = SearchRepaymentRate(amount, rate, term, years);
        for (int pass = 0; pass < 5; ++pass)
            QCOMPARE(double(s.passRates[pass]), double(shown[pass]));
        // The run left over here is the one that ended the fifth pass. It has to match exactly,
        // since both sides should have played the same instalment.
        QCOMPARE(s.run.months, run.months);
        QCOMPARE(s.run.balance, run.balance);
        QCOMPARE(s.run.instalment, run.instalment);
    }

    void impliedRate() {
        // This is the instalment formula turned round: 500 * 1200 / 100000 - 5 = 1.
        QCOMPARE(Text(GeneralNumberText(ShownRate(ImpliedRepaymentRate(500, 100000, 5)))), "1");
    }

    void queryTerm_data() {
        QTest::addColumn<int>("term");
        QTest::addColumn<bool>("years");
        QTest::addColumn<QString>("termText");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("remaining");
        // 120 payments of 500 make 60000. What isn't interest lowers the loan, so 100000 -
        // 12940.19 leaves 87059.81.
        QTest::newRow("10 years") << 10 << true << "10 Jahre"
                                  << "47.059,81"
                                  << "12.940,19"
                                  << "60.000,00"
                                  << "87.059,81";
        // A term beyond the payoff ends with the loan, at the same 431 months and sums as the run
        // to the end.
        QTest::newRow("50 years") << 50 << true << "35 Jahre, 11 Monate"
                                  << "115.458,84"
                                  << "100.000,00"
                                  << "215.458,84"
                                  << "0,00";
        // At least one month is played, even for a zero or negative term: 416.67 interest and
        // 83.33 repayment.
        QTest::newRow("0 years") << 0 << true << "1 Monat"
                                 << "416,67"
                                 << "83,33"
                                 << "500,00"
                                 << "99.916,67";
        QTest::newRow("negative") << -5 << false << "1 Monat"
                                  << "416,67"
                                  << "83,33"
                                  << "500,00"
                                  << "99.916,67";
        // Twelve times this number of years doesn't fit into a 32-bit int, so the term can't
        // simply be turned into months in that type.
        QTest::newRow("largest term") << 2147483647 << true << "35 Jahre, 11 Monate"
                                      << "115.458,84"
                                      << "100.000,00"
                                      << "215.458,84"
                                      << "0,00";
    }
    void queryTerm() {
        QFETCH(int, term);
        QFETCH(bool, years);
        const LoanRun run = QueryTerm(100000, 5, Instalment(5, 1, 100000), term, years);
        const MainResultTexts t = FormatMainResults(run, 100000, true, true);
        QTEST(Text(t.term), "termText");
        QTEST(Text(t.interestSum), "interest");
        QTEST(Text(t.repaymentSum), "repayment");
        QTEST(Text(t.total), "total");
        QTEST(Text(t.remaining), "remaining");
    }

    void runStopsWhenTheBalanceCannotFall() {
        // Instalment equal to the interest: the loan never ends, the run must.
        const LoanRun run = RunToEnd(1000, 6, 5.0, false);
        // 1000 * 6 / 1200 is 5.00, so the balance is still 1000 after the first month. The run
        // gives up there, and callers must look at paidOff before they take the month count for a
        // term.
        QVERIFY(!run.paidOff);
        QCOMPARE(run.months, 1);
    }
};

QTEST_APPLESS_MAIN(AnnuityTest)
#include "annuity_test.moc"
