/*
 * Drives the window that combines several loans into one financing: adding, changing and removing
 * parts, calculating, showing the joint schedule, saving and loading. The tests go through Open,
 * then Fill or Add, then a button, and compare grids, labels and message boxes as text. File
 * dialogs are answered from queues in the fixture, so an answer has to be queued before the button
 * that asks for it is clicked. Calculated results belong to the parts and rate steps they came
 * from, and several tests check that they vanish or survive accordingly.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"

#include <QAccessible>
#include <QtTest>

namespace {

TMixForm *Mix() {
    return Forms().MixForm;
}

// Goes through the main window's menu item instead of showing the form directly, so each test that
// calls it also covers that route.
TMixForm *Open() {
    Trigger(Forms().MainForm->Gesamtfinanzierung1);
    return Mix();
}

// Replaces a field's text as typed; an empty text deletes it.
// kind 0 annuity, 1 promotional, 2 bullet; the fields in the order of the window, those
// the kind does not use left as they are.
void Fill(int kind, const QStringList &texts) {
    TMixForm *w = Mix();
    // The kind has to be set before the texts, because it decides which fields are enabled and the
    // loop below skips the disabled ones.
    w->KindBox->setCurrentIndex(kind);
    QLineEdit *const fields[] = {w->NameEdit, w->AmountEdit, w->RateEdit, w->RepayEdit,
                                 w->TermEdit, w->FreeEdit,   w->FixEdit,  w->FollowEdit};
    // A shorter list leaves the remaining fields untouched; one with more than eight texts would
    // index past the array.
    for (int k = 0; k < texts.size(); ++k)
        if (fields[k]->isEnabled()) Type(fields[k], texts[k]);
}

void Add(int kind, const QStringList &texts) {
    Fill(kind, texts);
    Click(Mix()->AddButton);
}

// Both lists follow the field order of Fill: 100.000 at 3 % over 25 years with 3 free of
// repayment, and 300000 at 3,8 % with 2 % repayment, each with a fixed rate for 10 years. One
// amount has a dot and one has none, because grid and file keep the text as typed.
const QStringList kKfw{"KfW 124", "100.000", "3", "", "25", "3", "10", ""};
const QStringList kBank{"Hausbank", "300000", "3,8", "2", "", "", "10", ""};

// The exact bytes of a saved financing: a header, the rate steps, then one line per part with a
// letter for the kind (F promotional, A annuity) and the eight fields in window order. Unused
// fields stay as empty places between semicolons, and lines end in CRLF. It serves both as the
// expected result of saving and as input for loading.
const QByteArray kSaved = "Tilgora-Gesamtfinanzierung;1\r\n"
                          "Aufschlaege;0;1,5\r\n"
                          "Baustein;F;KfW 124;100.000;3;;25;3;10;\r\n"
                          "Baustein;A;Hausbank;300000;3,8;2;;;10;\r\n";

} // namespace

class MixUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void opensFromTheExtrasMenu() {
        AppFixture app;
        // The form already exists before it is opened, so it can be asked for its visibility here.
        QVERIFY(!Mix()->isVisible());
        Open();
        QVERIFY(Mix()->isVisible());
        QCOMPARE(Mix()->windowTitle(), QStringLiteral("Gesamtfinanzierung"));
        QTest::keyClick(Mix(), Qt::Key_Escape);
        QVERIFY(!Mix()->isVisible());
    }

    void fieldsFollowTheKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("repayment");
        QTest::addColumn<bool>("term");
        QTest::addColumn<bool>("free");
        QTest::newRow("annuity") << 0 << true << false << false;
        QTest::newRow("promotional") << 1 << false << true << true;
        QTest::newRow("bullet") << 2 << false << true << false;
    }
    // The kind switches repayment, term and free years, and the repayment label follows its field;
    // fixed period and follow-on rate stay open for all three kinds.
    void fieldsFollowTheKind() {
        QFETCH(int, kind);
        QFETCH(bool, repayment);
        QFETCH(bool, term);
        QFETCH(bool, free);
        AppFixture app;
        TMixForm *w = Open();
        w->KindBox->setCurrentIndex(kind);
        QCOMPARE(w->RepayEdit->isEnabled(), repayment);
        QCOMPARE(w->Label5->isEnabled(), repayment);
        QCOMPARE(w->TermEdit->isEnabled(), term);
        QCOMPARE(w->FreeEdit->isEnabled(), free);
        QVERIFY(w->FixEdit->isEnabled() && w->FollowEdit->isEnabled());
    }

    void addChangeRemove() {
        AppFixture app;
        TMixForm *w = Open();
        // Fill is used without Add so that the disabled term field can be given a text before the
        // part is taken.
        Fill(0, kBank);
        Type(w->TermEdit, QStringLiteral("7")); // disabled for annuities: not taken
        Click(w->AddButton);
        Add(1, kKfw);
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        QCOMPARE(GridRows(w->PartGrid),
                 QStringList({"Annuitätendarlehen|Hausbank|300000|3,8|2|||10|",
                              "Förderdarlehen|KfW 124|100.000|3||25|3|10|"}));

        // "Ändern" and "Entfernen" are there for a selected part only.
        QVERIFY(!w->ChangeButton->isEnabled() && !w->RemoveButton->isEnabled());
        // Selecting a row copies the part back into the entry fields. The change below relies on
        // this: only the follow-on rate is typed, and the other values must come through
        // unaltered.
        w->PartGrid->selectRow(1);
        QVERIFY(w->ChangeButton->isEnabled() && w->RemoveButton->isEnabled());
        QCOMPARE(w->KindBox->currentIndex(), 1);
        QCOMPARE(w->NameEdit->text(), QStringLiteral("KfW 124"));
        QCOMPARE(w->FreeEdit->text(), QStringLiteral("3"));
        Type(w->FollowEdit, QStringLiteral("4,5"));
        Click(w->ChangeButton);
        QCOMPARE(GridRows(w->PartGrid)[1],
                 QStringLiteral("Förderdarlehen|KfW 124|100.000|3||25|3|10|4,5"));

        w->PartGrid->selectRow(0);
        Click(w->RemoveButton);
        QCOMPARE(w->Parts().size(), std::size_t(1));
        QCOMPARE(w->Parts()[0].name, std::string("KfW 124"));

        // Six parts at most.
        for (int k = 0; k < 5; ++k)
            Add(2, {"", "1000", "4", "", "10", "", "5", ""});
        // One part was left after the removal, so five more make six without a message; the
        // seventh is refused and the row count stays.
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        Add(2, {"", "1000", "4", "", "10", "", "5", ""});
        QCOMPARE(
            app.desktop.TakeBoxTexts(),
            QStringList({"Die Finanzierung hat bereits 6 Bausteine; mehr sind nicht möglich."}));
        QCOMPARE(w->PartGrid->rowCount(), 6);
    }

    void refusedEntryNamesTheField() {
        AppFixture app;
        TMixForm *w = Open();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check at the end needs the window activated first.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // With a term of 25 years at most 24 can be free of repayment, so 25 is just one too many.
        Add(1, {"", "100000", "3", "", "25", "25", "10", ""});
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"„tilgungsfreie Jahre“ muss zwischen 0 und 24 liegen."}));
        QCOMPARE(w->PartGrid->rowCount(), 0);
        QCOMPARE(QApplication::focusWidget(), w->FreeEdit);
    }

    // The promotional example with a bank loan beside it, as the window shows it.
    void calculate() {
        AppFixture app;
        Trigger(Forms().MainForm->Menu1Tzeichen);
        TMixForm *w = Open();
        Add(1, kKfw);
        Add(0, kBank);
        Click(w->CalcButton);
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        // First month: 100000 × 3 % / 12 = 250,00 of pure interest, and 300000 × (3,8 + 2) % / 12
        // = 1.450,00, together 1.700,00. After 36 free months the first loan rises to 517,90,
        // which gives the highest total of 1.967,90 from month 37.
        QCOMPARE(GridRows(w->ResultGrid),
                 QStringList({"KfW 124|250,00|517,90|74.993,70|27.497,27|3,04 %|25 Jahre",
                              "Hausbank|1.450,00||227.146,28|101.146,26|3,87 %|28 Jahre, 1 Monat",
                              "Summe|1.700,00||302.139,98|128.643,53|3,65 %|28 Jahre, 1 Monat"}));
        QCOMPARE(w->TotalLabel->text(),
                 QStringLiteral("Gesamtrate: 1.700,00 € (Monat 1), höchste Rate: 1.967,90 € ab "
                                "Monat 37; schuldenfrei nach 28 Jahre, 1 Monat"));
        // Two parts times the four preset steps 0;1;2;3 give eight rows, grouped by part. Index 5
        // is therefore the second loan with step 1: 3,8 + 1 = 4,8 %.
        QCOMPARE(w->ScenarioGrid->rowCount(), 8);
        QCOMPARE(GridRows(w->ScenarioGrid)[5],
                 QStringLiteral("Hausbank|4,8 %|1.567,93|20 Jahre, 7 Monate|130.678,72"));
    }

    // Results stand only beside what they were computed from: loading another financing,
    // removing or changing a part or the rate steps empties them.
    void changesEmptyTheResults_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("Laden...") << 0;
        QTest::newRow("Entfernen") << 1;
        QTest::newRow("Ändern") << 2;
        QTest::newRow("Zinsaufschläge") << 3;
    }
    // Each case starts from a calculated financing, makes one change and expects both grids and
    // the total line to be empty until the next calculation.
    void changesEmptyTheResults() {
        QFETCH(int, change);
        AppFixture app;
        TMixForm *w = Open();
        Add(1, kKfw);
        Add(0, kBank);
        Click(w->CalcButton);
        // Two parts and the sum row.
        QCOMPARE(w->ResultGrid->rowCount(), 3);
        if (change == 0) {
            // The loaded file contains the same two parts as the window and differs in the rate
            // steps only; the results must go all the same.
            const QString path = app.workDir() + QStringLiteral("/other.gfz");
            WriteBytes(path, kSaved);
            app.desktop.openAnswers.push_back(path);
            Click(w->LoadButton);
            QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        } else if (change == 1) {
            w->PartGrid->selectRow(0);
            Click(w->RemoveButton);
        } else if (change == 2) {
            w->PartGrid->selectRow(1);
            Type(w->AmountEdit, QStringLiteral("250000"));
            Click(w->ChangeButton);
        } else {
            // Typing in the field is enough here, with no button clicked afterwards.
            Type(w->DeltaEdit, QStringLiteral("0;2"));
        }
        QCOMPARE(w->ResultGrid->rowCount(), 0);
        QCOMPARE(w->ScenarioGrid->rowCount(), 0);
        QCOMPARE(w->TotalLabel->text(), QString());
        // An activation does not bring them back.
        w->RunActivate();
        QCOMPARE(w->ResultGrid->rowCount(), 0);
        // Calculation has to work again after each of the changes; in the removal case one part is
        // still left for it.
        Click(w->CalcButton);
        QVERIFY(w->ResultGrid->rowCount() > 0);
    }

    // An empty follow-on rate also means that no part is added, which produces the first case.
    void calculateRefuses_data() {
        QTest::addColumn<QString>("follow");
        QTest::addColumn<QString>("deltas");
        QTest::addColumn<QString>("message");
        QTest::newRow("no parts") << ""
                                  << ""
                                  << "Bitte mindestens einen Baustein hinzufügen.";
        QTest::newRow("step") << "5"
                              << "0;12"
                              << "„Zinsaufschläge (Prozentpunkte)“: 12 liegt nicht zwischen -5 "
                                 "und 10.";
        // Each value is allowed alone, but -8 + -2,5 = -10,5 falls below the limit of -10. The
        // part has no name, so the message calls it by its position.
        QTest::newRow("follow-on rate plus step")
            << "-8"
            << "0;-2,5"
            << "Der Zinsaufschlag -2,5 ergibt für „Baustein 1“ einen Anschlusszins von -10,5 %; "
               "erlaubt sind -10 bis 40 %.";
    }
    void calculateRefuses() {
        QFETCH(QString, follow);
        QFETCH(QString, deltas);
        QFETCH(QString, message);
        AppFixture app;
        TMixForm *w = Open();
        if (!follow.isEmpty()) Add(0, {"", "100000", "4", "2", "", "", "10", follow});
        Type(w->DeltaEdit, deltas);
        Click(w->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        QCOMPARE(w->ResultGrid->rowCount(), 0);
    }

    void tableShowsTheCombinedSchedule() {
        AppFixture app;
        TMixForm *w = Open();
        Add(1, kKfw);
        Add(0, kBank);
        Click(w->TableButton); // calculates first
        TTableForm *t = Forms().TableForm;
        platform::TStringGrid *g = t->StringGrid1;
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowTitle(), QStringLiteral("Tilgungsverlauf der Gesamtfinanzierung"));
        QCOMPARE(t->Label1->text(), QStringLiteral("GF"));
        QCOMPARE(g->Cells(0, 0), QStringLiteral("Monat - Jahr"));
        // 28 years and 1 month are 337 months. Row 0 holds the headings, so a row index equals its
        // month number.
        QCOMPARE(g->RowCount(), 337 + 2);
        QStringList row37;
        for (int c = 0; c < 8; ++c)
            row37 << g->Cells(c, 37);
        // Month 37 is the first in which both loans repay. The row adds up: 1139,72 + 828,18 =
        // 1967,90, and 380965,75 - 828,18 = 380137,57.
        QCOMPARE(row37, QStringList({"01 - 0003", "380965,75", "1967,90", "1139,72", "828,18",
                                     "43305,46", "19862,44", "380137,57"}));
        QCOMPARE(g->Cells(7, 337), QStringLiteral("0,00"));
        const tilgora::Schedule &s = t->ShownSchedule();
        // The rate is held as a fraction, so 0,0365 × 10000 rounds to 365; a missing rate would
        // give 0 and fail.
        QCOMPARE(qRound(s.effectiveRate.value_or(0) * 10000), 365); // "Summe": 3,65 %
        // Indexes count from zero, so 119 is month 120, the end of the 10 years. Both loans end
        // their fixed rate there, yet only one entry is expected.
        QCOMPARE(s.rateEnds, std::vector<std::size_t>{119});
        QCOMPARE(s.appendix.size(), std::size_t(2));
        QVERIFY(w->ScheduleCurrent());
        const QString summary = QString::fromStdString(w->SummaryText());
        QVERIFY(summary.contains(
            QStringLiteral("KfW 124: Förderdarlehen (tilgungsfreie Anlaufjahre)")));
        QVERIFY(summary.contains(QStringLiteral("tilgungsfreie Jahre: 3")));

        // A change of the parts makes the table calculate again.
        w->PartGrid->selectRow(1);
        Click(w->RemoveButton);
        QVERIFY(!w->ScheduleCurrent());
        Click(w->TableButton);
        // Only the promotional loan is left, and its 25 years make 300 months. The table was still
        // open with the old schedule, so the button has to replace its rows.
        QCOMPARE(g->RowCount(), 300 + 2);
        // Closing this window takes the schedule table with it.
        Click(w->CloseButton);
        QVERIFY(!t->isVisible());
    }

    void saveAndLoad() {
        AppFixture app;
        TMixForm *w = Open();
        Add(1, kKfw);
        Add(0, kBank);
        Type(w->DeltaEdit, QStringLiteral("0;1,5"));
        const QString path = app.workDir() + QStringLiteral("/plan.gfz");
        // The dialog answers with a .txt name, but the file is expected under plan.gfz, so saving
        // has to put its own extension in place.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/plan.txt"));
        Click(w->SaveButton);
        QCOMPARE(app.desktop.saveRequests.back().filter, QStringLiteral("gfz-Dateien (*.gfz)"));
        QCOMPARE(FileBytes(path), kSaved);

        const QStringList parts = GridRows(w->PartGrid);
        // Parts and steps are altered before loading, so that the comparison below can only
        // succeed if the file really replaces both.
        w->PartGrid->selectRow(0);
        Click(w->RemoveButton);
        Type(w->DeltaEdit, QStringLiteral("3"));
        app.desktop.openAnswers.push_back(path);
        Click(w->LoadButton);
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        QCOMPARE(GridRows(w->PartGrid), parts);
        QCOMPARE(w->DeltaEdit->text(), QStringLiteral("0;1,5"));
        Click(w->CalcButton);
        // Two parts times the two loaded steps, 0 and 1,5.
        QCOMPARE(w->ScenarioGrid->rowCount(), 4);
    }

    // A promotional loan whose instalment does not exceed its interest is refused by name
    // and not added.
    void promotionalNeverPaidOffIsRefused() {
        AppFixture app;
        TMixForm *w = Open();
        // Interest in the first month is 100000 × 70 % / 12 = 5833,33. Spread over 50 years, the
        // repayment share of the instalment is far below a cent, so the rounded instalment equals
        // the interest and the debt would not shrink.
        Add(1, {"KfW", "100000", "70", "", "50", "0", "10", ""});
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"„KfW“: Die Rate ab Tilgungsbeginn deckt nicht die Zinsen ihres "
                              "ersten Monats; das Darlehen würde nie getilgt."}));
        QCOMPARE(w->PartGrid->rowCount(), 0);
        // This asks the window for its own focus child, so unlike QApplication::focusWidget() it
        // needs no active window.
        QCOMPARE(w->focusWidget(), w->RateEdit);
    }

    // What the combined figures cover is said where they are read; a part that stops
    // unpaid books no special repayment in the overview.
    void figuresSayWhatTheyCover() {
        AppFixture app;
        TMixForm *w = Open();
        QCOMPARE(w->ResultNoteLabel->text(),
                 QStringLiteral("Restschuld und Zinsen je Baustein bis zu seinem "
                                "Zinsbindungsende; der effektive Jahreszins der Summe gilt für "
                                "die Zinsbindungen."));
        Add(2, {"Endfällig", "405898", "3", "", "10", "", "5", "9"});
        Add(0, {"A", "100.000", "1", "0,1", "", "", "1", "1,1"});
        Add(0, {"B", "100000", "4", "0,1", "", "", "10", "5"});
        Click(w->CalcButton);
        // The closing payment in month 120, the end of the bullet loan's 10 years, is the full
        // amount plus one month at the follow-on rate: 405898 + 405898 × 9 % / 12 = 408942,235,
        // expected as 408942,23.
        QVERIFY(w->TotalLabel->text().contains(
            QStringLiteral("; Schlusszahlung 408942,23 € in Monat 120; nie schuldenfrei")));
        Click(w->TableButton);
        Trigger(Forms().TableForm->Uebersicht1);
        TOverviewForm *overview = Forms().OverviewForm;
        QVERIFY(overview->EffRateLabel->text().startsWith(
            QStringLiteral("Effektiver Jahreszins (Zinsbindungen): ")));
        QVERIFY(!overview->KeyFiguresLabel->text().contains(QStringLiteral("Sondertilgung")));
    }

    // A name pasted with line breaks and tabs is taken as one line, and the file saved
    // with it loads again.
    void pastedNameIsOneLine() {
        AppFixture app;
        TMixForm *w = Open();
        Fill(0, kBank);
        // The quotes, the semicolon, which also separates the fields in the file, and the
        // non-Latin characters all have to survive saving and loading.
        w->NameEdit->setText(QStringLiteral("Zeile1\nZeile2\r\n\t\"Süd\"; 銀行"));
        Click(w->AddButton);
        // Each line break or tab character becomes one space, so the sequence \r\n\t turns into
        // three.
        const QString name = QStringLiteral("Zeile1 Zeile2   \"Süd\"; 銀行");
        QCOMPARE(w->PartGrid->item(0, 1)->text(), name);
        const QString path = app.workDir() + QStringLiteral("/plan.gfz");
        app.desktop.saveAnswers.push_back(path);
        Click(w->SaveButton);
        w->PartGrid->selectRow(0);
        Click(w->RemoveButton);
        app.desktop.openAnswers.push_back(path);
        Click(w->LoadButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList());
        QCOMPARE(w->PartGrid->rowCount(), 1);
        QCOMPARE(w->PartGrid->item(0, 1)->text(), name);
    }

    void badFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The repayment of the last part becomes 0, below the minimum of 0,1. The part before it
        // is good, so a load that stopped halfway would show in the grid.
        QTest::newRow("bad part") << QByteArray(kSaved).replace(";3,8;2;", ";3,8;0;")
                                  << "Datenformat nicht kompatibel.\nZeile 4: „Tilgung p.a. (%)“ "
                                     "muss zwischen 0,1 und 150 liegen.";
        // Empty bytes tell the test not to write a file at all, so the dialog's answer names one
        // that does not exist.
        QTest::newRow("no file") << QByteArray() << "Kein Dateizugriff";
    }
    void badFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        AppFixture app;
        TMixForm *w = Open();
        // A calculated part is set up first, so that there are both parts and results that a
        // failed load could damage.
        Add(2, {"Bauspar", "50000", "2", "", "12", "", "12", ""});
        Click(w->CalcButton);
        const QStringList parts = GridRows(w->PartGrid), results = GridRows(w->ResultGrid);
        const QString path = app.workDir() + QStringLiteral("/bad.gfz");
        if (!bytes.isEmpty()) WriteBytes(path, bytes);
        app.desktop.openAnswers.push_back(path);
        Click(w->LoadButton);
        // The kind is read from the list before the next call takes the boxes out of it.
        QCOMPARE(app.desktop.boxes.back().kind, platform::BoxKind::Error);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({message}));
        QCOMPARE(GridRows(w->PartGrid), parts);
        QCOMPARE(GridRows(w->ResultGrid), results);
        // The preset steps must remain, although the damaged file has a readable step line ahead
        // of the bad part.
        QCOMPARE(w->DeltaEdit->text(), QStringLiteral("0;1;2;3"));
    }

    void saveFailureIsReported() {
        AppFixture app;
        TMixForm *w = Open();
        // The folder in this path is not created, so the file cannot be opened for writing.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/missing/f.gfz"));
        Click(w->SaveButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({"Kein Dateizugriff"}));
    }

    // Every enabled control a screen reader reaches tells what it is.
    void controlsHaveAccessibleNames() {
        AppFixture app;
        TMixForm *w = Open();
        // Each kind enables other fields, so one pass would leave some of them unchecked.
        for (int kind = 0; kind < 3; ++kind) {
            w->KindBox->setCurrentIndex(kind);
            // The search goes through all levels and also returns inner helper widgets, so only
            // fields, combo boxes, buttons and tables are tested. On failure the object name tells
            // which control lacks a name.
            for (QWidget *c : w->findChildren<QWidget *>()) {
                if (!c->isEnabled() || !c->isVisible()) continue;
                if (!qobject_cast<QLineEdit *>(c) && !qobject_cast<QComboBox *>(c) &&
                    !qobject_cast<QAbstractButton *>(c) && !qobject_cast<QTableWidget *>(c))
                    continue;
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
                QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
            }
        }
    }

    // The grids take what the window gains in size.
    void gridsGrowWithTheWindow() {
        AppFixture app;
        TMixForm *w = Open();
        // The sizes are noted before resizing, since the checks below compare with them.
        const int parts = w->PartGrid->height(), scenarios = w->ScenarioGrid->height();
        const int results = w->ResultGrid->height(), width = w->ResultGrid->width();
        w->resize(w->width() + 200, w->height() + 300);
        // Lets the event loop run once, so that pending layout work is done before the sizes are
        // read.
        QTest::qWait(0);
        QVERIFY(w->PartGrid->height() > parts);
        QVERIFY(w->ResultGrid->height() > results);
        QVERIFY(w->ScenarioGrid->height() > scenarios);
        // The three grids share the gained height, so for that only growth is checked; the width
        // goes to this grid in full, exactly 200.
        QCOMPARE(w->ResultGrid->width(), width + 200);
    }
};

QTEST_MAIN(MixUnitTest)
#include "mixunit_test.moc"
