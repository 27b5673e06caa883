/*
 * Checks the effective annual rate of loan schedules, from the raw payment list up to the German
 * result text. Schedules come from BuildLoan, pass through EffectiveRates, which gives one entry
 * per phase, and end in EffectiveRateText or ScheduleRateText. Expected texts are fixed by hand
 * and, for loans without fees, confirmed a second time by a closed formula.
 */
#include "core/effectiverate.h"
#include "core/numbers.h"
#include "loanrows.h"

#include <QtTest>
#include <cmath>

using namespace tilgora;
using testing_rows::BuildLoan;
using testing_rows::LoanSetup;
using testing_rows::Phase;

// QFETCH carries values in a QVariant, which needs the type registered; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(testing_rows::LoanSetup)

namespace {
// Compounds the monthly rate twelve times: for 5 this is (1 + 5/1200)^12 - 1 = 0.05116, shown as
// "5,12 %".
QString Closed(double rate) {
    return QString::fromStdString(FormatAmount((std::pow(1 + rate / 1200, 12) - 1) * 100, false)) +
           " %";
}
} // namespace

class EffectiveRateTest : public QObject {
    Q_OBJECT

  private slots:
    void handChecked_data() {
        QTest::addColumn<LoanSetup>("setup");
        QTest::addColumn<int>("fixedMonths");
        QTest::addColumn<QString>("text");
        auto loan = [](double amount, double rate, double repayment) {
            LoanSetup s;
            s.amount = amount;
            s.phases = {Phase{rate, repayment, 0}};
            return s;
        };
        QTest::newRow("5 %") << loan(100000, 5, 1) << 0 << "Effektiver Jahreszins: 5,12 %";
        QTest::newRow("3,52 %") << loan(250000, 3.52, 2) << 0 << "Effektiver Jahreszins: 3,58 %";
        // The instalment of 1000 * 0.1 / 1200 is rounded to 0,08, and 1000 / 0,08 gives the 12500
        // months. The rate must come out as plain zero even over so long a run.
        QTest::newRow("0 %, 12500 months")
            << loan(1000, 0, 0.1) << 0 << "Effektiver Jahreszins: 0,00 %";
        QTest::newRow("negative rate")
            << loan(100000, -1, 3) << 0 << "Effektiver Jahreszins: -1,00 %";
        // Cutting the loan after 120 months must not change the rate, so the debt left at that
        // point has to count as paid back.
        QTest::newRow("fixed for ten years")
            << loan(100000, 5, 1) << 120 << "Effektiver Jahreszins: 5,12 %";
        // The loan is paid off after 431 months, before the 600 are reached, so the cut has no
        // effect.
        QTest::newRow("fixed longer than the loan runs")
            << loan(100000, 5, 1) << 600 << "Effektiver Jahreszins: 5,12 %";
        LoanSetup special = loan(100000, 4, 2);
        special.yearlySpecial = 5000;
        QTest::newRow("special repayments") << special << 0 << "Effektiver Jahreszins: 4,07 %";
        // About 9488 is left after month 12, less than the special repayment of 9500.
        LoanSetup payoff = loan(10000, 5, 5);
        payoff.yearlySpecial = 9500; // pays off the rest after month 12
        QTest::newRow("paid off by a special repayment")
            << payoff << 0 << "Effektiver Jahreszins: 5,12 %";
        LoanSetup phases;
        phases.phases = {Phase{4, 2, 120}, Phase{5, 3, 60}, Phase{6, 2, 60}, Phase{3, 5, 0}};
        QTest::newRow("four phases")
            << phases << 0
            << "Effektiver Jahreszins – Laufzeit 1: 4,07 %, Laufzeit 2: 5,12 %, "
               "Laufzeit 3: 6,17 %, Laufzeit 4: 3,04 %";
        // The schedule stops after 120 months with debt remaining. The rate is still the
        // compounded 4 %, and a single phase gets no "Laufzeit" label.
        LoanSetup debtLeft;
        debtLeft.phases = {Phase{4, 2, 120}};
        debtLeft.multiPhase = true;
        QTest::newRow("one phase ending with debt")
            << debtLeft << 0 << "Effektiver Jahreszins: 4,07 %";
    }
    void handChecked() {
        QFETCH(LoanSetup, setup);
        QFETCH(int, fixedMonths);
        QFETCH(QString, text);
        const Schedule schedule = BuildLoan(setup);
        const auto periods = EffectiveRates(schedule, std::size_t(fixedMonths));
        QCOMPARE(QString::fromStdString(EffectiveRateText(periods)), text);
        // Without fees the rate is the nominal rate compounded monthly, per phase.
        QCOMPARE(periods.size(), setup.phases.size());
        // The exact text above already fixes the order of the phases; this loop ties each figure
        // to its nominal rate.
        for (std::size_t k = 0; k < periods.size(); ++k)
            QVERIFY(text.contains(Closed(setup.phases[k].rate)));
    }

    // A producer's payout (fees, a disagio) and its own rate.
    void payoutAndGivenRate() {
        LoanSetup setup;
        setup.phases = {Phase{5, 1, 0}};
        Schedule schedule = BuildLoan(setup);
        // The borrower receives less but pays the same instalments, which lifts the rate from 5,12
        // % to 5,28 %.
        schedule.payout = 98000; // 2 % disagio
        const auto periods = EffectiveRates(schedule);
        // QVERIFY leaves the test when it fails, so the optional is not dereferenced while empty.
        QVERIFY(periods.front().rate);
        QCOMPARE(QString::fromStdString(FormatAmount(*periods.front().rate * 100, false)),
                 QStringLiteral("5,28"));
        QCOMPARE(QString::fromStdString(ScheduleRateText(schedule)),
                 QStringLiteral("Effektiver Jahreszins: 5,28 %"));
        // A rate set on the schedule is a fraction, not a percentage. It takes the place of the
        // computed 5,28 % and changes the label as well.
        schedule.effectiveRate = 0.0387;
        QCOMPARE(QString::fromStdString(ScheduleRateText(schedule)),
                 QStringLiteral("Effektiver Jahreszins (Zinsbindungen): 3,87 %"));
        QCOMPARE(ScheduleRateText(Schedule{}), std::string());
    }

    void plainPayments() {
        auto rate = EffectiveAnnualRate(1000, std::vector<double>(11, 0.0));
        QVERIFY(!rate); // nothing paid back
        // The entries are months. 1100 paid back in month 12 for 1000 received is exactly 10 % a
        // year, with no rounding to cents involved.
        std::vector<double> once(12, 0.0);
        once.back() = 1100;
        rate = EffectiveAnnualRate(1000, once);
        QVERIFY(rate);
        QVERIFY(std::fabs(*rate - 0.10) < 1e-12);
        // With nothing paid out there is no rate to solve for, so the result is empty.
        QVERIFY(!EffectiveAnnualRate(0, once));
        QVERIFY(EffectiveRates(Schedule{}).empty());
    }
};

QTEST_GUILESS_MAIN(EffectiveRateTest)
#include "effectiverate_test.moc"
