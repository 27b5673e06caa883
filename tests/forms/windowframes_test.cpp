// Window frames: sizes and positions kept across starts, and the frame buttons. Runs
// offscreen like every test, and under a real X server with a window manager
// (tests/scripts/xcb_windows_test.sh), where frames arrive late and go when a window hides.
#include "files/inifile.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/extra/sotierunit.h"
#include "forms/help/about.h"
#include "forms/help/memounit.h"
#include "forms/main/mainunit.h"
#include "forms/main/opunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"
#include "platform/form.h"

#include <QFile>
#include <QtTest>

namespace {

const char *const kSections[] = {"TabPos", "HlpPos", "SFPos", "LFPos", "CTabPos", "DTabPos"};

// Shows the window as its command does and brings it to the front.
QWidget *ShowWindow(const QString &section) {
    const FormRegistry &f = Forms();
    if (section == "TabPos") {
        f.TableForm->Show();
        return f.TableForm;
    }
    if (section == "HlpPos") {
        f.MemoForm->Show();
        return f.MemoForm;
    }
    if (section == "SFPos") {
        f.SotiErForm->Show();
        return f.SotiErForm;
    }
    if (section == "LFPos") {
        f.ZBForm->Show();
        return f.ZBForm;
    }
    if (section == "CTabPos") {
        f.CmpForm1->Show();
        return f.CmpForm1;
    }
    f.CmpForm2->Show();
    return f.CmpForm2;
}

bool Framed(const QWidget *w) {
    return w->frameGeometry().size() != w->geometry().size();
}

using Positions = QMap<QString, QList<int>>;

Positions Read(const QString &iniPath) {
    const files::IniFile ini(iniPath);
    Positions p;
    const QString keys[] = {"Left", "Top", "Width", "Height"};
    for (const char *section : kSections)
        for (const QString &key : keys)
            p[section] << ini.ReadInteger(section, key, -99999);
    p["MainPos"] << ini.ReadInteger("MainPos", "Left", -99999)
                 << ini.ReadInteger("MainPos", "Top", -99999);
    return p;
}

QByteArray Write(const Positions &p) {
    QByteArray ini = "[Ansicht]\r\nSetPosition=1\r\n";
    ini += QString("[MainPos]\r\nLeft=%1\r\nTop=%2\r\n")
               .arg(p["MainPos"][0])
               .arg(p["MainPos"][1])
               .toLatin1();
    for (const char *section : kSections) {
        const QList<int> &v = p[section];
        ini += QString("[%1]\r\nLeft=%2\r\nTop=%3\r\nWidth=%4\r\nHeight=%5\r\n")
                   .arg(section)
                   .arg(v[0])
                   .arg(v[1])
                   .arg(v[2])
                   .arg(v[3])
                   .toLatin1();
    }
    return ini;
}

enum class Use { NeverShown, LeftOpen, ClosedBeforeTheEnd };

// One run of the program with these stored positions; returns what it wrote at the end.
Positions Run(const Positions &stored, Use use) {
    const QByteArray ini = Write(stored);
    AppFixture app(&ini);
    QList<QWidget *> shown{app.main()};
    if (use != Use::NeverShown)
        for (const char *section : kSections)
            shown << ShowWindow(section);
    for (QWidget *w : shown)
        if (!QTest::qWaitFor([w] { return Framed(w); }, 5000)) {
            qWarning("%s was never framed", qPrintable(w->objectName()));
            return {};
        }
    if (use == Use::ClosedBeforeTheEnd) {
        for (QWidget *w : shown)
            w->close();
        // Under X11 the window manager takes the frame away from a hidden window.
        QTest::qWait(platform::IsOffscreen() ? 0 : 300);
    }
    app.Shutdown();
    return Read(app.workDir() + "/tilgora.ini");
}

} // namespace

class WindowFramesTest : public QObject {
    Q_OBJECT

