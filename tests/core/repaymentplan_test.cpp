/*
 * Checks loans repaid early by a plan of one-off and yearly entries, from the typed entry to the
 * calculation, the schedule, the yearly limit and the texts. The older yearly special repayment
 * serves as the reference: a plan with one matching yearly entry must give the same results and
 * rows. Most other cases use 10000 at rate 0 and repayment 12 %, which is 100 a month and 100
 * months without entries. Entries count in loan months, where month 1 is the first instalment, so
 * calendar months are converted against a start date first.
 */
#include "core/extrarepayment.h"
#include "core/numbers.h"
#include "core/repaymentplan.h"

#include <QtTest>
#include <optional>

using namespace tilgora;

namespace {

using OptMonth = std::optional<std::int32_t>;

// A one-off entry is a span of one month, with first and last the same.
PlanEntry Once(std::int64_t month, double amount) {
    return {PlanKind::Once, month, month, amount};
}
// Due in the first month and each twelfth month after it, up to and including last. INT64_MAX
// stands for an entry without an end.
PlanEntry Yearly(std::int64_t first, double amount, std::int64_t last = INT64_MAX) {
    return {PlanKind::Yearly, first, last, amount};
}

// Sums are compared as shown, rounded to cents and without grouping dots, so tiny differences in
// the doubles do not matter.
QString Cents(double x) {
    return QString::fromStdString(FormatAmount(CentRound(x), false));
}

QString Text(const std::string &s) {
    return QString::fromStdString(s);
}

} // namespace

// QtTest columns can carry a type of one's own only once it is registered with Qt's meta types.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(OptMonth)
Q_DECLARE_METATYPE(std::vector<PlanEntry>)

class SpecialPlanTest : public QObject {
    Q_OBJECT

  private slots:
    // Months and years saved; the interest saved is the difference of the shown cents.
    void savings_data() {
        QTest::addColumn<int>("withMonths");
        QTest::addColumn<int>("withoutMonths");
        QTest::addColumn<double>("withInterest");
        QTest::addColumn<double>("withoutInterest");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("interest");
        // 331 - 142 = 189 months, which are 15 years and 9 months. 65066,44 - 25814,27 = 39252,17.
        QTest::newRow("years and months")
            << 142 << 331 << 25814.27 << 65066.44 << "15 Jahre, 9 Monate"
            << "39252,17";
        // Rounded first, 200,01 - 100,00 = 100,01. The raw difference of 100,002 would show as
        // 100,00 and not match the two amounts the user sees.
        QTest::newRow("cents rounded first") << 11 << 12 << 100.004 << 200.006 << "1 Monat"
                                             << "100,01";
        QTest::newRow("nothing saved") << 120 << 120 << 5000.0 << 5000.0 << "0 Monate"
                                       << "0,00";
        QTest::newRow("whole years") << 96 << 120 << 4000.0 << 5000.0 << "2 Jahre"
                                     << "1000,00";
    }
    void savings() {
        QFETCH(int, withMonths);
        QFETCH(int, withoutMonths);
        QFETCH(double, withInterest);
        QFETCH(double, withoutInterest);
        QFETCH(QString, term);
        QFETCH(QString, interest);
        // Only months and interest are filled in. If SavingsOfPlan comes to read another field, it
        // must be set here as well.
        SpecialRepaymentResult with, without;
        with.months = withMonths;
        with.interestSum = withInterest;
        without.months = withoutMonths;
        without.interestSum = withoutInterest;
        const PlanSavings s = SavingsOfPlan(with, without);
        // s.months holds all months saved and s.years the whole years among them; TermText takes
        // both and shows the rest, 189 - 15 × 12 = 9.
        QCOMPARE(QString::fromStdString(TermText(s.months, s.years)), term);
        QCOMPARE(QString::fromStdString(FormatAmount(s.interest, false)), interest);
    }

