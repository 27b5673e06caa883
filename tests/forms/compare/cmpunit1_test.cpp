/*
 * Works the repayment comparison window and its filter dialog through the whole application, as a
 * user would. Open types the main inputs and triggers the main window's command, which checks them
 * and fills the grid; the tests then read grid cells, filter fields, menu states and collected
 * message boxes. The filter dialog is modal, so what happens in it must be queued as a script
 * before the menu entry that shows it is triggered. The three filter fields keep their texts
 * between showings, and later computations read them again.
 */
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/filterunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"

#include <QtTest>

namespace {

// Looked up at each call instead of kept in a pointer, since every test has an AppFixture of its
// own. Call it only while that fixture exists.
TCmpForm1 *Cmp() {
    return Forms().CmpForm1;
}
TFilterForm *Filter() {
    return Forms().FilterForm;
}

// Row 0 holds the headers and data starts at row 1. Index 1 of the result is the interest rate, 2
// the repayment rate, 3 the monthly payment and 4 the term.
QStringList Row(int row) {
    QStringList cells;
    for (int c = 0; c < 6; ++c)
        cells << Cmp()->StringGrid1->Cells(c, row);
    return cells;
}

// Order is minimum, maximum, step, the same as in the expected lists of the tests.
QStringList FilterTexts() {
    return {Filter()->Edit1->text(), Filter()->Edit2->text(), Filter()->Edit3->text()};
}

// Types the main inputs and opens the comparison from the main window's menu.
void Open(AppFixture &app, const QString &amount, const QString &rate) {
    TMainForm *m = app.main();
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    // The command checks the inputs first, so with bad ones the window stays hidden and a message
    // box is recorded instead.
    Trigger(m->Tilgungsvergleich1);
}

// The filter dialog's next showing types the three fields and presses OK.
void ScriptFilter(AppFixture &app, const QString &min, const QString &max, const QString &step) {
    // The texts are captured by value because the script runs later, when the dialog is shown and
    // this function has already returned.
    app.desktop.modalScripts.push_back([=](QDialog *) {
        Type(Filter()->Edit1, min);
        Type(Filter()->Edit2, max);
        Type(Filter()->Edit3, step);
        Click(Filter()->OKButton);
    });
}

} // namespace

// Every test, and every data row, starts from a new AppFixture, so no inputs, filter range or
// queued scripts carry over from the one before.
class CmpUnit1Test : public QObject {
    Q_OBJECT

  private slots:
    void layoutBeforeFirstComputation() {
        AppFixture app;
        TCmpForm1 *w = Cmp();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tilgungsvergleich"));
        // This is the size before anything is computed; a computation sets the row count anew, for
        // example to 12 for ten rates.
        QCOMPARE(w->StringGrid1->RowCount(), 102);
        QCOMPARE(w->StringGrid1->ColCount(), 6);
        const int widths[] = {80, 66, 66, 80, 80, 80};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(w->StringGrid1->ColWidth(c), widths[c]);
        QCOMPARE(w->size(), QSize(480, 245));
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Label1->isVisible());
        // Separators become a dash and other entries name=text, so one comparison covers names,
        // texts and order together.
        QStringList items;
        for (QAction *a : w->PopupMenu1->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
        QCOMPARE(items, QStringList({"Neuberechnen1=Neuberechnen", "Filter1=Filter...",
                                     "XlsxExport3=Als Arbeitsmappe exportieren...", "-",
                                     "FormClose=Schließen"}));
    }

