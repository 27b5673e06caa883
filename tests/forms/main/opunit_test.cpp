/*
 * Tests the options dialog through its effect on the main window: the thousands separators and the
 * preferred time column. A test prepares the main form, then Options queues a script and triggers
 * the menu item, and the script works on the dialog while it is open. Afterwards the test checks
 * the rewritten amounts, the two markers and the state of the copy and export items. Rewriting an
 * amount changes an input text just as typing does, so much of the checking is about which results
 * still count as current.
 */
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "forms/main/opunit.h"
#include "platform/radio.h"

#include <QtTest>

namespace {

// Runs "Optionen..." with `script` acting on the open dialog.
void Options(AppFixture &app, std::function<void(TOpForm *)> script) {
    // The script has to be queued before the trigger, because the modal dialog runs inside that
    // call. The cast is unchecked and relies on TOpForm being the next modal dialog. The function
    // is captured by value, as the queue keeps it beyond this statement.
    app.desktop.modalScripts.push_back(
        [script](QDialog *dialog) { script(static_cast<TOpForm *>(dialog)); });
    Trigger(app.main()->Optionen1);
}

// Toggles the option instead of setting it, so a second call switches back.
void SwitchSeparators(AppFixture &app) {
    Options(app, [](TOpForm *o) {
        Click(o->CheckBox1);
        Click(o->OKButton);
    });
}

// Brings the form to a valid result. Mode 0 ignores edit4, mode 2 takes it as the instalment and
// mode 3 as the term; mode 1 would find Edit4 empty and stop. A failed check returns from this
// helper but not from the calling test, which goes on.
void Calculate(TMainForm *m, int mode, const QString &edit4) {
    platform::SetRadioIndex(m->RadioGroup1, mode);
    Type(m->Edit1, "100000");
    Type(m->Edit2, "5");
    if (mode == 0 || mode == 3) Type(m->Edit3, "1");
    if (mode == 3) Type(m->Edit4, edit4);
    if (mode == 2) Type(m->Edit4, edit4);
    Click(m->CalcButton);
    QCOMPARE(m->MLabel1->text(), QString());
    QVERIFY(m->Kopieren1->isEnabled());
}

} // namespace

class OpUnitTest : public QObject {
    Q_OBJECT

