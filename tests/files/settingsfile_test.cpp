/*
 * Checks how stored window places are read from an INI file. Each row writes one section, reads it
 * by name and compares left and top, with "-" standing for a value that is absent. A missing file
 * has to give settings that say so and hold no places.
 */
#include "files/settingsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using files::StoredPlace;

class SettingsFileTest : public QObject {
    Q_OBJECT

  private slots:
    // A stored 0 is a place; a missing or unreadable value leaves the window's own.
    void storedPlaces_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        // A negative position is valid and 0 is not the same as absent, hence the optionals.
        QTest::newRow("numbers") << QByteArray("[TabPos]\r\nLeft=-40\r\nTop=0\r\n") << "-40"
                                 << "0";
        // "abc" is no number and Top is not there; both end up without a value, and the section
        // still counts as a place.
        QTest::newRow("unreadable and missing") << QByteArray("[TabPos]\r\nLeft=abc\r\n") << "-"
                                                << "-";
        // Section and key names match in any case, and the blank before 7 is ignored.
        QTest::newRow("names in other case, LF")
            << QByteArray("[tabpos]\nLEFT=12\ntop= 7\n") << "12"
            << "7";
    }
    void storedPlaces() {
        QFETCH(QByteArray, section);
        QTemporaryDir dir;
        const QString path = dir.filePath("tilgora.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(section);
        f.close();
        const files::StoredSettings s = files::ReadSettingsFile(path, {"TabPos"});
        QVERIFY(s.exists);
        const StoredPlace *p = s.Place("TabPos");
        // Place() gives a pointer that is null for an unknown section, so it is checked before
        // use.
        QVERIFY(p);
        auto text = [](std::optional<int> v) { return v ? QString::number(*v) : QString("-"); };
        QTEST(text(p->left), "left");
        QTEST(text(p->top), "top");
        QVERIFY(!p->width && !p->height);
    }

    void noFileReadsNothing() {
        QTemporaryDir dir;
        const files::StoredSettings s =
            files::ReadSettingsFile(dir.filePath("tilgora.ini"), {"TabPos"});
        QVERIFY(!s.exists);
        QVERIFY(!s.thousands && !s.rememberPositions);
        QVERIFY(!s.Place("TabPos"));
    }
};

QTEST_MAIN(SettingsFileTest)
#include "settingsfile_test.moc"
