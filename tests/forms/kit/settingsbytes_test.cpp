/*
 * Runs a whole session for each data row and compares the settings file it leaves with a stored
 * expected file. The row names the input file, the menu items to pick and the expected result; the
 * fixture starts with the input, the items are triggered in order, and Shutdown() writes the file
 * that is compared.
 */
#include "fixture.h"
#include "forms/main/mainunit.h"

#include <QFile>
#include <QtTest>

namespace {

QByteArray ReadFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// TILGORA_FIXTURES has to be a string literal defined by the build, as it is joined with
// "/settings/" at compile time.
QString Fixture(const QString &name) {
    return QStringLiteral(TILGORA_FIXTURES "/settings/") + name;
}

} // namespace

// The settings file a session leaves behind, byte for byte, for files as users have them.
class SettingsBytesTest : public QObject {
    Q_OBJECT

  private slots:
    void fileAtTheEnd_data() {
        QTest::addColumn<QString>("input");     // empty: no settings file at start
        QTest::addColumn<QStringList>("items"); // menu items picked during the session
        QTest::addColumn<QString>("expected");
        QTest::newRow("first run") << "" << QStringList() << "firstrun.expected.ini";
        QTest::newRow("first run, options picked")
            << "" << QStringList{"Menu1Tzeichen", "Menu1oTbeginn", "PositionenMerken"}
            << "firstrun-picked.expected.ini";
        QTest::newRow("remembered")
            << "remembered.ini" << QStringList() << "remembered.expected.ini";
        QTest::newRow("remembered, last mode elapsed")
            << "remembered.ini" << QStringList{"Menu1Tzeichen", "Menu1oTbeginn"}
            << "remembered-elapsed.expected.ini";
        QTest::newRow("odd case and foreign lines")
            << "oddcase.ini" << QStringList() << "oddcase.expected.ini";
        QTest::newRow("LF line ends")
            << "lfonly.ini" << QStringList{"LaufzeitMonate"} << "lfonly.expected.ini";
    }
    void fileAtTheEnd() {
        QFETCH(QString, input);
        QFETCH(QStringList, items);
        QFETCH(QString, expected);
        const QByteArray before = input.isEmpty() ? QByteArray() : ReadFile(Fixture(input));
        // A null pointer means that no settings file exists at the start, which is not the same as
        // an empty one.
        AppFixture app(input.isEmpty() ? nullptr : &before);
        for (const QString &name : items) {
            // The names in the data rows are QObject names of actions below the main window.
            // Renaming an action makes findChild return null, and the next check then reports the
            // name.
            auto *item = app.main()->findChild<QAction *>(name);
            QVERIFY2(item, qPrintable(name));
            Trigger(item);
        }
        app.Shutdown();
        const QByteArray written = ReadFile(app.workDir() + "/tilgora.ini");
        // Line ends, key order and spelling all count here, so a change in how settings are
        // written needs new expected files.
        QCOMPARE(written, ReadFile(Fixture(expected)));
    }
};

QTEST_MAIN(SettingsBytesTest)
#include "settingsbytes_test.moc"
