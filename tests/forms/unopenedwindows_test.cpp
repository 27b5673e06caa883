// The end of a run does not make the windows that were never opened: each writes the place
// it would have written had it been made, byte for byte.
#include "app/startup.h"
#include "filebytes.h"
#include "fixture.h"
#include "forms/help/memounit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Stored places as users leave them: partly missing, beyond the screen, too large, none.
const QByteArray kPartial = "[Ansicht]\r\nSetPosition=1\r\n"
                            "[MainPos]\r\nLeft=60\r\nTop=40\r\n"
                            "[TabPos]\r\nTop=90\r\nWidth=700\r\n"
                            "[HlpPos]\r\nLeft=-5000\r\nTop=110\r\n"
                            "[SFPos]\r\nLeft=300\r\nTop=200\r\nWidth=9000\r\nHeight=0\r\n"
                            "[LFPos]\r\nHeight=300\r\n"
                            "[CTabPos]\r\nLeft=400\r\n"
                            "[PlanPos]\r\nLeft=310\r\nTop=105\r\nWidth=700\r\nHeight=500\r\n"
                            "[OverviewPos]\r\nLeft=20\r\nTop=30\r\nWidth=900\r\nHeight=640\r\n"
                            "[MixPos]\r\nLeft=330\r\nTop=5000\r\n";

// A run of the program: the settings file at start, the windows opened, whether the main
// window moves before the end. Returns the settings file written at the end.
QByteArray Run(const QByteArray &settings, const QStringList &opened, bool moveMain, bool makeAll,
               QStringList *madeAtEnd) {
    AppFixture app(settings.isEmpty() ? nullptr : &settings);
    for (const QString &name : opened) {
        if (name == "TableForm") Forms().TableForm->Show();
        if (name == "MemoForm") Forms().MemoForm->Show();
        if (name == "PlanForm") Forms().PlanForm.get();
        if (name == "PurchaseForm") Forms().PurchaseForm.get();
    }
    if (moveMain) app.main()->move(app.main()->pos() + QPoint(37, 23));
    if (makeAll) FormList();
    app.Shutdown([&](const char *name) { madeAtEnd->append(QString::fromLatin1(name)); });
    return FileBytes(app.workDir() + "/tilgora.ini");
}

} // namespace

class UnopenedWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void endMakesNoUnopenedWindow_data() {
        QTest::addColumn<QByteArray>("settings"); // empty: no file at start
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("moveMain");
        QTest::newRow("first run") << QByteArray() << QStringList() << false;
        QTest::newRow("first run, main window moved") << QByteArray() << QStringList() << true;
        QTest::newRow("partial places") << kPartial << QStringList() << false;
        QTest::newRow("partial places, some opened")
            << kPartial << QStringList{"TableForm", "PlanForm"} << true;
        QTest::newRow("first run, some opened")
            << QByteArray() << QStringList{"MemoForm", "PurchaseForm"} << false;
    }
    void endMakesNoUnopenedWindow() {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, opened);
        QFETCH(bool, moveMain);
        CompareEnds(settings, opened, moveMain);
    }

    // The program's style and style sheet give the menu bars their height: last, as they
    // stay for the rest of the run.
    void endMakesNoUnopenedWindowInTheProgramsStyle_data() { endMakesNoUnopenedWindow_data(); }
    void endMakesNoUnopenedWindowInTheProgramsStyle() {
        app::ApplyStyle(*qApp);
        endMakesNoUnopenedWindow();
    }

  private:
    static void CompareEnds(const QByteArray &settings, const QStringList &opened, bool moveMain) {
        QStringList made, madeWhenAllExist;
        const QByteArray written = Run(settings, opened, moveMain, false, &made);
        // Only the offer window, whose size its filled grids decide, is made at the end.
        QCOMPARE(made, QStringList{"TOfferForm"});
        // As when every window exists at the end.
        const QByteArray allMade = Run(settings, opened, moveMain, true, &madeWhenAllExist);
        QVERIFY(madeWhenAllExist.isEmpty());
        QCOMPARE(written, allMade);
        QVERIFY(written.contains("[PurchasePos]") && written.contains("[TabPos]"));
    }
};

QTEST_MAIN(UnopenedWindowsTest)
#include "unopenedwindows_test.moc"
