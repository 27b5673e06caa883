/*
 * Drives the dialog that sets the month and year in which repayment begins, and checks its lists,
 * its input checks, the ways to close it and the two menu entries that depend on it. The dialog is
 * modal, so StartDate queues a script and triggers the menu entry; the script acts on the open
 * dialog, and the test goes on afterwards. What can be seen only while the dialog is open, such as
 * its visibility after a click, is checked in the script or stored in a captured variable. The
 * dialog object outlives its closing, so its boxes are read later through Forms().DatForm.
 */
#include "fixture.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// Runs "Beginn angeben..." with `script` acting on the open dialog.
void StartDate(AppFixture &app, std::function<void(TDatForm *)> script) {
    // The script must be in the queue before Trigger, which returns when the modal dialog is over.
    // Scripts may therefore capture a test's locals by reference. A script may also leave the
    // dialog open, as those with refused input do.
    app.desktop.modalScripts.push_back(
        [script](QDialog *dialog) { script(static_cast<TDatForm *>(dialog)); });
    Trigger(app.main()->Menu1mTbeginn);
}

// Types the text as a person does; an empty text deletes what the box holds.
void TypeInto(QComboBox *box, const QString &text) {
    Type(box->lineEdit(), text);
    // Delete removes one character or the selection, so a single press empties the box only if
    // Type has left no unselected text in it.
    if (text.isEmpty()) QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
}

// focusWidget names the dialog's focus child even if the window is not active. An editable box may
// be represented by itself or by its inner line edit, so either counts.
bool HasFocus(QWidget *dialog, QComboBox *box) {
    QWidget *focus = dialog->focusWidget();
    return focus == box || focus == box->lineEdit();
}

} // namespace

class DatUnitTest : public QObject {
    Q_OBJECT

