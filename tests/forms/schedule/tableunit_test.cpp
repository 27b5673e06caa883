/*
 * Drives the repayment table window through the program's own forms and compares grid cells,
 * selection, menus, boxes and marker labels with worked figures. Most tests type a loan into the
 * main window, calculate, click its table button and read the window reached through Forms().
 * Order matters: answers and dialog scripts are queued before the action that consumes them, and a
 * calculation has to precede the table click. Marker labels tie the windows together: their text,
 * empty or "mod", tells whether results and schedule still match the input, and this decides
 * whether the summary is offered.
 */
#include "fixture.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/help/memounit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Reads columns 0 to 7. The grid has a ninth column, which mainScheduleExample() checks to be
// empty, so it is left out of the row comparisons.
QStringList RowTexts(const platform::TStringGrid *grid, int row) {
    QStringList texts;
    for (int col = 0; col < 8; ++col)
        texts << grid->Cells(col, row);
    return texts;
}

// The start date as typed into the start-date dialog, which switches to calendar labels.
void CalendarFrom(AppFixture &app, const QString &month, const QString &year) {
    // The script holds month and year by reference, so it has to run inside the Trigger call
    // below, while both arguments still exist.
    app.desktop.modalScripts.push_back([&](QDialog *) {
        Type(Forms().DatForm->ComboBox1->lineEdit(), month);
        Type(Forms().DatForm->ComboBox2->lineEdit(), year);
    });
    Trigger(app.main()->Menu1mTbeginn);
}

void Calculate(TMainForm *m, const QString &amount, const QString &rate, const QString &repayment) {
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    Type(m->Edit3, repayment);
    // Clicked after the typing, because an edit that follows the calculation makes the table
    // button refuse the schedule, as preconditions() shows.
    Click(m->CalcButton);
}

// The main schedule of a calculated loan in the table window.
TTableForm *Schedule(AppFixture &app, const QString &amount, const QString &rate,
                     const QString &repayment) {
    Calculate(app.main(), amount, rate, repayment);
    Click(app.main()->TableButton);
    return Forms().TableForm;
}

// Keyboard focus and activation handling depend on the window really being active, so this waits
// for it. A failed QVERIFY here marks the test as failed but leaves only this helper; the calling
// test runs on.
void Activate(QWidget *window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The marker labels of another producer; found by name, as the table window finds them.
QLabel *Marker(QWidget *window, const char *name) {
    auto *label = window->findChild<QLabel *>(QLatin1String(name));
    // A missing label is created with empty text as a child of the window, which then owns it.
    if (!label) {
        label = new QLabel(window);
        label->setObjectName(QLatin1String(name));
    }
    return label;
}

// Titles of columns 1 to 7. Column 0 has a title that depends on the time labels, so the tests put
// it in front themselves.
const QStringList kHeaders = {"Betrag (€)",    "Mon. Rate (€)",  "Zinsrate (€)",  "Tilg.rate (€)",
                              "Zinssumme (€)", "Tilg.summe (€)", "Restschuld (€)"};

// Brings a producer's results and its shown schedule into the given states as a person
// does: calculate and show the schedule, then edit and, for an old schedule only,
// calculate again.
void PrepareProducer(AppFixture &app, const QString &marker, bool resultsCurrent,
                     bool scheduleCurrent) {
    if (marker == "SoTi") {
        TMainForm *m = app.main();
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "2");
        Trigger(m->Sondertilgung1);
        Type(Forms().SotiForm->Edit1, "5000");
        Click(Forms().SotiForm->Berechnen);
        TSotiErForm *r = Forms().SotiErForm;
        Click(r->TableButton);
        // A current schedule implies current results here, so resultsCurrent is not looked at in
        // this case. Otherwise the edit below outdates both, and the recalculation renews the
        // results alone: they then belong to 6000 while the table window still shows the schedule
        // for 5000.
        if (scheduleCurrent) return;
        Type(r->Edit1, "6000");
        if (resultsCurrent) Click(r->CalcButton);
    } else if (marker == "ZB") {
        ShowOnePhaseTable();
        TZBForm *zb = Forms().ZBForm;
        if (scheduleCurrent) return;
        // The changed term outdates results and schedule together. Clicking CalcButton renews the
        // results but does not refill the table, which leaves the schedule old.
        Type(zb->TermField(0), "2");
        if (resultsCurrent) Click(zb->CalcButton);
    }
}

} // namespace

class TableUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void designLayout() {
        AppFixture app;
        TTableForm *t = Forms().TableForm;
        QVERIFY(!t->isVisible());
        QCOMPARE(t->windowTitle(), QStringLiteral("Tilgungsverlauf"));
        t->show();
        QCOMPARE(t->centralWidget()->size(), QSize(684, 347));
        QCOMPARE(t->StringGrid1->size(), QSize(684, 347));
        QCOMPARE(t->minimumSize(), QSize(250, 150));
        QVERIFY(!(t->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(t->windowFlags() & Qt::WindowMinimizeButtonHint);
        platform::TStringGrid *g = t->StringGrid1;
        QCOMPARE(g->ColCount(), 9);
        // The 15 rows and the text "Label1" below are the state before any fill. preconditions()
        // relies on both values to show that a refused click left the window untouched.
        QCOMPARE(g->RowCount(), 15);
        QCOMPARE(g->FixedCols(), 1);
        QCOMPARE(g->FixedRows(), 1);
        for (int col = 0; col < 9; ++col)
            QCOMPARE(g->ColWidth(col), 80);
        QCOMPARE(g->DefaultRowHeight(), 18);
        // The first fill changes this: mainScheduleExample() finds single selection of whole rows
        // afterwards.
        QCOMPARE(g->selectionMode(), QAbstractItemView::ContiguousSelection);
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(t->Label1->text(), QStringLiteral("Label1"));
        QVERIFY(t->Label1->isHidden());
    }

    void menus() {
        AppFixture app;
        TTableForm *t = Forms().TableForm;
        // Turns a menu into comparable text, "name=caption" for an action and "-" for a separator,
        // so that order, names and captions are checked in one comparison.
        auto texts = [](QMenu *menu) {
            QStringList list;
            for (QAction *a : menu->actions())
                list << (a->isSeparator() ? QStringLiteral("-")
                                          : a->objectName() + "=" + a->text());
            return list;
        };
        // The evaluation menu stands between the two given ones.
        QCOMPARE(t->menuBar()->actions().size(), 3);
        QCOMPARE(t->menuBar()->actions()[0]->text(), QStringLiteral("Optionen"));
        QCOMPARE(t->menuBar()->actions()[0]->objectName(), QStringLiteral("Tabelle1"));
        QCOMPARE(t->menuBar()->actions()[1]->text(), QStringLiteral("Auswertung"));
        QCOMPARE(t->menuBar()->actions()[2]->text(), QStringLiteral("?"));
        QCOMPARE(texts(t->menuTabelle1),
                 QStringList({"Kopieren1=Kopieren", "Exportieren1=csv-Export...",
                              "XlsxExport1=Als Arbeitsmappe exportieren...", "-",
                              "Gehezu2=Gehe zu...", "Nachoben2=Nach oben", "Nachunten2=Nach unten",
                              "-", "MenuClose=Schließen"}));
        QCOMPARE(texts(t->menuFrage1), QStringList({"Info1=Berechnungsvorgaben", "Hilfe1=Hilfe"}));
        QCOMPARE(texts(t->PopupMenu1),
                 QStringList({"Vorgaben1=Berechnungsvorgaben", "-", "Gehezu1=Gehe zu...",
                              "NachOben1=Nach oben", "NachUnten1=Nach unten", "-",
                              "FormClose=Schließen"}));
        QCOMPARE(t->Gehezu1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(t->Gehezu2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    }

    void mainScheduleExample() {
        AppFixture app;
        TMainForm *m = app.main();
        Trigger(m->Menu1Tzeichen);
        CalendarFrom(app, "01", "2024");
        TTableForm *t = Schedule(app, "100000", "5", "1");
        platform::TStringGrid *g = t->StringGrid1;
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowTitle(), QStringLiteral("Tilgungsverlauf"));
        QCOMPARE(t->Label1->text(), QStringLiteral("Main"));
        QCOMPARE(m->MLabel2->text(), QString());
        // 431 months plus the header and an empty last row make 433.
        QCOMPARE(g->RowCount(), 433);
        QCOMPARE(g->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(g->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(RowTexts(g, 0), QStringList{"Monat - Jahr"} + kHeaders);
        // The monthly rate is 100000 * (5 + 1) % / 12 = 500,00. Interest for the first month is
        // 100000 * 5 % / 12 = 416,67, which leaves 83,33 as repayment and 99.916,67 as remaining
        // debt.
        QCOMPARE(RowTexts(g, 1), QStringList({"01 - 2024", "100.000,00", "500,00", "416,67",
                                              "83,33", "416,67", "83,33", "99.916,67"}));
        // Interest is now taken from the reduced debt: 99.916,67 * 5 % / 12 = 416,32. The sums run
        // on from unrounded values, so 416,67 and 416,32 add up to a shown 832,99.
        QCOMPARE(RowTexts(g, 2), QStringList({"02 - 2024", "99.916,67", "500,00", "416,32", "83,68",
                                              "832,99", "167,01", "99.832,99"}));
        // The last rate is not shortened: 456,94 - 498,10 leaves -41,16. The two sums together
        // give 215.500,00, which is 431 rates of 500,00. January 2024 plus 430 months is November
        // 2059.
        QCOMPARE(RowTexts(g, 431), QStringList({"11 - 2059", "456,94", "500,00", "1,90", "498,10",
                                                "115.458,84", "100.041,16", "-41,16"}));
        // The interest sum of the last month is the main window's.
        QCOMPARE(g->Cells(5, 431), m->Edit7->text());
        QCOMPARE(RowTexts(g, 432), QStringList(8, QString()));
        for (int row = 0; row < g->RowCount(); ++row)
            QCOMPARE(g->Cells(8, row), QString());
        // A fresh schedule starts at the first month, with the summary offered.
        QCOMPARE(g->TopRow(), 1);
        QCOMPARE(g->Row(), 1);
        QVERIFY(t->Info1->isEnabled());
        QVERIFY(t->Vorgaben1->isEnabled());
        QVERIFY(app.desktop.boxes.empty());
    }

    void timeLabels_data() {
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("thirteenth");
        QTest::addColumn<QString>("last");
        // Without a start date the years count from 0000, so row 13 opens year 0001. Row 431 lies
        // 430 months after the first, 35 years and 10 months, hence "11 - 0035".
        QTest::newRow("elapsed, years") << false << "Monat - Jahr"
                                        << "01 - 0000"
                                        << "01 - 0001"
                                        << "11 - 0035";
        QTest::newRow("month numbers") << true << "Monat"
                                       << "1"
                                       << "13"
                                       << "431";
    }
    void timeLabels() {
        QFETCH(bool, months);
        QFETCH(QString, header);
        QFETCH(QString, first);
        QFETCH(QString, thirteenth);
        QFETCH(QString, last);
        AppFixture app;
        if (months) Trigger(app.main()->LaufzeitMonate);
        platform::TStringGrid *g = Schedule(app, "100000", "5", "1")->StringGrid1;
        QCOMPARE(g->Cells(0, 0), header);
        QCOMPARE(g->Cells(0, 1), first);
        QCOMPARE(g->Cells(0, 13), thirteenth);
        QCOMPARE(g->Cells(0, 431), last);
        // The separator option is off unless a test triggers Menu1Tzeichen, so the amount has no
        // point.
        QCOMPARE(g->Cells(1, 1), QStringLiteral("100000,00"));
    }

    // With the unit months the header says "Monat" only in elapsed mode.
    void calendarHeaderWithMonths() {
        AppFixture app;
        Trigger(app.main()->LaufzeitMonate);
        CalendarFrom(app, "11", "2024");
        platform::TStringGrid *g = Schedule(app, "100000", "5", "1")->StringGrid1;
        QCOMPARE(g->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        QCOMPARE(g->Cells(0, 1), QStringLiteral("11 - 2024"));
        // November, December, January: the third row crosses into the next year.
        QCOMPARE(g->Cells(0, 3), QStringLiteral("01 - 2025"));
    }

    void foundRepaymentGivesTheSameSchedule() {
        AppFixture app;
        TMainForm *m = app.main();
        // In this mode the rate is given and the repayment is found: 500 * 12 = 6000 a year is 6 %
        // of 100000, and 5 % interest leaves 1 %. The table must then match the one calculated
        // from a typed 1 %.
        m->SetMode(2);
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit4, "500");
        Click(m->CalcButton);
        QCOMPARE(m->Edit3->text(), QStringLiteral("1"));
        Click(m->TableButton);
        platform::TStringGrid *g = Forms().TableForm->StringGrid1;
        QCOMPARE(g->RowCount(), 433);
        QCOMPARE(RowTexts(g, 431), QStringList({"11 - 0035", "456,94", "500,00", "1,90", "498,10",
                                                "115458,84", "100041,16", "-41,16"}));
    }

    void preconditions_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("emptied"); // input emptied after the calculation
        QTest::addColumn<QString>("typed");   // input typed into after the calculation
        QTest::addColumn<QString>("focus");   // field focused by the click, if any
        // In the first two rows no field is empty, so the click has nothing to point at and the
        // focus stays on the button. In the others the emptied input takes the focus.
        QTest::newRow("no calculation yet") << 0 << false << ""
                                            << ""
                                            << "";
        QTest::newRow("input edited") << 0 << true << ""
                                      << "Edit2"
                                      << "";
        QTest::newRow("amount emptied") << 0 << true << "Edit1"
                                        << ""
                                        << "Edit1";
        QTest::newRow("repayment emptied") << 3 << true << "Edit3"
                                           << ""
                                           << "Edit3";
        QTest::newRow("term mode, rate emptied") << 1 << true << "Edit2"
                                                 << ""
                                                 << "Edit2";
    }
    void preconditions() {
        QFETCH(int, mode);
        QFETCH(bool, calculate);
        QFETCH(QString, emptied);
        QFETCH(QString, typed);
        QFETCH(QString, focus);
        AppFixture app;
        TMainForm *m = app.main();
        // The focus check at the end needs an active window, since QApplication::focusWidget() is
        // null without one.
        Activate(m);
        m->SetMode(mode);
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Type(m->Edit4, "10");
        if (calculate) Click(m->CalcButton);
        // Edit5 is filled by a calculation, so this confirms that the row really starts from the
        // state it describes.
        QCOMPARE(m->Edit5->text().isEmpty(), !calculate);
        if (!emptied.isEmpty()) m->findChild<platform::TEdit *>(emptied)->Clear();
        // A real key press takes the same path as a person's edit: "5" becomes a longer number,
        // and the result no longer belongs to it.
        if (!typed.isEmpty()) QTest::keyClick(m->findChild<QWidget *>(typed), Qt::Key_0);
        Click(m->TableButton);
        TTableForm *t = Forms().TableForm;
        // A refused click must leave no trace in the table window: it stays hidden, with its
        // initial marker and row count. The main window's schedule marker reads "mod".
        QVERIFY(!t->isVisible());
        QCOMPARE(t->Label1->text(), QStringLiteral("Label1"));
        QCOMPARE(t->StringGrid1->RowCount(), 15);
        QCOMPARE(m->MLabel2->text(), QStringLiteral("mod"));
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 focus.isEmpty() ? QStringLiteral("TableButton") : focus);
        QVERIFY(app.desktop.boxes.empty());
    }

    // A start date that is no whole number ends the click with the conversion error.
    void startDateNoNumber() {
        AppFixture app;
        CalendarFrom(app, "1x", "2024");
        Schedule(app, "100000", "5", "1");
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"'1x' ist kein gültiger Integerwert"});
        QVERIFY(!Forms().TableForm->isVisible());
        // The marker is empty although no table appeared, unlike after the refused clicks in
        // preconditions(), which leave "mod".
        QCOMPARE(app.main()->MLabel2->text(), QString());
    }

