/*
 * Checks the limits on amounts, loan shares, start years and costs, and how the calculations
 * behave at and beyond them. The predicates are tested just inside and just outside their bounds.
 * The calculations are then run at kMaxAmount, where cents must stay exact, and with larger
 * values, where they must end or refuse. Several results use -1 for "nothing refused" and
 * otherwise the index of the refused entry.
 */
#include "core/annuity.h"
#include "core/compare.h"
#include "core/costs.h"
#include "core/limits.h"
#include "core/phases.h"

#include <QtTest>
#include <cmath>

using namespace tilgora;

namespace {

// An entered amount as the windows store it.
double Stored(const char *text) {
    // The narrowing to double is part of the test: the limits judge the stored value, not the
    // typed text.
    return double(ParseNumber(text));
}

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

} // namespace

class LimitsTest : public QObject {
    Q_OBJECT

  private slots:
    void amountRange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("999,99") << "999,99" << true;
        // Both ends belong to the range: 1000 and 10000000000000 pass, and one cent outside either
        // end does not.
        QTest::newRow("1000") << "1000" << false;
        QTest::newRow("bound") << "10000000000000" << false;
        // Near 1e13 neighbouring doubles lie about 0.002 apart, so a single cent above the bound
        // is still seen.
        QTest::newRow("bound + 1 cent") << "10000000000000,01" << true;
        QTest::newRow("9,2e16") << "9,2e16" << true;
        QTest::newRow("1e18") << "1e18" << true;
        QTest::newRow("1e300") << "1e300" << true;
        QTest::newRow("1e400") << "1e400" << true; // infinite once stored
    }
    void amountRange() {
        QFETCH(QString, text);
        QFETCH(bool, outOfRange);
        const double amount = Stored(text.toUtf8().constData());
        // AmountOutOfRange also has the lower limit of 1000, which AmountBeyondBound lacks.
        QCOMPARE(AmountOutOfRange(amount), outOfRange);
        // Amounts without a lower limit share the upper one, in both directions.
        QCOMPARE(AmountBeyondBound(amount), outOfRange && amount > 1000);
        QCOMPARE(AmountBeyondBound(-amount), outOfRange && amount > 1000);
    }

    // Every amount up to the bound keeps its cents, and the largest instalment in cents
    // is a whole number a double holds exactly.
    void boundKeepsWholeCents() {
        const double largest = Stored("9999999999999,99");
        QCOMPARE(Q(FormatAmount(largest, true)), QStringLiteral("9.999.999.999.999,99"));
        QCOMPARE(Q(FormatAmount(kMaxAmount, false)), QStringLiteral("10000000000000,00"));
        // 2^53, up to which a double represents each whole number.
        const ext twoTo53 = 9007199254740992.0L;
        // The largest amount is 1e15 cents, about a ninth of 2^53.
        QVERIFY(ext(kMaxAmount) * 100 < twoTo53);
        // Rates in percent and amounts in cents cancel the factor 100, so this is the instalment
        // in cents for 150 % interest plus 150 % repayment: 300 * 1e13 / 12 = 2.5e14.
        QVERIFY((150.0L + 150) * kMaxAmount / 12 < twoTo53);
        QCOMPARE(Instalment(150, 150, kMaxAmount), 2.5e12);
    }

    // At the bound the loan computes to whole cents as a smaller one does.
    void loanAtTheBound() {
        const LoanRun run = RunToEnd(kMaxAmount, 5, Instalment(5, 1, kMaxAmount), true);
        // 1e13 * (5 + 1) / 1200 = 5e10.
        QCOMPARE(run.instalment, 5e10);
        // 35 * 12 + 11 = 431 months, the same term a small loan has at these rates.
        QCOMPARE(Q(TermText(run.months, run.years)), QStringLiteral("35 Jahre, 11 Monate"));
        const MainResultTexts t = FormatMainResults(run, kMaxAmount, false, false);
        // The repayments must add up to the loan to the cent, although they come from hundreds of
        // rounded months.
        QCOMPARE(Q(t.repaymentSum), QStringLiteral("10000000000000,00"));
        // rfind with position 0 tests for a prefix, so the leading digits are checked and the rest
        // is left open.
        QVERIFY(t.interestSum.rfind("115458", 0) == 0);
    }

    // A final instalment (at least 0,01) and a special repayment (at least 0) are each at
    // most 95 % of the loan; the parts are stored as doubles, compared in extended precision.
    void loanShare_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("least");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("95 %") << "95000"
                              << "100000" << 0.0 << false;
        QTest::newRow("95 % + 1 cent") << "95000,01"
                                       << "100000" << 0.0 << true;
        QTest::newRow("zero special") << "0"
                                      << "100000" << 0.0 << false;
        QTest::newRow("negative special") << "-0,01"
                                          << "100000" << 0.0 << true;
        // The lower limit is inclusive: 0,01 passes, and 0,009 in the next row does not.
        QTest::newRow("final 0,01") << "0,01"
                                    << "100000" << 0.01 << false;
        QTest::newRow("final 0,009") << "0,009"
                                     << "100000" << 0.01 << true;
        QTest::newRow("final zero") << "0"
                                    << "100000" << 0.01 << true;
        // 95 % of 1234,56 is 1172,832. The limit falls between two cents, so 1172,83 passes and
        // 1172,84 is refused.
        QTest::newRow("odd amount, below") << "1172,83"
                                           << "1234,56" << 0.0 << false;
        QTest::newRow("odd amount, above") << "1172,84"
                                           << "1234,56" << 0.0 << true;
        QTest::newRow("bound") << "9500000000000"
                               << "10000000000000" << 0.0 << false;
        // Comparisons with NaN are false, so neither limit reports it. A check written the other
        // way round, as "not within", would flip this row.
        QTest::newRow("no number passes") << "nan"
                                          << "100000" << 0.0 << false;
    }
    void loanShare() {
        QFETCH(QString, part);
        QFETCH(QString, amount);
        QFETCH(double, least);
        QFETCH(bool, outOfRange);
        // NaN is made here directly instead of through the number parser.
        const double p = part == "nan" ? NAN : Stored(part.toUtf8().constData());
        QCOMPARE(LoanShareOutOfRange(p, Stored(amount.toUtf8().constData()), least), outOfRange);
    }

    // A chosen start year lies from 1980 to 30 years after the current one; an imported
    // one from 1980 on, however far ahead.
    void startYear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("imported");
        // The two rules share the lower limit of 1980 and part ways only above 2054, which is the
        // current year 2024 plus 30.
        QTest::newRow("1979") << 1979 << false << false;
        QTest::newRow("1980") << 1980 << true << true;
        QTest::newRow("current") << 2024 << true << true;
        QTest::newRow("30 ahead") << 2054 << true << true;
        QTest::newRow("31 ahead") << 2055 << false << true;
        QTest::newRow("largest") << INT32_MAX << false << true;
        QTest::newRow("negative") << -2024 << false << false;
    }
    void startYear() {
        QFETCH(int, year);
        QFETCH(bool, chosen);
        QFETCH(bool, imported);
        QCOMPARE(StartYearInRange(year, StartYearRule::Chosen, 2024), chosen);
        QCOMPARE(StartYearInRange(year, StartYearRule::Imported, 2024), imported);
        // With 0 as the current year the imported rule must give the same answer, since it has no
        // upper limit that depends on that year.
        QCOMPARE(StartYearInRange(year, StartYearRule::Imported, 0), imported);
    }

    // Whatever the amount, the search ends; where whole cents overflow no trial fits,
    // and the rate it ends with lies far above 150, so the window refuses it.
    void rateSearchEnds_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("refused");
        QTest::newRow("bound") << kMaxAmount << false;
        // These amounts lie above kMaxAmount. The point is that the search returns at all and that
        // its result is recognisably unusable.
        QTest::newRow("1e20") << 1e20 << true;
        QTest::newRow("1e300") << 1e300 << true;
        QTest::newRow("infinite") << HUGE_VAL << true;
    }
    void rateSearchEnds() {
        QFETCH(double, amount);
        QFETCH(bool, refused);
        // The flag chooses the unit of the 25: years or months.
        for (bool years : {true, false}) {
            const RateSearch s = SearchRepaymentRate(amount, 5, 25, years);
            QCOMPARE(RepaymentOutOfRange(s.passRates[4]), refused);
            // At 5 % interest, 25 years need 2.0151 % repayment, while 25 months need 45.6433 %.
            if (!refused) QCOMPARE(double(s.passRates[4]), years ? 2.0151 : 45.6433);
        }
    }

    // A cost beyond the bound ends the calculation at that cost, naming its field.
    void costsBeyondBound_data() {
        QTest::addColumn<QString>("brokerAmount");
        QTest::addColumn<QString>("brokerPercent");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("refused");
        QTest::addColumn<bool>("fromPercent");
        // The limit holds for each cost by itself and in both directions. The two extremes cancel,
        // so the sum is just the price, 10000000000000.
        QTest::newRow("all within") << "10000000000000"
                                    << ""
                                    << "-10000000000000" << -1 << false;
        QTest::newRow("amount 1 cent above") << "10000000000000,01"
                                             << ""
                                             << "0" << 0 << false;
        QTest::newRow("amount 1e400") << "1e400"
                                      << ""
                                      << "0" << 0 << false;
        // A large negative cost is refused by its size, as a positive one is.
        QTest::newRow("negative amount") << "-1e18"
                                         << ""
                                         << "0" << 0 << false;
        // The percentage is a valid number; the cost worked out from it is far too large, so the
        // refusal is marked as coming from the percentage.
        QTest::newRow("percentage") << "0"
                                    << "1e300"
                                    << "0" << 0 << true;
        // Index 3 is the fourth cost, the other costs, which consist of an amount without a
        // percentage.
        QTest::newRow("other costs") << "0"
                                     << ""
                                     << "9,2e16" << 3 << false;
    }
    void costsBeyondBound() {
        QFETCH(QString, brokerAmount);
        QFETCH(QString, brokerPercent);
        QFETCH(QString, other);
        QFETCH(int, refused);
        QFETCH(bool, fromPercent);
        const PurchaseCosts c =
            CalcPurchaseCosts(kMaxAmount, {brokerAmount.toStdString(), brokerPercent.toStdString()},
                              {"0", ""}, {"0", ""}, other.toStdString());
        QCOMPARE(c.refused, refused);
        QCOMPARE(c.refusedPercent, fromPercent);
        // The sum is checked for accepted costs alone, because a refused calculation ends before
        // it is complete.
        if (refused < 0) QCOMPARE(Q(FormatPurchaseCosts(c, false).sum), "10000000000000,00");
    }

    // A start amount beyond the bound is refused like one of zero or less.
    void startAmountBeyondBound_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("refused");
        QTest::newRow("bound") << "10000000000000" << false;
        QTest::newRow("bound + 1 cent") << "10000000000000,01" << true;
        QTest::newRow("1e18") << "1e18" << true;
        QTest::newRow("1e400") << "1e400" << true;
    }
    void startAmountBeyondBound() {
        QFETCH(QString, start);
        QFETCH(bool, refused);
        PhaseScheduleSetup schedule;
        PhaseSetup &s = schedule.run;
        s.amount = 100000;
        s.phases[0] = {true, 5, 1, 12};
        s.phases[1] = {true, 5, 1, 12};
        // With editable starts the second phase begins with the typed amount rather than the debt
        // left by the first.
        s.editableStarts = true;
        s.startTexts[1] = start.toStdString();
        int cleared = -1;
        std::vector<PhaseResult> done;
        // The first callback gets the index of a refused phase, the second the result of a
        // finished one. A refusal ends the run with false, but results already delivered stay
        // delivered.
        const bool ran = RunPhases(
            s, {[&](int n) { cleared = n; }, [&](const PhaseResult &r) { done.push_back(r); }});
        QCOMPARE(ran, !refused);
        QCOMPARE(cleared, refused ? 1 : -1);
        // On refusal the first phase has already run, hence one result and not none.
        QCOMPARE(int(done.size()), refused ? 1 : 2);
        schedule.included = {true, true, false, false};
        // The schedule builder must stop at the same phase as the run, which keeps the two views
        // of one input consistent.
        QCOMPARE(BuildPhaseSchedule(schedule).refusedStart, refused ? 1 : -1);
    }
};

QTEST_MAIN(LimitsTest)
#include "limits_test.moc"