  private slots:
    // The dialog is made when first needed, but lists the years and shows the month of the
    // day the program started, even when the year has turned since.
    void createdWithTheCurrentMonthAndFiveYears_data() {
        QTest::addColumn<QDate>("firstNeeded");
        QTest::newRow("at start") << QDate(2024, 5, 15);
        QTest::newRow("a year later") << QDate(2025, 1, 2);
    }
    void createdWithTheCurrentMonthAndFiveYears() {
        QFETCH(QDate, firstNeeded);
        AppFixture app; // today: 15 May 2024
        // This has to stand between the fixture, which starts the program, and the first use of
        // DatForm, which creates the dialog. With 2 January 2025 the dialog must still show May
        // 2024.
        app.desktop.today = firstNeeded;
        TDatForm *d = Forms().DatForm;
        QCOMPARE(d->windowTitle(), QStringLiteral("Tilgungsbeginn"));
        QStringList years;
        for (int i = 0; i < d->ComboBox2->count(); ++i)
            years << d->ComboBox2->itemText(i);
        // One year before the start year to three years after it: 2024 gives 2023 to 2027.
        QCOMPARE(years, QStringList({"2023", "2024", "2025", "2026", "2027"}));
        QCOMPARE(d->ComboBox1->count(), 12);
        QCOMPARE(d->ComboBox1->itemText(0), QStringLiteral("01"));
        QCOMPARE(d->ComboBox1->itemText(11), QStringLiteral("12"));
        QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("05"));
        QCOMPARE(d->ComboBox2->currentText(), QStringLiteral("2024"));
    }

    // Years from 1980 to 2054 and months from 1 to 12 pass. A number outside is replaced by the
    // current year or month, 2024 or 05, and the dialog stays open for another OK. An empty box is
    // not filled in; it gets the focus instead.
    void okChecks_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("monthAfter");
        QTest::addColumn<QString>("yearAfter");
        QTest::addColumn<bool>("closed");
        QTest::newRow("2054 accepted") << "07"
                                       << "2054"
                                       << "07"
                                       << "2054" << true;
        QTest::newRow("2055 replaced") << "07"
                                       << "2055"
                                       << "07"
                                       << "2024" << false;
        QTest::newRow("1980 accepted") << "12"
                                       << "1980"
                                       << "12"
                                       << "1980" << true;
        QTest::newRow("1979 replaced") << "12"
                                       << "1979"
                                       << "12"
                                       << "2024" << false;
        QTest::newRow("month 0 replaced") << "0"
                                          << "2030"
                                          << "05"
                                          << "2030" << false;
        QTest::newRow("month 13 replaced") << "13"
                                           << "2030"
                                           << "05"
                                           << "2030" << false;
        QTest::newRow("typed 7 kept as typed") << "7"
                                               << "2030"
                                               << "7"
                                               << "2030" << true;
        // The year is checked before the month, and replacing it ends the check, so 13 is still in
        // its box after this click.
        QTest::newRow("year replaced first, month left") << "13"
                                                         << "2055"
                                                         << "13"
                                                         << "2024" << false;
        QTest::newRow("empty year") << "07"
                                    << ""
                                    << "07"
                                    << "" << false;
        QTest::newRow("empty month") << ""
                                     << "2030"
                                     << ""
                                     << "2030" << false;
    }
    void okChecks() {
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, monthAfter);
        QFETCH(QString, yearAfter);
        QFETCH(bool, closed);
        AppFixture app;
        bool wasClosed = false;
        StartDate(app, [&](TDatForm *d) {
            TypeInto(d->ComboBox1, month);
            TypeInto(d->ComboBox2, year);
            Click(d->OKButton);
            // Noted directly after the click, while the script still has the dialog. A QVERIFY
            // that fails in the script leaves just the script; the test runs on, marked as failed.
            wasClosed = !d->isVisible();
            if (year.isEmpty()) QVERIFY(HasFocus(d, d->ComboBox2));
            if (month.isEmpty()) QVERIFY(HasFocus(d, d->ComboBox1));
        });
        TDatForm *d = Forms().DatForm;
        QCOMPARE(wasClosed, closed);
        QCOMPARE(d->ComboBox1->currentText(), monthAfter);
        QCOMPARE(d->ComboBox2->currentText(), yearAfter);
        // Replaced numbers and empty boxes cause no message, unlike text that is not a number.
        QVERIFY(app.desktop.boxes.empty());
        // However the dialog ends, the schedules use calendar labels from now on.
        QVERIFY(app.main()->Menu1mTbeginn->isChecked());
        QVERIFY(!app.main()->Menu1oTbeginn->isChecked());
    }

    // Text that cannot be read as an integer is reported in a box that quotes it, whereas a number
    // out of range is replaced silently. In both cases the dialog stays open.
    void noWholeNumberGivesTheConversionError() {
        AppFixture app;
        bool stayedOpen = false;
        StartDate(app, [&](TDatForm *d) {
            Type(d->ComboBox2->lineEdit(), "20x4");
            Click(d->OKButton);
            stayedOpen = d->isVisible();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({QStringLiteral("'20x4' ist kein gültiger Integerwert")}));
    }

    // Abbrechen and Esc reset to the month and year of the moment; the close box keeps
    // what was typed.
    void otherWaysToClose_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("Abbrechen") << 0 << "12"
                                   << "2025";
        QTest::newRow("Esc") << 1 << "12"
                             << "2025";
        QTest::newRow("close box") << 2 << "03"
                                   << "2031";
    }
    void otherWaysToClose() {
        QFETCH(int, how);
        QFETCH(QString, month);
        QFETCH(QString, year);
        AppFixture app;
        TMainForm *m = app.main();
        QVERIFY(!m->Menu1mTbeginn->isChecked());
        // Three dates are kept apart: the program started in 05/2024, today is 12/2025 and 03/2031
        // is typed. A result of 12/2025 thus proves a reset to today and not to the start.
        app.desktop.today = QDate(2025, 12, 1);
        StartDate(app, [&](TDatForm *d) {
            Type(d->ComboBox1->lineEdit(), "03");
            Type(d->ComboBox2->lineEdit(), "2031");
            if (how == 0) Click(d->CancelButton);
            if (how == 1) QTest::keyClick(d->ComboBox2->lineEdit(), Qt::Key_Escape);
            if (how == 2) d->close();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(Forms().DatForm->ComboBox1->currentText(), month);
        QCOMPARE(Forms().DatForm->ComboBox2->currentText(), year);
        // Cancelling concerns the date alone: the switch to calendar labels takes place all the
        // same.
        QVERIFY(m->Menu1mTbeginn->isChecked());
        QVERIFY(!m->Menu1oTbeginn->isChecked());
    }

    void centredOverTheMainWindowWithOKFocused() {
        AppFixture app;
        TMainForm *m = app.main();
        StartDate(app, [&](TDatForm *d) {
            // Measured in the script, while the dialog is on screen. The offset is half the
            // difference in size, rounded down to whole pixels: widths of 800 and 301 would give
            // 249.
            QCOMPARE(platform::Left(d),
                     platform::Left(m) + (platform::Width(m) - platform::Width(d)) / 2);
            QCOMPARE(platform::Top(d),
                     platform::Top(m) + (platform::Height(m) - platform::Height(d)) / 2);
            QCOMPARE(d->focusWidget(), d->OKButton);
        });
        // The list also shows that exactly one modal dialog ran.
        QCOMPARE(app.desktop.modals, std::vector<QString>{QStringLiteral("TDatForm")});
    }

    void zeitdauerSwitchesBackToElapsedLabels() {
        AppFixture app;
        TMainForm *m = app.main();
        StartDate(app, [](TDatForm *d) { Click(d->OKButton); });
        QVERIFY(m->Menu1mTbeginn->isChecked());
        // The two menu entries exclude each other. No script is queued for this one, as it just
        // switches the labels.
        Trigger(m->Menu1oTbeginn);
        QVERIFY(!m->Menu1mTbeginn->isChecked());
        QVERIFY(m->Menu1oTbeginn->isChecked());
    }
};

QTEST_MAIN(DatUnitTest)
#include "datunit_test.moc"