    // Amounts above the bound are refused before any schedule is built; at the bound the
    // schedule shows whole cents.
    void hugeAmounts() {
        AppFixture app;
        // One cent above the bound of 10000000000000, a value far above it, and one beyond the
        // range of a double. In each case the amount field is emptied and no box appears.
        for (const char *amount : {"10000000000000,01", "1e300", "1e400"}) {
            Schedule(app, amount, "5", "1");
            QCOMPARE(app.main()->Edit1->text(), QString());
            QVERIFY(!Forms().TableForm->isVisible());
        }
        QVERIFY(app.desktop.boxes.empty());
        platform::TStringGrid *g = Schedule(app, "10000000000000", "5", "1")->StringGrid1;
        QCOMPARE(g->RowCount(), 433);
        // At the bound the rate is 10000000000000 * 6 % / 12 = 50000000000,00, still exact to the
        // cent.
        QCOMPARE(g->Cells(2, 1), QStringLiteral("50000000000,00"));
        QCOMPARE(app.main()->MLabel2->text(), QString());
    }

    void goTo_data() {
        QTest::addColumn<bool>("years");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("row");
        // 433 rows in 347 pixels: 19 rows fit, the end comes into view at top row 416.
        QTest::newRow("3 years") << true << "3" << 36 << 36;
        QTest::newRow("zero") << true << "0" << 1 << 1;
        QTest::newRow("negative") << true << "-4" << 1 << 1;
        // 40 years would be row 480, so the selection stops at the last month, 431, and the view
        // at the last top row.
        QTest::newRow("beyond the end") << true << "40" << 416 << 431;
        // 2147483647 * 12 does not fit into an int. A product that wrapped round could land on a
        // wrong row, so the limit has to hold for the extreme answers as well.
        QTest::newRow("largest number, years") << true << "2147483647" << 416 << 431;
        QTest::newRow("smallest number, years") << true << "-2147483648" << 1 << 1;
        QTest::newRow("100 months") << false << "100" << 100 << 100;
        QTest::newRow("last month") << false << "431" << 416 << 431;
        // Row 432 exists in the grid but is the empty one below the months, so the selection goes
        // back to 431.
        QTest::newRow("empty row") << false << "432" << 416 << 431;
        QTest::newRow("largest number, months") << false << "2147483647" << 416 << 431;
    }
    void goTo() {
        QFETCH(bool, years);
        QFETCH(QString, answer);
        QFETCH(int, top);
        QFETCH(int, row);
        AppFixture app;
        if (!years) Trigger(app.main()->LaufzeitMonate);
        TTableForm *t = Schedule(app, "100000", "5", "1");
        QCOMPARE(t->StringGrid1->height(), 347);
        app.desktop.inputAnswers.push_back(answer);
        Trigger(t->Gehezu2);
        QCOMPARE(app.desktop.inputs.size(), std::size_t(1));
        QCOMPARE(app.desktop.inputs[0].caption, QStringLiteral("Gehe zu Zeile"));
        QCOMPARE(app.desktop.inputs[0].prompt, years ? QStringLiteral("Laufzeit in Jahren:")
                                                     : QStringLiteral("Laufzeit in Monaten:"));
        QCOMPARE(app.desktop.inputs[0].value, QString());
        QCOMPARE(t->StringGrid1->TopRow(), top);
        QCOMPARE(t->StringGrid1->Row(), row);
        QVERIFY(app.desktop.boxes.empty());
    }

