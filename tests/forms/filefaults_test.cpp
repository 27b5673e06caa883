/*
 * Drives the program's windows through an AppFixture while the file system refuses to cooperate,
 * then looks at the recorded message boxes, the bytes on disk and the folder's listing. A typical
 * case fills a window, puts known bytes at the target path and only then applies a size limit or
 * removes the folder's write permission. Guard objects in an inner block hold these conditions, so
 * set-up and checks run under normal ones. Answers to file dialogs are queued in the fixture's
 * desktop before the click that asks for them.
 */
#include "faults.h"
#include "filebytes.h"
#include "fixture.h"
#include "forms/extra/planunit.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"
#include "platform/locations.h"
#include "workbookparts.h"

#include <QtTest>
#include <sys/stat.h>

namespace {

// Reads the boxes recorded since the fixture started or the list was last cleared, so an error
// from an earlier step still counts. Each entry joins caption and text: "Fehler" and "Kein
// Dateizugriff" become "Fehler: Kein Dateizugriff".
QStringList ErrorTexts(const AppFixture &app) {
    QStringList texts;
    for (const RecordedBox &box : app.desktop.boxes)
        if (box.kind == platform::BoxKind::Error) texts << box.caption + ": " + box.text;
    return texts;
}

// A comparison with this one-entry list demands exactly one error box: silence fails the test, and
// so does reporting the same failure twice.
const QStringList kNoFileAccess{"Fehler: Kein Dateizugriff"};

void Calculate(TMainForm *m, const QString &amount, const QString &rate, const QString &repayment) {
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    Type(m->Edit3, repayment);
    Click(m->CalcButton);
}

// Fills the window's first phase; a long amount text makes the file longer than 16 KB.
TZBForm *PhaseWindow(AppFixture &app, bool longFile) {
    Trigger(app.main()->Laufzeiten1);
    TZBForm *zb = Forms().ZBForm;
    // The 20000 digits alone exceed 16384 bytes, so the file counts as large whatever the other
    // fields add.
    if (longFile)
        zb->Edit1->setText(QString(20000, '1'));
    else
        Type(zb->Edit1, "100000");
    Type(zb->Edit10, "5");
    Type(zb->Edit11, "1");
    Type(zb->Edit12, "10");
    return zb;
}

// Runs the export of the given kind onto `path`; the overwrite question is answered OK.
void Export(AppFixture &app, const QString &kind, const QString &path) {
    TMainForm *m = app.main();
    // The answer must be waiting before the export starts, because the file dialog asks for it
    // while the click or trigger is still running.
    app.desktop.saveAnswers.push_back(path);
    if (kind.startsWith("dat")) {
        Calculate(m, "100000", "5", "1");
        Trigger(m->Export1);
    } else if (kind.startsWith("csv") || kind.startsWith("xlsx")) {
        // 12 months give a small file, 40 years one of about 40 KB.
        if (kind.endsWith("small"))
            Calculate(m, "1000", "5", "100");
        else
            Calculate(m, "100000", "5", "1");
        Click(m->TableButton);
        Trigger(kind.startsWith("csv") ? Forms().TableForm->Exportieren1
                                       : Forms().TableForm->XlsxExport1);
    } else {
        // "dta small" and "dta large" both end up here; only the exact text "dta large" selects
        // the long amount.
        Click(PhaseWindow(app, kind == "dta large")->ExportButton);
    }
}

// Takes the part of the kind before its first space: "csv large" gives ".csv", and a kind without
// a space is used whole.
QString Extension(const QString &kind) {
    return "." + kind.section(' ', 0, 0);
}

// Fills the window that saves files of this kind, so that `SaveAs` can save them.
void Prepare(AppFixture &app, const QString &kind) {
    // Nothing is saved and no dialog answer is queued here. Keeping this apart from SaveAs lets a
    // test save the same window state twice and compare the two files.
    TMainForm *m = app.main();
    if (kind == "gfz") {
        Trigger(m->Gesamtfinanzierung1);
        TMixForm *w = Forms().MixForm;
        w->KindBox->setCurrentIndex(0);
        Type(w->NameEdit, "Hausbank");
        Type(w->AmountEdit, "300000");
        Type(w->RateEdit, "3,8");
        Type(w->RepayEdit, "2");
        Type(w->FixEdit, "10");
        Click(w->AddButton);
    } else if (kind == "avg") {
        Trigger(m->Angebotsvergleich1);
        TOfferForm *o = Forms().OfferForm;
        Type(o->BankEdit, "Bank A");
        Type(o->RateEdit, "3,6");
        Type(o->RepayEdit, "2");
        Type(o->PayoutEdit, "100");
        Type(o->FeeEdit, "0");
        Type(o->FixEdit, "10");
        Click(o->AddButton);
    } else if (kind == "stp") {
        Calculate(m, "100000", "4", "2");
        Trigger(m->Sondertilgungsplan1);
        TPlanForm *p = Forms().PlanForm;
        p->KindBox->setCurrentIndex(1);
        Type(p->FirstEdit, "12");
        Type(p->LastEdit, "120");
        Type(p->AmountEdit, "1500");
        Click(p->AddButton);
    } else if (kind == "pdf" || kind == "csv") {
        // Both kinds start from the table window. The PDF needs one step more, since its export
        // belongs to the overview that is opened from the table.
        Calculate(m, "100000", "5", "1");
        Click(m->TableButton);
        if (kind == "pdf") Trigger(Forms().TableForm->Uebersicht1);
    } else if (kind == "dat") {
        Calculate(m, "100000", "5", "1");
    } else {
        PhaseWindow(app, false);
    }
}

// Saves the prepared window's file onto `path`; the overwrite question is answered OK.
void SaveAs(AppFixture &app, const QString &kind, const QString &path) {
    // Queues one answer for the one save of this call. The window is not filled again, so a second
    // call saves the same input as the first; Prepare must have run for the same kind.
    app.desktop.saveAnswers.push_back(path);
    if (kind == "gfz")
        Click(Forms().MixForm->SaveButton);
    else if (kind == "avg")
        Click(Forms().OfferForm->SaveButton);
    else if (kind == "stp")
        Click(Forms().PlanForm->SaveButton);
    else if (kind == "pdf")
        Trigger(Forms().OverviewForm->PdfExport1);
    else if (kind == "csv")
        Trigger(Forms().TableForm->Exportieren1);
    else if (kind == "dat")
        Trigger(app.main()->Export1);
    else
        Click(Forms().ZBForm->ExportButton);
}

// A locked folder keeps its read and execute bits, so its files can still be listed and opened.
// Creating, renaming or deleting an entry needs the write bit of the folder, not of the file.
void LockFolder(const QString &folder, bool locked) {
    QFile::setPermissions(folder, locked ? QFile::ReadOwner | QFile::ExeOwner
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Hidden entries are included so that a leftover temporary file whose name starts with a dot is
// noticed; QDir::Files alone would pass over it.
QStringList AllFiles(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Files under real faults, through the windows: a full disk, a read-only folder, pipes,
// devices and huge files.
class FileFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void fullDiskKeepsTheEarlierFile_data() {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"dat", "csv small", "csv large", "dta small", "dta large",
                                 "xlsx small", "xlsx large"})
            QTest::newRow(kind) << QString(kind);
    }
    void fullDiskKeepsTheEarlierFile() {
        QFETCH(QString, kind);
        AppFixture app;
        const QString path = app.workDir() + "/plan" + Extension(kind);
        // Written before the limit is set, since under a limit of 0 this helper could not write
        // its bytes either.
        WriteBytes(path, "earlier file\r\n");
        {
            // With a limit of 0 no regular file can grow, so the first byte written to one fails.
            // The limit ends with the block, before the checks.
            FileSizeLimit full(0);
            Export(app, kind, path);
        }
        QCOMPARE(ErrorTexts(app), kNoFileAccess);
        QCOMPARE(FileBytes(path), QByteArray("earlier file\r\n"));
        // A temporary file left beside the target under a visible name would appear here as a
        // second entry.
        QCOMPARE(QDir(app.workDir()).entryList(QDir::Files), QStringList{"plan" + Extension(kind)});
        // With room on the disk the same export writes the whole file.
        app.desktop.boxes.clear();
        // The windows still hold the input of the failed export, so only the saving step is
        // repeated. Its dialog needs an answer of its own.
        app.desktop.saveAnswers.push_back(path);
        if (kind.startsWith("dat"))
            Trigger(app.main()->Export1);
        else if (kind.startsWith("csv"))
            Trigger(Forms().TableForm->Exportieren1);
        else if (kind.startsWith("xlsx"))
            Trigger(Forms().TableForm->XlsxExport1);
        else
            Click(Forms().ZBForm->ExportButton);
        QVERIFY(ErrorTexts(app).isEmpty());
        // Confirms that the row names tell the truth about the size. "dat" does not end in "large"
        // and so belongs to the small files; exactly 16384 bytes would fail for either group.
        const qint64 size = QFileInfo(path).size();
        QVERIFY2(kind.endsWith("large") ? size > 16 * 1024 : size < 16 * 1024,
                 qPrintable(QString::number(size)));
    }

    // Room for the finished workbook but not for its largest part unpacked: the library's
    // own temporary file is cut off, and nothing of it is saved.
    void workbookPartsBeyondTheLimit() {
        AppFixture app;
        const QString path = app.workDir() + "/plan.xlsx";
        // This first export runs without a limit and supplies the sizes from which the limit below
        // is worked out.
        Export(app, "xlsx large", path);
        QVERIFY(ErrorTexts(app).isEmpty());
        const qint64 packed = QFileInfo(path).size();
        qint64 largest = 0;
        for (qint64 size : WorkbookPartSizes(path))
            largest = std::max(largest, size);
        // A gap of more than 4096 bytes leaves at least 2048 on each side of the midpoint used
        // below. With a smaller gap the limit could not clearly separate the finished workbook
        // from its largest part.
        QVERIFY2(largest > packed + 4096, qPrintable(QString::number(largest)));
        WriteBytes(path, "earlier file\r\n");
        app.desktop.saveAnswers.push_back(path);
        {
            // Halfway between the two sizes: with 10000 bytes packed and a largest part of 50000
            // the limit is 30000. The workbook would fit, the unpacked part does not.
            FileSizeLimit limit(rlim_t(packed + (largest - packed) / 2));
            Trigger(Forms().TableForm->XlsxExport1);
        }
        QCOMPARE(ErrorTexts(app), kNoFileAccess);
        QCOMPARE(FileBytes(path), QByteArray("earlier file\r\n"));
        QCOMPARE(QDir(app.workDir()).entryList(QDir::Files), QStringList{"plan.xlsx"});
    }

    // A folder that takes no new file: the workbook reports it and leaves nothing behind.
    void workbookIntoReadOnlyFolder() {
        AppFixture app;
        QFile::setPermissions(app.workDir(), QFile::ReadOwner | QFile::ExeOwner);
        {
            // Permission bits do not bind a process with root rights. Where the guard cannot make
            // them count, the export would simply succeed and the test would say nothing, so it is
            // skipped.
            ObeyFilePermissions obey;
            if (!obey.Active()) QSKIP("File permissions cannot be made to count here.");
            Export(app, "xlsx small", app.workDir() + "/neu.xlsx");
        }
        // The rights come back before the first check, because a failing QCOMPARE leaves the
        // function at once and the folder would stay locked.
        QFile::setPermissions(app.workDir(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(ErrorTexts(app), kNoFileAccess);
        QVERIFY(!QFileInfo::exists(app.workDir() + "/neu.xlsx"));
    }

    void fullDiskKeepsTheSettingsFile_data() {
        QTest::addColumn<int>("padding");
        QTest::newRow("small") << 0;
        QTest::newRow("over 16 KB") << 500;
    }
    void fullDiskKeepsTheSettingsFile() {
        QFETCH(int, padding);
        QByteArray ini = "[MainPos]\r\nLeft=10\r\nTop=20\r\n[TabPos]\r\nLeft=5\r\n";
        for (int i = 0; i < padding; ++i)
            ini += "; the user's own remarks stay\r\n";
        ini += "[Version]\r\nFileVersion=5.3.0.1\r\n[Einstellungen]\r\nTrennzeichen=0\r\n";
        // The fixture starts the program with these bytes as its settings file.
        AppFixture app(&ini);
        // Changes a setting so that there is something new to save at the end. Without a change,
        // an untouched file would prove little.
        Trigger(app.main()->Menu1Tzeichen);
        {
            FileSizeLimit full(0);
            // The settings are saved during shutdown, so this call has to happen while the limit
            // is in force.
            app.Shutdown();
        }
        // Compares every byte, so the remarks, the order of the sections and the old value of the
        // switched setting must all have survived.
        QCOMPARE(FileBytes(app.workDir() + "/tilgora.ini"), ini);
        QCOMPARE(QDir(app.workDir()).entryList(QDir::Files), QStringList{"tilgora.ini"});
    }

    // An existing file the user may write is written even where no new file can be made.
    void readOnlyFolderWithExistingFile() {
        const QByteArray ini = "[Einstellungen]\r\nTrennzeichen=0\r\n";
        AppFixture app(&ini);
        const QString path = app.workDir() + "/kredit.dat";
        // Both files the program will write must exist before the folder is locked; afterwards
        // they can only be overwritten in place.
        WriteBytes(path, "earlier file\r\n");
        QFile::setPermissions(app.workDir(), QFile::ReadOwner | QFile::ExeOwner);
        {
            ObeyFilePermissions obey;
            if (!obey.Active()) QSKIP("File permissions cannot be made to count here.");
            Export(app, "dat", path);
            // Switched after the export, so the separators play no part in the exported amount.
            // Trennzeichen goes from 0 to 1, which the settings check below looks for.
            Trigger(app.main()->Menu1Tzeichen);
            app.Shutdown();
        }
        QFile::setPermissions(app.workDir(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(ErrorTexts(app).isEmpty());
        QCOMPARE(FileBytes(path), QByteArray("100000,00;5;1\r\n"));
        QVERIFY(FileBytes(app.workDir() + "/tilgora.ini").contains("Trennzeichen=1\r\n"));
        QCOMPARE(QDir(app.workDir()).entryList(QDir::Files),
                 (QStringList{"kredit.dat", "tilgora.ini"}));
    }

    // A writable file in a folder that takes no new file, on a disk with room for one byte
    // less than the new file or for all of it: the old file stays whole or the new one is
    // written whole, for every kind of file the program saves.
    void readOnlyFolderOnAFullDisk_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fits");
        // Gives two rows for each kind, such as "gfz larger than the room" and "gfz fits", which
        // differ by a single byte of room.
        for (const char *kind : {"gfz", "avg", "pdf", "csv", "dat", "dta", "stp"}) {
            QTest::addRow("%s larger than the room", kind) << QString(kind) << false;
            QTest::addRow("%s fits", kind) << QString(kind) << true;
        }
    }
    void readOnlyFolderOnAFullDisk() {
        QFETCH(QString, kind);
        QFETCH(bool, fits);
        AppFixture app;
        Prepare(app, kind);
        const QString folder = app.workDir() + "/locked";
        // A subfolder is locked instead of the working folder, so the rest of the fixture keeps a
        // folder it can write to.
        QVERIFY(QDir(app.workDir()).mkdir("locked"));
        const QString path = folder + "/plan." + kind;
        // The first save meets no obstacle and shows how many bytes this kind needs; the limit and
        // the expected contents both come from it.
        SaveAs(app, kind, path);
        QVERIFY(ErrorTexts(app).isEmpty());
        const QByteArray saved = FileBytes(path);
        // The earlier text has 9 bytes. With more than 10 saved, even the tighter limit is at
        // least 10, so the earlier file itself always fits under it.
        QVERIFY(saved.size() > 10);
        const QByteArray earlier = "earlier\r\n";
        WriteBytes(path, earlier);
        LockFolder(folder, true);
        {
            ObeyFilePermissions obey;
            if (!obey.Active()) {
                // QSKIP returns at once, so the folder must be unlocked first or it could not be
                // cleaned up.
                LockFolder(folder, false);
                QSKIP("File permissions cannot be made to count here.");
            }
            // If the first save gave 1200 bytes, the limit is 1200 when the file should fit and
            // 1199 when it should not. One missing byte must be enough to keep the old file.
            FileSizeLimit full(rlim_t(fits ? saved.size() : saved.size() - 1));
            SaveAs(app, kind, path);
        }
        LockFolder(folder, false);
        // Checked for both outcomes: neither a failed nor a successful save may leave another file
        // behind, hidden ones included.
        QCOMPARE(AllFiles(folder), QStringList{"plan." + kind});
        if (!fits) {
            QCOMPARE(ErrorTexts(app), kNoFileAccess);
            QCOMPARE(FileBytes(path), earlier);
            return;
        }
        QVERIFY(ErrorTexts(app).isEmpty());
        const QByteArray now = FileBytes(path);
        // The length must agree for every kind, the PDF included; only the comparison of the bytes
        // makes an exception for it.
        QCOMPARE(now.size(), saved.size());
        if (kind == "pdf") // carries the time it was made
            QVERIFY(now.startsWith("%PDF") && now.trimmed().endsWith("%%EOF"));
        else
            QCOMPARE(now, saved);
    }

    // The settings file in a folder that takes no new file, with no room at all or with
    // enough: kept as it was, or written whole.
    void readOnlyFolderKeepsTheSettingsFile_data() {
        QTest::addColumn<bool>("room");
        QTest::newRow("no room") << false;
        QTest::newRow("room") << true;
    }
    void readOnlyFolderKeepsTheSettingsFile() {
        QFETCH(bool, room);
        const QByteArray ini = "[MainPos]\r\nLeft=10\r\nTop=20\r\n[Version]\r\n"
                               "FileVersion=5.3.0.1\r\n[Einstellungen]\r\nTrennzeichen=0\r\n";
        AppFixture app(&ini);
        Trigger(app.main()->Menu1Tzeichen);
        LockFolder(app.workDir(), true);
        {
            ObeyFilePermissions obey;
            if (!obey.Active()) {
                LockFolder(app.workDir(), false);
                QSKIP("File permissions cannot be made to count here.");
            }
            // 1 << 20 is 1 MiB, far more than these few lines of settings need; 0 leaves no room
            // for a single byte.
            FileSizeLimit full(room ? 1 << 20 : 0);
            app.Shutdown();
        }
        LockFolder(app.workDir(), false);
        // With room, only the switched setting and the final line end are checked, because
        // shutdown may store other values too. Without room the file must equal the original byte
        // for byte.
        const QByteArray now = FileBytes(app.workDir() + "/tilgora.ini");
        if (room)
            QVERIFY(now.contains("Trennzeichen=1\r\n") && now.endsWith("\r\n"));
        else
            QCOMPARE(now, ini);
        QCOMPARE(AllFiles(app.workDir()), QStringList{"tilgora.ini"});
    }

    // Pipes and endless devices are refused at once; a huge file is not read whole.
    void importOfSpecialFiles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("message");
        const QStringList incompatible{"Datenformat nicht kompatibel."};
        // Both import windows must refuse the same special files with the same message, so each
        // gets a pipe row and a device row.
        for (const char *window : {"dat", "dta"}) {
            QTest::addRow("%s pipe", window)
                << window << "fifo" << QStringList{"Kein Dateizugriff"};
            QTest::addRow("%s link to /dev/zero", window)
                << window << "zero" << QStringList{"Kein Dateizugriff"};
        }
        QTest::newRow("dta 2 GiB in one line") << "dta"
                                               << "huge" << incompatible;
    }
    void importOfSpecialFiles() {
        QFETCH(QString, window);
        QFETCH(QString, kind);
        QFETCH(QStringList, message);
        AppFixture app;
        const QString path = app.workDir() + "/import." + window;
        if (kind == "fifo") {
            // Opening a pipe for reading normally waits until someone opens it for writing. Nobody
            // does here, so an import that simply opened the file would hang the test.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "zero") {
            // The device is reached through a link with an ordinary file name. Reading it to the
            // end would never finish.
            QVERIFY(QFile::link("/dev/zero", path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(";");
            // 2147483648 bytes, one more than a signed 32-bit number can hold. After the ";" there
            // are only zero bytes and so no line break, which makes it one endless-looking line,
            // while the hole takes almost no disk space.
            QVERIFY(file.resize(qint64(2) * 1024 * 1024 * 1024)); // sparse
        }
        app.desktop.openAnswers.push_back(path);
        if (window == "dat") {
            Trigger(app.main()->Import1);
        } else {
            Trigger(app.main()->Laufzeiten1);
            Click(Forms().ZBForm->ImportButton);
        }
        // Collects the boxes of every kind, unlike ErrorTexts, and leaves out the captions. The
        // import must therefore show exactly the expected message and nothing else.
        QStringList texts;
        for (const RecordedBox &box : app.desktop.boxes)
            texts << box.text;
        QCOMPARE(texts, message);
    }

    // A settings file that is a pipe or a link to /dev/zero gives the defaults and is left
    // as it is; the program starts and ends without waiting.
    void specialSettingsFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    void specialSettingsFile() {
        QFETCH(QString, kind);
        QTemporaryDir config;
        // The folder, the start mode and the special file must all be in place before the fixture
        // is built, because the program looks for its settings when it starts.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        platform::SetStartedFromDesktopMenu(true);
        QVERIFY(QDir(config.path()).mkdir("tilgora"));
        const QString path = config.path() + "/tilgora/tilgora.ini";
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/zero", path));
        {
            // The fixture lives in its own block, so the program has ended before the environment
            // is put back.
            AppFixture app;
            QVERIFY(!app.main()->Menu1Tzeichen->isChecked());
            QVERIFY(app.main()->Menu1Datum1->isChecked());
            // Gives the shutdown a changed setting to save, so leaving the special file alone is
            // put to the test.
            Trigger(app.main()->Menu1Tzeichen);
            app.Shutdown();
        }
        // The start mode and the environment variable hold for the whole process and would
        // otherwise reach any later fixture.
        platform::SetStartedFromDesktopMenu(false);
        qunsetenv("XDG_CONFIG_HOME");
        QFileInfo info(path);
        // Both calls follow links, so this holds for the pipe and for the device behind the link.
        // Had the program replaced either with a regular file, isFile() would be true.
        QVERIFY(info.exists() && !info.isFile());
        // QDir::System is needed to list pipes and devices; with QDir::Files alone the list would
        // be empty.
        QCOMPARE(QDir(config.path() + "/tilgora").entryList(QDir::Files | QDir::System),
                 QStringList{"tilgora.ini"});
    }
};

QTEST_MAIN(FileFaultsTest)
#include "filefaults_test.moc"
