/*
 * Drives the main window through its widgets and checks what a user would see: texts, enabled and
 * checked states, focus and message boxes. Each test builds its own AppFixture, so a data-driven
 * test starts from a fresh window for every row. Inputs go into Edit1 to Edit4, CalcButton fills
 * the result fields, and the markers MLabel1 and MLabel2 read "mod" while the results or the
 * schedule do not match the inputs. The mode has to be set before typing, because changing it can
 * empty a field. Message boxes are recorded by the fixture's desktop, so tests also check that
 * list when they expect silence.
 */
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Texts are kept exactly as typed, with a decimal comma. In mode 2 the last member carries the
// monthly instalment instead of a term, because both are typed into Edit4.
struct Inputs {
    QString amount, rate, repayment, term;
};

// Sets the mode first, since switching to mode 1 or 2 empties Edit3 and the mode decides which
// fields are enabled. Mode 0 takes the repayment, modes 1 and 2 take Edit4, and mode 3 takes both.
// A member the mode does not use is skipped, so callers may pass a repayment of 1 in mode 1
// without effect.
void Enter(TMainForm *m, int mode, const Inputs &in) {
    m->SetMode(mode);
    Type(m->Edit1, in.amount);
    Type(m->Edit2, in.rate);
    if (mode == 0 || mode == 3) Type(m->Edit3, in.repayment);
    if (mode != 0) Type(m->Edit4, in.term);
}

