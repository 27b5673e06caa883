/*
 * Drives the special repayment dialog, its result window and the schedule table through their
 * widgets, and checks displayed texts, visibility, focus and message boxes. A typical test types a
 * Loan into the main window, opens the dialog, types the yearly special repayment and clicks
 * Berechnen; the result window can then recalculate on its own or fill the table. The tests share
 * no state of their own beyond the fixture, which is rebuilt around each test, and reach the
 * windows through Forms(). Order matters: the loan goes in before the menu command, the special
 * repayment after the dialog is shown, and a schedule needs a successful calculation first.
 */
#include "fixture.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Holds the main window inputs as typed text, not as numbers, so that decimal commas, grouping
// dots and malformed entries reach the forms unchanged.
struct Loan {
    // The constructor below suppresses the implicit default constructor, but Qt's metatype system
    // needs one to hold a Loan in a test data column.
    Loan() = default;
    Loan(QString a, QString r, QString t, int m = 0, QString n = {})
        : amount(std::move(a)), rate(std::move(r)), repayment(std::move(t)), mode(m),
          term(std::move(n)) {}
    QString amount, rate, repayment;
    int mode = 0;
    QString term;
};

} // namespace

// The macro specializes a Qt template and so must stand at global scope, which is why the unnamed
// namespace is closed before it and reopened after it.
Q_DECLARE_METATYPE(Loan)

namespace {

// This and the next helpers look the form up on each call instead of keeping a pointer, because
// init builds a new fixture for each test.
TSotiForm *Soti() {
    return Forms().SotiForm;
}
TSotiErForm *Result() {
    return Forms().SotiErForm;
}
TTableForm *Table() {
    return Forms().TableForm;
}
platform::TStringGrid *Grid() {
    return Table()->StringGrid1;
}

// Sets the mode and types the loan, without opening the dialog or calculating. Calling it again
// overwrites the same fields, which rejectedInputs relies on.
void EnterLoan(const Loan &loan) {
    TMainForm *m = Forms().MainForm;
    m->SetMode(loan.mode);
    Type(m->Edit1, loan.amount);
    Type(m->Edit2, loan.rate);
    Type(m->Edit3, loan.repayment);
    // An empty term leaves Edit4 as it was rather than clearing it, so a term typed earlier in the
    // same test would survive.
    if (!loan.term.isEmpty()) Type(m->Edit4, loan.term);
}

// Main inputs, "Sondertilgung...", the special repayment, "&Berechnen".
void Calculate(const Loan &loan, const QString &special) {
    EnterLoan(loan);
    Trigger(Forms().MainForm->Sondertilgung1);
    // Typing has to follow the menu command, because activating the dialog empties this field.
    Type(Soti()->Edit1, special);
    Click(Soti()->Berechnen);
}

// Returns the result fields in the order the data tables expect: amount, rate, repayment, special
// repayment, monthly payment, term, interest sum, repaid sum and remaining debt. The field numbers
// do not follow that order.
QStringList ResultTexts() {
    TSotiErForm *e = Result();
    QStringList texts;
    for (QLineEdit *field :
         {e->Edit7, e->Edit8, e->Edit9, e->Edit1, e->Edit2, e->Edit3, e->Edit4, e->Edit5, e->Edit6})
        texts << field->text();
    return texts;
}

// Reads one table row: label, opening balance, payment, interest, repayment, interest so far,
// repaid so far, closing balance and a ninth cell that the schedules here leave empty.
QStringList Row(int row) {
    QStringList cells;
    for (int col = 0; col < 9; ++col)
        cells << Grid()->Cells(col, row);
    return cells;
}

// The first marker reads "mod" when an input was edited after the last successful calculation, the
// second when the table no longer matches the result window. Both are empty once the table has
// been built.
QStringList Markers() {
    return {Result()->SLabel1->text(), Result()->SLabel2->text()};
}

double CellValue(int col, int row) {
    return Grid()->Cells(col, row).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The monthly payment is amount * (rate + repayment) / 1200, so this loan pays 100000 * 6 / 1200 =
// 500,00 and the small one 10000 * 10 / 1200 = 83,33.
const Loan kLoan{"100000", "4", "2"};
const Loan kSmall{"10000", "5", "5"};

} // namespace

// Qt Test runs each private slot as a test and takes the rows for it from the slot of the same
// name with the suffix _data. A failed check returns from the test function, so later lines may
// rely on the earlier checks.
class SotiTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AppFixture> app;

