/*
 * Checks how tilgora.ini shapes a session and what the session writes back. A fixture built
 * without an argument is a first run; given a byte array, it starts with that as its settings
 * file. Tests look at menu checks and window places after the start, then call Shutdown(), which
 * writes the file, and only then read it. The expected places rest on a screen of 1920 x 1080
 * pixels.
 */
#include "fixture.h"
#include "forms/extra/sotierunit.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"
#include "platform/form.h"

#include <QFile>
#include <QtTest>

namespace {
// A file that cannot be opened gives an empty array, so the searches for expected lines fail
// instead of crashing.
QByteArray ReadSettings(const AppFixture &app) {
    QFile f(app.workDir() + "/tilgora.ini");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void firstRunWritesTheDefaults() {
        AppFixture app;
        TMainForm *m = app.main();
        // A first run starts with elapsed time labels although it writes Datum=1; that key takes
        // effect from the next start on, as secondRunUsesCalendarLabels shows.
        QVERIFY(m->Menu1oTbeginn->isChecked());
        app.Shutdown();
        const QByteArray ini = ReadSettings(app);
        for (const char *line : {"FileVersion=5.3.0.1", "Trennzeichen=0", "Beginn=1", "Datum=1",
                                 "Zeitdauer=0", "Letzte=0", "SetPosition=0", "[MainPos]"})
            QVERIFY2(ini.contains(line), line);
        for (const char *section :
             {"[TabPos]", "[HlpPos]", "[SFPos]", "[LFPos]", "[CTabPos]", "[DTabPos]"}) {
            const qsizetype at = ini.indexOf(section);
            QVERIFY2(at >= 0, section);
            QVERIFY(ini.indexOf("Height=", at) > at);
        }
        // The order of the sections is part of the check. A missing later section gives -1 and
        // fails here; [MainPos] was already found by the loop above.
        QVERIFY(ini.indexOf("[MainPos]") < ini.indexOf("[Version]"));
        QVERIFY(ini.indexOf("[Version]") < ini.indexOf("[Einstellungen]"));
        QVERIFY(ini.indexOf("[Einstellungen]") < ini.indexOf("[Ansicht]"));
    }

    void secondRunUsesCalendarLabels() {
        // Kept outside the block so that the bytes survive the first session, which is over before
        // the second one begins.
        QByteArray ini;
        {
            AppFixture first;
            // Switches one option away from its default, so the second start also shows that a
            // picked option is kept.
            Trigger(first.main()->Menu1Tzeichen);
            first.Shutdown();
            ini = ReadSettings(first);
        }
        AppFixture second(&ini);
        QVERIFY(second.main()->Menu1mTbeginn->isChecked());
        QVERIFY(!second.main()->Menu1oTbeginn->isChecked());
        QVERIFY(second.main()->Menu1Tzeichen->isChecked());
    }

    // The rows fix the precedence of the keys: Zeitdauer=1 beats Datum=1, and Datum=1 beats
    // Letzte=1. Beginn counts only under Letzte=1, where 0 gives elapsed time and 1 the calendar.
    // With none of the three set, Beginn=1 is ignored and elapsed time applies.
    void timeColumnResolution_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<QString>("preference");
        QTest::newRow("Zeitdauer wins")
            << QByteArray("Zeitdauer=1\r\nDatum=1\r\nBeginn=1") << false << "Menu1Zeitdauer1";
        QTest::newRow("Datum") << QByteArray("Datum=1\r\nLetzte=1") << true << "Menu1Datum1";
        QTest::newRow("Letzte, Beginn 0")
            << QByteArray("Letzte=1\r\nBeginn=0") << false << "Menu1LetzteEinstellung1";
        QTest::newRow("Letzte, Beginn 1")
            << QByteArray("Letzte=1\r\nBeginn=1") << true << "Menu1LetzteEinstellung1";
        QTest::newRow("none") << QByteArray("Beginn=1") << false << "Menu1Zeitdauer1";
    }
    void timeColumnResolution() {
        QFETCH(QByteArray, options);
        QFETCH(bool, calendar);
        QFETCH(QString, preference);
        const QByteArray ini = "[Einstellungen]\r\n" + options + "\r\n";
        AppFixture app(&ini);
        TMainForm *m = app.main();
        QCOMPARE(m->Menu1mTbeginn->isChecked(), calendar);
        QCOMPARE(m->Menu1oTbeginn->isChecked(), !calendar);
        // Compares every item's state with whether its name is the expected one, so exactly one of
        // the three may be checked.
        for (QAction *item : {m->Menu1Datum1, m->Menu1Zeitdauer1, m->Menu1LetzteEinstellung1})
            QCOMPARE(item->isChecked(), item->objectName() == preference);
    }