// Starts at Edit3 because Edit3 and Edit4 are inputs in some modes and results in others: mode 1
// computes the repayment into Edit3. The order here has to match the lists in modes_data.
QStringList Results(TMainForm *m) {
    return {m->Edit3->text(), m->Edit4->text(), m->Edit5->text(), m->Edit6->text(),
            m->Edit7->text(), m->Edit8->text(), m->Edit9->text(), m->Edit10->text()};
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot ending in _data
// first to fill the rows of its partner. A new test therefore needs no registration beyond being
// declared here.
class MainUnitTest : public QObject {
    Q_OBJECT

  private slots:
    // The Extras items with a picture and the three buttons show one, from the icon
    // theme or, without one (as here), from the pictures shipped with the program.
    void itemsWithPictureShowOne_data() {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"MenuTilbeginn", "Vergleich1", "Nebenkosten1", "Sondertilgung1", "Laufzeiten1",
              "Kopieren1", "Export1", "Import1", "Neu1", "CalcButton", "TableButton", "ExitButton"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void itemsWithPictureShowOne() {
        QFETCH(QString, name);
        AppFixture app;
        QIcon icon;
        // The names belong to menu actions and to buttons, which share no base class with an icon,
        // so both kinds are tried. A name that fits neither fails the row instead of passing with
        // a null icon.
        if (auto *item = app.main()->findChild<QAction *>(name))
            icon = item->icon();
        else if (auto *button = app.main()->findChild<QAbstractButton *>(name))
            icon = button->icon();
        else
            QFAIL("no such item");
        QVERIFY(!icon.isNull());
        const QImage picture = icon.pixmap(16, 16).toImage();
        // QIcon may return a pixmap smaller than the one asked for, so the size is checked before
        // the contents.
        QCOMPARE(picture.size(), QSize(16, 16));
        // Something is drawn: not one flat colour.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        // The values include alpha, so a one-colour shape on a transparent ground counts as two
        // and fails. Three different values are the least that pass.
        QVERIFY(colours.size() > 2);
    }

    void startState() {
        AppFixture app;
        TMainForm *m = app.main();
        QCOMPARE(m->Mode(), 0);
        QVERIFY(!m->Edit4->isEnabled());
        QVERIFY(!m->Edit10->isEnabled());
        QCOMPARE(m->Label4->text(), "Laufzeit (Jahre)");
        QVERIFY(!m->Kopieren1->isEnabled());
        QVERIFY(!m->Export1->isEnabled());
        QVERIFY(m->LaufzeitJahre->isChecked() && !m->LaufzeitMonate->isChecked());
        QVERIFY(m->Menu1oTbeginn->isChecked() && !m->Menu1mTbeginn->isChecked());
        QCOMPARE(m->MLabel1->text(), "mod");
        QCOMPARE(m->MLabel2->text(), "mod");
        QCOMPARE(m->windowTitle(), "Tilgora");
        // QWidget::focusWidget() gives the window's own focus child even while the window is not
        // active, so this works without showing and activating it first.
        QCOMPARE(m->focusWidget(), m->Edit1);
        // Centred on the scripted 1920 x 1080 screen.
        const QPoint centre = m->frameGeometry().center();
        // Half of 1920 is 960 and half of 1080 is 540. The two pixels of tolerance absorb rounding
        // when the frame has an odd or even size.
        QVERIFY(qAbs(centre.x() - 960) <= 2 && qAbs(centre.y() - 540) <= 2);
        QVERIFY(!m->Trennzeichen1->isVisible());
        QCOMPARE(m->Sondertilgung1->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(m->Neu1->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(m->HelpMemo->shortcut(), QKeySequence("Ctrl+F1"));
    }

    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QStringList>("results");
        const Inputs base{"100000", "5", "1", ""};
        // The instalment follows from rate plus repayment: 100000 * (5 + 1) % / 12 = 500. Total
        // paid is interest plus repaid amount, 115.458,84 + 100.000,00 = 215.458,84. The last
        // column, the remaining debt, is filled in mode 3 and stays empty in the other modes.
        QTest::newRow("0 years") << 0 << false << ""
                                 << QStringList{"1",          "",
                                                "500,00",     "35 Jahre, 11 Monate",
                                                "115.458,84", "100.000,00",
                                                "215.458,84", ""};
        // The same loan with the term shown in months: 35 * 12 + 11 = 431. The other results must
        // not depend on the unit.
        QTest::newRow("0 months") << 0 << true << "" << QStringList{"1",          "",
                                                                    "500,00",     "431 Monate",
                                                                    "115.458,84", "100.000,00",
                                                                    "215.458,84", ""};
        // Here the repayment is the result: 2,0152 gives 100000 * 7,0152 % / 12 = 584,60. The next
        // row enters the same term as 300 months and has to reach the same amounts.
        QTest::newRow("1 years") << 1 << false << "25"
                                 << QStringList{"2,0152",    "25",         "584,60",     "25 Jahre",
                                                "75.374,07", "100.000,00", "175.374,07", ""};
        QTest::newRow("1 months") << 1 << true << "300"
                                  << QStringList{"2,0152",     "300",       "584,60",
                                                 "300 Monate", "75.374,07", "100.000,00",
                                                 "175.374,07", ""};
        // Covers the singular "1 Jahr" and a large computed repayment: 100000 * (5 + 97,729) % /
        // 12 = 8.560,75.
        QTest::newRow("1 one year")
            << 1 << false << "1" << QStringList{"97,729",   "1",          "8.560,75",   "1 Jahr",
                                                "2.728,98", "100.000,00", "102.728,98", ""};
        // The reverse of mode 0: an instalment of 500 is 6 % a year, which leaves 1 % repayment
        // after 5 % interest. All further results equal those of the first row.
        QTest::newRow("2") << 2 << false << "500"
                           << QStringList{
                                  "1",          "500,00",     "500,00",     "35 Jahre, 11 Monate",
                                  "115.458,84", "100.000,00", "215.458,84", ""};
        // The term ends before the loan is paid off. 120 instalments of 500 make 60.000,00, of
        // which 12.940,19 repay the loan, leaving 100.000,00 - 12.940,19 = 87.059,81.
        QTest::newRow("3 ten years")
            << 3 << false << "10"
            << QStringList{"1",         "10",        "500,00",    "10 Jahre",
                           "47.059,81", "12.940,19", "60.000,00", "87.059,81"};
        // Fifty years are longer than the loan lasts, so the results stop at the real end after
        // 431 months and the remaining debt is 0,00. Edit4 still shows the 50 that was asked for.
        QTest::newRow("3 fifty years")
            << 3 << false << "50"
            << QStringList{"1",          "50",         "500,00",     "35 Jahre, 11 Monate",
                           "115.458,84", "100.000,00", "215.458,84", "0,00"};
    }
    void modes() {
        QFETCH(int, mode);
        QFETCH(bool, months);
        QFETCH(QString, term);
        AppFixture app;
        TMainForm *m = app.main();
        // Switches the thousands separators on, which is why the expected amounts carry dots.
        // Without it Edit1 would read 100000,00.
        Trigger(m->Menu1Tzeichen);
        // The unit has to be chosen before Enter, because changing it in a mode with a term
        // empties Edit4.
        if (months) Trigger(m->LaufzeitMonate);
        Enter(m, mode, {"100000", "5", "1", term});
        Click(m->CalcButton);
        QTEST(Results(m), "results");
        QCOMPARE(m->Edit1->text(), "100.000,00");
        QCOMPARE(m->MLabel1->text(), "");
        QVERIFY(m->Kopieren1->isEnabled() && m->Export1->isEnabled());
        QVERIFY(app.desktop.boxes.empty());
    }

    // Checks that end the calculation: message (if any), field emptied, focus.
    void refusals_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("inputs"); // amount, rate, repayment, term
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<bool>("months"); // terms counted in months
        const QString rateMsg = "Zins außerhalb des gültigen Bereichs.";
        const QString repMsg = "Tilgung außerhalb des gültigen Bereichs.";
        const QString sumMsg = "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs.";
        // An empty message means a silent refusal, which shows only in the focus and in the
        // emptied fields. A missing input moves the focus to its field and empties nothing.
        QTest::newRow("amount missing") << 0 << QStringList{"", "5", "1", ""} << ""
                                        << "Edit1" << QStringList{} << false;
        QTest::newRow("rate missing") << 0 << QStringList{"100000", "", "1", ""} << ""
                                      << "Edit2" << QStringList{} << false;
        QTest::newRow("repayment missing") << 0 << QStringList{"100000", "5", "", ""} << ""
                                           << "Edit3" << QStringList{} << false;
        QTest::newRow("term missing mode 1") << 1 << QStringList{"100000", "5", "", ""} << ""
                                             << "Edit4" << QStringList{} << false;
        QTest::newRow("query term missing") << 3 << QStringList{"100000", "5", "1", ""} << ""
                                            << "Edit4" << QStringList{} << false;
        // Just below the smallest accepted amount of 1000. The limits used in these rows have
        // their accepted counterparts in boundsAreAccepted_data.
        QTest::newRow("amount 999,99") << 0 << QStringList{"999,99", "5", "1", ""} << ""
                                       << "Edit1" << QStringList{"Edit1"} << false;
        QTest::newRow("rate below -10") << 0 << QStringList{"100000", "-10,01", "1", ""} << rateMsg
                                        << "Edit2" << QStringList{"Edit2"} << false;
        QTest::newRow("rate above 150") << 0 << QStringList{"100000", "150,5", "1", ""} << rateMsg
                                        << "Edit2" << QStringList{"Edit2"} << false;
        QTest::newRow("repayment 0,09") << 0 << QStringList{"100000", "5", "0,09", ""} << repMsg
                                        << "Edit3" << QStringList{"Edit3"} << false;
        QTest::newRow("repayment 151") << 3 << QStringList{"100000", "5", "151", "10"} << repMsg
                                       << "Edit3" << QStringList{"Edit3"} << false;
        // Rate and repayment are each within their own range, but -5 + 1 = -4 is below the
        // smallest sum of 0,1. The repayment is the field that gets emptied, not the rate.
        QTest::newRow("sum below 0,1") << 0 << QStringList{"100000", "-5", "1", ""} << sumMsg
                                       << "Edit3" << QStringList{"Edit3"} << false;
        QTest::newRow("term 0") << 1 << QStringList{"100000", "5", "", "0"} << ""
                                << "Edit4" << QStringList{"Edit4"} << false;
        // The limit depends on the amount: 95 % of 100000 is 95000, so one cent more is refused.
        QTest::newRow("instalment above 95 %")
            << 2 << QStringList{"100000", "5", "", "95000,01"} << ""
            << "Edit4" << QStringList{"Edit4"} << false;
        QTest::newRow("instalment below 0,01") << 2 << QStringList{"100000", "5", "", "0,001"} << ""
                                               << "Edit4" << QStringList{"Edit4"} << false;
        // 420 a month is 5040 a year, or 5,04 %. That leaves 0,04 % after interest, below the
        // least repayment of 0,1, so the computed Edit3 is emptied together with the instalment.
        QTest::newRow("implied rate below 0,1")
            << 2 << QStringList{"100000", "5", "", "420"} << ""
            << "Edit4" << QStringList{"Edit3", "Edit4"} << false;
        // With months chosen, a term of 1 means paying everything back at once: about 100416,67 a
        // month, or 1205 % a year, which is 1200 % repayment after interest.
        QTest::newRow("found rate above 150") << 1 << QStringList{"100000", "5", "", "1"} << ""
                                              << "Edit4" << QStringList{"Edit3", "Edit4"} << true;
    }
    void refusals() {
        QFETCH(int, mode);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QStringList, emptied);
        QFETCH(bool, months);
        AppFixture app;
        TMainForm *m = app.main();
        if (months) Trigger(m->LaufzeitMonate);
        m->SetMode(mode);
        platform::TEdit *fields[] = {m->Edit1, m->Edit2, m->Edit3, m->Edit4};
        // Empty inputs are not typed, which leaves their fields as the mode switch left them. The
        // index order matches the columns amount, rate, repayment, term.
        for (int i = 0; i < 4; ++i)
            if (!inputs[i].isEmpty()) Type(fields[i], inputs[i]);
        // Starting from Edit1 shows, for the rows expecting another field, that the refusal itself
        // moved the focus.
        m->Edit1->setFocus();
        Click(m->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(m->focusWidget()->objectName(), focus);
        for (const QString &name : emptied)
            QVERIFY2(m->findChild<QLineEdit *>(name)->text().isEmpty(), qPrintable(name));
        for (QLineEdit *result : {m->Edit5, m->Edit6, m->Edit7, m->Edit9, m->Edit10})
            QVERIFY(result->text().isEmpty());
        QVERIFY(!m->Kopieren1->isEnabled());
        // In modes 1 and 2 Edit3 is an output, so emptying it must not turn it into an input.
        if (emptied.contains("Edit3") && mode != 0 && mode != 3) QVERIFY(!m->Edit3->isEnabled());
    }

    void boundsAreAccepted_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("amount 1000") << QStringList{"1000", "5", "1"};
        // The high repayment keeps the sum in range. With a repayment of 1 the sum would be -9 and
        // the row would fail for a reason other than the rate.
        QTest::newRow("rate -10") << QStringList{"100000", "-10", "150"};
        QTest::newRow("rate 150") << QStringList{"100000", "150", "1"};
        QTest::newRow("repayment 0,1") << QStringList{"100000", "5", "0,1"};
        QTest::newRow("repayment 150") << QStringList{"100000", "5", "150"};
    }
    void boundsAreAccepted() {
        QFETCH(QStringList, inputs);
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, inputs[0]);
        Type(m->Edit2, inputs[1]);
        Type(m->Edit3, inputs[2]);
        Click(m->CalcButton);
        // A filled instalment field is the sign that the calculation got past its checks, since a
        // refusal leaves it empty.
        QVERIFY(!m->Edit5->text().isEmpty());
        QVERIFY(app.desktop.boxes.empty());
    }

    void conversionErrorStopsTheCalculation() {
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "100.000"); // option off: the dot is no number
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app.desktop.boxes[0].kind, platform::BoxKind::Error);
        QCOMPARE(app.desktop.boxes[0].text, "'100.000' ist kein gültiger Gleitkommawert");
        QCOMPARE(m->Edit1->text(), "100.000");
        QVERIFY(m->Edit5->text().isEmpty());

        // The checks above read the recorded box without removing it, so it has to be cleared
        // before the next error is compared as the whole list.
        app.desktop.boxes.clear();
        Type(m->Edit1, "100000");
        Type(m->Edit2, "4.5");
        Click(m->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"'4.5' ist kein gültiger Gleitkommawert"});
        QCOMPARE(m->Edit1->text(), "100000,00"); // rewritten before the rate failed
    }

    // The schedule marker is emptied by hand, so its return to "mod" can only come from the key
    // press. A real key event is used to take the same path as a user's edit.
    void inputChangeInvalidatesResults() {
        AppFixture app;
        TMainForm *m = app.main();
        Enter(m, 0, {"100000", "5", "1", ""});
        Click(m->CalcButton);
        m->MLabel2->clear();
        QVERIFY(m->Kopieren1->isEnabled());
        QTest::keyClick(m->Edit2, Qt::Key_5);
        QCOMPARE(m->MLabel1->text(), "mod");
        QCOMPARE(m->MLabel2->text(), "mod");
        QVERIFY(!m->Kopieren1->isEnabled() && !m->Export1->isEnabled());
    }

    // "Übersicht..." closes the Extras menu and shows the main loan's overview, with the
    // table filled as "Tabelle" fills it; results that do not belong to the inputs are
    // refused.
    void overviewFromTheExtrasMenu() {
        AppFixture app;
        TMainForm *m = app.main();
        const QList<QAction *> items = m->menuExtras1->actions();
        QCOMPARE(items.back(), m->Uebersicht2);
        QCOMPARE(m->Uebersicht2->text(), QStringLiteral("Übersicht..."));
        Trigger(m->Uebersicht2);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({"Bitte zuerst berechnen."}));
        Enter(m, 0, {"100000", "5", "1", ""});
        Click(m->CalcButton);
        Type(m->Edit2, "6");
        Trigger(m->Uebersicht2);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList({"Bitte zuerst berechnen."}));
        // The form pointer may still be null when the command has been refused, so it is tested
        // before use. Either no form or a hidden one will do.
        QVERIFY(!Forms().OverviewForm || !Forms().OverviewForm->isVisible());
        Click(m->CalcButton);
        Trigger(m->Uebersicht2);
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        // Opening the overview also fills and shows the table, which empties the schedule marker
        // checked below.
        QVERIFY(Forms().TableForm->isVisible());
        QCOMPARE(Forms().TableForm->windowTitle(), QStringLiteral("Tilgungsverlauf"));
        QCOMPARE(m->MLabel2->text(), QString());
        TOverviewForm *overview = Forms().OverviewForm;
        // Only the beginning of the label is compared. The amount has no dots because the
        // separators are off, and the rate is the 6 entered last.
        QVERIFY(overview->isVisible());
        QVERIFY(overview->KeyFiguresLabel->text().startsWith(
            QStringLiteral("Betrag: 100000,00 €\nZins p.a.: 6 %\nTilgung p.a.: 1 %\n")));
    }

    // Return in an input field runs "Berechnen".
    void returnCalculates_data() {
        QTest::addColumn<QString>("field");
        for (const char *name : {"Edit1", "Edit2", "Edit3"})
            QTest::newRow(name) << name;
    }
    void returnCalculates() {
        QFETCH(QString, field);
        AppFixture app;
        TMainForm *m = app.main();
        Enter(m, 0, {"100000", "5", "1", ""});
        // The key is sent straight to the field, so the window need not be active.
        QTest::keyClick(m->findChild<QLineEdit *>(field), Qt::Key_Return);
        QCOMPARE(m->Edit5->text(), QStringLiteral("500,00"));
        QCOMPARE(m->MLabel1->text(), QString());
    }

    void recalculationKeepsTheScheduleMarker() {
        AppFixture app;
        TMainForm *m = app.main();
        Enter(m, 3, {"100000", "5", "1", "10"});
        Click(m->CalcButton);
        m->MLabel2->clear();  // as after building the schedule
        // The first click already rewrote 100000 as 100000,00. The second one writes the same text
        // again, so nothing counts as an edit and the marker must survive.
        Click(m->CalcButton); // same inputs, no input text changes
        QCOMPARE(m->MLabel1->text(), "");
        QCOMPARE(m->MLabel2->text(), "");
    }

    void completionReportsARateAbove150() {
        AppFixture app;
        TMainForm *m = app.main();
        // 900 stays under 95 % of 1000, so the instalment passes its check. The implied repayment
        // is 10800 / 1000 = 1080 % less 5 % interest, or 1075 %, which is reported after the
        // results have been written.
        Enter(m, 2, {"1000", "5", "", "900"});
        Click(m->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"Tilgung außerhalb des gültigen Bereichs."});
        QCOMPARE(m->Edit5->text(), "900,00"); // results stay shown
        QVERIFY(!m->Kopieren1->isEnabled());
    }

    void modeSwitch_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("edit3Enabled");
        QTest::addColumn<bool>("edit4Enabled");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<bool>("edit10Enabled");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Laufzeitvorgabe")
            << 1 << false << true << "Laufzeit (Jahre)" << false << "Edit4";
        QTest::newRow("Zahlungsvorgabe")
            << 2 << false << true << "Monatliche Rate (€)" << false << "Edit4";
        QTest::newRow("Laufzeitabfrage")
            << 3 << true << true << "Laufzeit (Jahre)" << true << "Edit4";
        QTest::newRow("Gesamtlaufzeit")
            << 0 << true << false << "Laufzeit (Jahre)" << false << "Edit2";
    }
    void modeSwitch() {
        QFETCH(int, mode);
        AppFixture app;
        TMainForm *m = app.main();
        Enter(m, 0, {"100000", "5", "1", ""});
        Click(m->CalcButton);
        // Starts from a different mode where the row asks for mode 0, so that the last call is a
        // real change there too.
        m->SetMode(mode == 0 ? 3 : 0);
        // Puts the focus on a known field. Modes 1 to 3 must move it to Edit4, while mode 0, where
        // Edit4 is disabled, must leave it on Edit2.
        m->Edit2->setFocus();
        m->SetMode(mode);
        QTEST(m->Edit3->isEnabled(), "edit3Enabled");
        QCOMPARE(m->Edit3->isReadOnly(), !m->Edit3->isEnabled());
        QTEST(m->Edit4->isEnabled(), "edit4Enabled");
        QTEST(m->Label4->text(), "label4");
        QTEST(m->Edit10->isEnabled(), "edit10Enabled");
        QTEST(m->focusWidget()->objectName(), "focus");
        QVERIFY(m->Edit5->text().isEmpty() && m->Edit7->text().isEmpty());
        // A repayment typed by the user survives as long as the new mode takes it as input. Where
        // the mode computes it, the old value has to go.
        QCOMPARE(m->Edit3->text(), mode == 1 || mode == 2 ? QString() : QString("1"));
        QCOMPARE(m->MLabel1->text(), "mod");
    }

    void durationUnit() {
        AppFixture app;
        TMainForm *m = app.main();
        Enter(m, 3, {"100000", "5", "1", "10"});
        Click(m->CalcButton);
        Trigger(m->LaufzeitMonate);
        QVERIFY(m->LaufzeitMonate->isChecked() && !m->LaufzeitJahre->isChecked());
        QCOMPARE(m->Label4->text(), "Laufzeit (Monate)");
        // The 10 meant years and would now be read as months, so the term is emptied along with
        // the results that depended on it.
        QVERIFY(m->Edit4->text().isEmpty() && m->Edit5->text().isEmpty());
        QCOMPARE(m->focusWidget(), m->Edit4);

        // Zahlungsvorgabe: nothing visible changes.
        Enter(m, 2, {"100000", "5", "", "500"});
        // Edit4 now holds an instalment, which has no time unit. Changing the unit must therefore
        // keep the inputs, the results and the label.
        Click(m->CalcButton);
        Trigger(m->LaufzeitJahre);
        QCOMPARE(m->Label4->text(), "Monatliche Rate (€)");
        QCOMPARE(m->Edit4->text(), "500,00");
        QCOMPARE(m->Edit5->text(), "500,00");
        QVERIFY(m->LaufzeitJahre->isChecked());

        // In mode 0 the label follows the unit although Edit4 is disabled.
        m->SetMode(0);
        Trigger(m->LaufzeitMonate);
        QCOMPARE(m->Label4->text(), "Laufzeit (Monate)");
        Trigger(m->LaufzeitMonate); // choosing the checked item keeps it checked
        QVERIFY(m->LaufzeitMonate->isChecked());
    }

    void neu() {
        AppFixture app;
        TMainForm *m = app.main();
        // Mode 2 is used because Edit3 is disabled there, so the test shows that the command
        // restores the field as well as the mode.
        Enter(m, 2, {"100000", "5", "", "500"});
        Click(m->CalcButton);
        Trigger(m->Neu1);
        QCOMPARE(m->Mode(), 0);
        QVERIFY(m->Edit3->isEnabled() && !m->Edit3->isReadOnly());
        for (QLineEdit *field : m->findChildren<QLineEdit *>())
            QVERIFY(field->text().isEmpty());
        QCOMPARE(m->focusWidget(), m->Edit1);
    }

    void openingCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("message");
        const QString both = "Für die Berechnung sind Vorgaben von Betrag und Zins im Hauptfenster "
                             "erforderlich.";
        const QString three = "Für die Berechnung sind Vorgaben von Betrag, Zins und Tilgung im "
                              "Hauptfenster erforderlich.";
        // The comparison accepts the dots even with the separators off, whereas the calculation
        // refuses the same text.
        QTest::newRow("Vergleich opens with dots")
            << "Tilgungsvergleich1" << QStringList{"100.000", "5", ""} << 0 << false << "";
        QTest::newRow("Vergleich without rate")
            << "Tilgungsvergleich1" << QStringList{"100000", "", ""} << 0 << false << both;
        QTest::newRow("Vergleich small amount")
            << "Tilgungsvergleich1" << QStringList{"999", "5", ""} << 0 << false
            << "Betrag außerhalb des gültigen Bereichs.";
        QTest::newRow("Vergleich rate") << "Tilgungsvergleich1" << QStringList{"1000", "151", ""}
                                        << 0 << false << "Zins außerhalb des gültigen Bereichs.";
        QTest::newRow("Zinsverrechnung")
            << "Zinsverrechnung1" << QStringList{"100000", "5", "1"} << 0 << false << "";
        QTest::newRow("Zinsverrechnung without repayment")
            << "Zinsverrechnung1" << QStringList{"100000", "5", ""} << 0 << false << three;
        QTest::newRow("Zinsverrechnung repayment")
            << "Zinsverrechnung1" << QStringList{"100000", "5", "0,05"} << 0 << false
            << "Tilgung außerhalb des gültigen Bereichs.";
        // Both values are allowed on their own, but -10 + 10 = 0 is below the smallest sum of 0,1.
        QTest::newRow("Zinsverrechnung sum")
            << "Zinsverrechnung1" << QStringList{"100000", "-10", "10"} << 0 << false
            << "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs.";
        // Months are no obstacle in mode 0, where no term is entered. The next row has the same
        // inputs in mode 3 and is refused.
        QTest::newRow("Sondertilgung months mode 0")
            << "Sondertilgung1" << QStringList{"100000", "5", "1"} << 0 << true << "";
        QTest::newRow("Sondertilgung months mode 3")
            << "Sondertilgung1" << QStringList{"100000", "5", "1"} << 3 << true
            << "Für diese Berechnung Laufzeit in Jahren angeben.";
    }
    void openingCommands() {
        QFETCH(QString, command);
        QFETCH(QStringList, inputs);
        QFETCH(int, mode);
        QFETCH(bool, months);
        QFETCH(QString, message);
        AppFixture app;
        TMainForm *m = app.main();
        if (months) Trigger(m->LaufzeitMonate);
        m->SetMode(mode);
        Type(m->Edit1, inputs[0]);
        Type(m->Edit2, inputs[1]);
        Type(m->Edit3, inputs[2]);
        Trigger(m->findChild<QAction *>(command));
        // The casts give the branches a common pointer type. The form is used even after a
        // refusal, so it has to exist by then and merely be hidden.
        QWidget *target = command == "Tilgungsvergleich1" ? static_cast<QWidget *>(Forms().CmpForm1)
                          : command == "Zinsverrechnung1" ? static_cast<QWidget *>(Forms().CmpForm2)
                                                          : Forms().SotiForm;
        if (message.isEmpty()) {
            QVERIFY(app.desktop.boxes.empty());
            QVERIFY(target->isVisible());
        } else {
            QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
            QCOMPARE(app.desktop.boxes[0].text, message);
            // Tells the two captions apart by "Für diese", which does not match the messages
            // beginning "Für die Berechnung".
            QCOMPARE(app.desktop.boxes[0].caption,
                     message.startsWith("Für diese") ? "Tilgora" : "Informationen");
            QVERIFY(!target->isVisible());
        }
        // Unlike a refused calculation, a refused command leaves the input in place, as with the
        // amount of 999.
        QCOMPARE(m->Edit1->text(), inputs[0]); // nothing emptied
    }

    void comparisonMarkers() {
        AppFixture app;
        TMainForm *m = app.main();
        Enter(m, 0, {"100000", "5", "1", ""});
        Trigger(m->Zinsverrechnung1);
        // Reactivating the main window empties both markers.
        Forms().CmpForm1->Label1->setText("NeuRechn1");
        // The activation is run directly, so the test does not depend on the window system giving
        // the window focus.
        m->RunActivate();
        QCOMPARE(Forms().CmpForm1->Label1->text(), "");
        QCOMPARE(Forms().CmpForm2->Label1->text(), "");
        QCOMPARE(m->Mode(), 0); // first activation only switches the mode
        QCOMPARE(m->Edit3->text(), "1");
    }

    void keyboard() {
        AppFixture app;
        TMainForm *m = app.main();
        m->show();
        m->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // wait has to come before the first key is sent.
        QVERIFY(QTest::qWaitForWindowActive(m));
        m->Edit1->setFocus();
        QCOMPARE(QApplication::focusWidget(), m->Edit1);
        // Edit4 is missing because it is disabled in mode 0. The radio group takes one stop, at
        // its checked item.
        const char *order[] = {"Edit2",      "Edit3",       "RadioGroup1Item0",
                               "CalcButton", "TableButton", "ExitButton"};
        for (const char *name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
        }
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        // Sent to whichever widget has the focus, as the mnemonic must work from anywhere in the
        // window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(m->Edit5->text(), "500,00"); // a mnemonic clicks the button animated
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(m->Edit1->text().isEmpty());
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output is included below, after the class it
// refers to.
QTEST_MAIN(MainUnitTest)
#include "mainunit_test.moc"