  private slots:
    // Runs before each test function and again before each of its data rows, so menu options and
    // typed texts do not carry over from one row to the next.
    void init() {
        app = std::make_unique<AppFixture>();
        // The table window lays out its nine columns itself; make sure they exist.
        if (Grid()->ColCount() < 9) Grid()->SetColCount(9);
    }
    // Also runs after a failed test, so the fixture is gone before the next init creates another.
    void cleanup() { app.reset(); }

    // Amount | rate | repayment | special | Laufzeit | Zinssumme | Tilgungssumme | Restschuld
    void calculate_data() {
        QTest::addColumn<Loan>("loan");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QStringList>("texts");
        // 142 payments of 500 plus 11 special repayments of 5000 make 126000; less 25814,27
        // interest that is 100185,73. The result window caps the repaid sum at the loan amount and
        // shows no negative debt.
        QTest::newRow("5000 yearly")
            << kLoan << "5000"
            << QStringList{"100000,00",           "4",        "2",         "5000,00", "500,00",
                           "11 Jahre, 10 Monate", "25814,27", "100000,00", "0,00"};
        QTest::newRow("no special")
            << kLoan << "0"
            << QStringList{"100000,00",          "4",        "2",         "0,00", "500,00",
                           "27 Jahre, 7 Monate", "65066,44", "100000,00", "0,00"};
        // The limit counts years and includes the tenth special repayment: 120 * 500 - 25221 =
        // 34779, plus 10 * 5000 gives 84779, which leaves 15221.
        QTest::newRow("term limit 10 (Laufzeitabfrage)")
            << Loan{"100000", "4", "2", 3, "10"} << "5000"
            << QStringList{"100000,00", "4",        "2",        "5000,00", "500,00",
                           "10 Jahre",  "25221,00", "84779,00", "15221,00"};
        // A limit of zero still books the first payment, 333,33 interest and 166,67 repayment. No
        // year has ended by then, so the 5000 are not applied.
        QTest::newRow("term limit 0: one month")
            << Loan{"100000", "4", "2", 3, "0"} << "5000"
            << QStringList{"100000,00", "4",      "2",      "5000,00", "500,00",
                           "1 Monat",   "333,33", "166,67", "99833,33"};
        // This is the largest 32-bit int. Turning it into months with int arithmetic would
        // overflow; the expected outcome is the same as without a limit.
        QTest::newRow("largest term limit")
            << Loan{"100000", "4", "2", 3, "2147483647"} << "5000"
            << QStringList{"100000,00",           "4",        "2",         "5000,00", "500,00",
                           "11 Jahre, 10 Monate", "25814,27", "100000,00", "0,00"};
        // After twelve payments 9488,42 are still owed, less than the 9500 on offer. The repaid
        // sum therefore stops at 10000,00 instead of reaching 511,58 + 9500 = 10011,58.
        QTest::newRow("overshoot")
            << kSmall << "9500" << QStringList{"10000,00", "5",      "5",        "9500,00", "83,33",
                                               "1 Jahr",   "488,38", "10000,00", "0,00"};
        // Exactly 95 % of the amount is still accepted; rejectedInputs has the matching case one
        // cent higher.
        QTest::newRow("95 %") << kLoan << "95000"
                              << QStringList{"100000,00", "4",         "2",
                                             "95000,00",  "500,00",    "1 Jahr, 6 Monate",
                                             "3997,57",   "100000,00", "0,00"};
        // The text means one thousand, not 1.0, even though the grouping option is off here.
        QTest::newRow("dots always stripped")
            << kLoan << "1.000"
            << QStringList{"100000,00",          "4",        "2",         "1000,00", "500,00",
                           "21 Jahre, 5 Monate", "49131,22", "100000,00", "0,00"};
        QTest::newRow("amount with dots, rates with decimals")
            << Loan{"100.000,00", "4,5", "1,25"} << "2500"
            << QStringList{"100000,00", "4,5",      "1,25",      "2500,00", "479,17",
                           "18 Jahre",  "46205,29", "100000,00", "0,00"};
    }

    void calculate() {
        QFETCH(Loan, loan);
        QFETCH(QString, special);
        Calculate(loan, special);
        QTEST(ResultTexts(), "texts");
        QVERIFY(Result()->isVisible());
        QVERIFY(!Soti()->isVisible());
        QVERIFY(app->desktop.boxes.empty());
    }