    void wholeStepsThroughTheWindow() {
        AppFixture app;
        // Switches on the dots between thousands. Without it the amount reads 100000,00, the form
        // mainCommandChecks expects.
        Trigger(app.main()->Menu1Tzeichen);
        Open(app, "100000", "5");
        TCmpForm1 *w = Cmp();
        QVERIFY(w->isVisible());
        QVERIFY(app.desktop.boxes.empty());
        QCOMPARE(w->StringGrid1->RowCount(), 12);
        QCOMPARE(Row(0), QStringList({"Betrag (€)", "Zins p.a.", "Tilgung p.a.", "Mon. Rate (€)",
                                      "Laufzeit", "Zinssumme (€)"}));
        // The monthly payment is a twelfth of interest plus repayment: 6 % of 100.000 is 6.000 a
        // year, or 500,00 a month. In the next row 7 % gives 583,33.
        QCOMPARE(Row(1),
                 QStringList({"100.000,00", "5 %", "1 %", "500,00", "35 J., 11 M.", "115.458,84"}));
        QCOMPARE(Row(2),
                 QStringList({"100.000,00", "5 %", "2 %", "583,33", "25 J., 2 M.", "75.753,20"}));
        QCOMPARE(Row(10)[2], QStringLiteral("10 %"));
        // Ten rates from 1 % to 10 % fill rows 1 to 10, and the last of the 12 rows stays empty.
        QCOMPARE(Row(11), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(w->Label1->text(), QString());
    }

    void filterRanges_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("gridRows");
        QTest::addColumn<QStringList>("rates"); // column 2 of the data rows, empty ones left off
        QStringList tenths;
        // Counting in whole tenths keeps rounding errors from adding up. Format g drops a trailing
        // zero, so 10 gives "1 %", 11 gives "1,1 %" and 100 gives "10 %": 91 texts.
        for (int i = 10; i <= 100; ++i)
            tenths << QString::number(i / 10.0, 'g', 3).replace('.', ',') + " %";
        // After 1,9 the next step would be 2,2, past the maximum, so the maximum itself closes the
        // list. Five rates still leave the grid at 12 rows.
        QTest::newRow("1-2 step 0,3")
            << "1"
            << "2"
            << "0,3" << 12 << QStringList{"1 %", "1,3 %", "1,6 %", "1,9 %", "2 %"};
        // 91 rates and the header take 92 rows, so no empty row is left at the end.
        QTest::newRow("1-10 step 0,1") << "1"
                                       << "10"
                                       << "0,1" << 92 << tenths;
    }
    void filterRanges() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, step);
        QFETCH(int, gridRows);
        QFETCH(QStringList, rates);
        AppFixture app;
        Open(app, "100000", "5");
        ScriptFilter(app, min, max, step);
        Trigger(Cmp()->Filter1);
        // Exactly one modal window was shown, so the script ran in the filter dialog and not in
        // some other one.
        QCOMPARE(app.desktop.modals, std::vector<QString>{"TFilterForm"});
        QCOMPARE(Cmp()->StringGrid1->RowCount(), gridRows);
        QStringList shown;
        for (int row = 1; row < gridRows; ++row)
            if (!Row(row)[2].isEmpty()) shown << Row(row)[2];
        QCOMPARE(shown, rates);
        // Both ranges start at 1 %, so the first row has the same term whatever the step.
        QCOMPARE(Row(1)[4], QStringLiteral("35 J., 11 M."));
        QCOMPARE(FilterTexts(), QStringList({min, max, step}));
        // The filter range survives a recomputation.
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(Cmp()->StringGrid1->RowCount(), gridRows);
        QVERIFY(Cmp()->Filter1->isEnabled());
    }

    void filterDefaults_data() {
        // A negative rate pushes the minimum up, since interest and repayment together must stay
        // above zero: at -1 a repayment of 1 would give a sum of 0, so the range starts at 2. The
        // maximum is nine above the minimum in each row, which gives ten rates.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("defaults");
        QTest::addColumn<QString>("firstRate");
        QTest::addColumn<QString>("lastRate");
        QTest::newRow("5") << "5" << QStringList{"1", "10", "1"} << "1 %"
                           << "10 %";
        QTest::newRow("-0,5") << "-0,5" << QStringList{"1", "10", "1"} << "1 %"
                              << "10 %";
        QTest::newRow("-0,9") << "-0,9" << QStringList{"1", "10", "1"} << "1 %"
                              << "10 %";
        QTest::newRow("-1") << "-1" << QStringList{"2", "11", "1"} << "2 %"
                            << "11 %";
        // The thresholds give 3 and 4 here, which sum with the rate to just below 0,1;
        // the minimum is one higher so that the defaults compute.
        QTest::newRow("-2,9") << "-2,9" << QStringList{"4", "13", "1"} << "4 %"
                              << "13 %";
        QTest::newRow("-3,9") << "-3,9" << QStringList{"5", "14", "1"} << "5 %"
                              << "14 %";
        QTest::newRow("-5") << "-5" << QStringList{"6", "15", "1"} << "6 %"
                            << "15 %";
        QTest::newRow("-9,9") << "-9,9" << QStringList{"11", "20", "1"} << "11 %"
                              << "20 %";
        QTest::newRow("-10") << "-10" << QStringList{"11", "20", "1"} << "11 %"
                             << "20 %";
    }
    void filterDefaults() {
        QFETCH(QString, rate);
        QFETCH(QStringList, defaults);
        QFETCH(QString, firstRate);
        QFETCH(QString, lastRate);
        AppFixture app;
        Open(app, "100000", rate);
        QCOMPARE(FilterTexts(), defaults);
        QCOMPARE(Row(1)[2], firstRate);
        QCOMPARE(Row(10)[2], lastRate);
        // A filled term shows that the lowest default rate can really be computed with this
        // interest rate.
        QVERIFY(!Row(1)[4].isEmpty());
        QVERIFY(Cmp()->Filter1->isEnabled());
        // The defaults pass the filter's own check as well.
        ScriptFilter(app, defaults[0], defaults[1], defaults[2]);
        Trigger(Cmp()->Filter1);
        // A refused value would have left its field empty, so equal texts show that OK accepted
        // all three.
        QCOMPARE(FilterTexts(), defaults);
        QCOMPARE(Row(1)[2], firstRate);
    }

    void filterCheck_data() {
        // Rows come in pairs around each bound: a maximum of 150 passes and 150,01 does not, a
        // step of 0,01 passes and 0,009 does not. The step may equal the range, 9 for 1 to 10, but
        // not exceed it. When minimum and maximum clash, the maximum is the field that is emptied.
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("emptied"); // 0: accepted, else the field emptied
        QTest::newRow("maximum 150") << "1"
                                     << "150"
                                     << "1" << 0;
        QTest::newRow("maximum 150,01") << "1"
                                        << "150,01"
                                        << "1" << 2;
        QTest::newRow("step 0,01") << "1"
                                   << "2"
                                   << "0,01" << 0;
        QTest::newRow("step 0,009") << "1"
                                    << "2"
                                    << "0,009" << 3;
        QTest::newRow("step the whole range") << "1"
                                              << "10"
                                              << "9" << 0;
        QTest::newRow("step beyond the range") << "1"
                                               << "10"
                                               << "9,01" << 3;
        QTest::newRow("minimum equal to maximum") << "5"
                                                  << "5"
                                                  << "1" << 2;
        QTest::newRow("maximum below minimum") << "5"
                                               << "4"
                                               << "1" << 2;
        QTest::newRow("minimum below the lowest") << "0,99"
                                                  << "10"
                                                  << "1" << 1;
    }
    void filterCheck() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, step);
        QFETCH(int, emptied);
        AppFixture app;
        Open(app, "100000", "5");
        // -1 stands for a dialog that is still open after OK, which is how a refusal shows.
        int result = -1;
        QWidget *focus = nullptr;
        // Capturing by reference works here because the script runs inside the Trigger call below,
        // while these variables still exist. ScriptFilter would not do, as the state after the
        // click has to be recorded.
        app.desktop.modalScripts.push_back([&](QDialog *d) {
            Type(Filter()->Edit1, min);
            Type(Filter()->Edit2, max);
            Type(Filter()->Edit3, step);
            d->show();
            d->activateWindow();
            // The dialog must be the active window before OK is clicked, so that the focus read
            // afterwards is the one the check has set.
            QVERIFY(QTest::qWaitForWindowActive(d));
            Click(Filter()->OKButton);
            result = d->isVisible() ? -1 : d->result();
            focus = d->focusWidget();
        });
        Trigger(Cmp()->Filter1);
        QCOMPARE(result, emptied == 0 ? int(QDialog::Accepted) : -1);
        QStringList expected{min, max, step};
        if (emptied) {
            // The fields count from 1 in the data and from 0 in the list: for 5, 4, 1 the value is
            // 2, so the expected texts are "5", "" and "1", with the focus in Edit2.
            expected[emptied - 1].clear();
            QWidget *fields[] = {Filter()->Edit1, Filter()->Edit2, Filter()->Edit3};
            QCOMPARE(focus, fields[emptied - 1]);
        }
        QCOMPARE(FilterTexts(), expected);
        // The window's activation on return converts the minimum, which fails when empty.
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 emptied == 1 ? QStringList{"'' ist kein gültiger Gleitkommawert"} : QStringList());
    }

    void filterCancelRestores() {
        AppFixture app;
        Open(app, "100000", "5");
        // Moves the range off the defaults first; otherwise putting back the earlier texts could
        // not be told from a reset to 1, 10, 1.
        ScriptFilter(app, "2", "5", "1");
        Trigger(Cmp()->Filter1);
        // The Escape key and the cancel button must both restore the texts, even that of a field
        // which was cleared.
        for (bool escape : {false, true}) {
            app.desktop.modalScripts.push_back([escape](QDialog *d) {
                Type(Filter()->Edit1, "3");
                Filter()->Edit3->Clear();
                if (escape)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    Click(Filter()->CancelButton);
            });
            Trigger(Cmp()->Filter1);
            QCOMPARE(FilterTexts(), QStringList({"2", "5", "1"}));
            // All fields filled again: the window recomputes with them.
            QCOMPARE(Row(1)[2], QStringLiteral("2 %"));
            QVERIFY(Cmp()->Filter1->isEnabled());
        }
    }

    void filterClosedWithEmptyField() {
        AppFixture app;
        Open(app, "100000", "5");
        // OK empties the wrong step; the close box then leaves it empty.
        app.desktop.modalScripts.push_back([](QDialog *) {
            // A step of 0 lies below the smallest accepted one, 0,01, so OK refuses it, empties
            // the field and keeps the dialog open.
            Type(Filter()->Edit3, "0");
            Click(Filter()->OKButton);
        });
        Trigger(Cmp()->Filter1);
        QCOMPARE(FilterTexts(), QStringList({"1", "10", ""}));
        QCOMPARE(Row(2)[2], QStringLiteral("2 %")); // nothing recomputed
        // The filter entry is available only after a computation, and none took place on return.
        // Recomputing stays possible because the main inputs are still good.
        QVERIFY(!Cmp()->Filter1->isEnabled());
        QVERIFY(Cmp()->Neuberechnen1->isEnabled());
        // Every later computation fails on the empty step, until the main command resets.
        Trigger(Cmp()->Neuberechnen1);
        // Taking the texts also empties the record, so the last check of this test sees only boxes
        // raised by the main command.
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({"'' ist kein gültiger Gleitkommawert"}));
        // The main window's command puts the default range back before it computes, which is the
        // way out of the empty step.
        Trigger(app.main()->Tilgungsvergleich1);
        QCOMPARE(FilterTexts(), QStringList({"1", "10", "1"}));
        QCOMPARE(Row(10)[2], QStringLiteral("10 %"));
        QVERIFY(app.desktop.boxes.empty());
    }

    void filterDialogCentredOverWindow() {
        AppFixture app;
        Open(app, "100000", "5");
        QRect dialogFrame;
        // The frame is read inside the script because the dialog's position matters while it is
        // showing.
        app.desktop.modalScripts.push_back([&](QDialog *d) { dialogFrame = d->frameGeometry(); });
        Trigger(Cmp()->Filter1);
        const QRect w = Cmp()->frameGeometry();
        // Half the difference in width goes to each side: frames 480 and 300 wide would put the
        // dialog 90 to the right of the window's left edge.
        QCOMPARE(dialogFrame.left(), w.left() + (w.width() - dialogFrame.width()) / 2);
        QCOMPARE(dialogFrame.top(), w.top() + (w.height() - dialogFrame.height()) / 2);
    }

    void menuEnabling() {
        AppFixture app;
        TMainForm *m = app.main();
        Open(app, "100000", "5");
        QVERIFY(Cmp()->Neuberechnen1->isEnabled());
        QVERIFY(Cmp()->Filter1->isEnabled());
        // Back from the main window: no recomputation, so no filter.
        m->RunActivate();
        QCOMPARE(Cmp()->Label1->text(), QString());
        Type(m->Edit2, "6");
        // Activation after a changed input only sets the menu entries. The grid goes on showing
        // the 5 % it was computed with until the user recomputes.
        Cmp()->RunActivate();
        QVERIFY(Cmp()->Neuberechnen1->isEnabled());
        QVERIFY(!Cmp()->Filter1->isEnabled());
        QCOMPARE(Row(1)[1], QStringLiteral("5 %"));
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(Row(1)[1], QStringLiteral("6 %"));
        QVERIFY(Cmp()->Filter1->isEnabled());
        // Inputs out of range disable both and keep the grid.
        Type(m->Edit1, "999");
        Cmp()->RunActivate();
        QVERIFY(!Cmp()->Neuberechnen1->isEnabled());
        QVERIFY(!Cmp()->Filter1->isEnabled());
        QCOMPARE(Row(1)[1], QStringLiteral("6 %"));
        // The amount is valid again, so the empty rate alone must disable the entry.
        Type(m->Edit1, "100000");
        m->Edit2->Clear();
        Cmp()->ActivateForm();
        QVERIFY(!Cmp()->Neuberechnen1->isEnabled());
        // Empty or out-of-range inputs raise no message on activation, unlike in the main window's
        // command.
        QVERIFY(app.desktop.boxes.empty());
    }

    void rateLoweredBelowRangeResetsFilter() {
        AppFixture app;
        TMainForm *m = app.main();
        Open(app, "100000", "5");
        // The range 1 to 10 fits a rate of 5 but not -5, where a repayment of 1 would leave a sum
        // of -4. The first recomputation therefore only moves the range to 6 to 15, and the second
        // one computes with it.
        Type(m->Edit2, "-5");
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(FilterTexts(), QStringList({"6", "15", "1"}));
        QCOMPARE(Row(1)[1], QStringLiteral("5 %")); // nothing computed
        // The marker text stays while the computation is outstanding; after a completed one the
        // other tests find this label empty.
        QCOMPARE(Cmp()->Label1->text(), QStringLiteral("NeuRechn1"));
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(Row(1)[1], QStringLiteral("-5 %"));
        QCOMPARE(Row(1)[2], QStringLiteral("6 %"));
    }

    void mainCommandChecks_data() {
        // The limits themselves are accepted and the next value outside is refused: an amount of
        // 1000 against 999, a rate of 150 against 150,01 and of -10 against -10,01.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message"); // empty: the window opens and computes
        QTest::newRow("no amount") << ""
                                   << "5"
                                   << "Für die Berechnung sind Vorgaben von Betrag und Zins im "
                                      "Hauptfenster erforderlich.";
        QTest::newRow("no rate") << "100000"
                                 << ""
                                 << "Für die Berechnung sind Vorgaben von Betrag und Zins im "
                                    "Hauptfenster erforderlich.";
        QTest::newRow("amount 999") << "999"
                                    << "5"
                                    << "Betrag außerhalb des gültigen Bereichs.";
        QTest::newRow("rate -10,01") << "100000"
                                     << "-10,01"
                                     << "Zins außerhalb des gültigen Bereichs.";
        QTest::newRow("rate 150,01") << "100000"
                                     << "150,01"
                                     << "Zins außerhalb des gültigen Bereichs.";
        // Text that is no number gets the conversion message, which quotes the input, and not the
        // message about the range.
        QTest::newRow("rate no number") << "100000"
                                        << "5%"
                                        << "'5%' ist kein gültiger Gleitkommawert";
        // Dots in the typed amount are ignored even though this test never switches the thousands
        // display on.
        QTest::newRow("dots always stripped") << "100.000"
                                              << "5"
                                              << "";
        QTest::newRow("amount 1000, rate 150") << "1000"
                                               << "150"
                                               << "";
        QTest::newRow("rate -10") << "1000"
                                  << "-10"
                                  << "";
    }
    void mainCommandChecks() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, message);
        AppFixture app;
        Open(app, amount, rate);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Cmp()->isVisible(), message.isEmpty());
        QCOMPARE(Cmp()->Label1->text(), QString());
        // The typed "100.000" becomes "100000,00" here: dots removed, two decimals added, as the
        // grid shows it without thousands dots.
        if (message.isEmpty()) QCOMPARE(Row(1)[0], QString(amount).remove('.') + ",00");
    }

    void closeHidesAndKeepsGrid() {
        AppFixture app;
        Open(app, "100000", "5");
        Trigger(Cmp()->FormClose);
        QVERIFY(!Cmp()->isVisible());
        // Closing only hides the window, so the payment computed before is still in the grid.
        QCOMPARE(Row(1)[3], QStringLiteral("500,00"));
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(CmpUnit1Test)
#include "cmpunit1_test.moc"