    void mainWindowPosition_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("restored");
        QTest::newRow("restored") << 100 << 50 << true << true;
        // A window partly off the left edge can still be reached, so a negative left is no reason
        // to drop the stored place.
        QTest::newRow("negative left kept") << -30 << 20 << true << true;
        QTest::newRow("beyond the screen") << 5000 << 50 << true << false;
        QTest::newRow("not remembered") << 100 << 50 << false << false;
    }
    void mainWindowPosition() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, remember);
        QFETCH(bool, restored);
        // The bool is written as 1 or 0, the form SetPosition has in the file.
        const QByteArray ini =
            QString("[Ansicht]\r\nSetPosition=%1\r\n[MainPos]\r\nLeft=%2\r\nTop=%3\r\n")
                .arg(remember)
                .arg(left)
                .arg(top)
                .toLatin1();
        AppFixture app(&ini);
        TMainForm *m = app.main();
        if (restored) {
            QCOMPARE(platform::Left(m), left);
            QCOMPARE(platform::Top(m), top);
        } else {
            // 960 is the middle of the 1920 pixel wide screen. The tolerance of 2 allows for
            // rounding with odd widths and frames.
            QVERIFY(qAbs(m->frameGeometry().center().x() - 960) <= 2);
        }
    }

    void otherWindowPositions_data() {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("restored");
        QTest::newRow("dragged partly off the left edge") << true << -40 << true;
        // Pixel columns run from 0 to 1919, so 1920 is the first left at which nothing of the
        // window shows. The row above, at -40 and 500 wide, keeps 460 columns in view.
        QTest::newRow("beyond the screen") << true << 1920 << false;
        QTest::newRow("not remembered") << false << 10 << false;
    }
    void otherWindowPositions() {
        QFETCH(bool, remember);
        QFETCH(int, left);
        QFETCH(bool, restored);
        // The marker for left stands in both sections and one arg() call fills both, so the table
        // and the result window get the same left. [SFPos] carries no size, only a corner.
        const QByteArray ini =
            QString("[Ansicht]\r\nSetPosition=%1\r\n[TabPos]\r\nLeft=%2\r\nTop=30\r\n"
                    "Width=500\r\nHeight=300\r\n[SFPos]\r\nLeft=%2\r\nTop=40\r\n")
                .arg(remember)
                .arg(left)
                .toLatin1();
        AppFixture app(&ini);
        QWidget *table = Forms().TableForm, *result = Forms().SotiErForm;
        if (restored) {
            QCOMPARE(platform::Left(table), left);
            QCOMPARE(platform::Top(table), 30);
            QCOMPARE(platform::Width(table), 500);
            QCOMPARE(platform::Left(result), left);
            QCOMPARE(platform::Top(result), 40);
        } else {
            // Table window centred on the screen, result window over the main window.
            QVERIFY(qAbs(table->frameGeometry().center().x() - 960) <= 2);
            QVERIFY(qAbs(result->frameGeometry().center().x() -
                         app.main()->frameGeometry().center().x()) <= 2);
            // Place and size are judged separately. With left 1920 and remembering on, the corner
            // is dropped but the width of 500 stays; with remembering off, the width is not taken
            // either.
            QCOMPARE(platform::Width(table) == 500, remember); // the size stays as read
        }
    }

    // Stored values out of all reach: a size larger than the screen is cut to it, a corner
    // far off the screen gives the window its usual place; nothing overflows on the way.
    void storedPlacesOutOfReach_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("placedAsUsual");
        // Four rows for each of three sections and three more for [MainPos], which is tested with
        // a corner only, make 15 rows.
        for (const char *section : {"MixPos", "OfferPos", "TabPos"}) {
            QTest::addRow("%s huge size", section)
                << section << "Left=10\r\nTop=20\r\nWidth=100000\r\nHeight=100000" << false;
            // The smallest int as width and 0 as height must not spoil the corner, which is
            // expected at 10, 20 as stored.
            QTest::addRow("%s size below 1", section)
                << section << "Left=10\r\nTop=20\r\nWidth=-2147483648\r\nHeight=0" << false;
            // The largest int as top: adding the height of 400 to it in int arithmetic would
            // overflow, so the test for being on the screen must not be done that way.
            QTest::addRow("%s largest top", section)
                << section << "Left=10\r\nTop=2147483647\r\nWidth=600\r\nHeight=400" << true;
            QTest::addRow("%s smallest left", section)
                << section << "Left=-2147483648\r\nTop=20\r\nWidth=600\r\nHeight=400" << true;
        }
        QTest::newRow("MainPos largest top") << "MainPos"
                                             << "Left=10\r\nTop=2147483647" << true;
        QTest::newRow("MainPos smallest top") << "MainPos"
                                              << "Left=10\r\nTop=-2147483648" << true;
        QTest::newRow("MainPos smallest left") << "MainPos"
                                               << "Left=-2147483648\r\nTop=20" << true;
    }
    void storedPlacesOutOfReach() {
        QFETCH(QString, section);
        QFETCH(QString, values);
        QFETCH(bool, placedAsUsual);
        const QByteArray ini =
            ("[Ansicht]\r\nSetPosition=1\r\n[" + section + "]\r\n" + values + "\r\n").toLatin1();
        AppFixture app(&ini);
        // The casts give the branches the common type QWidget *. A section not named here falls
        // through to the main window.
        QWidget *window = section == "MixPos"     ? static_cast<QWidget *>(Forms().MixForm)
                          : section == "OfferPos" ? static_cast<QWidget *>(Forms().OfferForm)
                          : section == "TabPos"   ? static_cast<QWidget *>(Forms().TableForm)
                                                  : app.main();
        // Shown first, so that the frame is measured on a window that is really laid out.
        window->show();
        const QRect frame = window->frameGeometry();
        QVERIFY2(frame.width() <= 1920 && frame.height() <= 1080,
                 qPrintable(QString("%1 x %2").arg(frame.width()).arg(frame.height())));
        if (placedAsUsual) {
            // The usual place differs from window to window, so only the centre is required to lie
            // on the screen.
            QVERIFY(QRect(0, 0, 1920, 1080).contains(frame.center()));
        } else {
            QCOMPARE(platform::Left(window), 10);
            QCOMPARE(platform::Top(window), 20);
        }
        app.Shutdown();
        const QByteArray written = ReadSettings(app);
        // These digits begin both the largest int and, after its sign, the smallest. Neither they
        // nor the huge size may return to the file, so the corrected place is what gets stored.
        QVERIFY(!written.contains("2147483"));
        QVERIFY(!written.contains("100000"));
    }

    void positionIsClampedAtTheEnd() {
        AppFixture app;
        TMainForm *m = app.main();
        // One coordinate beyond each of two opposite edges: left -50 is written as 0, top 2000 as
        // the lowest place where the window still fits. A height of 400 would give 1080 - 400 =
        // 680.
        platform::SetLeftTop(m, -50, 2000);
        // Read before Shutdown(), while the window still exists for certain.
        const int height = platform::Height(m);
        app.Shutdown();
        const QByteArray ini = ReadSettings(app);
        QVERIFY(ini.contains("Left=0\r\n"));
        // The line end belongs to the pattern, so 68 would not pass for 680.
        QVERIFY(ini.contains(QString("Top=%1\r\n").arg(1080 - height).toLatin1()));
    }

    void readOnlySettingsFileIsLeftAlone() {
        const QByteArray ini = "[Einstellungen]\r\nTrennzeichen=1\r\n";
        AppFixture app(&ini);
        // Locked only after the start, so the settings were read normally and only the writing is
        // hindered.
        QFile::setPermissions(app.workDir() + "/tilgora.ini", QFileDevice::ReadOwner);
        // Changes an option, so that a successful write would differ from the bytes given at the
        // start.
        Trigger(app.main()->Menu1Tzeichen);
        app.Shutdown(); // ends normally, writes nothing
        QCOMPARE(ReadSettings(app), ini);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