    void thousandsOption() {
        Trigger(app->main()->Menu1Tzeichen);
        Calculate(kLoan, "5000");
        QCOMPARE(ResultTexts(),
                 (QStringList{"100.000,00", "4", "2", "5.000,00", "500,00", "11 Jahre, 10 Monate",
                              "25.814,27", "100.000,00", "0,00"}));
        QCOMPARE(Soti()->Edit1->text(), QStringLiteral("5000,00")); // never grouped
        // The grouped texts are read back by the recalculation.
        Click(Result()->CalcButton);
        QCOMPARE(Result()->Edit3->text(), QStringLiteral("11 Jahre, 10 Monate"));
        QCOMPARE(Markers(), (QStringList{"", "mod"}));
    }

    void dateModeStartJuly() {
        Trigger(app->main()->Menu1mTbeginn);
        QVERIFY(app->main()->CalendarLabels());
        Forms().DatForm->ComboBox1->setEditText(QStringLiteral("07"));
        Forms().DatForm->ComboBox2->setEditText(QStringLiteral("2024"));
        Calculate(kLoan, "5000");
        QCOMPARE(Result()->Edit3->text(), QStringLiteral("11 Jahre, 6 Monate"));
        QCOMPARE(Result()->Edit4->text(), QStringLiteral("24407,47"));
        QCOMPARE(Result()->Edit6->text(), QStringLiteral("0,00"));

        Click(Result()->TableButton);
        // 11 years and 6 months are 138 payment rows; the other two are the header and an empty
        // last row.
        QCOMPARE(Grid()->RowCount(), 138 + 2);
        QCOMPARE(Grid()->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        QCOMPARE(Grid()->Cells(0, 1), QStringLiteral("07 - 2024"));
        QCOMPARE(Grid()->Cells(0, 6), QStringLiteral("12 - 2024"));
        QCOMPARE(Grid()->Cells(0, 7), QStringLiteral("01 - 2025"));
        // The special repayment follows December (row 6), not the twelfth month.
        QCOMPARE(CellValue(7, 6) - CellValue(1, 7), 5000.0);
        // Row 12 is June 2025, the twelfth payment but not a year end, so its closing balance
        // carries over unchanged into row 13.
        QCOMPARE(CellValue(7, 12), CellValue(1, 13));
        // Row 18 is December 2025, the second year end. QCOMPARE compares doubles with a
        // tolerance, so rounding noise in the subtraction does not matter.
        QCOMPARE(CellValue(7, 18) - CellValue(1, 19), 5000.0);
        // The interest so far in the last row has to agree with the interest sum in the result
        // window.
        QCOMPARE(Grid()->Cells(5, 138), QStringLiteral("24407,47"));
    }

    void rejectedInputs_data() {
        QTest::addColumn<Loan>("loan");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("fieldAfter");
        // A special repayment outside 0 to 95 % of the amount empties its field. Where a main
        // input is at fault, the special repayment stays as typed, hence "100" in those rows.
        QTest::newRow("negative special") << kLoan << "-1"
                                          << "";
        QTest::newRow("above 95 %") << kLoan << "95000,01"
                                    << "";
        QTest::newRow("above 95 %, dots stripped") << kLoan << "95.000,01"
                                                   << "";
        QTest::newRow("amount below 1000") << Loan{"999,99", "4", "2"} << "100"
                                           << "100";
        QTest::newRow("rate above 150") << Loan{"100000", "150,01", "2"} << "100"
                                        << "100";
        // The repayment of 12 keeps the sum at 1,99, so that only the lower limit of the rate can
        // cause the refusal.
        QTest::newRow("rate below -10") << Loan{"100000", "-10,01", "12"} << "100"
                                        << "100";
        QTest::newRow("repayment below 0.1") << Loan{"100000", "4", "0,09"} << "100"
                                             << "100";
        QTest::newRow("repayment above 150") << Loan{"100000", "4", "151"} << "100"
                                             << "100";
        // Each value is within its own range, but together they give 0,05, below the minimum of
        // 0,1.
        QTest::newRow("sum below 0.1") << Loan{"100000", "-0,05", "0,1"} << "100"
                                       << "100";
        // A double ends near 1.8e308. Unlike malformed text such as "abc", this input is expected
        // to be refused without a message box.
        QTest::newRow("amount beyond the double range") << Loan{"1e400", "4", "2"} << "100"
                                                        << "100";
    }

    // Silent refusals: nothing is written, the dialog stays open.
    void rejectedInputs() {
        QFETCH(Loan, loan);
        QFETCH(QString, special);
        EnterLoan(loan);
        Trigger(app->main()->Sondertilgung1);
        app->desktop.boxes.clear(); // the opening command's own checks are not ours
        // The main inputs may be edited while the dialog is open.
        EnterLoan(loan);
        // Opens the dialog directly, so the case also runs when the menu command has refused the
        // inputs. It has to come before the typing, since activation empties the field.
        Soti()->Show();
        Type(Soti()->Edit1, special);
        Click(Soti()->Berechnen);
        QTEST(Soti()->Edit1->text(), "fieldAfter");
        QVERIFY(Soti()->isVisible());
        QVERIFY(!Result()->isVisible());
        QCOMPARE(Result()->Edit3->text(), QString());
        QVERIFY(app->desktop.boxes.empty());
    }

    // The lower limit is inclusive for the repayment and for the sum with the rate, here 0 + 0,1.
    // The payment is 100000 * 0,1 / 1200 = 8,33.
    void acceptsZeroPointOneExactly() {
        Calculate(Loan{"100000", "0", "0,1"}, "0");
        QCOMPARE(Result()->Edit2->text(), QStringLiteral("8,33"));
        QVERIFY(Result()->isVisible());
    }

    void emptySpecialGetsFocus() {
        EnterLoan(kLoan);
        Trigger(app->main()->Sondertilgung1);
        Click(Soti()->Berechnen);
        QVERIFY(Soti()->isVisible());
        // Focus can arrive with a later window event, so the check is repeated while events are
        // processed instead of being made once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Soti()->Edit1));
    }

    void conversionErrors_data() {
        QTest::addColumn<Loan>("loan");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("fieldAfter");
        QTest::newRow("special") << kLoan << "abc"
                                 << "'abc' ist kein gültiger Gleitkommawert"
                                 << "abc";
        // The opening command is bypassed in this test, so the malformed rate reaches the dialog's
        // own conversion.
        QTest::newRow("main rate") << Loan{"100000", "4%", "2"} << "5000"
                                   << "'4%' ist kein gültiger Gleitkommawert"
                                   << "5000";
        // The special repayment is already reformatted when the term fails.
        QTest::newRow("term") << Loan{"100000", "4", "2", 3, "10,5"} << "5000"
                              << "'10,5' ist kein gültiger Integerwert"
                              << "5000,00";
    }

    void conversionErrors() {
        QFETCH(Loan, loan);
        QFETCH(QString, special);
        EnterLoan(loan);
        Soti()->Show();
        Type(Soti()->Edit1, special);
        Click(Soti()->Berechnen);
        // Exactly one box: the first conversion error ends the calculation, with no further
        // messages and no result window.
        QCOMPARE(app->desktop.boxes.size(), std::size_t(1));
        QTEST(app->desktop.boxes[0].text, "box");
        QCOMPARE(app->desktop.boxes[0].kind, platform::BoxKind::Error);
        QTEST(Soti()->Edit1->text(), "fieldAfter");
        QVERIFY(!Result()->isVisible());
    }

    // The start month is converted only when calculating in calendar mode, so a month name gives
    // the integer error and no result is written.
    void startMonthNotANumber() {
        Trigger(app->main()->Menu1mTbeginn);
        Forms().DatForm->ComboBox1->setEditText(QStringLiteral("Juli"));
        Calculate(kLoan, "5000");
        QCOMPARE(app->desktop.TakeBoxTexts(), QStringList{"'Juli' ist kein gültiger Integerwert"});
        QCOMPARE(Result()->Edit3->text(), QString());
    }

    void dialogActivationAndClose() {
        EnterLoan(kLoan);
        Trigger(app->main()->Sondertilgung1);
        QVERIFY(Soti()->isVisible());
        QCOMPARE(Soti()->windowTitle(), QStringLiteral("Sondertilgung"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Soti()->Edit1));
        Type(Soti()->Edit1, "123");
        Click(Soti()->Beenden);
        QVERIFY(!Soti()->isVisible());
        // Reopening has to discard the "123" left behind when the dialog was closed by its button.
        Trigger(app->main()->Sondertilgung1);
        QCOMPARE(Soti()->Edit1->text(), QString()); // every activation empties it
        QTest::keyClick(Soti()->Edit1, Qt::Key_Escape);
        QVERIFY(!Soti()->isVisible());
    }

    void mainCommandChecks() {
        TMainForm *m = app->main();
        Trigger(m->Sondertilgung1);
        // The next comparison expects its own message alone, so it relies on this call taking the
        // first one out of the list.
        QCOMPARE(app->desktop.TakeBoxTexts(),
                 QStringList{"Für die Berechnung sind Vorgaben von Betrag, Zins und Tilgung im "
                             "Hauptfenster erforderlich."});
        QVERIFY(!Soti()->isVisible());
        // Mode 3 is the one that uses the term limit. In mode 0 the unit months does not block the
        // command, as scheduleLabelsWithUnitMonths shows.
        EnterLoan(Loan{"100000", "4", "2", 3});
        Trigger(m->LaufzeitMonate);
        Trigger(m->Sondertilgung1);
        QCOMPARE(app->desktop.TakeBoxTexts(),
                 QStringList{"Für diese Berechnung Laufzeit in Jahren angeben."});
        QVERIFY(!Soti()->isVisible());
    }

    // Follows both markers through calculation, table, edit and recalculation. Before the first
    // calculation they are hidden and still carry their own object names as text.
    void markerStates() {
        QCOMPARE(Result()->findChild<QLabel *>(QStringLiteral("SLabel1")), Result()->SLabel1);
        QCOMPARE(Result()->findChild<QLabel *>(QStringLiteral("SLabel2")), Result()->SLabel2);
        QVERIFY(Result()->SLabel1->isHidden());
        QVERIFY(Result()->SLabel2->isHidden());
        QCOMPARE(Markers(), (QStringList{"SLabel1", "SLabel2"}));

        Calculate(kLoan, "5000");
        QCOMPARE(Markers(), (QStringList{"", "mod"}));
        Click(Result()->TableButton);
        QCOMPARE(Markers(), (QStringList{"", ""}));
        QCOMPARE(Table()->Label1->text(), QStringLiteral("SoTi"));

        for (platform::TEdit *field : {Result()->Edit1, Result()->Edit8, Result()->Edit9}) {
            // Recalculating and rebuilding the table clears both markers, so each pass proves that
            // its own field sets them. The appended zero keeps the input valid (5000,000, then 40,
            // then 20), otherwise the next recalculation would be refused.
            Click(Result()->CalcButton);
            Click(Result()->TableButton);
            QCOMPARE(Markers(), (QStringList{"", ""}));
            Type(field, field->text() + "0");
            QCOMPARE(Markers(), (QStringList{"mod", "mod"}));
        }
        // An edited window builds no schedule until a recalculation succeeds.
        Table()->Label1->setText(QStringLiteral("Main"));
        Click(Result()->TableButton);
        QCOMPARE(Table()->Label1->text(), QStringLiteral("Main"));
        QCOMPARE(Markers(), (QStringList{"mod", "mod"}));
        Click(Result()->CalcButton);
        QCOMPARE(Markers(), (QStringList{"", "mod"}));
        Click(Result()->TableButton);
        QCOMPARE(Table()->Label1->text(), QStringLiteral("SoTi"));
    }

    void schedule_data() {
        QTest::addColumn<Loan>("loan");
        QTest::addColumn<QString>("special");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // Row r is labelled with month (r - 1) % 12 + 1 and elapsed years (r - 1) / 12, so row 142
        // reads "10 - 0011".
        QTest::newRow("row 1") << kLoan << "5000" << 142 << 1
                               << QStringList{"01 - 0000", "100000,00", "500,00",
                                              "333,33",    "166,67",    "333,33",
                                              "166,67",    "99833,33",  ""};
        QTest::newRow("row 12") << kLoan << "5000" << 142 << 12
                                << QStringList{"12 - 0000", "98135,80", "500,00",
                                               "327,12",    "172,88",   "3962,92",
                                               "2037,08",   "97962,92", ""};
        // The opening balance is the 97962,92 of row 12 less 5000. The repaid sum takes in the
        // special repayment here, not in row 12: 2037,08 + 5000 + 190,12 = 7227,20.
        QTest::newRow("row 13") << kLoan << "5000" << 142 << 13
                                << QStringList{"01 - 0001", "92962,92", "500,00",
                                               "309,88",    "190,12",   "4272,80",
                                               "7227,20",   "92772,80", ""};
        // The last row is not capped: a full 500 is booked against 313,23, so the balance turns
        // negative, while the result window shows 100000,00 and 0,00.
        QTest::newRow("row 142") << kLoan << "5000" << 142 << 142
                                 << QStringList{"10 - 0011", "313,23",  "500,00",
                                                "1,04",      "498,96",  "25814,27",
                                                "100185,73", "-185,73", ""};
        QTest::newRow("special pays the rest")
            << kSmall << "9500" << 12 << 12
            << QStringList{"12 - 0000", "9532,04", "83,33",   "39,72", "43,61",
                           "488,38",    "511,58",  "9488,42", ""};
        // The schedule works with the payment rounded to cents: 167 * 83,33 = 13916,11, which is
        // 3892,09 interest plus 10024,02 repaid.
        QTest::newRow("no special")
            << kSmall << "0" << 167 << 167
            << QStringList{"11 - 0013", "59,06",    "83,33",  "0,25", "83,08",
                           "3892,09",   "10024,02", "-24,02", ""};
        // The term limit stops the result, never the schedule.
        QTest::newRow("term limit 10")
            << Loan{"100000", "4", "2", 3, "10"} << "5000" << 142 << 142
            << QStringList{"10 - 0011", "313,23",    "500,00",  "1,04", "498,96",
                           "25814,27",  "100185,73", "-185,73", ""};
    }

    void schedule() {
        QFETCH(Loan, loan);
        QFETCH(QString, special);
        QFETCH(int, months);
        QFETCH(int, row);
        Calculate(loan, special);
        Click(Result()->TableButton);
        QVERIFY(Table()->isVisible());
        QCOMPARE(Table()->windowTitle(), QStringLiteral("Tilgungsverlauf mit Sondertilgung"));
        QCOMPARE(Table()->Label1->text(), QStringLiteral("SoTi"));
        QCOMPARE(Grid()->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        // The row count covers the header, one row per month and an empty last row, which is
        // checked below.
        QCOMPARE(Grid()->RowCount(), months + 2);
        QTEST(Row(row), "cells");
        QCOMPARE(Row(months + 1), QStringList(9, QString()));
    }

    // Elapsed labels even with the unit months: this schedule never numbers the months.
    void scheduleLabelsWithUnitMonths() {
        Trigger(app->main()->LaufzeitMonate);
        Calculate(kLoan, "5000");
        QCOMPARE(Result()->Edit3->text(), QStringLiteral("11 Jahre, 10 Monate"));
        Click(Result()->TableButton);
        QCOMPARE(Grid()->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        QCOMPARE(Grid()->Cells(0, 13), QStringLiteral("01 - 0001"));
    }

    // The recalculation uses the result window's own fields, so the first step has to match the
    // "no special" row of calculate_data. The second changes all three: 100000 * 10 / 1200 =
    // 833,33.
    void recalculate() {
        Calculate(kLoan, "5000");
        Type(Result()->Edit1, "0");
        Click(Result()->CalcButton);
        QCOMPARE(ResultTexts(),
                 (QStringList{"100000,00", "4", "2", "0,00", "500,00", "27 Jahre, 7 Monate",
                              "65066,44", "100000,00", "0,00"}));
        Type(Result()->Edit8, "5");
        Type(Result()->Edit9, "5");
        Type(Result()->Edit1, "9.500");
        Click(Result()->CalcButton);
        QCOMPARE(ResultTexts(), (QStringList{"100000,00", "5", "5", "9500,00", "833,33",
                                             "6 Jahre, 1 Monat", "17292,10", "100000,00", "0,00"}));
        QVERIFY(app->desktop.boxes.empty());
    }

    void recalculateRefusals_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("special above 95 %") << "Edit1"
                                            << "95000,01";
        QTest::newRow("special negative") << "Edit1"
                                          << "-5";
        QTest::newRow("rate 200") << "Edit8"
                                  << "200";
        QTest::newRow("rate below -10") << "Edit8"
                                        << "-11";
        QTest::newRow("repayment 0") << "Edit9"
                                     << "0";
        QTest::newRow("repayment above 150") << "Edit9"
                                             << "150,5";
    }

    // The offending field is emptied and focused; the old results stay.
    void recalculateRefusals() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        Calculate(kLoan, "5000");
        const QStringList before = ResultTexts();
        // The lookup goes by object name, so the names in the data table must match those of the
        // widgets.
        auto *edit = Result()->findChild<platform::TEdit *>(field);
        Type(edit, text);
        Click(Result()->CalcButton);
        QCOMPARE(edit->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        QStringList expected = before;
        // None of the earlier texts is empty, so the only empty one now is the refused field. The
        // check above guarantees that there is one; without it indexOf would return -1.
        expected[ResultTexts().indexOf(QString())] = QString();
        QCOMPARE(ResultTexts(), expected);
        QCOMPARE(Markers(), (QStringList{"mod", "mod"}));
        QVERIFY(app->desktop.boxes.empty());
    }

    // When only the sum of -0,05 and 0,1 is too small, the repayment is emptied and the rate keeps
    // its text.
    void recalculateSumBelowMinimum() {
        Calculate(kLoan, "5000");
        Type(Result()->Edit8, "-0,05");
        Type(Result()->Edit9, "0,1");
        Click(Result()->CalcButton);
        QCOMPARE(Result()->Edit9->text(), QString());
        QCOMPARE(Result()->Edit8->text(), QStringLiteral("-0,05"));
    }

    // An empty input stops the recalculation without a message. The old term stays, and the
    // markers go on showing that the results are out of date.
    void recalculateEmptyFieldDoesNothing() {
        Calculate(kLoan, "5000");
        Result()->Edit9->Clear();
        Click(Result()->CalcButton);
        QCOMPARE(Result()->Edit3->text(), QStringLiteral("11 Jahre, 10 Monate"));
        QCOMPARE(Markers(), (QStringList{"mod", "mod"}));
    }

    // The unit is switched after a valid calculation, so the recalculation has to check it again.
    // It refuses with a plain message and leaves the old term in place.
    void recalculateNeedsTermInYears() {
        Calculate(Loan{"100000", "4", "2", 3, "10"}, "5000");
        Trigger(app->main()->LaufzeitMonate);
        Click(Result()->CalcButton);
        QCOMPARE(app->desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app->desktop.boxes[0].kind, platform::BoxKind::Plain);
        QCOMPARE(app->desktop.boxes[0].caption, QStringLiteral("Tilgora"));
        QCOMPARE(app->desktop.boxes[0].text,
                 QStringLiteral("Für diese Berechnung Laufzeit in Jahren angeben."));
        QCOMPARE(Result()->Edit3->text(), QStringLiteral("10 Jahre"));
    }

    // The recalculation reads the term limit from the main window afresh.
    void recalculateWithTermLimit() {
        Calculate(kLoan, "5000");
        TMainForm *m = app->main();
        m->SetMode(3);
        Type(m->Edit4, "10");
        Click(Result()->CalcButton);
        QCOMPARE(Result()->Edit3->text(), QStringLiteral("10 Jahre"));
        QCOMPARE(Result()->Edit6->text(), QStringLiteral("15221,00"));
    }

    // Closing the result window takes the table with it only while the table shows this window's
    // schedule; one built by another window stays open. Button and Esc are both covered.
    void closeHidesSoTiTable_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("tableVisible");
        QTest::newRow("SoTi, button") << "SoTi" << false << false;
        QTest::newRow("SoTi, Esc") << "SoTi" << true << false;
        QTest::newRow("Main, button") << "Main" << false << true;
        QTest::newRow("ZB, Esc") << "ZB" << true << true;
    }

    void closeHidesSoTiTable() {
        QFETCH(QString, marker);
        QFETCH(bool, escape);
        Calculate(kLoan, "5000");
        Click(Result()->TableButton);
        // The window whose schedule the table shows last.
        if (marker == "Main") {
            Click(Forms().MainForm->CalcButton);
            Click(Forms().MainForm->TableButton);
        } else if (marker == "ZB") {
            ShowOnePhaseTable();
        }
        // Confirms that the intended schedule is the last one shown, since the outcome of closing
        // depends on this label.
        QCOMPARE(Table()->Label1->text(), marker);
        if (escape)
            QTest::keyClick(Result()->Edit8, Qt::Key_Escape);
        else
            Click(Result()->CloseButton);
        QVERIFY(!Result()->isVisible());
        QTEST(Table()->isVisible(), "tableVisible");
    }
};

// SotiTest is declared in a source file rather than a header, so the generated moc code has to be
// included here, after the class.
QTEST_MAIN(SotiTest)
#include "soti_test.moc"