  private slots:
    // The results still belong to the inputs: the calculation marker is restored, the
    // schedule marker says the table is out of date.
    void switchingOnRewritesTheShownAmounts() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m, 0, {});
        QCOMPARE(m->Edit1->text(), QStringLiteral("100000,00"));
        SwitchSeparators(app);
        QVERIFY(m->Thousands());
        QCOMPARE(m->Edit1->text(), QStringLiteral("100.000,00"));
        // Below 1000 the text is the same with and without separators. Edit6 is a duration and
        // must be left alone.
        QCOMPARE(m->Edit5->text(), QStringLiteral("500,00"));
        QCOMPARE(m->Edit6->text(), QStringLiteral("35 Jahre, 11 Monate"));
        QCOMPARE(m->Edit7->text(), QStringLiteral("115.458,84"));
        QCOMPARE(m->Edit8->text(), QStringLiteral("100.000,00"));
        QCOMPARE(m->Edit9->text(), QStringLiteral("215.458,84"));
        QCOMPARE(m->Edit10->text(), QString());
        QCOMPARE(m->MLabel1->text(), QString());
        QCOMPARE(m->MLabel2->text(), QStringLiteral("mod"));
        QVERIFY(m->Kopieren1->isEnabled());
        QVERIFY(m->Export1->isEnabled());

        // The way back must remove the dots again and keep the results valid too.
        SwitchSeparators(app);
        QVERIFY(!m->Thousands());
        QCOMPARE(m->Edit1->text(), QStringLiteral("100000,00"));
        QCOMPARE(m->Edit9->text(), QStringLiteral("215458,84"));
        QCOMPARE(m->MLabel1->text(), QString());
        QVERIFY(app.desktop.boxes.empty());
    }

    void remainingDebtIsRewritten() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m, 3, "10");
        const QString before = m->Edit10->text();
        // More than seven characters means at least five digits before the comma, so a dot has to
        // appear.
        QVERIFY(before.size() > 7);
        SwitchSeparators(app);
        // The last six characters are three digits, the comma and two decimals: 87059,81 is split
        // into 87 and 059,81 and becomes 87.059,81.
        QCOMPARE(m->Edit10->text(), before.left(before.size() - 6) + "." + before.right(6));
        // In mode 3 Edit4 is a term, so it must not be formatted as an amount.
        QCOMPARE(m->Edit4->text(), QStringLiteral("10"));
    }

    // Edit4 in "Zahlungsvorgabe": a rewrite that changes it leaves the exchange items
    // disabled until the next calculation.
    void instalmentRewrite_data() {
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("exchangeEnabled");
        // The calculation leaves 1500,00, which the rewrite changes to 1.500,00. In the next row
        // 500,00 stays the same text, so no edit is noticed and the items remain enabled.
        QTest::newRow("1500") << "1500"
                              << "1.500,00" << false;
        QTest::newRow("500") << "500"
                             << "500,00" << true;
    }
    void instalmentRewrite() {
        QFETCH(QString, instalment);
        QFETCH(QString, shown);
        QFETCH(bool, exchangeEnabled);
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m, 2, instalment);
        SwitchSeparators(app);
        QCOMPARE(m->Edit4->text(), shown);
        QCOMPARE(m->Edit1->text(), QStringLiteral("100.000,00"));
        // The marker is empty in both rows, even in the one where the items stay disabled, so the
        // two must not be taken as equivalent.
        QCOMPARE(m->MLabel1->text(), QString());
        QCOMPARE(m->Kopieren1->isEnabled(), exchangeEnabled);
        QCOMPARE(m->Export1->isEnabled(), exchangeEnabled);
    }

    // Both items take the state "Kopieren" had before the rewrite.
    void exchangeItemsFollowKopieren() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m, 0, {});
        // Makes the results out of date first. The rewrite must not bring them back to life by
        // restoring a marker that was already "mod".
        Type(m->Edit2, "6");
        QVERIFY(!m->Kopieren1->isEnabled());
        SwitchSeparators(app);
        QCOMPARE(m->Edit1->text(), QStringLiteral("100.000,00"));
        QCOMPARE(m->MLabel1->text(), QStringLiteral("mod"));
        QVERIFY(!m->Kopieren1->isEnabled());
        QVERIFY(!m->Export1->isEnabled());
    }

    void okWithoutSwitchingChangesNothing() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m, 0, {});
        // Emptied so that an unwanted rewrite would show as "mod".
        m->MLabel2->clear();
        Options(app, [](TOpForm *o) { Click(o->OKButton); });
        QCOMPARE(m->Edit1->text(), QStringLiteral("100000,00"));
        QCOMPARE(m->MLabel2->text(), QString());
        QVERIFY(m->Kopieren1->isEnabled());
    }

    // A typed amount with dots is read with the dots removed, whatever the option was.
    void typedAmountIsRewritten() {
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "1.234.567,891");
        SwitchSeparators(app);
        QCOMPARE(m->Edit1->text(), QStringLiteral("1.234.567,89"));
        // Nothing has been calculated yet, so the marker has no valid state to return to.
        QCOMPARE(m->MLabel1->text(), QStringLiteral("mod"));
    }

    void cancelRestoresTheCheckBox_data() {
        QTest::addColumn<bool>("viaEsc");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelRestoresTheCheckBox() {
        QFETCH(bool, viaEsc);
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "100000");
        // Both start with the values that fail, so the test cannot pass if the script does not
        // run.
        bool checkBoxAfter = true, closed = false;
        Options(app, [&](TOpForm *o) {
            Click(o->CheckBox1);
            QVERIFY(o->CheckBox1->isChecked());
            if (viaEsc)
                QTest::keyClick(o->OKButton, Qt::Key_Escape);
            else
                Click(o->CancelButton);
            checkBoxAfter = o->CheckBox1->isChecked();
            closed = !o->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!checkBoxAfter);
        QVERIFY(!m->Thousands());
        // The missing decimals show that the amount was not rewritten at all.
        QCOMPARE(m->Edit1->text(), QStringLiteral("100000"));
    }

    void noNumberEndsTheClickAfterTheOptionWasSet() {
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "abc");
        bool stayedOpen = false;
        Options(app, [&](TOpForm *o) {
            Click(o->CheckBox1);
            Click(o->OKButton);
            stayedOpen = o->isVisible();
        });
        QVERIFY(stayedOpen);
        // The option is stored before the amounts are read. The failed conversion then ends the
        // click, so the dialog stays open with the option already on.
        QVERIFY(m->Thousands());
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({QStringLiteral("'abc' ist kein gültiger Gleitkommawert")}));
    }

    // Items checked at activation (Datum, Zeitdauer, Letzte) -> the selected radio item.
    void activationSelectsThePreference_data() {
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<int>("item");
        QTest::newRow("Datum") << QList<bool>{true, false, false} << 0;
        QTest::newRow("Zeitdauer") << QList<bool>{false, true, false} << 1;
        QTest::newRow("Letzte") << QList<bool>{false, false, true} << 2;
        // The items are looked at in order and a later checked one replaces an earlier one, so
        // Datum and Zeitdauer together select item 1.
        QTest::newRow("the last match wins") << QList<bool>{true, true, false} << 1;
        QTest::newRow("none") << QList<bool>{false, false, false} << -1;
    }
    void activationSelectsThePreference() {
        QFETCH(QList<bool>, checked);
        QFETCH(int, item);
        AppFixture app;
        TMainForm *m = app.main();
        Trigger(m->Menu1Tzeichen);
        // setChecked() does not emit triggered(), so the items can be put into combinations that
        // no click would be asked to produce.
        m->Menu1Datum1->setChecked(checked[0]);
        m->Menu1Zeitdauer1->setChecked(checked[1]);
        m->Menu1LetzteEinstellung1->setChecked(checked[2]);
        Options(app, [&](TOpForm *o) {
            QCOMPARE(platform::RadioIndex(o->RadioGroup1), item);
            QVERIFY(o->CheckBox1->isChecked());
            QCOMPARE(o->focusWidget(), o->OKButton);
            // The dialog is centred on the main window: if it were 200 pixels narrower, it would
            // start 100 pixels further right.
            QCOMPARE(platform::Left(o),
                     platform::Left(m) + (platform::Width(m) - platform::Width(o)) / 2);
            QCOMPARE(platform::Top(o),
                     platform::Top(m) + (platform::Height(m) - platform::Height(o)) / 2);
        });
        QCOMPARE(app.desktop.modals, std::vector<QString>{QStringLiteral("TOpForm")});
    }

    // Chosen item (-1: none), time-column mode before -> preference items and mode after.
    void timeColumnPreference_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("calendarBefore");
        QTest::addColumn<QList<bool>>("preference");
        QTest::addColumn<bool>("calendarAfter");
        QTest::newRow("Monat und Jahr") << 0 << false << QList<bool>{true, false, false} << true;
        QTest::newRow("Zeitdauer") << 1 << true << QList<bool>{false, true, false} << false;
        // With nothing selected the dialog behaves as for Zeitdauer. In this row and the two
        // above, the mode before is the opposite of the one expected, so the change is visible.
        QTest::newRow("no item") << -1 << true << QList<bool>{false, true, false} << false;
        // The last item keeps whichever mode is in use, so it needs a row for each.
        QTest::newRow("letzte, calendar kept")
            << 2 << true << QList<bool>{false, false, true} << true;
        QTest::newRow("letzte, elapsed kept")
            << 2 << false << QList<bool>{false, false, true} << false;
    }
    void timeColumnPreference() {
        QFETCH(int, item);
        QFETCH(bool, calendarBefore);
        QFETCH(QList<bool>, preference);
        QFETCH(bool, calendarAfter);
        AppFixture app;
        TMainForm *m = app.main();
        Trigger(calendarBefore ? m->Menu1mTbeginn : m->Menu1oTbeginn);
        QCOMPARE(m->CalendarLabels(), calendarBefore);
        Options(app, [&](TOpForm *o) {
            // Item -1 has no button to click and would be an invalid index after the cast, so the
            // selection is removed through the helper instead.
            if (item >= 0) {
                // On the indicator: a radio button takes clicks only on its indicator and text.
                QRadioButton *radio = platform::RadioItems(o->RadioGroup1)[std::size_t(item)];
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
                QVERIFY(radio->isChecked());
            } else
                platform::SetRadioIndex(o->RadioGroup1, -1);
            Click(o->OKButton);
        });
        QCOMPARE(m->Menu1Datum1->isChecked(), preference[0]);
        QCOMPARE(m->Menu1Zeitdauer1->isChecked(), preference[1]);
        QCOMPARE(m->Menu1LetzteEinstellung1->isChecked(), preference[2]);
        // The two menu items have to stay opposites, whichever preference was chosen.
        QCOMPARE(m->Menu1mTbeginn->isChecked(), calendarAfter);
        QCOMPARE(m->Menu1oTbeginn->isChecked(), !calendarAfter);
    }
};

QTEST_MAIN(OpUnitTest)
#include "opunit_test.moc"
