/*
 * Puts the file writer, the settings file and the bounded readers through real faults in a
 * temporary folder, then compares return values, file bytes and folder listings. The usual path
 * is: lay down an earlier file, switch on a fault inside an inner block, attempt the write, leave
 * the block, and look at what is on disk. The fault objects last only as long as that block, so
 * setup belongs before it and later successful writes after it. The readers get pipes, devices,
 * folders and oversized files, where a wrong step would show as a hang or as unbounded reading.
 */
#include "faults.h"
#include "filebytes.h"
#include "files/inifile.h"
#include "files/maininput.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// The content depends on the size alone, so a second call with the same size gives the bytes to
// expect. Line feeds stand at index 79, 159 and so on: 3000 bytes hold 37 of them.
QByteArray Pattern(qsizetype size) {
    QByteArray bytes(size, 'x');
    for (qsizetype i = 79; i < size; i += 80)
        bytes[i] = '\n';
    return bytes;
}

// Hidden entries are listed because temporary files here start with a dot, and system entries
// because pipes and devices count as such. Without these flags a leftover would go unnoticed.
QStringList Entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System |
                                  QDir::Hidden);
}

// A pipe, a link to an endless device and a folder under one name each.
QString SpecialFile(const QTemporaryDir &dir, const QString &kind) {
    const QString path = dir.filePath(QStringLiteral("special"));
    // Each kind other than these two makes a folder. Results are not looked at here; if nothing
    // was made, the exists check at the end of specialFilesAreRefused fails.
    if (kind == QLatin1String("fifo"))
        mkfifo(QFile::encodeName(path).constData(), 0600);
    else if (kind == QLatin1String("zero"))
        QFile::link(QStringLiteral("/dev/zero"), path);
    else
        QDir(dir.path()).mkdir(QStringLiteral("special"));
    return path;
}

} // namespace

// The one write path and the bounded readers under real faults: a full disk (a file size
// limit fails the writes as ENOSPC would), read-only folders, pipes, devices, huge files.
class TextFileTest : public QObject {
    Q_OBJECT

  private slots:
    void fullDiskKeepsTheEarlierFile_data() {
        // Every limit is smaller than its size, so both writes must fail in each row.
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("limit");
        QTest::newRow("small, nothing fits") << qsizetype(15) << 0;
        QTest::newRow("one byte under 16 KB") << qsizetype(16 * 1024 - 1) << 0;
        QTest::newRow("16 KB") << qsizetype(16 * 1024) << 0;
        QTest::newRow("one byte over 16 KB") << qsizetype(16 * 1024 + 1) << 0;
        QTest::newRow("small, half fits") << qsizetype(3000) << 1500;
        QTest::newRow("100 KB, half fits") << qsizetype(100 * 1024) << 50 * 1024;
        // 102,399 of 102,400 bytes go through, so a writer that ignored the result of its very
        // last piece would pass a short file off as whole.
        QTest::newRow("100 KB, all but the last byte fits")
            << qsizetype(100 * 1024) << 100 * 1024 - 1;
    }
    void fullDiskKeepsTheEarlierFile() {
        QFETCH(qsizetype, size);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString earlier = dir.filePath("earlier.csv"), fresh = dir.filePath("fresh.csv");
        // Laid down before the limit starts, as the limit would stop this write too.
        WriteBytes(earlier, "earlier\r\n");
        {
            FileSizeLimit full{rlim_t(limit)};
            // One target exists and one does not: the first must keep its old bytes, the second
            // must not appear at all.
            QVERIFY(!files::WriteFileAtomically(earlier, Pattern(size)));
            QVERIFY(!files::WriteFileAtomically(fresh, Pattern(size)));
        }
        QCOMPARE(FileBytes(earlier), QByteArray("earlier\r\n"));
        QCOMPARE(Entries(dir.path()), QStringList{"earlier.csv"}); // no new or temporary file
        // The same write succeeds once the limit has ended, so the failure came from the limit and
        // left nothing behind that blocks a later save.
        QVERIFY(files::WriteFileAtomically(earlier, Pattern(size)));
        QCOMPARE(FileBytes(earlier), Pattern(size));
    }

