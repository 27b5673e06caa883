/*
 * Runs the phase calculation window, its special repayment dialog and its schedule table through
 * the real forms and compares the displayed texts. Inputs go in through Enter and Specials, a
 * calculation fills the result fields, and "Tabelle" then builds the grid that Cell reads. Two
 * hidden labels carry the state between these steps: "mod" in ZBLabel1 means the inputs have
 * changed since the last calculation, "mod" in ZBLabel2 that the schedule is out of date. The
 * modal dialog blocks the click that opens it, so its steps are queued as a script beforehand.
 */
#include "fixture.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Holds texts, not numbers, so that rows can carry a decimal comma, an empty field or something
// like "abc".
struct PhaseInput {
    QString rate, repayment, term;
};

TZBForm *OpenZB(AppFixture &app) {
    // The table window's own layout has nine columns.
    Forms().TableForm->StringGrid1->SetColCount(9);
    Trigger(app.main()->Laufzeiten1);
    return Forms().ZBForm;
}

// Fills the phases from the first one on and leaves the fields of later phases alone. To get a
// gap, a phase must be passed with three empty texts.
void Enter(TZBForm *zb, const QString &amount, const std::vector<PhaseInput> &phases) {
    Type(zb->Edit1, amount);
    for (int n = 0; n < int(phases.size()); ++n) {
        Type(zb->RateField(n), phases[std::size_t(n)].rate);
        Type(zb->RepaymentField(n), phases[std::size_t(n)].repayment);
        Type(zb->TermField(n), phases[std::size_t(n)].term);
    }
}

// start | instalment | total term | interest sum | remaining debt of phase n
QString Results(TZBForm *zb, int n) {
    return QStringList{zb->StartField(n)->text(), zb->InstalmentField(n)->text(),
                       zb->TotalTermField(n)->text(), zb->InterestField(n)->text(),
                       zb->RemainingField(n)->text()}
        .join(QLatin1Char('|'));
}

// Five empty fields joined by a bar leave exactly four bars.
bool NoResults(TZBForm *zb, int n) {
    return Results(zb, n) == QStringLiteral("||||");
}

// Opens the special repayment dialog with a script that types the amounts, picks the
// mode (-1: as it is) and presses the button.
void Specials(AppFixture &app, TZBForm *zb, const QStringList &amounts, int mode,
              const char *button = "OKButton") {
    app.desktop.modalScripts.push_back([=](QDialog *d) {
        auto *z = static_cast<TZusForm *>(d);
        // The index follows the order of the radio buttons: 0 is yearly, 1 is end of term. The
        // choice comes before the typing because mode 1 disables the fourth amount, which the loop
        // then skips.
        if (mode >= 0) z->RadioGroup1->findChildren<QRadioButton *>()[mode]->click();
        for (int n = 0; n < amounts.size(); ++n)
            if (z->AmountField(n)->isEnabled()) Type(z->AmountField(n), amounts[n]);
        // The button is looked up by object name; findChild returns null for a name that does not
        // exist in the dialog.
        Click(z->findChild<QPushButton *>(QString::fromLatin1(button)));
    });
    Click(zb->ZusButton);
}

// Column first, then row. Row 0 is the header and row n the n-th month; column 1 is the debt at
// the start of the month, 2 the instalment, 5 the interest sum so far and 7 the remaining debt.
QString Cell(int col, int row) {
    return Forms().TableForm->StringGrid1->Cells(col, row);
}

} // namespace

// Lets PhaseInput be a test data column. The macro specialises a Qt template and must therefore
// stand outside any namespace, and ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(PhaseInput)

class ZBUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void startState() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        QVERIFY(zb->isVisible());
        QCOMPARE(zb->windowTitle(), "Berechnung mit Laufzeiten");
        QCOMPARE(zb->size(), QSize(605, 416));
        // Both labels hold text from the start although they are never shown, which is why
        // "Tabelle" has nothing to work with yet.
        QVERIFY(!zb->ZBLabel1->text().isEmpty() && !zb->ZBLabel2->text().isEmpty());
        QVERIFY(!zb->ZBLabel1->isVisible() && !zb->IELabel->isVisible());
        QCOMPARE(zb->IELabel->text(), QString());
        QVERIFY(!zb->ZusButton->font().bold());
        QVERIFY(zb->Jahre1->isChecked() && !zb->Monate1->isChecked());
        QVERIFY(!zb->Edit_Anfangsbetrag->isChecked() && zb->Edit52->isReadOnly());
        QCOMPARE(zb->Label42->text(), "Laufzeit 4 (Jahre)");
        QCOMPARE(zb->Label54->text(), "Anfangsbetrag 4 (€)");
        QCOMPARE(zb->focusWidget(), zb->Edit1);
        QStringList items;
        for (QAction *a : zb->PopupMenu1->actions())
            items << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(items,
                 (QStringList{"Felder löschen", "Sondertilgung löschen", "-", "Laufzeit Jahre",
                              "Laufzeit Monate", "-", "Anfangsbetrag editierbar"}));
        // "Tabelle" does nothing before the first calculation.
        Click(zb->TableButton);
        QVERIFY(!Forms().TableForm->isVisible());
    }

    // The loan amount starts at 1000, so 999,99 is just too small. An empty second column means
    // the amount is refused.
    void loanAmountLimit_data() {
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("999,99 refused") << false << "999,99"
                                        << "";
        QTest::newRow("1000 with separators") << true << "1000"
                                              << "1.000,00";
        QTest::newRow("dots stripped without the option") << false << "250.000"
                                                          << "250000,00";
        // The text is a valid number, but neighbouring doubles of that size are 2 apart, so cents
        // could not be represented.
        QTest::newRow("beyond whole cents") << false << "1e16"
                                            << "";
    }
    void loanAmountLimit() {
        QFETCH(bool, separators);
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        AppFixture app;
        app.main()->Menu1Tzeichen->setChecked(separators);
        TZBForm *zb = OpenZB(app);
        Enter(zb, amount, {{"5", "1", "10"}});
        Click(zb->CalcButton);
        QCOMPARE(zb->Edit1->text(), shown);
        // A refusal empties only the amount and moves the focus there. ZBLabel1 keeps "mod", as no
        // calculation took place.
        if (shown.isEmpty()) {
            QCOMPARE(zb->focusWidget(), zb->Edit1);
            QCOMPARE(zb->ZBLabel1->text(), "mod");
            QCOMPARE(zb->Edit10->text(), "5"); // nothing else changes
        } else {
            QCOMPARE(zb->ZBLabel1->text(), QString());
        }
    }

    // Phase 1 can be checked by hand: 100000 * (5 + 1) % / 12 = 500 a month. In 120 months 60000
    // is paid, of which 100000 - 87059,81 = 12940,19 is repayment and the other 47059,81 interest.
    // Term and interest sum are running totals, so phase 2 shows 15 years, not 5, and its interest
    // continues from the 47.059,81.
    void fourPhases() {
        AppFixture app;
        app.main()->Menu1Tzeichen->setChecked(true);
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000",
              {{"5", "1", "10"}, {"6", "0", "5"}, {"4", "2", "10"}, {"3,5", "3", "20"}});
        Click(zb->CalcButton);
        QCOMPARE(zb->Edit1->text(), "100.000,00");
        // Phase 1 is the main loan queried after 10 years; phase 2 pays only interest.
        QCOMPARE(Results(zb, 0), "100.000,00|500,00|10 Jahre|47.059,81|87.059,81");
        QCOMPARE(Results(zb, 1), "87.059,81|500,00|15 Jahre|77.059,81|87.059,81");
        QVERIFY(zb->InstalmentField(2)->text() == "500,00");
        QVERIFY(!zb->InstalmentField(3)->text().isEmpty());
        QCOMPARE(zb->ZBLabel1->text(), QString());
        QCOMPARE(zb->ZBLabel2->text(), "mod");
        QVERIFY(app.desktop.boxes.empty());
    }

    // One field of phase 2 is outside its limits in each row, and only that field is emptied. A
    // repayment of 0 is allowed by itself, since the phase then pays interest only; together with
    // a rate of 0 nothing would be paid, and the repayment is the one removed.
    void outOfRangeFieldsEmptied_data() {
        QTest::addColumn<bool>("months");
        QTest::addColumn<PhaseInput>("second");
        QTest::addColumn<QStringList>("left"); // rate, repayment, term after the calculation
        QTest::newRow("rate 150,01")
            << false << PhaseInput{"150,01", "1", "5"} << QStringList{"", "1", "5"};
        QTest::newRow("repayment 0,05")
            << false << PhaseInput{"5", "0,05", "5"} << QStringList{"5", "", "5"};
        QTest::newRow("rate and repayment 0")
            << false << PhaseInput{"0", "0", "5"} << QStringList{"0", "", "5"};
        QTest::newRow("101 years")
            << false << PhaseInput{"5", "1", "101"} << QStringList{"5", "1", ""};
        // 357913942 * 12 = 4294967304, which is 2^32 + 8 and would wrap to 8 months in 32 bits.
        // The limit therefore has to be checked in years, before the multiplication or in a wider
        // type.
        QTest::newRow("357913942 years, not 8 months")
            << false << PhaseInput{"5", "1", "357913942"} << QStringList{"5", "1", ""};
        QTest::newRow("1201 months")
            << true << PhaseInput{"5", "1", "1201"} << QStringList{"5", "1", ""};
        QTest::newRow("0 months") << true << PhaseInput{"5", "1", "0"} << QStringList{"5", "1", ""};
    }
    void outOfRangeFieldsEmptied() {
        QFETCH(bool, months);
        QFETCH(PhaseInput, second);
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        if (months) Trigger(zb->Monate1);
        // Phase 3 is complete and valid, so its empty results can only come from phase 2 having
        // failed.
        Enter(zb, "100000", {{"5", "1", months ? "120" : "10"}, second, {"4", "2", "10"}});
        Click(zb->CalcButton);
        QTEST((QStringList{zb->Edit20->text(), zb->Edit21->text(), zb->Edit22->text()}), "left");
        QVERIFY(!NoResults(zb, 0));
        // Phase 2 is not computed, and with it no later phase.
        QVERIFY(NoResults(zb, 1) && NoResults(zb, 2));
        QVERIFY(app.desktop.boxes.empty());
    }

    // A text that cannot be read as a number is handled differently from one out of range: a box
    // appears and even the valid phase 1 gets no results. Terms are read as integers, so "2,5"
    // fails there although it would do as a rate.
    void notANumber() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}, {"abc", "1", "5"}});
        Click(zb->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"'abc' ist kein gültiger Gleitkommawert"});
        QVERIFY(NoResults(zb, 0));
        Type(zb->Edit20, "5");
        Type(zb->Edit22, "2,5");
        Click(zb->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"'2,5' ist kein gültiger Integerwert"});
    }

    // An empty phase ends the chain without a message; the valid phase 3 is not moved up.
    void gapInThePhases() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}, {"", "", ""}, {"4", "2", "10"}});
        Click(zb->CalcButton);
        QVERIFY(!NoResults(zb, 0));
        QVERIFY(NoResults(zb, 1) && NoResults(zb, 2));
    }

    void yearlySpecialTenPlusFive() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}, {"4", "2", "5"}});
        Specials(app, zb, {"5000"}, 0);
        QVERIFY(zb->ZusButton->font().bold());
        QCOMPARE(Forms().ZusForm->Edit1->text(), "5000,00");
        QCOMPARE(Forms().ZusForm->Edit2->text(), "0,00");
        // The remaining debt is the one before the tenth special; phase 2 starts 5000 lower.
        const double remaining = zb->Edit16->text().replace(',', '.').toDouble();
        const double start = zb->Edit52->text().replace(',', '.').toDouble();
        QCOMPARE(qRound64((remaining - start) * 100), qint64(500000));
        Click(zb->TableButton);
        QCOMPARE(Forms().TableForm->windowTitle(),
                 "Tilgungsverlauf mit Laufzeiten und Sondertilgung");
        // Ten years are 120 rows, so row 120 closes phase 1 and row 121 opens phase 2. The special
        // repayment shows only between the two rows.
        QCOMPARE(Cell(7, 120), zb->Edit16->text());
        QCOMPARE(Cell(1, 121), zb->Edit52->text());
    }

    // 90000 is below the dialog's limit of 95 % of the loan but above the 87059,81 left after
    // phase 1, so nothing remains to be financed. Phase 1 itself is shown unchanged.
    void endOfTermAboveTheRemainingDebt() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}, {"4", "2", "5"}, {"4", "2", "5"}});
        Specials(app, zb, {"90000"}, 1);
        QCOMPARE(Results(zb, 0), "100000,00|500,00|10 Jahre|47059,81|87059,81");
        QVERIFY(NoResults(zb, 1) && NoResults(zb, 2) && NoResults(zb, 3));
    }

    // A start amount that cannot be used is emptied and ends the chain at its own phase; phase 2
    // before it is still calculated.
    void startAmountMinusFiveForPhaseThree() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Trigger(zb->Edit_Anfangsbetrag);
        QVERIFY(!zb->Edit53->isReadOnly());
        Enter(zb, "100000", {{"5", "1", "10"}, {"4", "2", "5"}, {"4", "2", "5"}, {"4", "2", "5"}});
        Type(zb->Edit53, "-5");
        // The label still says "mod" because of the inputs above; nothing has been calculated so
        // far.
        QCOMPARE(zb->ZBLabel1->text(), "mod");
        Click(zb->CalcButton);
        QCOMPARE(zb->Edit53->text(), QString());
        QVERIFY(!NoResults(zb, 1));
        QVERIFY(NoResults(zb, 2) && NoResults(zb, 3));
    }

    // Terms of one year put the start of phase 2 into row 13. The schedule takes the edited start
    // amount directly from the field, without a new calculation, and leaves the typed text as it
    // is while the cell shows it formatted.
    void editedStartAmountUsedBySchedule() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Trigger(zb->Edit_Anfangsbetrag);
        Enter(zb, "100000", {{"5", "1", "1"}, {"4", "2", "1"}});
        Click(zb->CalcButton);
        const QString calculated = zb->Edit52->text();
        Type(zb->Edit52, "50000");
        QCOMPARE(zb->ZBLabel1->text(), QString()); // start amounts do not mark the inputs
        Click(zb->TableButton);
        QCOMPARE(Cell(1, 13), "50000,00");
        QCOMPARE(zb->Edit52->text(), "50000");
        QVERIFY(calculated != "50000,00");
        // A start amount of zero ends the schedule before the grid changes.
        Type(zb->Edit52, "0");
        Click(zb->TableButton);
        QCOMPARE(zb->Edit52->text(), QString());
        QCOMPARE(Cell(1, 13), "50000,00");
    }

    // Interest only: 100000 * 6 % / 12 = 500 a month, 12 * 500 = 6000 in total, and the debt stays
    // at 100000.
    void repaymentZeroSchedule() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Trigger(zb->Monate1);
        Enter(zb, "100000", {{"6", "0", "12"}});
        Click(zb->CalcButton);
        QCOMPARE(Results(zb, 0), "100000,00|500,00|12 Monate|6000,00|100000,00");
        Click(zb->TableButton);
        TTableForm *t = Forms().TableForm;
        QCOMPARE(t->Label1->text(), "ZB");
        QCOMPARE(t->windowTitle(), "Tilgungsverlauf mit Laufzeiten");
        // One header row, twelve months and an empty last row.
        QCOMPARE(t->StringGrid1->RowCount(), 14);
        QCOMPARE(Cell(0, 0), "Monate");
        const QStringList row12{Cell(0, 12), Cell(1, 12), Cell(2, 12), Cell(3, 12),
                                Cell(4, 12), Cell(5, 12), Cell(6, 12), Cell(7, 12)};
        QCOMPARE(row12, (QStringList{"12", "100000,00", "500,00", "500,00", "0,00", "6000,00",
                                     "0,00", "100000,00"}));
        for (int col = 0; col < 9; ++col)
            QCOMPARE(Cell(col, 13), QString());
        // Building the schedule clears the second label; the input typed next sets it again.
        QCOMPARE(zb->ZBLabel2->text(), QString());
        // An input change makes "Tabelle" do nothing until the next calculation.
        Type(zb->Edit10, "5");
        Click(zb->TableButton);
        // Still the interest for 6 %, which shows that the click left the old schedule in place.
        QCOMPARE(Cell(3, 1), "500,00");
        QCOMPARE(zb->ZBLabel2->text(), "mod");
    }

    // For elapsed years, row n is labelled with month (n - 1) % 12 + 1 and year (n - 1) / 12, so
    // row 13 becomes 01 - 0001. With a start in December 2024 the year changes as early as row 2.
    void headersAndLabels_data() {
        QTest::addColumn<bool>("dateMode");
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("labels"); // rows 1, 2, 13
        QTest::newRow("elapsed years")
            << false << false << "Mo - Jahre" << QStringList{"01 - 0000", "02 - 0000", "01 - 0001"};
        QTest::newRow("elapsed months") << false << true << "Monate" << QStringList{"1", "2", "13"};
        QTest::newRow("date, start 12")
            << true << false << "Mo - Jahr" << QStringList{"12 - 2024", "01 - 2025", "12 - 2025"};
    }
    void headersAndLabels() {
        QFETCH(bool, dateMode);
        QFETCH(bool, months);
        AppFixture app;
        if (dateMode) {
            Forms().DatForm->ComboBox1->setEditText("12");
            Forms().DatForm->ComboBox2->setEditText("2024");
            Trigger(app.main()->Menu1mTbeginn);
        }
        TZBForm *zb = OpenZB(app);
        if (months) Trigger(zb->Monate1);
        // Both units give 24 rows, so row 13 exists in each case.
        Enter(zb, "100000", {{"5", "1", months ? "24" : "2"}});
        Click(zb->CalcButton);
        Click(zb->TableButton);
        QTEST(Cell(0, 0), "header");
        QTEST((QStringList{Cell(0, 1), Cell(0, 2), Cell(0, 13)}), "labels");
    }

    void dateModeStartMonthTwelve() {
        AppFixture app;
        Forms().DatForm->ComboBox1->setEditText("12");
        Trigger(app.main()->Menu1mTbeginn);
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "2"}});
        // The dialog's OK also calculates, so the table can be opened without a click on the
        // calculation button.
        Specials(app, zb, {"1000"}, 0);
        Click(zb->TableButton);
        // The first December is the first month: its special repayment follows row 1.
        auto value = [](int col, int row) { return Cell(col, row).replace(',', '.').toDouble(); };
        // Remaining debt of one row minus start debt of the next is the special repayment paid
        // between them, here 1000,00 or 100000 cents. It falls into rows 1 and 13, the Decembers,
        // and not after every twelfth row.
        QCOMPARE(qRound64((value(7, 1) - value(1, 2)) * 100), qint64(100000));
        QCOMPARE(qRound64((value(7, 2) - value(1, 3)) * 100), qint64(0));
        QCOMPARE(qRound64((value(7, 13) - value(1, 14)) * 100), qint64(100000));
        QCOMPARE(Cell(7, 24), zb->Edit16->text()); // November: no special in the last row
    }

    // For every phase the schedule's figures at its last row are the result fields.
    void scheduleAgreesWithTheWindow() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "250000",
              {{"3,5", "2", "10"}, {"4,2", "0,5", "5"}, {"5", "0,5", "5"}, {"6", "0", "3"}});
        Specials(app, zb, {"5000", "4000", "1000", "500"}, 0);
        // Makes sure phase 4 was reached; otherwise the last round of the loop would compare empty
        // fields.
        QVERIFY(!zb->Edit46->text().isEmpty());
        Click(zb->TableButton);
        int first = 1;
        for (int n = 0; n < 4; ++n) {
            const QString term = zb->TotalTermField(n)->text();
            // Turns the running total term into a row number: "10 Jahre" gives 120, and a text
            // with a "Mon." part adds its third word, so 12 years and 3 months would be 147. As
            // the term already covers the earlier phases, last needs no adding up.
            const int last = term.section(' ', 0, 0).toInt() * 12 +
                             (term.contains("Mon.") ? term.section(' ', 2, 2).toInt() : 0);
            QCOMPARE(Cell(1, first), zb->StartField(n)->text());
            QCOMPARE(Cell(2, last), zb->InstalmentField(n)->text());
            QCOMPARE(Cell(5, last), zb->InterestField(n)->text());
            QCOMPARE(Cell(7, last), zb->RemainingField(n)->text());
            first = last + 1;
        }
        // After the loop first is the index of the empty last row, and the header at index 0 adds
        // one to the count.
        QCOMPARE(Forms().TableForm->StringGrid1->RowCount(), first + 1);
    }

    // Four phases at the upper limit of 1200 months give 4800 rows, plus header and empty last row
    // 4802. A repayment of 0 keeps the debt from running out before the end.
    void largestSchedule() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Trigger(zb->Monate1);
        Enter(zb, "100000",
              {{"5", "0", "1200"}, {"4", "0", "1200"}, {"3", "0", "1200"}, {"2", "0", "1200"}});
        Click(zb->CalcButton);
        QCOMPARE(zb->Edit44->text(), "4800 Monate");
        Click(zb->TableButton);
        QCOMPARE(Forms().TableForm->StringGrid1->RowCount(), 4802);
        QCOMPARE(Cell(0, 4800), "4800");
        QCOMPARE(Cell(5, 4800), zb->Edit45->text());
        QCOMPARE(Cell(0, 4801), QString());
    }

    // 95 % of 100000 is 95000, which is still accepted; one cent more is not. The limit holds for
    // each amount by itself: 90000, 95000 and 90000 together exceed the loan and the dialog still
    // closes.
    void limitOfNinetyFivePercent_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("closed");
        QTest::newRow("95 000") << "95000"
                                << "95000,00" << true;
        QTest::newRow("95 000,01") << "95000,01"
                                   << "" << false;
        QTest::newRow("negative") << "-1"
                                  << "" << false;
    }
    void limitOfNinetyFivePercent() {
        QFETCH(QString, amount);
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100.000", {{"5", "1", "10"}});
        bool closed = false;
        // Captures closed by reference, which works because the script runs while the click on
        // ZusButton is still in progress.
        app.desktop.modalScripts.push_back([&](QDialog *d) {
            auto *z = static_cast<TZusForm *>(d);
            Type(z->Edit1, "90000");
            Type(z->Edit2, amount);
            Type(z->Edit3, "90000");
            Click(z->OKButton);
            closed = !z->isVisible();
            // The amounts are handled in order and the first refusal stops the work: Edit2 gets
            // the focus, and Edit3 keeps "90000" without the two decimals that a handled amount
            // receives.
            if (!closed) QCOMPARE(z->focusWidget(), z->Edit2);
            QCOMPARE(z->Edit1->text(), "90000,00"); // handled before the refused one
            QCOMPARE(z->Edit3->text(), closed ? "90000,00" : "90000");
        });
        Click(zb->ZusButton);
        QTEST(Forms().ZusForm->Edit2->text(), "after");
        QTEST(closed, "closed");
        QVERIFY(app.desktop.boxes.empty());
    }

    // Without a complete phase 1 the dialog must not close on OK. It stays open with the amount
    // exactly as typed, and the box names the window that lacks inputs.
    void missingInputsForSpecials() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit1, "100000");
        bool open = false;
        app.desktop.modalScripts.push_back([&](QDialog *d) {
            auto *z = static_cast<TZusForm *>(d);
            Type(z->Edit1, "1000");
            Click(z->OKButton);
            open = z->isVisible() && z->Edit1->text() == "1000";
        });
        Click(zb->ZusButton);
        QVERIFY(open);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"Für die Berechnung sind noch Vorgaben im Fenster \"Berechnung mit "
                             "Laufzeiten\" erforderlich."});
    }

    // An amount may be given for a phase that has no inputs yet. OK turns the empty fields into
    // 0,00, and one amount above zero is enough for the bold button.
    void onlyPhaseTwoAmount() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        TZusForm *z = Forms().ZusForm;
        Enter(zb, "100000", {{"5", "1", "10"}});
        Specials(app, zb, {"", "3000"}, 0);
        QCOMPARE(
            (QStringList{z->Edit1->text(), z->Edit2->text(), z->Edit3->text(), z->Edit4->text()}),
            (QStringList{"0,00", "3000,00", "0,00", "0,00"}));
        QVERIFY(zb->ZusButton->font().bold());
        QStringList seen;
        app.desktop.modalScripts.push_back([&](QDialog *) {
            seen << z->SavedBetrag[0] << z->Edit1->text();
            Click(z->CancelButton);
        });
        Click(zb->ZusButton);
        // Emptied before the showing, refilled by the activation.
        QCOMPARE(seen, (QStringList{"", "0,00"}));
        // Cancelling puts back the saved text, which was the empty one and not the 0,00 seen while
        // the dialog was open.
        QCOMPARE(z->Edit1->text(), QString());
    }

    void allZeroKeepsNormalStyle() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}});
        Specials(app, zb, {"0", "0", "0", "0"}, 0);
        QVERIFY(!zb->ZusButton->font().bold());
        QCOMPARE(zb->ZBLabel1->text(), QString()); // recalculated after the dialog
    }

    // The typed list has four amounts, but Specials skips the fourth because mode 1 has disabled
    // it. Its 0,00 comes from pressing OK, which fills the empty fields.
    void endOfTermDisablesFourthAmount() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        TZusForm *z = Forms().ZusForm;
        Enter(zb, "100000", {{"5", "1", "10"}, {"4", "2", "5"}});
        Specials(app, zb, {"1000", "1000", "1000", "1000"}, 1);
        QCOMPARE(z->Label1->text(), "Betrag nach Laufz. 1 (€)");
        QVERIFY(!z->Edit4->isEnabled() && !z->Label4->isEnabled());
        QCOMPARE(z->Edit4->text(), "0,00");
        // Every later opening starts with the fourth field disabled and empty.
        bool emptyAtOpening = false;
        app.desktop.modalScripts.push_back([&](QDialog *) {
            emptyAtOpening = z->Edit4->text().isEmpty() && !z->Edit4->isEnabled();
            Click(z->CancelButton);
        });
        Click(zb->ZusButton);
        QVERIFY(emptyAtOpening);
    }

    // Escape counts as cancelling: the "7" is dropped for the saved 1000,00, while the mode chosen
    // in between stays. The fourth amount returns too, although its field is disabled in that
    // mode.
    void cancelRestoresAmountsKeepsMode() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        TZusForm *z = Forms().ZusForm;
        Enter(zb, "100000", {{"5", "1", "10"}});
        Specials(app, zb, {"1000", "2000", "3000", "4000"}, 0);
        app.desktop.modalScripts.push_back([&](QDialog *) {
            z->RadioGroup1->findChildren<QRadioButton *>()[1]->click();
            Type(z->Edit1, "7");
            QTest::keyClick(z, Qt::Key_Escape);
        });
        Click(zb->ZusButton);
        QCOMPARE(z->Mode(), 1);
        QCOMPARE(z->Label2->text(), "Betrag nach Laufz. 2 (€)");
        QCOMPARE(
            (QStringList{z->Edit1->text(), z->Edit2->text(), z->Edit3->text(), z->Edit4->text()}),
            (QStringList{"1000,00", "2000,00", "3000,00", "4000,00"}));
    }

    void importedEndOfTermMarker() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        TZusForm *z = Forms().ZusForm;
        Enter(zb, "100000", {{"5", "1", "10"}});
        // Sets by hand the marker that an import leaves for end-of-term amounts.
        zb->IELabel->setText("tlz");
        // The script overwrites -2, which is no mode, so a dialog that never opened would fail the
        // comparison.
        int modeAtOpening = -2;
        auto chooseYearlyAndCancel = [&](QDialog *) {
            modeAtOpening = z->Mode();
            z->RadioGroup1->findChildren<QRadioButton *>()[0]->click();
            Click(z->CancelButton);
        };
        app.desktop.modalScripts.push_back(chooseYearlyAndCancel);
        Click(zb->ZusButton);
        QCOMPARE(modeAtOpening, 1);
        app.desktop.modalScripts.push_back(chooseYearlyAndCancel);
        Click(zb->ZusButton);
        QCOMPARE(modeAtOpening, 1); // the marker wins as long as it stays
        // Only OK makes the user's choice final: it clears the marker, and from then on the dialog
        // opens in the chosen mode. The cancelled opening below changes nothing and shows that
        // mode 0 has lasted.
        Specials(app, zb, {"1000"}, 0);
        QCOMPARE(zb->IELabel->text(), QString());
        Specials(app, zb, {}, -1, "CancelButton");
        QCOMPARE(z->Mode(), 0);
    }

    // Deleting the special repayments recalculates at once, so ZBLabel1 is empty afterwards, while
    // the schedule still waits for "Tabelle". "Neu" goes further and removes inputs and results,
    // hence the "mod" at the end.
    void deleteSpecials() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}});
        Specials(app, zb, {"5000"}, 1);
        const QString with = zb->Edit16->text();
        Trigger(zb->Sotiloeschen);
        QVERIFY(!zb->ZusButton->font().bold());
        QCOMPARE(Forms().ZusForm->Edit1->text(), QString());
        QVERIFY(zb->Edit16->text() == with); // end of term: S_1 leaves phase 1 as it was
        QCOMPARE(zb->ZBLabel1->text(), QString());
        QCOMPARE(zb->ZBLabel2->text(), "mod");
        // "Neu" empties everything but keeps the mode.
        Specials(app, zb, {"5000"}, -1);
        Click(zb->NeuButton);
        QCOMPARE(zb->Edit1->text(), QString());
        QCOMPARE(zb->Edit16->text(), QString());
        QCOMPARE(Forms().ZusForm->Edit1->text(), QString());
        QCOMPARE(Forms().ZusForm->Mode(), 1);
        QCOMPARE(zb->ZBLabel1->text(), "mod");
        QCOMPARE(zb->focusWidget(), zb->Edit1);
    }

    // A switch of the unit empties the terms rather than converting them, so that 10 years cannot
    // silently turn into 10 months. It happens in both directions; the 7 typed as months is gone
    // after the way back.
    void termUnitSwitch() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "10"}, {"4", "2", "5"}});
        Trigger(zb->Monate1);
        QVERIFY(zb->ZBMonate && zb->Monate1->isChecked() && !zb->Jahre1->isChecked());
        QCOMPARE(zb->Label22->text(), "Laufzeit 2 (Monate)");
        QCOMPARE(zb->Edit12->text(), QString());
        QCOMPARE(zb->Edit22->text(), QString());
        QCOMPARE(zb->focusWidget(), zb->Edit12);
        Type(zb->Edit12, "7");
        Trigger(zb->Jahre1);
        QCOMPARE(zb->Label12->text(), "Laufzeit 1 (Jahre)");
        QCOMPARE(zb->Edit12->text(), QString());
    }

    void infoBox() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Click(zb->InfoButton);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        const RecordedBox &box = app.desktop.boxes.front();
        QCOMPARE(box.kind, platform::BoxKind::Information);
        QCOMPARE(box.caption, "Informationen");
        QCOMPARE(box.text, "Laufzeiten mit Anschlussfinanzierung.");
        // The expected position is the centre of the window including its frame, moved 183 to the
        // left and 64 up, so it follows the window wherever it stands.
        const QRect frame = zb->frameGeometry();
        QCOMPARE(box.topLeft, std::optional<QPoint>(QPoint(frame.left() + frame.width() / 2 - 183,
                                                           frame.top() + frame.height() / 2 - 64)));
    }

    // The table window is shared with the main window, and its Label1 tells whose schedule it
    // shows. Closing may hide it only while the schedule is the window's own.
    void closeHidesOwnTableOnly() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Enter(zb, "100000", {{"5", "1", "1"}});
        Click(zb->CalcButton);
        Click(zb->TableButton);
        QVERIFY(Forms().TableForm->isVisible());
        Click(zb->CloseButton);
        QVERIFY(!zb->isVisible() && !Forms().TableForm->isVisible());
        // The window was only hidden, so its results are still valid and "Tabelle" works without a
        // new calculation.
        OpenZB(app);
        Click(zb->TableButton);
        // The main window's schedule shown last stays.
        TMainForm *m = app.main();
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "2");
        Click(m->CalcButton);
        Click(m->TableButton);
        QCOMPARE(Forms().TableForm->Label1->text(), "Main");
        Click(zb->CloseButton);
        QVERIFY(Forms().TableForm->isVisible());
        QCOMPARE(zb->Edit1->text(), "100000,00"); // hiding keeps the fields
    }
};

// Defines main(), so these tests and the file tests have to be built as separate programs.
QTEST_MAIN(ZBUnitTest)
#include "zbunit_test.moc"
