/*
 * Drives the offer comparison window through its fields, buttons and tables and checks the texts a
 * user would see there, in the table window, in message boxes and in saved files. A test creates
 * an AppFixture, opens the window with Open or OpenExample, enters offers with Add and clicks on
 * to the result. Answers to file dialogs and questions are queued on app.desktop before the click
 * that asks for them; TakeBoxTexts collects the boxes afterwards. OpenExample enters the two
 * offers behind most expected figures but does not calculate, so a test that needs results has to
 * click for them.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "forms/offer/offerunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QAccessible>
#include <QScrollBar>
#include <QtTest>

namespace {

// Looks the form up anew on each call, so helpers such as Fill and Add need no form argument. The
// tests create their AppFixture before the first call.
TOfferForm *Offer() {
    return Forms().OfferForm;
}

// Goes through the main window's menu action, so the tests that use it also cover the way a user
// reaches the window.
TOfferForm *Open() {
    Trigger(Forms().MainForm->Angebotsvergleich1);
    return Offer();
}

// Types the text, or empties the field.
// "Bank;Sollzins;Tilgung;Auszahlung;Gebühren;Zinsbindung" into the entry fields.
void Fill(const QString &fields) {
    // The string must have six parts, because f is read up to index 5. An empty part still counts:
    // ";3;2;100;0;10" leaves the bank name empty, and a trailing ";" leaves the fixed period
    // empty. A name that itself contains ";" cannot be passed here and has to be put into BankEdit
    // separately.
    TOfferForm *o = Offer();
    const QStringList f = fields.split(QLatin1Char(';'));
    QLineEdit *const edits[] = {o->BankEdit,   o->RateEdit, o->RepayEdit,
                                o->PayoutEdit, o->FeeEdit,  o->FixEdit};
    for (int k = 0; k < 6; ++k)
        Type(edits[k], f[k]);
}

// The form may refuse the entry, so a caller that expects success should also check the message
// boxes or the list.
void Add(const QString &fields) {
    Fill(fields);
    Click(Offer()->AddButton);
}

// Each column needs a header item, since horizontalHeaderItem returns null for a column without
// one.
QStringList Header(QTableWidget *grid) {
    QStringList header;
    for (int c = 0; c < grid->columnCount(); ++c)
        header << grid->horizontalHeaderItem(c)->text();
    return header;
}

// Reads the eight columns of one row of the table window. Row 0 holds the headings, so row n is
// month n. Cells takes the column first, then the row.
QStringList TableRow(int row) {
    QStringList cells;
    for (int col = 0; col < 8; ++col)
        cells << Forms().TableForm->StringGrid1->Cells(col, row);
    return cells;
}

// B has the lower rate but pays out only 98 %. For 300000 in hand it must borrow 300000 / 0.98 =
// 306122.45, and this is why A wins the comparison in spite of its higher rate.
const QString kA = QStringLiteral("A;3,6;2;100;0;10");
const QString kB = QStringLiteral("B;3,4;2;98;0;10");

// The example: 300.000 € needed, A at 3,6 % and B at 3,4 % with 98 % payout.
TOfferForm *OpenExample() {
    TOfferForm *o = Open();
    Type(o->NeedEdit, QStringLiteral("300.000"));
    // The order matters to the tests: A becomes row 0 and B row 1, both in the list and in the
    // results.
    Add(kA);
    Add(kB);
    return o;
}

} // namespace

// Each private slot is a test of its own, and a slot ending in _data supplies the rows for the
// test of the same name. Every test builds a new AppFixture, so offers and queued answers do not
// carry over to the next one.
class OfferUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void addChangeRemove() {
        AppFixture app;
        TOfferForm *o = Open();
        QVERIFY(o->isVisible());
        QCOMPARE(o->windowTitle(), QStringLiteral("Angebotsvergleich"));
        // The preset values of a new entry: full payout and no fees.
        QCOMPARE(o->PayoutEdit->text(), QStringLiteral("100"));
        QCOMPARE(o->FeeEdit->text(), QStringLiteral("0"));
        // The fee is typed with a thousands separator and listed as 1500,00, because the separator
        // option is still off. The second offer has no name and is listed by its position, as
        // "Angebot 2".
        Add(QStringLiteral("Süd;3,6;2;100;1.500;10"));
        Add(QStringLiteral(";3,4;2,5;98,5;0;15"));
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        QCOMPARE(GridRows(o->OfferList),
                 QStringList({"Süd|3,6|2|100|1500,00|10", "Angebot 2|3,4|2,5|98,5|0,00|15"}));
        // The entry fields are ready for the next offer.
        QCOMPARE(o->RateEdit->text(), QString());
        // 98,5 was typed for the last offer, so 100 proves that the preset came back and the old
        // entry was not simply left standing.
        QCOMPARE(o->PayoutEdit->text(), QStringLiteral("100"));

        // "Ändern" and "Entfernen" are there for a selected offer only.
        QVERIFY(!o->ChangeButton->isEnabled() && !o->RemoveButton->isEnabled());
        o->OfferList->selectRow(0);
        QVERIFY(o->ChangeButton->isEnabled() && o->RemoveButton->isEnabled());
        // Selecting an offer puts its typed texts back into the entry fields, not the formatted
        // amounts of the list. Changing only the rate below therefore keeps the other five values.
        QCOMPARE(o->FeeEdit->text(), QStringLiteral("1.500")); // as typed
        Type(o->RateEdit, QStringLiteral("3,7"));
        Click(o->ChangeButton);
        QCOMPARE(GridRows(o->OfferList).first(), QStringLiteral("Süd|3,7|2|100|1500,00|10"));

        Click(o->RemoveButton);
        // The name given by position is not stored with the offer: once "Süd" is gone, "Angebot 2"
        // moves up and reads "Angebot 1".
        QCOMPARE(GridRows(o->OfferList), QStringList({"Angebot 1|3,4|2,5|98,5|0,00|15"}));
        // The amounts follow the separator option.
        Trigger(app.main()->Menu1Tzeichen);
        // Runs the form's activation by hand after the option was switched in the main window. The
        // amount added next is then listed as 1.500,00.
        o->RunActivate();
        // No row is selected here first. The step relies on the earlier removal having left the
        // remaining offer selected.
        Click(o->RemoveButton);
        Add(QStringLiteral("C;3;2;100;1500;10"));
        QCOMPARE(GridRows(o->OfferList), QStringList({"C|3|2|100|1.500,00|10"}));
    }

    // Each row breaks one field only, so that the message and the focused field can be told apart.
    // The test enters offer A first, which is why the unnamed entry in the second row is called
    // "Angebot 2".
    void refusesAnEntryNamingOfferAndField_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("rate") << "B;200;2;100;0;10"
                              << "Angebot „B“, Sollzins p.a. (%): „200“ liegt außerhalb des "
                                 "gültigen Bereichs von -10 bis 150."
                              << "RateEdit";
        QTest::newRow("payout") << ";3;2;40;0;10"
                                << "Angebot 2, Auszahlung (%): „40“ liegt außerhalb des gültigen "
                                   "Bereichs von 50 bis 100."
                                << "PayoutEdit";
        QTest::newRow("fixed period") << "B;3;2;100;0;"
                                      << "Angebot „B“, Zinsbindung (Jahre): Die Angabe fehlt."
                                      << "FixEdit";
    }

    void refusesAnEntryNamingOfferAndField() {
        QFETCH(QString, fields);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AppFixture app;
        TOfferForm *o = Open();
        // Keyboard focus belongs to an active window, so the test waits for activation before it
        // provokes the move of focus.
        o->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o));
        Add(kA);
        Add(fields);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        // Only A is left: a refused entry is not stored, not even in part.
        QCOMPARE(o->Offers().size(), std::size_t(1));
        QCOMPARE(o->focusWidget()->objectName(), focus);
    }

    void takesAtMostEightOffers() {
        AppFixture app;
        TOfferForm *o = Open();
        // The same offer is entered nine times, so duplicates are allowed and only the number
        // counts. A single message in the end shows that the first eight went in silently and the
        // ninth was refused.
        for (int k = 0; k < 9; ++k)
            Add(kA);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"Es sind bereits 8 Angebote erfasst; mehr sind nicht möglich."}));
        QCOMPARE(o->OfferList->rowCount(), 8);
    }

    void calculatesTheExample() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        Click(o->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        QCOMPARE(
            Header(o->OfferGrid),
            QStringList({"Anbieter", "Darlehensbetrag (€)", "eigene Rate (€)", "eff. Jahreszins",
                         "Tilgung bei Vergleichsrate (%)", "Zinsen bis 120 Mon. (€)",
                         "Restschuld nach 120 Mon. (€)", "Kosten bis 120 Mon. (€)",
                         "Mehrkosten (€)", "Rang", "Restschuld Zinsbindungsende (€)"}));
        // The comparison instalment was left empty and comes out as 1400,00, the higher of the two
        // own instalments: 300000 × 5.6 % / 12 = 1400.00 for A, 306122.45 × 5.4 % / 12 = 1377.55
        // for B. Costs are the instalments paid plus the remaining debt: 120 × 1400 + 230121.20 =
        // 398121.20 for B, 2214.06 more than A. B's repayment at that instalment is 16800 /
        // 306122.45 − 3.4 % = 2.088 %. The last column keeps to the own instalment, so B still
        // owes 233324.46 there.
        QCOMPARE(GridRows(o->OfferGrid),
                 QStringList({"A|300000,00|1400,00|3,66 %|2|95907,14|227907,14|395907,14|0,00|1|"
                              "227907,14",
                              "B|306122,45|1377,55|3,73 %|2,088|91998,75|230121,20|398121,20|"
                              "2214,06|2|233324,46"}));
        QCOMPARE(o->ResultLabel->text(),
                 QStringLiteral("Am günstigsten: A (Kosten bis Monat 120: 395907,14 €); B kostet "
                                "2214,06 € mehr."));
        // Bold print marks the cheapest offer's row. Column 9, the rank, stands for B's row here.
        QVERIFY(o->OfferGrid->item(0, 0)->font().bold());
        QVERIFY(!o->OfferGrid->item(1, 9)->font().bold());
        // Every amount column fits an amount at the bound.
        const QFontMetrics metrics(o->OfferGrid->font());
        // These are the columns in euros; the others hold the name, percentages or the rank. The
        // text measured is the upper bound that refusesTheCalculation expects for the amount
        // needed.
        for (int c : {1, 2, 5, 6, 7, 8, 10})
            QVERIFY(o->OfferGrid->columnWidth(c) >
                    metrics.horizontalAdvance(QStringLiteral("10.000.000.000.000,00")));
    }

    // Before a comparison the headers name the shortest fixed period of the offers entered,
    // or, without offers, the end of the fixed period.
    void headersBeforeTheComparison() {
        AppFixture app;
        TOfferForm *o = Open();
        // mid(5, 3) takes the three headings that name the period: interest, remaining debt and
        // costs.
        QCOMPARE(
            Header(o->OfferGrid).mid(5, 3),
            QStringList({"Zinsen bis Zinsbindungsende (€)", "Restschuld nach Zinsbindungsende (€)",
                         "Kosten bis Zinsbindungsende (€)"}));
        Add(kA);
        // Ten years and five years are entered, and the shorter one sets the period: 5 × 12 = 60
        // months.
        Add(QStringLiteral("C;3,5;2;100;0;5"));
        QCOMPARE(Header(o->OfferGrid).mid(5, 3),
                 QStringList({"Zinsen bis 60 Mon. (€)", "Restschuld nach 60 Mon. (€)",
                              "Kosten bis 60 Mon. (€)"}));
        o->OfferList->selectRow(1);
        Click(o->RemoveButton);
        // With the five-year offer gone, the headings go back to A's 10 × 12 = 120 months without
        // any calculation.
        QCOMPARE(Header(o->OfferGrid)[7], QStringLiteral("Kosten bis 120 Mon. (€)"));
    }

    // Scrolled to the last column, the provider still stands at the grid's left edge.
    void providerStaysInViewWhileScrolling() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        Click(o->CalcButton);
        QTableWidget *grid = o->OfferGrid;
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        // If all columns fitted, nothing would scroll and the checks below would prove nothing.
        QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
        // Pending scroll and layout events must run before positions and widths are read.
        QCoreApplication::processEvents();
        // The fixed column is a second table view inside the grid, found by its object name. It
        // shows the same headings and rows but hides the other columns, with column 9 checked as
        // an example, and its width has to follow the grid's column 0.
        auto *column = grid->findChild<QTableView *>(QStringLiteral("OfferGridFirstColumn"));
        QVERIFY(column && column->isVisible());
        QVERIFY(column->geometry().left() <= grid->viewport()->geometry().left());
        QCOMPARE(column->width(), grid->columnWidth(0));
        QCOMPARE(column->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Anbieter"));
        QCOMPARE(column->model()->index(1, 0).data().toString(), QStringLiteral("B"));
        QVERIFY(!column->isColumnHidden(0) && column->isColumnHidden(9));
        // The rank column is in view beside it.
        const int rank = grid->columnViewportPosition(9);
        // The position counts from the viewport's left edge after scrolling. The rank must start
        // to the right of the fixed column, which would otherwise cover it, and end inside the
        // viewport.
        QVERIFY(rank >= column->width() &&
                rank + grid->columnWidth(9) <= grid->viewport()->width());
    }

    void refusesTheCalculation_data() {
        QTest::addColumn<QString>("need");
        QTest::addColumn<QString>("compare");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // An empty comparison instalment is valid, so this row and the next report the amount
        // needed and nothing else.
        QTest::newRow("need missing") << ""
                                      << ""
                                      << "benötigte Auszahlung (€): Die Angabe fehlt."
                                      << "NeedEdit";
        QTest::newRow("need too large")
            << "20000000000000"
            << ""
            << "benötigte Auszahlung (€): „20000000000000“ liegt außerhalb des gültigen Bereichs "
               "von 1000 bis 10.000.000.000.000,00."
            << "NeedEdit";
        // A's interest in the first month is 300000 × 3.6 % / 12 = 900.00, so 880 would never pay
        // off that loan. B's is 306122.45 × 3.4 % / 12 = 867.35, which 880 covers; the message
        // therefore names A.
        QTest::newRow("comparison instalment below B's first interest")
            << "300000"
            << "880"
            << "Die Vergleichsrate von 880,00 € übersteigt nicht die Zinsen des ersten Monats von "
               "Angebot „A“ (900,00 €)."
            << "CompareRateEdit";
    }

    void refusesTheCalculation() {
        QFETCH(QString, need);
        QFETCH(QString, compare);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AppFixture app;
        TOfferForm *o = OpenExample();
        o->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o));
        Type(o->NeedEdit, need);
        Type(o->CompareRateEdit, compare);
        Click(o->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        QCOMPARE(o->focusWidget()->objectName(), focus);
        // OpenExample does not calculate, so the grid was empty before and a refused calculation
        // must leave it so.
        QCOMPARE(o->OfferGrid->rowCount(), 0);
    }

    // The selected offer's schedule at the comparison instalment; the best one without a
    // selection, after calculating the changed inputs first.
    void tableOfTheSelectedOffer() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        Click(o->CalcButton);
        // The selection that counts is the one in the results grid, not the one in the list of
        // offers.
        o->OfferGrid->selectRow(1);
        Click(o->TableButton);
        TTableForm *t = Forms().TableForm;
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowTitle(), QStringLiteral("Tilgungsverlauf: B"));
        QCOMPARE(t->Label1->text(), QStringLiteral("AV"));
        QCOMPARE(t->StringGrid1->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        // Month 120 is the twelfth month of year 9, as years count from 0. Its interest is
        // 230867.07 × 3.4 % / 12 = 654.12, and the rest of the 1400, 745.88, repays debt. The
        // running totals 91998.75 and 76001.25 add up to 120 × 1400 = 168000, and the last cell
        // equals B's remaining debt in the comparison.
        QCOMPARE(TableRow(120), QStringList({"12 - 0009", "230867,07", "1400,00", "654,12",
                                             "745,88", "91998,75", "76001,25", "230121,20"}));
        // The grid has the heading row and one more row after the months, so the last month is at
        // RowCount − 2. By then the repayments add up to the whole loan of 306122,45.
        const int last = t->StringGrid1->RowCount() - 2;
        QCOMPARE(TableRow(last).last(), QStringLiteral("0,00"));
        QCOMPARE(TableRow(last)[6], QStringLiteral("306122,45"));
        // The schedule carries the 300000 paid out as well as the larger loan that B needs for it.
        QCOMPARE(t->ShownSchedule().payout, 300000.0);

        // A changed list: calculated again, and without a selection the cheapest is shown.
        Add(QStringLiteral(";3,5;2;100;0;5"));
        // Adding an offer makes the shown schedule out of date; the click below has to calculate
        // before it can show one.
        QVERIFY(!o->ScheduleCurrent());
        Click(o->TableButton);
        QCOMPARE(Header(o->OfferGrid)[5], QStringLiteral("Zinsen bis 60 Mon. (€)"));
        // The new offer borrows 300000 like A but at 3.5 % instead of 3.6 %, and B's lower rate
        // does not make up its 6122.45 discount within 60 months.
        QCOMPARE(o->OfferGrid->item(2, 9)->text(), QStringLiteral("1"));
        QCOMPARE(t->windowTitle(), QStringLiteral("Tilgungsverlauf: Angebot 3"));
        QVERIFY(o->ScheduleCurrent());
    }

    void summaryNamesTheOffer() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        // The comparison was not calculated before, so this click does both steps.
        Click(o->TableButton);
        TTableForm *t = Forms().TableForm;
        t->RunActivate();
        QVERIFY(t->Info1->isEnabled());
        Trigger(t->Info1);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"Angebotsvergleich: A \r\n\r\nbenötigte Auszahlung: 300000,00 "
                              "€\r\nDarlehensbetrag: 300000,00 €\r\nSollzins p.a.: 3,6 "
                              "%\r\nTilgung p.a.: 2 %\r\nAuszahlung: 100 %\r\nGebühren: 0,00 "
                              "€\r\nZinsbindung: 10 Jahre\r\nVergleichsrate: 1400,00 €  "}));
        // A new comparison instalment makes the schedule stale. The table window notices on its
        // next activation and disables the summary, which would otherwise describe other inputs
        // than the table shows.
        Type(o->CompareRateEdit, QStringLiteral("1500"));
        t->RunActivate();
        QVERIFY(!t->Info1->isEnabled());
    }

    void saveAndLoad() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        Fill(QStringLiteral(";3;2;100;500;15"));
        // Set apart from Fill, which would split the name at its semicolon. The quotes and the
        // semicolon are there to test the quoting in the file.
        Type(o->BankEdit, QStringLiteral("Bank \"Nord\"; Filiale"));
        Click(o->AddButton);
        Type(o->CompareRateEdit, QStringLiteral("1.450"));
        const QString path = app.workDir() + QStringLiteral("/angebote.avg");
        // The answer ends in .txt while the file is expected as .avg: saving replaces the
        // extension.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/angebote.txt"));
        Click(o->SaveButton);
        QCOMPARE(app.desktop.saveRequests.back().filter, QStringLiteral("avg-Dateien (*.avg)"));
        // The fields are written as typed, 300.000 and 500 rather than formatted amounts, with
        // CRLF after each line. A name with quotes or semicolons is put in quotes and its inner
        // quotes are doubled.
        const QByteArray bytes("Tilgora-Angebotsvergleich;1\r\nBedarf;300.000\r\n"
                               "Vergleichsrate;1.450\r\nAngebot;A;3,6;2;100;0;10\r\n"
                               "Angebot;B;3,4;2;98;0;10\r\n"
                               "Angebot;\"Bank \"\"Nord\"\"; Filiale\";3;2;100;500;15\r\n");
        QCOMPARE(FileBytes(path), bytes);
        const QStringList list = GridRows(o->OfferList);

        // The form is changed in three places, so that a load which restored only part of it would
        // be noticed.
        o->OfferList->selectRow(0);
        Click(o->RemoveButton);
        Type(o->NeedEdit, QString());
        Type(o->CompareRateEdit, QString());
        app.desktop.openAnswers.push_back(path);
        Click(o->LoadButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        QCOMPARE(GridRows(o->OfferList), list);
        QCOMPARE(o->NeedEdit->text(), QStringLiteral("300.000"));
        QCOMPARE(o->CompareRateEdit->text(), QStringLiteral("1.450"));
        QCOMPARE(o->Offers()[2].typed.bank, std::string("Bank \"Nord\"; Filiale"));
        // Saved again, the same bytes.
        app.desktop.saveAnswers.push_back(path);
        // The file exists by now, so saving asks before it overwrites; true agrees.
        app.desktop.boxAnswers.push_back(true);
        Click(o->SaveButton);
        QCOMPARE(FileBytes(path), bytes);
    }

    // A name pasted with line breaks and tabs is taken as one line, and the file saved
    // with it loads again.
    void pastedNameIsOneLine() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        Fill(QStringLiteral(";3;2;100;500;15"));
        o->BankEdit->setText(QStringLiteral("Zeile1\nZeile2\r\n\t\"Nord\"; Банк"));
        Click(o->AddButton);
        // Each control character becomes one space and runs are not merged: "\r\n\t" gives three
        // spaces, "\n" gives one. The Cyrillic word checks that the name survives the file in a
        // non-Latin script.
        const std::string name = "Zeile1 Zeile2   \"Nord\"; Банк";
        QCOMPARE(o->Offers()[2].typed.bank, name);
        const QString path = app.workDir() + QStringLiteral("/angebote.avg");
        app.desktop.saveAnswers.push_back(path);
        Click(o->SaveButton);
        const QStringList list = GridRows(o->OfferList);
        o->OfferList->selectRow(2);
        Click(o->RemoveButton);
        app.desktop.openAnswers.push_back(path);
        Click(o->LoadButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        QCOMPARE(GridRows(o->OfferList), list);
        QCOMPARE(o->Offers()[2].typed.bank, name);
    }

    void malformedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The fault is in the fifth line, after a valid offer X in the fourth. Loading must check
        // the whole file before it changes the form, or X would already have replaced the user's
        // offers.
        QTest::newRow("bad offer")
            << QByteArray("Tilgora-Angebotsvergleich;1\r\nBedarf;100000\r\nVergleichsrate;\r\n"
                          "Angebot;X;3;2;100;0;10\r\nAngebot;Y;3;2;100;0;99\r\n")
            << "Datenformat nicht kompatibel.\nZeile 5: Angebot „Y“, Zinsbindung (Jahre): „99“ "
               "liegt außerhalb des gültigen Bereichs von 1 bis 40.";
        // Empty bytes tell the test to write no file at all, so the load fails on opening it.
        QTest::newRow("no file") << QByteArray() << "Kein Dateizugriff";
    }

    void malformedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        AppFixture app;
        TOfferForm *o = OpenExample();
        Click(o->CalcButton);
        // Both tables are remembered as filled, because a failed load must keep the results as
        // well as the offers.
        const QStringList list = GridRows(o->OfferList), results = GridRows(o->OfferGrid);
        const QString path = app.workDir() + QStringLiteral("/bad.avg");
        if (!bytes.isEmpty()) WriteBytes(path, bytes);
        app.desktop.openAnswers.push_back(path);
        Click(o->LoadButton);
        // The caption has to be read first, since TakeBoxTexts empties the list of boxes.
        QCOMPARE(app.desktop.boxes.back().caption, QStringLiteral("Fehler"));
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        QCOMPARE(GridRows(o->OfferList), list);
        QCOMPARE(GridRows(o->OfferGrid), results);
        QCOMPARE(o->NeedEdit->text(), QStringLiteral("300.000"));
    }

    void saveFailureIsReported() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        // The directory "missing" is not there, so the file cannot be created.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/missing/a.avg"));
        Click(o->SaveButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({"Kein Dateizugriff"}));
    }

    // Screen readers find a name for every control a person can reach.
    void everyControlHasAnAccessibleName() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        // Results and a selected offer are needed first: controls that are disabled or hidden are
        // passed over below.
        Click(o->CalcButton);
        o->OfferList->selectRow(0); // "Ändern" and "Entfernen" with it
        const QList<QWidget *> widgets = o->findChildren<QWidget *>();
        int named = 0;
        for (QWidget *w : widgets) {
            const bool control = qobject_cast<QLineEdit *>(w) ||
                                 qobject_cast<QAbstractButton *>(w) ||
                                 qobject_cast<QTableWidget *>(w);
            // Children without an object name are left out; the object name is also what a failure
            // prints.
            if (!control || !w->isVisible() || !w->isEnabled() || w->objectName().isEmpty())
                continue;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
            ++named;
        }
        // Guards against a loop that passes because it found too few controls to check.
        QVERIFY(named >= 17);
    }

    void escapeClosesWithItsTable() {
        AppFixture app;
        TOfferForm *o = OpenExample();
        Click(o->TableButton);
        QVERIFY(Forms().TableForm->isVisible());
        // The key goes to the comparison window, yet the table window it opened must close too.
        QTest::keyClick(o, Qt::Key_Escape);
        QVERIFY(!o->isVisible());
        QVERIFY(!Forms().TableForm->isVisible());
    }
};

QTEST_MAIN(OfferUnitTest)
#include "offerunit_test.moc"