    // The settings file is rewritten through the same path: never cut off mid-line.
    void fullDiskKeepsTheSettingsFile_data() {
        QTest::addColumn<int>("padding");
        QTest::newRow("small") << 0;
        QTest::newRow("over 16 KB") << 400;
    }
    void fullDiskKeepsTheSettingsFile() {
        QFETCH(int, padding);
        QTemporaryDir dir;
        files::IniFile ini(dir.filePath("tilgora.ini"));
        // Left occurs under two sections with different values, so a write that hit the wrong
        // section would show in the comparison at the end.
        QByteArray content = "[MainPos]\r\nLeft=1\r\nTop=2\r\n";
        for (int i = 0; i < padding; ++i)
            content += "; a remark the user keeps in the file\r\n";
        content += "[TabPos]\r\nLeft=3\r\n[Version]\r\nFileVersion=5.3.0.1\r\n";
        WriteBytes(ini.Path(), content);
        {
            FileSizeLimit full(0);
            // One call changes an existing key and the other would add a new section; both need
            // the whole file rewritten and must report the failure.
            QVERIFY(!ini.WriteInteger("MainPos", "Left", 100));
            QVERIFY(!ini.WriteInteger("Neu", "Key", 1));
        }
        QCOMPARE(FileBytes(ini.Path()), content);
        QCOMPARE(Entries(dir.path()), QStringList{"tilgora.ini"});
        QVERIFY(ini.WriteInteger("MainPos", "Left", 100));
        // replace() changes content itself, so this has to follow the comparison with the
        // untouched text. It matches once only, as the other Left holds 3.
        QCOMPARE(FileBytes(ini.Path()), content.replace("Left=1\r\n", "Left=100\r\n"));
    }

    // The main input file's bytes are written the same way at any length.
    void fullDiskKeepsTheDataFile_data() {
        QTest::addColumn<int>("digits");
        QTest::newRow("short line") << 6;
        QTest::newRow("line over 16 KB") << 20000;
    }
    void fullDiskKeepsTheDataFile() {
        QFETCH(int, digits);
        QTemporaryDir dir;
        const QString path = dir.filePath("kredit.dat");
        WriteBytes(path, "100000,00;5;1\r\n");
        // The first field is a run of ones as long as the row asks, so the second row gives a
        // single line of more than 20,000 characters.
        const QByteArray bytes =
            files::MainInputFileBytes(files::MainInputLine(QString(digits, '1'), "5", "1"));
        {
            FileSizeLimit full(0);
            QVERIFY(!files::WriteFileAtomically(path, bytes));
        }
        QCOMPARE(FileBytes(path), QByteArray("100000,00;5;1\r\n"));
    }

