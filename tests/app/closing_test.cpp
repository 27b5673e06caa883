#include "app/startup.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "scripted_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

enum class Way { ExitButton, CloseBox, WindowSystem };

// Closes the main window as a person does: "Beenden", the close box, or the window
// system's close (Alt+F4, the system menu).
void CloseMain(Way way) {
    TMainForm *m = Forms().MainForm;
    switch (way) {
    case Way::ExitButton:
        QTest::mouseClick(m->ExitButton, Qt::LeftButton);
        break;
    case Way::CloseBox:
        m->close();
        break;
    case Way::WindowSystem:
        m->windowHandle()->close();
        break;
    }
}

} // namespace

class ClosingTest : public QObject {
    Q_OBJECT

  private slots:
    // Every other window left open while the main window closes: the program ends and the
    // settings file is written.
    void mainWindowEndsTheProgram_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("way");
        // Index 0 is the main window itself: nothing else open.
        for (int window = 0; window < 17; ++window)
            for (Way way : {Way::ExitButton, Way::CloseBox, Way::WindowSystem})
                QTest::addRow("window %d, way %d", window, int(way)) << window << int(way);
    }

    void mainWindowEndsTheProgram() {
        QFETCH(int, window);
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ScriptedDesktop desktop;
        platform::SetDesktop(&desktop);
        platform::SetApplicationTitle(QStringLiteral("Tilgora"));

        QString opened;
        QTimer::singleShot(0, qApp, [&] {
            const std::vector<QWidget *> forms = FormList();
            QCOMPARE(forms.size(), std::size_t(17));
            QWidget *other = forms[std::size_t(window)];
            opened = QString::fromLatin1(other->metaObject()->className());
            other->show();
            other->activateWindow();
            CloseMain(Way(way));
        });
        // Still running long after the close: end it from outside, with another result.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        const int result = app::RunWindows(*qApp);
        platform::SetDesktop(nullptr);
        QDir::setCurrent(previous);

        QVERIFY(Forms().MainForm == nullptr);
        QVERIFY2(result == 0, qPrintable(opened + QStringLiteral(" held the program")));
        QFile ini(dir.filePath(QStringLiteral("tilgora.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY(text.contains("[MainPos]"));
        QVERIFY(text.contains("FileVersion=5.3.0.1"));
        QVERIFY(text.contains("[TabPos]"));
    }

    // A window that refused its close would stop a quit that asks every window first.
    void noWindowRefusesToClose() {
        AppFixture app;
        for (QWidget *w : FormList()) {
            w->show();
            QVERIFY2(w->close(), w->metaObject()->className());
            QVERIFY(!w->isVisible());
        }
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
