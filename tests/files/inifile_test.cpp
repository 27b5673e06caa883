/*
 * Checks an INI file class by the exact bytes it leaves on disk and by the values it reads back.
 * Each test works in a temporary folder of its own. Single writes go to the file at once and
 * report success as a bool, while an IniBatch holds back the writes to its path until it goes out
 * of scope. The batch tests run the same writes both ways and compare the two files.
 */
#include "filebytes.h"
#include "files/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class IniFileTest : public QObject {
    Q_OBJECT

  private slots:
    void writesNewSectionsAndKeys() {
        QTemporaryDir dir;
        // Constructing the object creates no file; the first write does.
        files::IniFile ini(dir.filePath("tilgora.ini"));
        QVERIFY(!ini.Exists());
        QVERIFY(ini.WriteInteger("MainPos", "Left", 740));
        QVERIFY(ini.WriteInteger("MainPos", "Top", -12));
        // An unknown section is appended at the end, and a bool is stored as 1 or 0.
        QVERIFY(ini.WriteBool("Einstellungen", "Datum", true));
        QCOMPARE(FileBytes(ini.Path()),
                 "[MainPos]\r\nLeft=740\r\nTop=-12\r\n[Einstellungen]\r\nDatum=1\r\n");
    }

    void updatesInPlaceAndKeepsOtherLines() {
        QTemporaryDir dir;
        files::IniFile ini(dir.filePath("tilgora.ini"));
        WriteBytes(ini.Path(),
                   "; remark\n[einstellungen]\nTRENNZEICHEN=0\nfremd=x\n\n[Other]\nA=1\n");
        // Section and key are found regardless of case. The section line keeps its spelling, while
        // the key line is replaced as a whole and takes the caller's.
        QVERIFY(ini.WriteBool("Einstellungen", "Trennzeichen", true));
        QVERIFY(ini.WriteBool("Einstellungen", "Letzte", false));
        // The new key goes behind the last filled line of its section, before the blank line that
        // separates the next one. Writing also turns the LF line ends into CR LF.
        QCOMPARE(FileBytes(ini.Path()),
                 "; remark\r\n[einstellungen]\r\nTrennzeichen=1\r\nfremd=x\r\n"
                 "Letzte=0\r\n\r\n[Other]\r\nA=1\r\n");
    }

    void readsCaseInsensitivelyWithDefaults() {
        QTemporaryDir dir;
        files::IniFile ini(dir.filePath("tilgora.ini"));
        WriteBytes(ini.Path(),
                   "[Ansicht]\r\nsetposition = 7\r\n[TabPos]\r\nLeft=abc\r\nTop=\r\nWidth=300");
        // Spaces around the = are ignored, and 7 counts as true, not just 1.
        QVERIFY(ini.ReadBool("ANSICHT", "SetPosition", false));
        // A text that is no number and an empty value both give the default, just as a missing key
        // or section does.
        QCOMPARE(ini.ReadInteger("TabPos", "Left", 5), 5);
        QCOMPARE(ini.ReadInteger("TabPos", "Top", 6), 6);
        QCOMPARE(ini.ReadInteger("TabPos", "Width", 0), 300); // last line without line end
        QCOMPARE(ini.ReadInteger("TabPos", "Height", 9), 9);
        QCOMPARE(ini.ReadInteger("Missing", "Left", 3), 3);
    }

    void binaryGarbageGivesDefaults() {
        QTemporaryDir dir;
        files::IniFile ini(dir.filePath("tilgora.ini"));
        QByteArray junk;
        // 37 is odd, so 256 steps run through all byte values, zero bytes and line ends included,
        // and 4096 steps do so 16 times.
        for (int i = 0; i < 4096; ++i)
            junk += char((i * 37) % 256);
        WriteBytes(ini.Path(), junk);
        QCOMPARE(ini.ReadInteger("MainPos", "Left", 42), 42);
        QVERIFY(ini.WriteInteger("MainPos", "Left", 1)); // still writable, nothing crashes
        QCOMPARE(ini.ReadInteger("MainPos", "Left", 42), 1);
    }

    void readOnlyFileIsNotWritten() {
        QTemporaryDir dir;
        files::IniFile ini(dir.filePath("tilgora.ini"));
        WriteBytes(ini.Path(), "[A]\r\nB=1\r\n");
        QFile::setPermissions(ini.Path(), QFileDevice::ReadOwner);
        QVERIFY(!ini.WriteBool("A", "B", false));
        QCOMPARE(FileBytes(ini.Path()), "[A]\r\nB=1\r\n");
    }

    void unwritableFolderFails() {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("file"), "x");
        // The path cannot exist whatever the rights of the user running the test.
        files::IniFile ini(dir.filePath("file/tilgora.ini")); // parent is a file
        QVERIFY(!ini.WriteBool("A", "B", true));
    }

    // A batch leaves the bytes the single writes leave, and the file alone until it ends.
    void batchWritesWhatSingleWritesWould_data() {
        QTest::addColumn<QByteArray>("before");
        // An empty value stands for no file at all, not for a file of length 0.
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("foreign lines")
            << QByteArray("; remark\n[tabpos]\nLEFT=1\nfremd=x\n\n[MainPos]\nTop=3\n");
        QTest::newRow("no final line end") << QByteArray("[Version]\r\nFileVersion=1");
    }
    void batchWritesWhatSingleWritesWould() {
        QFETCH(QByteArray, before);
        // Mixes changed keys, new keys and new sections, as far as the start content has them.
        // Left in TabPos is written twice, and 60, the later value, has to win in both files.
        const auto writeAll = [](const files::IniFile &ini) {
            ini.WriteInteger("TabPos", "Left", 58);
            ini.WriteInteger("TabPos", "Width", 684);
            ini.WriteInteger("MainPos", "Left", -4);
            ini.WriteString("Version", "FileVersion", "5.3.0.1");
            ini.WriteBool("Einstellungen", "Datum", true);
            ini.WriteInteger("TabPos", "Left", 60); // again
        };
        QTemporaryDir dir;
        const files::IniFile single(dir.filePath("single.ini")), batched(dir.filePath("b.ini"));
        if (!before.isEmpty()) {
            WriteBytes(single.Path(), before);
            WriteBytes(batched.Path(), before);
        }
        writeAll(single);
        {
            // The batch is tied to the path, not to an object: batched was created before it and
            // its writes are still collected.
            const files::IniBatch batch(batched.Path());
            writeAll(batched);
            // Exists has to count the pending writes, as in the "no file" row nothing is on disk
            // yet.
            QVERIFY(batched.Exists());
            QCOMPARE(batched.ReadInteger("tabpos", "left", 0), 60); // reads see the writes
            QCOMPARE(FileBytes(batched.Path()), before.isEmpty() ? "<missing>" : before);
            files::IniFile(dir.filePath("other.ini")).WriteBool("A", "B", true); // not batched
            QCOMPARE(FileBytes(dir.filePath("other.ini")), "[A]\r\nB=1\r\n");
        }
        // Must come after the inner scope, since the end of the batch is what writes the file.
        QCOMPARE(FileBytes(batched.Path()), FileBytes(single.Path()));
    }

    void batchWithoutWritesOrOnReadOnlyFileWritesNothing() {
        QTemporaryDir dir;
        const files::IniFile ini(dir.filePath("tilgora.ini"));
        { const files::IniBatch batch(ini.Path()); }
        QVERIFY(!QFile::exists(ini.Path()));
        // The LF line ends serve as a trace: a rewrite would turn them into CR LF even with the
        // values unchanged.
        WriteBytes(ini.Path(), "[A]\nB=1\n");
        QFile::setPermissions(ini.Path(), QFileDevice::ReadOwner);
        {
            const files::IniBatch batch(ini.Path());
            // The refusal comes at the write itself, not at the end of the batch, and the read
            // after it still sees the old value.
            QVERIFY(!ini.WriteBool("A", "B", false));
            QVERIFY(ini.ReadBool("A", "B", false));
        }
        QCOMPARE(FileBytes(ini.Path()), "[A]\nB=1\n");
    }
};

QTEST_APPLESS_MAIN(IniFileTest)
#include "inifile_test.moc"