  private slots:
    // Restore, show, close: every window ends the run where and as large as it began, so
    // that it neither grows nor wanders from one start to the next.
    void positionsSurviveEveryStart_data() {
        QTest::addColumn<int>("use");
        QTest::newRow("never shown") << int(Use::NeverShown);
        QTest::newRow("left open at the end") << int(Use::LeftOpen);
        QTest::newRow("closed before the end") << int(Use::ClosedBeforeTheEnd);
    }
    void positionsSurviveEveryStart() {
        QFETCH(int, use);
        Positions stored;
        stored["MainPos"] = {60, 40};
        stored["TabPos"] = {120, 90, 700, 430};
        stored["HlpPos"] = {200, 110, 500, 460};
        stored["SFPos"] = {300, 200, 420, 260};
        stored["LFPos"] = {150, 120, 640, 480};
        stored["CTabPos"] = {400, 150, 520, 300};
        stored["DTabPos"] = {450, 170, 660, 280};

        const Positions first = Run(stored, Use(use));
        QVERIFY(!first.isEmpty());
        QCOMPARE(first["MainPos"], stored["MainPos"]);
        // The sizeable windows take the stored outer size as it is.
        for (const char *section : {"TabPos", "HlpPos", "CTabPos", "DTabPos"})
            QCOMPARE(first[section], stored[section]);
        // The fixed ones keep their own size (what they write when never shown is what
        // they read), and their place.
        for (const char *section : {"SFPos", "LFPos"})
            QCOMPARE(first[section].mid(0, 2), stored[section].mid(0, 2));

        const Positions second = Run(first, Use(use));
        for (auto it = first.begin(); it != first.end(); ++it)
            QCOMPARE(second[it.key()], it.value());
    }

    // A window shown for the first time takes the frame of the windows framed before it
    // into account at once, so it does not change size when its own frame arrives.
    void storedSizeIsTheOuterSizeOnTheScreen() {
        const QByteArray ini = "[Ansicht]\r\nSetPosition=1\r\n"
                               "[TabPos]\r\nLeft=100\r\nTop=80\r\nWidth=700\r\nHeight=430\r\n";
        AppFixture app(&ini);
        QVERIFY(QTest::qWaitFor([&] { return Framed(app.main()); }, 5000));
        TTableForm *table = Forms().TableForm;
        table->Show();
        QVERIFY(QTest::qWaitFor([&] { return Framed(table); }, 5000));
        QTRY_COMPARE(table->frameGeometry(), QRect(100, 80, 700, 430));
    }

    // Every window opens, frame included, within a laptop's 1366 × 768 screen less its
    // panel. Offscreen there is no frame: a title bar and borders are allowed for.
    void everyWindowFitsALaptop() {
        AppFixture app;
        std::vector<QWidget *> windows = FormList();
        TOpForm options; // made when they are opened
        TAboutForm about;
        windows.push_back(&options);
        windows.push_back(&about);
        const QSize room(1366, 720);
        const QSize assumedFrame(8, 32);
        for (QWidget *w : windows) {
            w->show();
            const bool framed =
                !platform::IsOffscreen() && QTest::qWaitFor([w] { return Framed(w); }, 5000);
            const QSize outer = framed ? w->frameGeometry().size() : w->size() + assumedFrame;
            QVERIFY2(outer.width() <= room.width() && outer.height() <= room.height(),
                     qPrintable(QStringLiteral("%1: %2 × %3")
                                    .arg(w->objectName())
                                    .arg(outer.width())
                                    .arg(outer.height())));
            w->hide();
        }
    }

    // Fixed dialog border with system menu and minimise button.
    void multiPhaseWindowCanBeMinimised() {
        AppFixture app;
        const Qt::WindowFlags flags = Forms().ZBForm->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Forms().ZBForm->minimumSize(), Forms().ZBForm->maximumSize());
    }
};

QTEST_MAIN(WindowFramesTest)
#include "windowframes_test.moc"