    void goToLeavesTheView_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("cancel") << true << ""
                                << "";
        QTest::newRow("empty") << false << ""
                               << "";
        QTest::newRow("no number") << false << "abc"
                                   << "'abc' ist kein gültiger Integerwert";
        // One more than the largest int. It is reported like a text that is no number, whereas
        // 2147483647 is accepted in goTo().
        QTest::newRow("too large") << false << "2147483648"
                                   << "'2147483648' ist kein gültiger Integerwert";
    }
    void goToLeavesTheView() {
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(QString, error);
        AppFixture app;
        TTableForm *t = Schedule(app, "100000", "5", "1");
        // Moves away from the first row beforehand, to 10 * 12 = 120. Otherwise an answer wrongly
        // treated as zero would look the same as one that left the view alone.
        app.desktop.inputAnswers.push_back("10");
        Trigger(t->Gehezu1);
        // An empty optional stands for Cancel and an empty string for OK with nothing typed. Both
        // must end without a message.
        app.desktop.inputAnswers.push_back(cancel ? std::optional<QString>() : answer);
        Trigger(t->Gehezu1);
        QCOMPARE(t->StringGrid1->TopRow(), 120);
        QCOMPARE(t->StringGrid1->Row(), 120);
        QCOMPARE(app.desktop.TakeBoxTexts(), error.isEmpty() ? QStringList() : QStringList{error});
    }

    void shortcutCtrlG() {
        AppFixture app;
        TTableForm *t = Schedule(app, "100000", "5", "1");
        Activate(t);
        app.desktop.inputAnswers.push_back("2");
        // Ctrl+G belongs to Gehezu1 and Gehezu2 alike, and Qt does not trigger an action when two
        // active ones claim the same keys. The single input request shows that the press reaches
        // one of them.
        QTest::keyClick(t, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(app.desktop.inputs.size(), std::size_t(1));
        QCOMPARE(t->StringGrid1->Row(), 24);
    }

    void firstAndLastMonth() {
        AppFixture app;
        TTableForm *t = Schedule(app, "100000", "5", "1");
        platform::TStringGrid *g = t->StringGrid1;
        // The window menu and the popup menu each have their own pair of actions; the test
        // alternates between them, so all four have to move the view.
        Trigger(t->Nachunten2);
        QCOMPARE(g->TopRow(), 416);
        QCOMPARE(g->Row(), 431);
        Trigger(t->NachOben1);
        QCOMPARE(g->TopRow(), 1);
        QCOMPARE(g->Row(), 1);
        Trigger(t->NachUnten1);
        QCOMPARE(g->Row(), 431);
        Trigger(t->Nachoben2);
        QCOMPARE(g->Row(), 1);
    }

    // 12 months fit into the window: the top row stays, the last month is selected.
    void shortScheduleFits() {
        AppFixture app;
        TTableForm *t = Schedule(app, "1000", "5", "100");
        platform::TStringGrid *g = t->StringGrid1;
        QCOMPARE(g->RowCount(), 14);
        Trigger(t->Nachunten2);
        QCOMPARE(g->TopRow(), 1);
        QCOMPARE(g->Row(), 12);
        // 5 years ask for row 60, far past the 12 months, so the selection stops at 12 and the
        // view need not scroll.
        app.desktop.inputAnswers.push_back("5");
        Trigger(t->Gehezu2);
        QCOMPARE(g->TopRow(), 1);
        QCOMPARE(g->Row(), 12);
    }

    void returnToTop_data() {
        QTest::addColumn<bool>("ownClose");
        QTest::newRow("Schließen") << true;
        QTest::newRow("close box") << false;
    }
    void returnToTop() {
        QFETCH(bool, ownClose);
        AppFixture app;
        TTableForm *t = Schedule(app, "100000", "5", "1");
        app.desktop.inputAnswers.push_back("10");
        Trigger(t->Gehezu2);
        QCOMPARE(t->StringGrid1->Row(), 120);
        if (ownClose)
            Trigger(t->FormClose);
        else
            t->close();
        QVERIFY(!t->isVisible());
        // Closing through the window's own menu item sets the flag, and the next fill then starts
        // at the first month. The close box leaves it unset, so the reopened table is still at row
        // 120.
        QCOMPARE(t->ReturnToTop, ownClose);
        Click(app.main()->TableButton);
        QVERIFY(t->isVisible());
        QCOMPARE(t->StringGrid1->TopRow(), ownClose ? 1 : 120);
        QCOMPARE(t->StringGrid1->Row(), ownClose ? 1 : 120);
        QCOMPARE(t->StringGrid1->Cells(1, 0), QStringLiteral("Betrag (€)"));
    }

    // A refill in place keeps the view as it was; the headers are written again.
    void refillKeepsTheView() {
        AppFixture app;
        TTableForm *t = Schedule(app, "100000", "5", "1");
        app.desktop.inputAnswers.push_back("5");
        Trigger(t->Gehezu2);
        // The window is still open here and ReturnToTop is not set, so filling it with the same
        // loan must leave row 60 selected and at the top.
        Click(app.main()->TableButton);
        QCOMPARE(t->StringGrid1->TopRow(), 60);
        QCOMPARE(t->StringGrid1->Row(), 60);
        QCOMPARE(RowTexts(t->StringGrid1, 0), QStringList{"Monat - Jahr"} + kHeaders);
        // A shorter schedule brings the view back into its rows.
        Calculate(app.main(), "100000", "5", "30");
        Click(app.main()->TableButton);
        const int rows = t->StringGrid1->RowCount();
        QVERIFY(rows < 60);
        // The selection is moved to the very last row, the empty one below the months. This
        // differs from the go-to action, which stops one row higher.
        QCOMPARE(t->StringGrid1->Row(), rows - 1);
    }

    void summaryEnabling_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("enabled");
        // The first marker tells about the producer's results, the second about its schedule. The
        // summary is offered when both are empty; one "mod" is enough to withhold it.
        QTest::newRow("SoTi, current") << "SoTi"
                                       << ""
                                       << "" << true;
        QTest::newRow("SoTi, schedule old") << "SoTi"
                                            << ""
                                            << "mod" << false;
        QTest::newRow("SoTi, results old") << "SoTi"
                                           << "mod"
                                           << "mod" << false;
        QTest::newRow("ZB, current") << "ZB"
                                     << ""
                                     << "" << true;
        QTest::newRow("ZB, schedule old") << "ZB"
                                          << ""
                                          << "mod" << false;
        QTest::newRow("design marker") << "Label1"
                                       << ""
                                       << "" << false;
    }
    void summaryEnabling() {
        QFETCH(QString, marker);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, enabled);
        AppFixture app;
        QWidget *producer = marker == "SoTi" ? static_cast<QWidget *>(Forms().SotiErForm)
                                             : static_cast<QWidget *>(Forms().ZBForm);
        if (marker != "Label1") {
            PrepareProducer(app, marker, first.isEmpty(), second.isEmpty());
            // Confirms the prepared state before the fill, so that a wrong preparation is not
            // mistaken for a wrong decision by the table window.
            QCOMPARE(Marker(producer, marker == "SoTi" ? "SLabel1" : "ZBLabel1")->text(), first);
            QCOMPARE(Marker(producer, marker == "SoTi" ? "SLabel2" : "ZBLabel2")->text(), second);
        }
        TTableForm *t = Forms().TableForm;
        // Only a producer's own fill sets its marker; the design-time marker has none.
        const ScheduleProducer *source =
            marker == "SoTi" ? static_cast<ScheduleProducer *>(Forms().SotiErForm)
            : marker == "ZB" ? static_cast<ScheduleProducer *>(Forms().ZBForm)
                             : nullptr;
        // A single made-up month is enough, as only the menus and the header row are checked. It
        // replaces the schedule that PrepareProducer has already put into the window.
        auto schedule = std::make_shared<tilgora::Schedule>();
        schedule->labels = tilgora::LabelKind::Calendar;
        tilgora::MonthRow &row = schedule->rows.emplace_back();
        row.month = 1;
        row.year = 2024;
        tilgora::SetAmounts(row, {1, 1, 0, 1, 0, 1, 0});
        t->Fill({.caption = "Tilgungsverlauf mit Sondertilgung",
                 .marker = marker,
                 .timeHeader = "Monat - Jahr",
                 .schedule = schedule,
                 .producer = source});
        QCOMPARE(t->Info1->isEnabled(), enabled);
        QCOMPARE(t->Vorgaben1->isEnabled(), enabled);
        QCOMPARE(RowTexts(t->StringGrid1, 0), QStringList{"Monat - Jahr"} + kHeaders);
    }

    // An edit in the main window after the schedule withdraws the summary at the next
    // activation of the table window.
    void summaryWithdrawnAfterAnEdit() {
        AppFixture app;
        TMainForm *m = app.main();
        TTableForm *t = Schedule(app, "100000", "5", "1");
        Activate(t);
        QVERIFY(t->Info1->isEnabled());
        Activate(m);
        // The key turns the rate of "5" into another number without a new calculation, so the
        // shown schedule no longer fits the input.
        QTest::keyClick(m->Edit2, Qt::Key_5);
        // The table window is not told of the edit by a refill; its summary items are disabled
        // once it becomes active again. Marker and rows stay as they were, so the old schedule can
        // still be read.
        Activate(t);
        QVERIFY(!t->Info1->isEnabled());
        QVERIFY(!t->Vorgaben1->isEnabled());
        QCOMPARE(t->Label1->text(), QStringLiteral("Main"));
        QCOMPARE(t->StringGrid1->RowCount(), 433);
    }

    void help() {
        AppFixture app;
        TTableForm *t = Schedule(app, "100000", "5", "1");
        Trigger(t->Hilfe1);
        QVERIFY(Forms().MemoForm->isVisible());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests; a slot ending in _data
// provides the rows for the slot of the same name. The class is declared in a source file, so its
// moc output has to be included after it.
QTEST_MAIN(TableUnitTest)
#include "tableunit_test.moc"