    // A yearly 5000 against none: 142 months against 331.
    void savingsOfAYearlyPlan() {
        const std::vector<PlanEntry> entries{{PlanKind::Yearly, 12, INT64_MAX, 5000}};
        // The same saving as in the first row above, this time with both results calculated. The
        // empty plan in the next call gives the loan without special repayments.
        const PlanResult with = CalcSpecialRepaymentPlan(100000, 4, 2, entries, kNoTermLimit);
        const PlanResult without = CalcSpecialRepaymentPlan(100000, 4, 2, {}, kNoTermLimit);
        const PlanSavings s = SavingsOfPlan(with.loan, without.loan);
        QCOMPARE(s.months, 189);
        QCOMPARE(s.years, 15);
        QCOMPARE(QString::fromStdString(FormatAmount(s.interest, false)),
                 QStringLiteral("39252,17"));
    }

    // One yearly entry from month 12 (or from the first December) is the yearly special
    // repayment: every field of the calculation and every row of the schedule.
    void yearlyEntryIsTheYearlySpecialRepayment_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<double>("special");
        QTest::addColumn<int>("termYears");
        QTest::addColumn<OptMonth>("startMonth");
        const OptMonth none;
        QTest::newRow("5000 yearly") << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << none;
        QTest::newRow("no special") << 100000.0 << 4.0 << 2.0 << 0.0 << 10000 << none;
        // Ends the calculation before the loan is repaid, so the remaining debt and the sums up to
        // that point are compared too.
        QTest::newRow("term limit 10") << 100000.0 << 4.0 << 2.0 << 5000.0 << 10 << none;
        QTest::newRow("term limit 0") << 100000.0 << 4.0 << 2.0 << 5000.0 << 0 << none;
        // A start in July makes December the sixth loan month.
        QTest::newRow("December, start July")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << OptMonth(7);
        QTest::newRow("start January") << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << OptMonth(1);
        // December is the first loan month here, so the first special repayment falls together
        // with the first instalment.
        QTest::newRow("start December")
            << 100000.0 << 4.0 << 2.0 << 5000.0 << 10000 << OptMonth(12);
        // After twelve instalments about 9488 is left, less than the 9500 due, so the special
        // repayment has to be cut to the rest.
        QTest::newRow("special pays the rest") << 10000.0 << 5.0 << 5.0 << 9500.0 << 10000 << none;
        QTest::newRow("95 %") << 100000.0 << 5.0 << 1.0 << 95000.0 << 10000 << OptMonth(3);
        // The borrower is credited interest, so the interest sum is negative. Both paths must
        // carry the sign alike.
        QTest::newRow("negative rate")
            << 250000.0 << -2.0 << 5.0 << 10000.0 << 10000 << OptMonth(12);
        QTest::newRow("odd values") << 123456.78 << 3.75 << 1.25 << 2500.5 << 25 << OptMonth(3);
        // About 1 € a year is repaid of 1000 €, so the loan runs for roughly a thousand years and
        // some 12000 rows are compared.
        QTest::newRow("longest schedule") << 1000.0 << 0.0 << 0.1 << 0.01 << 10000 << none;
    }

    void yearlyEntryIsTheYearlySpecialRepayment() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(double, special);
        QFETCH(int, termYears);
        QFETCH(OptMonth, startMonth);
        // Turns the calendar start into the loan month of the first December: July gives 13 - 7 =
        // 6 and December gives 1. Without a start month the special repayment is due at the end of
        // each loan year, from month 12.
        const std::vector<PlanEntry> plan = {Yearly(startMonth ? 13 - *startMonth : 12, special)};

        const SpecialRepaymentResult want =
            CalcSpecialRepayment(amount, rate, repayment, special, termYears, startMonth);
        const SpecialRepaymentResult got =
            CalcSpecialRepaymentPlan(amount, rate, repayment, plan, termYears).loan;
        // QCOMPARE allows doubles a tiny relative difference. The rows further down are held to
        // exact equality.
        QCOMPARE(got.instalment, want.instalment);
        QCOMPARE(got.months, want.months);
        QCOMPARE(got.years, want.years);
        QCOMPARE(got.interestSum, want.interestSum);
        QCOMPARE(got.repaymentSum, want.repaymentSum);
        QCOMPARE(got.remaining, want.remaining);

        // Neither schedule takes a term limit, so rows that differ only in termYears compare the
        // same full schedule.
        const Schedule want2 =
            SpecialRepaymentSchedule(amount, rate, repayment, special, startMonth, 2024);
        // Without a start month the rows are labelled by elapsed time, and January is only there
        // to fill the structure.
        const StartDate start{startMonth.value_or(1), 2024};
        const Schedule got2 = SpecialRepaymentPlanSchedule(
            amount, rate, repayment, plan, startMonth ? LabelKind::Calendar : LabelKind::Elapsed,
            start);
        QCOMPARE(int(got2.labels), int(want2.labels));
        // Must come before the loop: it reads got2.rows by the index of want2.rows, and a shorter
        // schedule would be read past its end.
        QCOMPARE(got2.rows.size(), want2.rows.size());
        for (std::size_t k = 0; k < want2.rows.size(); ++k) {
            const MonthRow &w = want2.rows[k];
            const MonthRow &g = got2.rows[k];
            QCOMPARE(g.month, w.month);
            QCOMPARE(g.year, w.year);
            // Compared with == and not with the tolerance of QCOMPARE. The message names row and
            // column, which a failure among thousands of cells would not show otherwise.
            for (int col = 1; col <= 7; ++col)
                QVERIFY2(CellAmount(g, col) == CellAmount(w, col),
                         qPrintable(QStringLiteral("row %1, column %2").arg(k + 1).arg(col)));
            // Whether a month is marked as booked is no amount column, so it is compared
            // separately.
            QCOMPARE(g.booked, w.booked);
        }
    }

    // Rate 0 and repayment 12 % of 10000: 100,00 a month, so every result can be counted
    // by hand.
    void plans_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<std::vector<PlanEntry>>("plan");
        QTest::addColumn<int>("termYears");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("interestSum");
        QTest::addColumn<QString>("repaymentSum");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("booked"); // month:amount of each booking

        using Plan = std::vector<PlanEntry>;
        // 10000 - 10 × 100 - 5000 = 4000 after month 10, then 40 months more.
        QTest::newRow("one-off") << 10000.0 << 0.0 << 12.0 << Plan{Once(10, 5000)} << 10000 << 50
                                 << 4 << "0,00"
                                 << "10000,00"
                                 << "0,00"
                                 << "10:5000";
        // Booked in months 12, 24 and 36 only: 10000 - 3600 - 3000 = 3400, 34 months more.
        QTest::newRow("yearly with end")
            << 10000.0 << 0.0 << 12.0 << Plan{Yearly(12, 1000, 40)} << 10000 << 70 << 5 << "0,00"
            << "10000,00"
            << "0,00"
            << "12:1000 24:1000 36:1000";
        // Month 12 books both entries: 7300, 5100, 2900, 700 after months 12 to 48.
        QTest::newRow("overlapping")
            << 10000.0 << 0.0 << 12.0 << Plan{Yearly(12, 1000), Once(12, 500)} << 10000 << 55 << 4
            << "0,00"
            << "10000,00"
            << "0,00"
            << "12:1500 24:1000 36:1000 48:1000";
        // The last instalment is that of month 100, so the entry for month 101 books nothing and
        // leaves the result unchanged.
        QTest::newRow("after payoff")
            << 10000.0 << 0.0 << 12.0 << Plan{Once(101, 5000)} << 10000 << 100 << 8 << "0,00"
            << "10000,00"
            << "0,00"
            << "";
        // 9000 left after month 10; 9500 overshoots by 500, taken back from the sum, and
        // only 9000 count as paid.
        QTest::newRow("entry pays the rest")
            << 10000.0 << 0.0 << 12.0 << Plan{Once(10, 9500), Once(11, 100)} << 10000 << 10 << 0
            << "0,00"
            << "10000,00"
            << "0,00"
            << "10:9000";
        // The instalment of month 100 repays the loan: the entry is taken back at once.
        QTest::newRow("due in the payoff month")
            << 10000.0 << 0.0 << 12.0 << Plan{Once(100, 500)} << 10000 << 100 << 8 << "0,00"
            << "10000,00"
            << "0,00"
            << "";
        // One year gives 12 × 100 + 1000 = 2200 repaid and 7800 left. The next payment, due in
        // month 18, lies beyond the term.
        QTest::newRow("term limit")
            << 10000.0 << 0.0 << 12.0 << Plan{Yearly(6, 1000)} << 1 << 12 << 1 << "0,00"
            << "2200,00"
            << "7800,00"
            << "6:1000";
        // A one-off in month 12 and a yearly entry from 24 are the yearly 5000 of the
        // special repayment example: 11 years, 10 months; interest 25814,27.
        QTest::newRow("split yearly")
            << 100000.0 << 4.0 << 2.0 << Plan{Once(12, 5000), Yearly(24, 5000)} << 10000 << 142
            << 11 << "25814,27"
            << "100000,00"
            << "0,00"
            << "";
    }

    void plans() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(std::vector<PlanEntry>, plan);
        QFETCH(int, termYears);
        const PlanResult r = CalcSpecialRepaymentPlan(amount, rate, repayment, plan, termYears);
        // QTEST compares with the column of the given name in the current row. years holds whole
        // years only: 50 months are 4.
        QTEST(int(r.loan.months), "months");
        QTEST(int(r.loan.years), "years");
        QTEST(Cents(r.loan.interestSum), "interestSum");
        QTEST(Cents(r.loan.repaymentSum), "repaymentSum");
        QTEST(Cents(r.loan.remaining), "remaining");
        QFETCH(QString, booked);
        // Bookings are listed only for the loans without interest. The split yearly row leaves its
        // column empty, and that does not mean nothing was booked.
        if (rate == 0) {
            QStringList got;
            for (auto [month, sum] : r.booked)
                got << QStringLiteral("%1:%2").arg(month).arg(sum);
            QCOMPARE(got.join(QLatin1Char(' ')), booked);
        }
    }

    // The schedule carries each month's booking; it runs to the end without term limit.
    void scheduleMarksBookedMonths() {
        // The yearly entry pays in months 12, 24 and 36, after which the loan ends in month 70.
        // The entry for month 101 therefore must not mark a row.
        const std::vector<PlanEntry> plan = {Yearly(12, 1000, 40), Once(101, 5000)};
        const Schedule s =
            SpecialRepaymentPlanSchedule(10000, 0, 12, plan, LabelKind::Calendar, {11, 2024});
        QCOMPARE(s.rows.size(), std::size_t(70));
        QStringList booked;
        // Row k belongs to loan month k + 1.
        for (std::size_t k = 0; k < s.rows.size(); ++k)
            if (s.rows[k].booked != 0) booked << QString::number(k + 1);
        QCOMPARE(booked, QStringList({"12", "24", "36"}));
        // Row 13 starts with the debt after the booking, its sum includes it.
        QCOMPARE(s.rows[12].start, 7800.0);
        // 13 instalments of 100 and the booked 1000.
        QCOMPARE(s.rows[12].repaymentSum, 2300.0);
        // The first row carries the start month itself, and the third is January of the next year.
        QCOMPARE(s.rows[0].month, 11);
        QCOMPARE(s.rows[2].month, 1);
        QCOMPARE(s.rows[2].year, std::int64_t(2025));
    }

    void limitByYear_data() {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("marked");
        // Months 2 and 3 from November 2024 lie in 2024 and 2025, both in the first year
        // of the loan.
        QTest::newRow("loan years") << false << "1:1600"
                                    << "110";
        // With calendar years the two payments fall into different years with 800 each, below the
        // limit of 1000, so neither is marked.
        QTest::newRow("calendar years") << true << ""
                                        << "000";
    }

    void limitByYear() {
        QFETCH(bool, calendar);
        // The yearly entry pays exactly the limit of 1000 in its years. That is not over it, which
        // is why the third mark stays 0 in both rows.
        const std::vector<PlanEntry> plan = {Once(2, 800), Once(3, 800), Yearly(24, 1000)};
        const PlanResult r = CalcSpecialRepaymentPlan(10000, 0, 12, plan, 10000);
        // No start date means that loan years are counted, each of twelve months from the first
        // instalment.
        const std::optional<StartDate> start =
            calendar ? std::optional<StartDate>(StartDate{11, 2024}) : std::nullopt;
        // Takes the bookings of the calculation, so what counts is what was paid and not what was
        // typed.
        const PlanLimitCheck check = CheckPlanLimit(plan, r.booked, 10000, 10, start);
        // 10 % of the original 10000, not of the remaining debt.
        QCOMPARE(double(check.limit), 1000.0);
        QStringList over;
        for (const PlanLimitYear &y : check.over)
            over << QStringLiteral("%1:%2").arg(y.year).arg(double(y.sum));
        QTEST(over.join(QLatin1Char(' ')), "over");
        QString marked;
        // One mark per plan entry, in the order of the plan: "110" says that the first two pay
        // into a year over the limit.
        for (bool m : check.entryOver)
            marked += m ? QLatin1Char('1') : QLatin1Char('0');
        QTEST(marked, "marked");
    }

    void limitText() {
        // With no year in check.over the text confirms the limit. The second argument chooses
        // calendar or loan years and the third the grouping dots.
        PlanLimitCheck check;
        check.limit = 5000;
        QCOMPARE(
            Text(PlanLimitText(check, true, true)),
            QStringLiteral("Alle Jahre innerhalb der Grenze von 5.000,00 € pro Kalenderjahr."));
        check.over = {{2028, 7000}, {2031, 20000}};
        QCOMPARE(Text(PlanLimitText(check, true, false)),
                 QStringLiteral("Grenze von 5000,00 € pro Kalenderjahr überschritten: "
                                "2028 (7000,00 €), 2031 (20000,00 €)."));
        // A loan year gets the word "Jahr" before its number, while a calendar year stands alone.
        check.over = {{3, 7000}};
        QCOMPARE(Text(PlanLimitText(check, false, false)),
                 QStringLiteral("Grenze von 5000,00 € pro Darlehensjahr überschritten: "
                                "Jahr 3 (7000,00 €)."));
    }

    void input_data() {
        QTest::addColumn<bool>("dateMode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("result"); // the entry's summary text or the refusal

        // A refusal quotes the entry as it was typed, so that the user finds it again, and then
        // gives the reason. The rows add both to this beginning.
        const QString refused = QStringLiteral("Der Eintrag „");
        QTest::newRow("one-off") << false << 0 << "27"
                                 << ""
                                 << "5000"
                                 << "einmalig 27: 5000,00 €";
        // The dot groups thousands and the comma starts the decimals: 1.000,5 is read as 1000,50
        // and not as 1,0005.
        QTest::newRow("yearly, dots stripped") << false << 1 << "12"
                                               << "120"
                                               << "1.000,5"
                                               << "jährlich ab 12 bis 120: 1000,50 €";
        // The month is shown with two digits however it was typed. 0,01 is the smallest amount
        // that does not round to 0.
        QTest::newRow("calendar") << true << 1 << "3.2028"
                                  << ""
                                  << "0,01"
                                  << "jährlich ab 03.2028: 0,01 €";
        // The start month is loan month 1 and still allowed; "before the start" below tests the
        // month before it.
        QTest::newRow("start month itself") << true << 0 << "05.2024"
                                            << ""
                                            << "1"
                                            << "einmalig 05.2024: 1,00 €";
        QTest::newRow("negative") << false << 0 << "27"
                                  << ""
                                  << "-5"
                                  << refused + "einmalig, 27, -5“ wird nicht übernommen: Der "
                                               "Betrag ist negativ.";
        QTest::newRow("no number") << false << 0 << "27"
                                   << ""
                                   << "5x"
                                   << refused + "einmalig, 27, 5x“ wird nicht übernommen: Der "
                                                "Betrag ist keine Zahl.";
        QTest::newRow("month 0") << false << 1 << "0"
                                 << ""
                                 << "5"
                                 << refused + "jährlich, 0, 5“ wird nicht übernommen: Einen "
                                              "Monat 0 gibt es nicht; die erste Rate ist Monat 1.";
        QTest::newRow("before the start") << true << 0 << "4.2024"
                                          << ""
                                          << "5"
                                          << refused + "einmalig, 4.2024, 5“ wird nicht "
                                                       "übernommen: Der Monat liegt vor dem "
                                                       "Tilgungsbeginn 05.2024.";
        // A plain number is refused when a start date is set, and a date is refused in the next
        // row when none is. Month 27 and 3.2028 are not converted into each other here.
        QTest::newRow("month number in date mode")
            << true << 0 << "27"
            << ""
            << "5"
            << refused + "einmalig, 27, 5“ wird nicht übernommen: Den Monat als Monat und Jahr "
                         "angeben, zum Beispiel 3.2028.";
        QTest::newRow("date without start date")
            << false << 0 << "3.2028"
            << ""
            << "5"
            << refused + "einmalig, 3.2028, 5“ wird nicht übernommen: Den Monat als Monat des "
                         "Darlehens angeben (1, 2, …), ohne Jahr.";
        QTest::newRow("month 13") << true << 0 << "13.2028"
                                  << ""
                                  << "5"
                                  << refused + "einmalig, 13.2028, 5“ wird nicht übernommen: Der "
                                               "Monat muss zwischen 1 und 12 liegen.";
        QTest::newRow("year below 1000") << true << 0 << "3.0999"
                                         << ""
                                         << "5"
                                         << refused + "einmalig, 3.0999, 5“ wird nicht übernommen: "
                                                      "Das Jahr muss zwischen 1000 und 9999 "
                                                      "liegen.";
        // A blank counts as empty. The quoted entry leaves out the missing part together with its
        // comma.
        QTest::newRow("first month empty") << false << 1 << " "
                                           << "24"
                                           << "5"
                                           << refused + "jährlich bis 24, 5“ wird nicht "
                                                        "übernommen: Der erste Monat fehlt.";
        QTest::newRow("amount empty") << true << 0 << "5.2024"
                                      << ""
                                      << ""
                                      << refused + "einmalig, 5.2024“ wird nicht übernommen: Der "
                                                   "Betrag fehlt.";
        QTest::newRow("zero") << false << 0 << "27"
                              << ""
                              << "0"
                              << refused + "einmalig, 27, 0“ wird nicht übernommen: Der Betrag "
                                           "muss größer als 0 sein.";
        // Positive as typed but 0 in cents, so the test against 0 has to follow the rounding.
        QTest::newRow("rounds to zero") << false << 0 << "27"
                                        << ""
                                        << "0,004"
                                        << refused + "einmalig, 27, 0,004“ wird nicht übernommen: "
                                                     "Der Betrag muss größer als 0 sein.";
        QTest::newRow("last before first") << false << 1 << "24"
                                           << "12"
                                           << "5"
                                           << refused + "jährlich, 24 bis 12, 5“ wird nicht "
                                                        "übernommen: Der letzte Monat liegt vor "
                                                        "dem ersten.";
        // The first month past the limit. 120000 months are 10000 years, the term used elsewhere
        // here for loans without a practical limit.
        QTest::newRow("beyond the longest schedule")
            << false << 0 << "120001"
            << ""
            << "5"
            << refused + "einmalig, 120001, 5“ wird nicht übernommen: Der Monat liegt nach dem "
                         "Ende des längsten Tilgungsverlaufs (120000 Monate).";
        // The exponent form is read as a number, so this entry fails for its size and not for its
        // spelling. The limit is 10^12 €.
        QTest::newRow("too large") << false << 0 << "2"
                                   << ""
                                   << "1e13"
                                   << refused + "einmalig, 2, 1e13“ wird nicht übernommen: Der "
                                                "Betrag ist größer als 1.000.000.000.000,00 €.";
    }

    void input() {
        QFETCH(bool, dateMode);
        QFETCH(int, kind);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, amount);
        const PlanInput in{kind ? PlanKind::Yearly : PlanKind::Once, first.toStdString(),
                           last.toStdString(), amount.toStdString()};
        // Start May 2024 for all rows. In the rows without date mode the months are plain loan
        // months.
        const PlanInputCheck check = CheckPlanInput(in, dateMode, {5, 2024});
        // Either an item or a refusal, never both and never neither. The next line relies on this
        // when it picks the text to compare.
        QCOMPARE(check.item.has_value(), check.refusal.empty());
        QTEST(check.item ? Text(PlanItemText(*check.item, false)) : Text(check.refusal), "result");
    }

    // Entries that pay nothing (due only after the loan has ended) or less than typed;
    // 100,00 a month as in the plans above, the loan ends in month 100 without entries.
    void notes_data() {
        QTest::addColumn<std::vector<PlanEntry>>("plan");
        QTest::addColumn<int>("termYears");
        QTest::addColumn<QString>("notes"); // entry:month:paid, "-" for nothing paid

        using Plan = std::vector<PlanEntry>;
        // The yearly entry leaves 200 after month 48, which two instalments repay. Its later dates
        // get no note, as it has paid before.
        QTest::newRow("none") << Plan{Once(10, 1000), Yearly(12, 1000)} << 10000 << "";
        QTest::newRow("after the end")
            << Plan{Once(10, 1000), Once(500, 5000)} << 10000 << "1:500:-";
        // 100 instalments repay the loan before month 200, so the entry pays nothing at all. The
        // note names its first month.
        QTest::newRow("yearly from after the end") << Plan{Yearly(200, 100)} << 10000 << "0:200:-";
        // After ten instalments 9000 are left of the loan, so 500 of the typed amount are not
        // needed.
        QTest::newRow("capped") << Plan{Once(10, 9500)} << 10000 << "0:10:9000";
        // Due together, they pay in plan order: the second meets the last 1000, the third
        // nothing.
        QTest::newRow("same month")
            << Plan{Once(10, 8000), Once(10, 2000), Once(10, 500)} << 10000 << "1:10:1000 2:10:-";
        // The instalment of month 100 comes first and repays the loan, which leaves nothing for an
        // entry due in the same month.
        QTest::newRow("due in the payoff month") << Plan{Once(100, 500)} << 10000 << "0:100:-";
        // The yearly entry paid in earlier years; the last instalment needs none of it.
        QTest::newRow("yearly, loan repaid by an instalment")
            << Plan{Yearly(12, 1000)} << 10000 << "";
        // Paid in full at 12 and 24, its last payment of 400 ends the loan as it should.
        QTest::newRow("yearly ends the loan") << Plan{Yearly(12, 3000)} << 10000 << "";
        // 10000 - 1200 = 8800 are left when the first payment falls due. Unlike in the row before,
        // the entry has not paid its full amount even once, so the cut is noted.
        QTest::newRow("yearly capped at once") << Plan{Yearly(12, 20000)} << 10000 << "0:12:8800";
        // The term ends after month 12. An entry for month 20 is reported just like one after the
        // payoff, while the yearly one has paid in month 6.
        QTest::newRow("after the term") << Plan{Yearly(6, 1000), Once(20, 100)} << 1 << "1:20:-";
    }

    void notes() {
        QFETCH(std::vector<PlanEntry>, plan);
        QFETCH(int, termYears);
        const PlanResult r = CalcSpecialRepaymentPlan(10000, 0, 12, plan, termYears);
        QStringList got;
        // n.entry counts from 0 in plan order, and n.paid is read only for a capped entry.
        for (const PlanNote &n : r.notes)
            got << QStringLiteral("%1:%2:%3")
                       .arg(n.entry)
                       .arg(n.month)
                       .arg(n.capped ? QString::number(n.paid) : QStringLiteral("-"));
        QTEST(got.join(QLatin1Char(' ')), "notes");
    }

    void notesText() {
        // One entry by loan month and one by calendar month: the text names the month the way the
        // entry was typed.
        const std::vector<PlanItem> items = {{PlanKind::Once, {false, 500, 0}, {}, 5000},
                                             {PlanKind::Yearly, {true, 12, 2024}, {}, 3000}};
        // The second note is for month 24, not for the entry's first month. Counted from January
        // 2024 that is December 2025, the month the text must show. Entries are numbered from 1
        // for the user.
        const std::vector<PlanNote> notes = {{0, 500, false, 0}, {1, 24, true, 1234.56}};
        QCOMPARE(Text(PlanNotesText(notes, items, {1, 2024}, true)),
                 QStringLiteral("Eintrag 1 (Monat 500) liegt nach dem Laufzeitende und bleibt "
                                "unberücksichtigt.\nEintrag 2 (Monat 12.2025) wird auf die "
                                "Restschuld von 1.234,56 € begrenzt."));
        // Eight notes give six lines and one that counts the other two, so a long plan cannot
        // flood the display.
        const std::vector<PlanNote> many(8, PlanNote{0, 500, false, 0});
        const QStringList lines = Text(PlanNotesText(many, items, {1, 2024}, false)).split("\n");
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.last(), QStringLiteral("Und 2 weitere Einträge."));
    }

    void loanMonths() {
        const StartDate start{11, 2024};
        QCOMPARE(LoanMonth({true, 11, 2024}, start), std::int64_t(1));
        // December 2025 is 13 months after November 2024, and the start month itself counts as 1,
        // hence 14.
        QCOMPARE(LoanMonth({true, 12, 2025}, start), std::int64_t(14));
        QCOMPARE(LoanMonth({false, 27, 0}, start), std::int64_t(27));
        // The empty last month becomes INT64_MAX, the value the calculation uses for an entry
        // without an end.
        const PlanEntry e = ToLoanMonths({PlanKind::Yearly, {true, 12, 2024}, {}, 5}, start);
        QCOMPARE(e.first, std::int64_t(2));
        QCOMPARE(e.last, INT64_MAX);
    }

    void summary() {
        // The inputs are passed as texts and appear unchanged. The blanks before some line breaks
        // and the two at the end belong to the expected text, so an editor that trims strings
        // would break the comparison.
        QCOMPARE(Text(PlanSummary("100000,00", "4", "2", {"einmalig 03.2028: 5000,00 €"}, "5")),
                 QStringLiteral("Berechnung mit Sondertilgungsplan \r\n\r\nBetrag: 100000,00 €\r\n"
                                "Zins p.a.: 4 %\r\nTilgung p.a.: 2 % \r\nSondertilgungsplan:\r\n"
                                "\u2022 einmalig 03.2028: 5000,00 €\r\nHöchstens 5 % des "
                                "Darlehensbetrags pro Jahr  "));
    }
};

// Like the tests above, main needs no application object. The moc include after it supplies the
// code that Q_OBJECT requires for a class declared in this source file.
QTEST_APPLESS_MAIN(SpecialPlanTest)
#include "repaymentplan_test.moc"
