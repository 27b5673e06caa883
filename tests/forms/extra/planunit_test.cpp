/*
 * Works the special repayment plan window the way a user does: the helpers type a loan into the
 * main window, open the plan from its menu, add entries through the fields and read the grid and
 * the results back as plain strings. The helpers find the windows through Forms(), so a test
 * creates its AppFixture before it calls them. File names and answers to questions are queued in
 * app.desktop before the click that needs them, and messages are fetched from there afterwards
 * with TakeBoxTexts, which also empties the list. The later tests follow a plan into the file it
 * is saved to and into the shared table window.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Asks the registry at each call instead of keeping a pointer, since each test runs with an
// application of its own.
TPlanForm *Plan() {
    return Forms().PlanForm;
}

// The texts are typed in German notation, with a comma for decimals, into the main window's
// amount, rate and repayment fields.
void EnterLoan(const QString &amount, const QString &rate, const QString &repayment) {
    TMainForm *m = Forms().MainForm;
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    Type(m->Edit3, repayment);
}

// Main inputs, then "Sondertilgungsplan...".
TPlanForm *Open(const QString &amount = QStringLiteral("100000"),
                const QString &rate = QStringLiteral("4"),
                const QString &repayment = QStringLiteral("2")) {
    // The loan has to stand in the main window before the command is triggered, because the
    // command refuses to open the plan without it. The defaults give 100000 at 4 % and 2 %, which
    // makes a monthly payment of 500,00.
    EnterLoan(amount, rate, repayment);
    Trigger(Forms().MainForm->Sondertilgungsplan1);
    return Plan();
}

// kind 0 "einmalig", 1 "jährlich".
void Add(int kind, const QString &first, const QString &last, const QString &amount) {
    TPlanForm *p = Plan();
    // The kind is chosen first, since it decides whether LastEdit can be used at all.
    p->KindBox->setCurrentIndex(kind);
    Type(p->FirstEdit, first);
    // With an empty last month the field is left alone. For a one-off entry it is disabled, so
    // there would be nothing to type into.
    if (!last.isEmpty()) Type(p->LastEdit, last);
    Type(p->AmountEdit, amount);
    Click(p->AddButton);
}

// Gives one string per entry, its cells joined by bars. An entry without a last month shows two
// bars in a row, as in "einmalig|27||5000,00". The cells are read without a null check, so the
// grid must hold an item in each of its four columns.
QStringList Rows() {
    QStringList rows;
    QTableWidget *g = Plan()->PlanGrid;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << g->item(r, c)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Returns twelve texts in a fixed order: five results with the plan, the same five for the loan
// without it, then the time and the interest saved.
QStringList Results() {
    TPlanForm *p = Plan();
    QStringList texts;
    for (QLineEdit *f : {p->Edit1, p->Edit2, p->Edit3, p->Edit4, p->Edit5, p->Edit11, p->Edit12,
                         p->Edit13, p->Edit14, p->Edit15, p->Edit21, p->Edit22})
        texts << f->text();
    return texts;
}

} // namespace

class PlanUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void opensAfterTheSpecialRepaymentChecks_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("message");
        QTest::newRow("inputs missing") << "" << 0 << false
                                        << "Für die Berechnung sind Vorgaben von Betrag, Zins und "
                                           "Tilgung im Hauptfenster erforderlich.";
        QTest::newRow("amount too small")
            << "999" << 0 << false << "Betrag außerhalb des gültigen Bereichs.";
        // Needs both the month option and mode 3 to be refused; the last row sets the same option
        // with mode 0 and the window opens.
        QTest::newRow("term in months")
            << "100000" << 3 << true << "Für diese Berechnung Laufzeit in Jahren angeben.";
        QTest::newRow("opens") << "100000" << 0 << true << "";
    }

    void opensAfterTheSpecialRepaymentChecks() {
        QFETCH(QString, amount);
        QFETCH(int, mode);
        QFETCH(bool, months);
        QFETCH(QString, message);
        AppFixture app;
        TMainForm *m = app.main();
        if (months) Trigger(m->LaufzeitMonate);
        m->SetMode(mode);
        // An empty amount stands for no input at all, so the rate and the repayment are not typed
        // either.
        if (!amount.isEmpty()) EnterLoan(amount, QStringLiteral("4"), QStringLiteral("2"));
        Trigger(m->Sondertilgungsplan1);
        const QStringList boxes = app.desktop.TakeBoxTexts();
        // Joining the texts lets an empty message stand for "no box", and a second box would
        // lengthen the text and fail the comparison.
        QCOMPARE(boxes.join(QString()), message);
        // The window shows exactly when no message was given.
        QCOMPARE(Plan()->isVisible(), message.isEmpty());
    }

    // The item follows the specified items of the "Extras" menu; only the later windows
    // come after it.
    void menuItemFollowsTheSpecifiedItems() {
        AppFixture app;
        const QList<QAction *> items = app.main()->menuExtras1->actions();
        const qsizetype at = items.indexOf(app.main()->Sondertilgungsplan1);
        QCOMPARE(items[at]->text(), QStringLiteral("Sondertilgungsplan..."));
        // Neu1 is expected two places before the item; what stands between them is not checked.
        QCOMPARE(items[at - 2]->objectName(), QStringLiteral("Neu1"));
        QStringList after;
        // Collects the rest of the menu to its end, so an added or reordered item there is
        // noticed.
        for (qsizetype k = at + 1; k < items.size(); ++k)
            after << items[k]->text();
        QCOMPARE(after, QStringList({"Gesamtfinanzierung...", "Angebotsvergleich...", "Kaufplan...",
                                     "Übersicht..."}));
    }

    void enterChangeRemove() {
        AppFixture app;
        Open();
        // The dot in "5.000" is read as a thousands separator. The list shows 5000,00 because the
        // separator option is off.
        Add(0, QStringLiteral("27"), {}, QStringLiteral("5.000"));
        Add(1, QStringLiteral("12"), QStringLiteral("120"), QStringLiteral("1000,5"));
        QCOMPARE(Rows(), QStringList({"einmalig|27||5000,00", "jährlich|12|120|1000,50"}));
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());

        // "Ändern" and "Entfernen" are there for a selected entry only.
        TPlanForm *p = Plan();
        // Adding an entry leaves none selected, so both buttons are still disabled.
        QVERIFY(!p->ChangeButton->isEnabled() && !p->RemoveButton->isEnabled());
        // Selecting a row also copies the entry into the input fields, from where it can be
        // changed.
        p->PlanGrid->selectRow(1);
        QVERIFY(p->ChangeButton->isEnabled() && p->RemoveButton->isEnabled());
        QCOMPARE(p->KindBox->currentText(), QStringLiteral("jährlich"));
        QCOMPARE(p->FirstEdit->text(), QStringLiteral("12"));
        QCOMPARE(p->LastEdit->text(), QStringLiteral("120"));
        QCOMPARE(p->AmountEdit->text(), QStringLiteral("1000,50"));
        // The last month is removed with the keyboard, as a user would do it. A yearly entry
        // without one has no end of its own.
        p->LastEdit->selectAll();
        QTest::keyClick(p->LastEdit, Qt::Key_Delete);
        Type(p->AmountEdit, QStringLiteral("2000"));
        Click(p->ChangeButton);
        QCOMPARE(Rows(), QStringList({"einmalig|27||5000,00", "jährlich|12||2000,00"}));

        p->PlanGrid->selectRow(0);
        Click(p->RemoveButton);
        QCOMPARE(Rows(), QStringList({"jährlich|12||2000,00"}));
        QVERIFY(p->RemoveButton->isEnabled()); // the next entry is selected
        // With no row selected there is nothing the buttons could act on, though an entry is still
        // in the list.
        p->PlanGrid->clearSelection();
        QVERIFY(!p->ChangeButton->isEnabled() && !p->RemoveButton->isEnabled());
        // One-off entries have no last month.
        p->KindBox->setCurrentIndex(0);
        QVERIFY(!p->LastEdit->isEnabled());
    }

    // The messages quote the entry as typed and leave out empty parts, so a missing month gives
    // "einmalig, 100". The last column names the field that should have the focus afterwards,
    // which is the one to correct.
    void refusesWithAMessageNamingTheEntry_data() {
        QTest::addColumn<bool>("dateMode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("negative") << false << "27"
                                  << "-100"
                                  << "Der Eintrag „einmalig, 27, -100“ wird nicht übernommen: "
                                     "Der Betrag ist negativ."
                                  << "AmountEdit";
        QTest::newRow("no number") << false << "27"
                                   << "viel"
                                   << "Der Eintrag „einmalig, 27, viel“ wird nicht übernommen: "
                                      "Der Betrag ist keine Zahl."
                                   << "AmountEdit";
        QTest::newRow("month 0") << false << "0"
                                 << "100"
                                 << "Der Eintrag „einmalig, 0, 100“ wird nicht übernommen: Einen "
                                    "Monat 0 gibt es nicht; die erste Rate ist Monat 1."
                                 << "FirstEdit";
        // The start is 01.2024, so 12.2023 is the last month that lies before it.
        QTest::newRow("before the start date")
            << true << "12.2023"
            << "100"
            << "Der Eintrag „einmalig, 12.2023, 100“ wird nicht übernommen: Der Monat liegt vor "
               "dem Tilgungsbeginn 01.2024."
            << "FirstEdit";
        QTest::newRow("month empty") << false << ""
                                     << "100"
                                     << "Der Eintrag „einmalig, 100“ wird nicht übernommen: Der "
                                        "erste Monat fehlt."
                                     << "FirstEdit";
        QTest::newRow("amount empty") << false << "27"
                                      << ""
                                      << "Der Eintrag „einmalig, 27“ wird nicht übernommen: Der "
                                         "Betrag fehlt."
                                      << "AmountEdit";
        // With both fields empty only the month is reported, and the focus goes there.
        QTest::newRow("both empty") << true << ""
                                    << ""
                                    << "Der Eintrag „einmalig“ wird nicht übernommen: Der erste "
                                       "Monat fehlt."
                                    << "FirstEdit";
        // Zero is a valid number and not negative, so it has a message of its own.
        QTest::newRow("amount 0") << false << "27"
                                  << "0,00"
                                  << "Der Eintrag „einmalig, 27, 0,00“ wird nicht übernommen: "
                                     "Der Betrag muss größer als 0 sein."
                                  << "AmountEdit";
        QTest::newRow("month 13") << true << "13.2028"
                                  << "100"
                                  << "Der Eintrag „einmalig, 13.2028, 100“ wird nicht "
                                     "übernommen: Der Monat muss zwischen 1 und 12 liegen."
                                  << "FirstEdit";
    }

    void refusesWithAMessageNamingTheEntry() {
        QFETCH(bool, dateMode);
        QFETCH(QString, first);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AppFixture app;
        // Date mode is switched on before the window opens; the months are then typed as month and
        // year.
        if (dateMode) StartDate(QStringLiteral("01"), QStringLiteral("2024"));
        Open();
        // A valid entry goes in first, in the month form of the mode, so the test can show that a
        // refusal leaves the existing plan as it is.
        Add(0, dateMode ? QStringLiteral("5.2024") : QStringLiteral("5"), {}, QStringLiteral("1"));
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        Add(0, first, {}, amount);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        // Still the one valid entry: the refused one was neither added nor put in its place.
        QCOMPARE(Plan()->Items().size(), std::size_t(1));
        // focusWidget() of the window names its child with the focus even when the window itself
        // is not the active one.
        QCOMPARE(Plan()->focusWidget()->objectName(), focus);
    }

    // The month fields carry the list's words and say which form they take.
    void monthCaptionMatchesTheList() {
        AppFixture app;
        TPlanForm *p = Open();
        // Columns 1 and 2 of the list hold the first and the last month, and the labels beside the
        // fields must use the same words.
        QCOMPARE(p->Label2->text(), p->PlanGrid->horizontalHeaderItem(1)->text());
        QCOMPARE(p->Label3->text(), p->PlanGrid->horizontalHeaderItem(2)->text());
        QCOMPARE(p->FirstEdit->placeholderText(), QStringLiteral("Nr."));
        // The window is closed and opened again after the start date is set, and the hint in the
        // fields then changes from a number to month and year.
        Click(p->CloseButton);
        StartDate(QStringLiteral("01"), QStringLiteral("2024"));
        Open();
        QCOMPARE(p->FirstEdit->placeholderText(), QStringLiteral("MM.JJJJ"));
        QCOMPARE(p->LastEdit->placeholderText(), QStringLiteral("MM.JJJJ"));
    }

    // After a calculation the result says which entries pay nothing or less than typed;
    // without any such line, and without a limit, the band below the plan is closed.
    void tellsDroppedAndCappedEntries_data() {
        QTest::addColumn<QStringList>("entries"); // kind|first|amount
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("message");
        // An entry that is paid as typed produces no line.
        QTest::newRow("none") << QStringList({"1|12|5000"}) << ""
                              << "";
        // The loan of 100000 at 4 % and 2 % runs 337 months without a plan.
        QTest::newRow("after the end and capped")
            << QStringList({"1|12|5000", "0|500|1000", "0|24|100000", "0|24|50"}) << ""
            << "Eintrag 2 (Monat 500) liegt nach dem Laufzeitende und bleibt unberücksichtigt.\n"
               "Eintrag 3 (Monat 24) wird auf die Restschuld von 85.639,14 € begrenzt.\n"
               "Eintrag 4 (Monat 24) liegt nach dem Laufzeitende und bleibt unberücksichtigt.";
        // 5 % of 100000 is 5.000,00 €. The sentence about the limit comes first and the lines
        // about single entries follow it.
        QTest::newRow("with the limit line")
            << QStringList({"0|500|1000"}) << "5"
            << "Alle Jahre innerhalb der Grenze von 5.000,00 € pro Darlehensjahr.\n"
               "Eintrag 1 (Monat 500) liegt nach dem Laufzeitende und bleibt unberücksichtigt.";
    }

    void tellsDroppedAndCappedEntries() {
        QFETCH(QStringList, entries);
        QFETCH(QString, limit);
        QFETCH(QString, message);
        AppFixture app;
        // The separator option is switched on because the expected messages show amounts such as
        // 85.639,14.
        Trigger(app.main()->Menu1Tzeichen);
        TPlanForm *p = Open();
        // Measured before any calculation, while the message band is closed, to compare with
        // later.
        const int closedHeight = p->height();
        const int closedTop = p->GroupBox2->y();
        QVERIFY(!p->MessageLabel->isVisible());
        for (const QString &entry : entries) {
            const QStringList f = entry.split(QLatin1Char('|'));
            Add(f[0].toInt(), f[1], {}, f[2]);
        }
        // Without a limit the field is left untouched, and no sentence about a limit is expected.
        if (!limit.isEmpty()) Type(p->LimitEdit, limit);
        Click(p->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        // Entries of the same month are paid in the order of the list. In the second row the
        // balance after the payment of month 24 is 90.639,14; entry 1 takes its yearly 5.000,
        // which leaves 85.639,14. Entry 3 asks for 100000 and is cut to that rest, and entry 4,
        // also in month 24, finds nothing left to repay.
        QCOMPARE(p->MessageLabel->text(), message);
        QCOMPARE(p->MessageLabel->isVisible(), !message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(p->height(), closedHeight);
            QCOMPARE(p->GroupBox2->y(), closedTop);
            return;
        }
        // Every line shows, and what stands below moves down to make room.
        const QRect label = p->MessageLabel->geometry();
        // The label needs room for each of its lines; three lines contain two line breaks, hence
        // the 1 added.
        QVERIFY(label.height() >=
                (message.count(QLatin1Char('\n')) + 1) * p->fontMetrics().height());
        QVERIFY(p->GroupBox2->y() >= label.bottom());
        // The window grows by as much as the boxes move down, so the space below them stays the
        // same.
        QCOMPARE(p->height() - closedHeight, p->GroupBox2->y() - closedTop);
        QVERIFY(p->CalcButton->geometry().bottom() < p->height());
        // A change of the plan takes the lines back, and the band closes again.
        Type(p->LimitEdit, QStringLiteral("6"));
        // Editing the limit is enough to close the band; no new calculation is needed.
        QCOMPARE(p->height(), closedHeight);
    }

    // The yearly 5000 of the special repayment example beside the loan without it.
    void calculatesBesideTheLoanWithoutPlan() {
        AppFixture app;
        Open();
        Add(1, QStringLiteral("12"), {}, QStringLiteral("5000"));
        Click(Plan()->CalcButton);
        // With the plan the loan ends after 142 months, without it after 331. The difference of
        // 189 months is the 15 years and 9 months, and 65066,44 less 25814,27 gives the 39252,17
        // of interest saved.
        QCOMPARE(Results(), QStringList({"500,00", "11 Jahre, 10 Monate", "25814,27", "100000,00",
                                         "0,00", "500,00", "27 Jahre, 7 Monate", "65066,44",
                                         "100000,00", "0,00", "15 Jahre, 9 Monate", "39252,17"}));
        // Amounts follow the separator option.
        Trigger(app.main()->Menu1Tzeichen);
        Click(Plan()->CalcButton);
        QCOMPARE(Plan()->Edit3->text(), QStringLiteral("25.814,27"));
        // The list follows the option too: the entry was not typed again, yet it now shows
        // 5.000,00.
        QCOMPARE(Rows(), QStringList({"jährlich|12||5.000,00"}));
    }

    // The results name their loan and go when the plan or the main loan changes.
    void resultsBelongToTheirInputs_data() {
        // The number selects the case in the test's switch; 6, loading a file, is handled by the
        // default branch.
        QTest::addColumn<int>("change");
        QTest::newRow("entry removed") << 0;
        QTest::newRow("entry added") << 1;
        QTest::newRow("limit") << 2;
        QTest::newRow("main amount") << 3;
        QTest::newRow("main rate") << 4;
        QTest::newRow("main mode") << 5;
        QTest::newRow("Laden...") << 6;
    }
    void resultsBelongToTheirInputs() {
        QFETCH(int, change);
        AppFixture app;
        Trigger(app.main()->Menu1Tzeichen);
        Open(QStringLiteral("250000"), QStringLiteral("3,8"), QStringLiteral("2"));
        Add(1, QStringLiteral("12"), {}, QStringLiteral("5000"));
        Click(Plan()->CalcButton);
        QCOMPARE(Plan()->LoanLabel->text(),
                 QStringLiteral("Darlehen: 250.000,00 € zu 3,8 % Sollzins und 2 % Tilgung"));
        // No field may be empty before the change, otherwise finding them empty afterwards would
        // prove nothing.
        QVERIFY(!Results().contains(QString()));
        TMainForm *m = app.main();
        switch (change) {
        case 0:
            Plan()->PlanGrid->selectRow(0);
            Click(Plan()->RemoveButton);
            break;
        case 1:
            Add(0, QStringLiteral("30"), {}, QStringLiteral("1000"));
            break;
        case 2:
            Type(Plan()->LimitEdit, QStringLiteral("5"));
            break;
        case 3:
            Type(m->Edit1, QStringLiteral("200000"));
            break;
        case 4:
            Type(m->Edit2, QStringLiteral("4"));
            break;
        case 5:
            // The mode changes without any field being typed, and that alone must clear the
            // results.
            m->SetMode(1);
            break;
        default: {
            const QString path = app.workDir() + QStringLiteral("/other.stp");
            WriteBytes(path,
                       "Tilgora-Sondertilgungsplan;1\r\nGrenze;5\r\neinmalig;27;;5000,00\r\n");
            // The answer has to be queued before the click, because the open dialog takes it from
            // there.
            app.desktop.openAnswers.push_back(path);
            Click(Plan()->LoadButton);
            QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        }
        }
        // Twelve empty texts, one for each field that Results reads.
        QCOMPARE(Results(), QStringList(12, QString()));
        QCOMPARE(Plan()->LoanLabel->text(), QString());
        QVERIFY(!Plan()->ScheduleCurrent());
        // Coming back to the window must not bring the old results back, whatever was changed.
        Plan()->RunActivate();
        QCOMPARE(Results(), QStringList(12, QString()));
    }

    // In date mode the entries are months of the calendar; December from a July start is
    // the special repayment example in date mode.
    void calendarMonths() {
        AppFixture app;
        // The start in 07.2024 is month 1, so 12.2024 is month 6. The yearly amounts fall in
        // months 6, 18 and so on instead of 12, 24, which ends the loan four months earlier than
        // the 11 years and 10 months of the numbered plan.
        StartDate(QStringLiteral("07"), QStringLiteral("2024"));
        Open();
        Add(1, QStringLiteral("12.2024"), {}, QStringLiteral("5000"));
        Click(Plan()->CalcButton);
        QCOMPARE(Plan()->Edit2->text(), QStringLiteral("11 Jahre, 6 Monate"));
        QCOMPARE(Plan()->Edit3->text(), QStringLiteral("24407,47"));
    }

    void marksYearsOverTheLimit() {
        AppFixture app;
        Open();
        Add(1, QStringLiteral("12"), {}, QStringLiteral("5000"));
        Add(0, QStringLiteral("30"), {}, QStringLiteral("3000"));
        Add(0, QStringLiteral("50"), {}, QStringLiteral("1000"));
        // 5 % of the loan of 100000 allows 5000,00 in each loan year, which the yearly entry alone
        // uses up exactly without exceeding it.
        Type(Plan()->LimitEdit, QStringLiteral("5"));
        Click(Plan()->CalcButton);
        // Loan years are counted from the first payment. Month 30 lies in year 3 (months 25 to 36)
        // and adds 3000 to the 5000 of month 36, which gives 8000. Month 50 lies in year 5 and
        // adds 1000 to the 5000 of month 60.
        QCOMPARE(Plan()->MessageLabel->text(),
                 QStringLiteral("Grenze von 5000,00 € pro Darlehensjahr überschritten: "
                                "Jahr 3 (8000,00 €), Jahr 5 (6000,00 €)."));
        // The yearly entry is marked as well, since it contributes to both years that go over the
        // limit.
        QVERIFY(Plan()->RowMarked(0) && Plan()->RowMarked(1) && Plan()->RowMarked(2));
        // The calculation still uses everything entered.
        QCOMPARE(Plan()->Edit4->text(), QStringLiteral("100000,00"));

        Type(Plan()->LimitEdit, QStringLiteral("9"));
        // Typing another limit takes the marks away at once, before the next calculation.
        QVERIFY(!Plan()->RowMarked(0));
        Click(Plan()->CalcButton);
        // The highest year reaches 8000,00, which is within 9 % of the loan.
        QCOMPARE(
            Plan()->MessageLabel->text(),
            QStringLiteral("Alle Jahre innerhalb der Grenze von 9000,00 € pro Darlehensjahr."));
        QVERIFY(!Plan()->RowMarked(1));

        // A value too small to be kept is 0 and refused like it.
        for (const QString &limit : {QStringLiteral("101"), QStringLiteral("1e-400")}) {
            // Both values come after a limit that was accepted, and the message must quote the new
            // text just as it was typed.
            Type(Plan()->LimitEdit, limit);
            Click(Plan()->CalcButton);
            QCOMPARE(
                app.desktop.TakeBoxTexts(),
                QStringList({"Die Grenze „" + limit + "“ ist kein Prozentsatz über 0 bis 100."}));
        }
    }

    void saveAndLoad() {
        AppFixture app;
        Open();
        Add(0, QStringLiteral("27"), {}, QStringLiteral("5000"));
        Add(1, QStringLiteral("12"), QStringLiteral("120"), QStringLiteral("1000"));
        Type(Plan()->LimitEdit, QStringLiteral("5"));
        const QString path = app.workDir() + QStringLiteral("/plan.stp");
        // The name chosen ends in .txt, but the plan is written as plan.stp: the extension is
        // replaced.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/plan.txt"));
        Click(Plan()->SaveButton);
        QCOMPARE(app.desktop.saveRequests.back().filter, QStringLiteral("stp-Dateien (*.stp)"));
        // The format is a head line, the limit, then one line per entry with the fields kind,
        // first month, last month and amount, each line ended by CR LF. The ä is the single byte
        // E4, not UTF-8.
        QCOMPARE(FileBytes(path),
                 QByteArray("Tilgora-Sondertilgungsplan;1\r\nGrenze;5\r\n"
                            "einmalig;27;;5000,00\r\nj\xe4hrlich;12;120;1000,00\r\n"));

        // Overwriting asks first; "Abbrechen" writes nothing.
        Click(Plan()->RemoveButton); // nothing selected: nothing removed
        // Taking one entry out makes the plan differ from the saved file, so an unwanted overwrite
        // could be noticed.
        Plan()->PlanGrid->selectRow(0);
        Click(Plan()->RemoveButton);
        app.desktop.saveAnswers.push_back(path);
        // false stands for "Abbrechen" in the question that follows.
        app.desktop.boxAnswers.push_back(false);
        Click(Plan()->SaveButton);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"plan.stp\r\nDatei bereits vorhanden.\r\nDie Daten werden "
                              "überschrieben."}));
        // Four line ends are the head, the limit and both entries; a file written from the
        // shortened plan would have three.
        QCOMPARE(FileBytes(path).count('\n'), 4);

        // The limit is emptied so that the 5 checked below can only come from the file.
        Type(Plan()->LimitEdit, QString());
        app.desktop.openAnswers.push_back(path);
        Click(Plan()->LoadButton);
        // Loading replaces the plan: the entry still in the list does not appear a second time.
        QCOMPARE(Rows(), QStringList({"einmalig|27||5000,00", "jährlich|12|120|1000,00"}));
        QCOMPARE(Plan()->LimitEdit->text(), QStringLiteral("5"));
    }

    void badFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad line") << QByteArray("Tilgora-Sondertilgungsplan;1\r\nGrenze;\r\n"
                                                "einmalig;27;;5000,00\r\neinmalig;0;;1\r\n")
                                  << "Datenformat nicht kompatibel.\nZeile 4: Der Monat muss "
                                     "zwischen 1 und 120000 liegen.";
        QTest::newRow("year below 1000")
            << QByteArray("Tilgora-Sondertilgungsplan;1\r\nGrenze;\r\neinmalig;3.0228;;1\r\n")
            << "Datenformat nicht kompatibel.\nZeile 3: Das Jahr muss zwischen 1000 und 9999 "
               "liegen.";
        // Empty bytes mean that the file is not created at all.
        QTest::newRow("no file") << QByteArray() << "Kein Dateizugriff";
    }

    void badFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        AppFixture app;
        Open();
        Add(0, QStringLiteral("27"), {}, QStringLiteral("5000"));
        // The limit is set so that a change to it can be seen too; both files in the rows carry an
        // empty one.
        Type(Plan()->LimitEdit, QStringLiteral("5"));
        const QString path = app.workDir() + QStringLiteral("/bad.stp");
        if (!bytes.isEmpty()) WriteBytes(path, bytes);
        app.desktop.openAnswers.push_back(path);
        Click(Plan()->LoadButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        QCOMPARE(Rows(), QStringList({"einmalig|27||5000,00"}));
        QCOMPARE(Plan()->LimitEdit->text(), QStringLiteral("5"));
    }

    // A file in UTF-8 with thousands dots, as another editor writes it, loads; a name that
    // starts with a dot keeps it and gets the extension.
    void loadsEditedFilesAndKeepsDotNames() {
        AppFixture app;
        Open();
        const QString edited = app.workDir() + QStringLiteral("/edited.stp");
        // Differs from the program's own files in three ways: LF alone ends the lines, the ä takes
        // two bytes, and the amount has a thousands dot.
        WriteBytes(edited, QByteArray("Tilgora-Sondertilgungsplan;1\nGrenze;\n"
                                      "j\xc3\xa4hrlich;12;120;1.500,00\n"));
        app.desktop.openAnswers.push_back(edited);
        Click(Plan()->LoadButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        QCOMPARE(Rows(), QStringList({"jährlich|12|120|1500,00"}));

        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/.plan"));
        Click(Plan()->SaveButton);
        // Saving returns to the program's own form, with CR LF, the one-byte ä and no thousands
        // dot, whatever the loaded file looked like.
        QCOMPARE(FileBytes(app.workDir() + QStringLiteral("/.plan.stp")),
                 QByteArray("Tilgora-Sondertilgungsplan;1\r\nGrenze;\r\n"
                            "j\xe4hrlich;12;120;1500,00\r\n"));
        // This name would result if ".plan" were taken for an extension and replaced.
        QVERIFY(!QFile::exists(app.workDir() + QStringLiteral("/.stp")));
    }

    void saveFailureIsReported() {
        AppFixture app;
        Open();
        // The folder "missing" is never created, so the file cannot be opened for writing.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/missing/plan.stp"));
        Click(Plan()->SaveButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({"Kein Dateizugriff"}));
    }

    // The schedule is the special repayment schedule's when the plan is its yearly entry;
    // the months with a special repayment are marked.
    void tableShowsThePlan() {
        AppFixture app;
        Open();
        Add(1, QStringLiteral("12"), {}, QStringLiteral("5000"));
        Click(Plan()->TableButton); // calculates first
        TTableForm *t = Forms().TableForm;
        platform::TStringGrid *g = t->StringGrid1;
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowTitle(), QStringLiteral("Tilgungsverlauf mit Sondertilgungsplan"));
        // The label tells which window the schedule came from; for the main window's own it reads
        // "Main".
        QCOMPARE(t->Label1->text(), QStringLiteral("Plan"));
        QCOMPARE(g->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        QCOMPARE(g->RowCount(), 144);
        QCOMPARE(Plan()->Edit3->text(), QStringLiteral("25814,27"));
        QStringList row142;
        for (int col = 0; col < 8; ++col)
            row142 << g->Cells(col, 142);
        // Row numbers are month numbers, with the headings in row 0. The last month still books
        // the full payment of 500,00: 1,04 is interest and 498,96 repayment, so the balance of
        // 313,23 ends at -185,73, and the total repaid stands that much above 100000.
        QCOMPARE(row142, QStringList({"10 - 0011", "313,23", "500,00", "1,04", "498,96", "25814,27",
                                      "100185,73", "-185,73"}));
        // The balance at the start of month 13: 97962,92 after twelve payments, less the 5000 of
        // month 12.
        QCOMPARE(g->Cells(1, 13), QStringLiteral("92962,92"));
        // Only the months in which the yearly amount falls are marked, not the ones beside them.
        QVERIFY(g->RowMarked(12) && g->RowMarked(24));
        QVERIFY(!g->RowMarked(11) && !g->RowMarked(13));

        // The same schedule as "Sondertilgung..." with 5000 a year.
        QStringList planCells;
        // The cells are copied now because the next schedule is shown in the same grid and
        // replaces them. The heading row is left out.
        for (int row = 1; row < g->RowCount(); ++row)
            for (int col = 0; col < 8; ++col)
                planCells << g->Cells(col, row);
        Trigger(app.main()->Sondertilgung1);
        Type(Forms().SotiForm->Edit1, QStringLiteral("5000"));
        Click(Forms().SotiForm->Berechnen);
        Click(Forms().SotiErForm->TableButton);
        QStringList sotiCells;
        // The row count is read again, so a schedule of another length gives a list of another
        // length and fails the comparison.
        for (int row = 1; row < g->RowCount(); ++row)
            for (int col = 0; col < 8; ++col)
                sotiCells << g->Cells(col, row);
        QCOMPARE(planCells, sotiCells);
    }

    void summaryListsTheEntries() {
        AppFixture app;
        Open();
        Add(0, QStringLiteral("27"), {}, QStringLiteral("5000"));
        Add(1, QStringLiteral("12"), QStringLiteral("120"), QStringLiteral("1000"));
        Type(Plan()->LimitEdit, QStringLiteral("5"));
        Click(Plan()->CalcButton);
        Click(Plan()->TableButton);
        TTableForm *t = Forms().TableForm;
        // Activating the table window brings the state of Info1 up to date with the plan.
        t->RunActivate();
        QVERIFY(t->Info1->isEnabled());
        // Empties the list of messages, so that only the summary is compared below.
        app.desktop.TakeBoxTexts();
        Trigger(t->Info1);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"Berechnung mit Sondertilgungsplan \r\n\r\nBetrag: 100000,00 €\r\n"
                              "Zins p.a.: 4 %\r\nTilgung p.a.: 2 % \r\nSondertilgungsplan:\r\n"
                              "\u2022 einmalig 27: 5000,00 €\r\n\u2022 jährlich ab 12 bis 120: "
                              "1000,00 €\r\nHöchstens 5 % des Darlehensbetrags pro Jahr  "}));
        // A changed plan: the shown schedule no longer belongs to it.
        Click(Plan()->RemoveButton);
        Plan()->PlanGrid->selectRow(0);
        Click(Plan()->RemoveButton);
        // The table is still there, but on activation it finds that its plan has changed and
        // disables the summary, which would describe other entries than the rows do.
        t->RunActivate();
        QVERIFY(!t->Info1->isEnabled());
    }

    // Closing the plan window hides a table that shows its schedule, and no other.
    void closingHidesItsTable() {
        AppFixture app;
        Open();
        // The plan has not been calculated yet; the button does that before it shows the table.
        Click(Plan()->TableButton);
        QVERIFY(Forms().TableForm->isVisible());
        Click(Plan()->CloseButton);
        QVERIFY(!Forms().TableForm->isVisible());

        Open();
        // Now the main window puts its own schedule into the shared table while the plan window is
        // open.
        Click(app.main()->CalcButton);
        Click(app.main()->TableButton);
        QCOMPARE(Forms().TableForm->Label1->text(), QStringLiteral("Main"));
        Click(Plan()->CloseButton);
        // The table now belongs to the main window and must outlast the plan window.
        QVERIFY(Forms().TableForm->isVisible());
    }

    void escapeCloses() {
        AppFixture app;
        TPlanForm *p = Open();
        QVERIFY(p->isVisible());
        // The key goes to the window itself, not to one of its fields.
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(!p->isVisible());
    }
};

QTEST_MAIN(PlanUnitTest)
#include "planunit_test.moc"