    // An existing file the user may write, in a folder that takes no new file, is
    // rewritten in place; a new file there cannot be made.
    void readOnlyFolder() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("locked");
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        const QString existing = folder + "/plan.csv";
        WriteBytes(existing, "earlier\r\n");
        // Without write permission on the folder no entry can be made, renamed or removed, while
        // files already in it can still be opened and written.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        {
            ObeyFilePermissions obey;
            // Root is not bound by file permissions. Where they cannot be made to count, the
            // writes below would prove nothing, so the test is skipped.
            if (!obey.Active()) QSKIP("File permissions cannot be made to count here.");
            QVERIFY(files::WriteFileAtomically(existing, Pattern(20000)));
            QVERIFY(!files::WriteFileAtomically(folder + "/new.csv", "x"));
            {
                FileSizeLimit full(0); // written in place, still checked
                QVERIFY(!files::WriteFileAtomically(existing, "short\r\n"));
            }
        }
        // The folder must be writable again before the temporary directory can delete what is in
        // it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(Entries(folder), QStringList{"plan.csv"});
    }

    // In a folder that takes no new file the old file is overwritten only once the room
    // for the whole new content is reserved; otherwise it stays whole.
    void readOnlyFolderOnAFullDisk_data() {
        QTest::addColumn<qsizetype>("earlier");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("written");
        QTest::newRow("larger than the room") << qsizetype(9) << qsizetype(20000) << 4096 << false;
        // With the next row this fixes the boundary: 4097 bytes against a limit of 4096 are
        // refused, 4096 bytes are written.
        QTest::newRow("one byte too many") << qsizetype(9) << qsizetype(4097) << 4096 << false;
        QTest::newRow("fits exactly") << qsizetype(9) << qsizetype(4096) << 4096 << true;
        QTest::newRow("fits, longer than before")
            << qsizetype(9) << qsizetype(20000) << 30000 << true;
        // The old 50,000 bytes exceed the limit but the new 100 fit. The file must also be
        // shortened, or 49,900 old bytes would follow the new ones.
        QTest::newRow("shorter than before") << qsizetype(50000) << qsizetype(100) << 30000 << true;
    }
    void readOnlyFolderOnAFullDisk() {
        QFETCH(qsizetype, earlier);
        QFETCH(qsizetype, size);
        QFETCH(int, limit);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString folder = dir.filePath("locked");
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        const QString existing = folder + "/plan.gfz";
        // The letter e does not occur in Pattern, so any mixture of old and new content fails the
        // comparison.
        const QByteArray before = QByteArray(earlier, 'e');
        WriteBytes(existing, before);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        {
            ObeyFilePermissions obey;
            if (!obey.Active()) QSKIP("File permissions cannot be made to count here.");
            FileSizeLimit full{rlim_t(limit)};
            QCOMPARE(files::WriteFileAtomically(existing, Pattern(size)), written);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(FileBytes(existing), written ? Pattern(size) : before);
        QCOMPARE(Entries(folder), QStringList{"plan.gfz"});
    }

    // The temporary file has a name of its own; one left by an interrupted save of the same
    // file goes at the next save, and the file keeps its permissions.
    void leftoverTemporaryFileIsRemoved() {
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.gfz");
        // The temporary name follows from the target's name and lies in the same folder, which
        // lets a later save recognise a leftover of its own file.
        QCOMPARE(files::TemporaryFilePath(path), dir.filePath(".plan.gfz.tilgora-tmp"));
        WriteBytes(path, "earlier\r\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        WriteBytes(dir.filePath(".plan.gfz.tilgora-tmp"), "complete copy\r\n");
        // This leftover belongs to a different target and must survive the save of plan.gfz.
        WriteBytes(dir.filePath(".other.gfz.tilgora-tmp"), "another file's\r\n");
        QVERIFY(files::WriteFileAtomically(path, "new\r\n"));
        QCOMPARE(FileBytes(path), QByteArray("new\r\n"));
        // Qt reports the rights of the current user besides those of the owner, hence the two User
        // flags that were not set above.
        QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                               QFile::WriteUser | QFile::ReadGroup);
        QCOMPARE(Entries(dir.path()), (QStringList{".other.gfz.tilgora-tmp", "plan.gfz"}));
    }

    void specialFilesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
    }
    void specialFilesAreRefused() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = SpecialFile(dir, kind);
        // Opening a pipe for reading waits for a writer, and /dev/zero has no end, so the refusal
        // has to come from the kind of file, before any reading.
        QVERIFY(!files::ReadLines(path, 1));
        QVERIFY(!files::ReadSmallFile(path, 1024));
        QCOMPARE(files::ReadMainInputFile(path, 100).outcome, files::MainInputOutcome::NoAccess);
        files::IniFile ini(path);
        QVERIFY(!ini.Exists());
        // A refused settings file acts like a missing one: the caller's default, 7, comes back.
        QCOMPARE(ini.ReadInteger("MainPos", "Left", 7), 7);
        QVERIFY(!ini.WriteInteger("MainPos", "Left", 1));
        QVERIFY(!files::WriteFileAtomically(path, "x"));
        // QFileInfo follows the link, so the link to /dev/zero counts as existing and as no
        // regular file.
        QFileInfo info(path);
        QVERIFY(info.exists() && !info.isFile()); // still what it was
    }

    void readsLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a;b\r\nc\r\n") << 5 << QStringList{"a;b", "c"};
        QTest::newRow("LF, last line open") << QByteArray("a\nb") << 5 << QStringList{"a", "b"};
        QTest::newRow("first line only") << QByteArray("a\r\nb\r\n") << 1 << QStringList{"a"};
        // An empty file gives an empty list, which differs from the missing value a refused file
        // gives. A lone line end, in the next row, gives one empty line.
        QTest::newRow("empty file") << QByteArray() << 1 << QStringList{};
        QTest::newRow("empty line") << QByteArray("\r\n") << 1 << QStringList{""};
        // Byte 0x80 is the euro sign in Windows-1252; on its own it would not be valid UTF-8.
        QTest::newRow("euro sign") << QByteArray("\x80") << 1 << QStringList{"€"};
        QTest::newRow("line longer than a block")
            << QByteArray(70000, 'z') + "\r\nb" << 2 << QStringList{QString(70000, 'z'), "b"};
    }
    void readsLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("f"), bytes);
        QCOMPARE(files::ReadLines(dir.filePath("f"), maxLines), lines);
    }

    // A 2 GiB file of one line: only its first MiB is read, into a line cut there.
    void hugeOneLineFileIsReadInBoundedPieces() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.dta");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing the file fills the rest with zero bytes, so no line end follows and the whole
        // file is one line.
        QVERIFY(file.write(";;;") == 3);
        QVERIFY(file.resize(qint64(2) * 1024 * 1024 * 1024)); // sparse, no disk space used
        file.close();
        const std::optional<QStringList> lines = files::ReadLines(path, 1);
        QVERIFY(lines);
        QCOMPARE(lines->size(), 1);
        QCOMPARE(lines->front().size(), files::kMaxLineLength);
        QVERIFY(lines->front().startsWith(";;;"));
        // Over its bound this reader gives no value at all, where ReadLines gives a cut line.
        QVERIFY(!files::ReadSmallFile(path, 16 * 1024 * 1024));
    }

    // A cut line that is not the last one wanted is skipped to its end.
    void cutLineBeforeAnother() {
        QTemporaryDir dir;
        // With a maximum length of 10, the other 199,990 characters are passed over, and the
        // second line must start exactly after the line end.
        WriteBytes(dir.filePath("f"), QByteArray(200000, 'z') + "\r\nnext\r\n");
        QCOMPARE(files::ReadLines(dir.filePath("f"), 2, 10),
                 (QStringList{QString(10, 'z'), "next"}));
    }
};

QTEST_APPLESS_MAIN(TextFileTest)
#include "textfile_test.moc"
