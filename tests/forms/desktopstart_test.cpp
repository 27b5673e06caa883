/*
 * Builds a small installation under a temporary root, points HOME and the program folder at it,
 * sets whether the program counts as started from the desktop menu, and then checks which files
 * and folders the running application uses. The order matters: an Installation comes first, then
 * the start flag, then the AppFixture, so that the application starts with the environment
 * prepared for it. The environment variables, the program folder and the start flag belong to the
 * whole process, so the Installation's destructor resets them before the next row. The checks look
 * at files on disk and at the requests recorded in the fixture's desktop.
 */
#include "faults.h"
#include "filebytes.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"
#include "platform/desktop.h"
#include "platform/locations.h"

#include <QtTest>

namespace {

// A home folder, a configuration folder and an installed program of their own.
struct Installation {
    // Removes the whole tree when it is destroyed, which happens after the destructor's body has
    // run.
    QTemporaryDir root;
    QString home() const { return root.path() + "/home"; }
    QString bin() const { return root.path() + "/usr/bin"; }
    QString installedReadme() const { return root.path() + "/usr/share/doc/tilgora/readme.html"; }

    // mkpath creates the missing parent folders too. No .config folder is made, so a test that
    // needs one has to create it or expect the program to do so.
    Installation() {
        QDir().mkpath(home());
        QDir().mkpath(bin());
        QDir().mkpath(root.path() + "/usr/share/doc/tilgora");
        WriteBytes(installedReadme(), "<html></html>");
        qputenv("HOME", home().toUtf8());
        // A value from the real session would lead the settings out of the temporary tree.
        qunsetenv("XDG_CONFIG_HOME");
        platform::SetProgramFolder(bin());
    }
    ~Installation() {
        // A fileDialogs row may have taken the write permission away; it is given back before the
        // temporary tree is removed.
        QFile::setPermissions(bin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::SetProgramFolder(QString());
        platform::SetStartedFromDesktopMenu(false);
        qputenv("HOME", home_);
        // A value set by a settingsFile row must not reach the next test.
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Initialised before the constructor's body runs, so it holds the HOME from before the change
    // there.
    QByteArray home_ = qgetenv("HOME");
};

} // namespace

// Started from the desktop menu the program keeps its settings in the user's configuration
// folder, finds the installed readme and opens file dialogs where the user can write;
// started from a terminal it works in its working directory.
class DesktopStartTest : public QObject {
    Q_OBJECT

  private slots:
    void option_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("terminal") << QStringList{"tilgora"} << false;
        QTest::newRow("menu entry") << QStringList{"tilgora", "--desktop"} << true;
        // The first argument is the name the program was called by, so the option does not count
        // in that place.
        QTest::newRow("only the program name") << QStringList{"--desktop"} << false;
    }
    void option() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, desktop);
        QCOMPARE(platform::HasDesktopOption(arguments), desktop);
    }

    // The terminal row sets XDG_CONFIG_HOME as well, to show that it has no effect without the
    // menu start.
    void settingsFile_data() {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("configHome"); // "" unset, "rel" relative, else absolute
        QTest::addColumn<QString>("expected");   // relative to the installation's root
        QTest::newRow("terminal") << false << "/config"
                                  << "work"; // the fixture's folder
        QTest::newRow("menu, XDG_CONFIG_HOME") << true << "/config"
                                               << "config/tilgora";
        QTest::newRow("menu, default") << true << ""
                                       << "home/.config/tilgora";
        QTest::newRow("menu, relative ignored") << true << "rel"
                                                << "home/.config/tilgora";
    }
    void settingsFile() {
        QFETCH(bool, desktop);
        QFETCH(QString, configHome);
        QFETCH(QString, expected);
        Installation inst;
        // The row's "rel" stands for the relative value "config"; an absolute one is put below the
        // temporary root, so "/config" becomes the root's path followed by /config.
        if (configHome == "rel")
            qputenv("XDG_CONFIG_HOME", "config");
        else if (!configHome.isEmpty())
            qputenv("XDG_CONFIG_HOME", (inst.root.path() + configHome).toUtf8());
        platform::SetStartedFromDesktopMenu(desktop);
        const QString folder = inst.root.path() + "/" + expected;
        // The folder and its file have to be there before the application starts, since the start
        // reads them.
        if (expected != "work") QDir().mkpath(folder);
        const QByteArray ini = "[Einstellungen]\r\nTrennzeichen=1\r\n";
        if (expected != "work") WriteBytes(folder + "/tilgora.ini", ini);
        // Only the terminal row hands its settings to the fixture; the menu rows pass null and
        // depend on the file written above.
        AppFixture app(expected == "work" ? &ini : nullptr);
        if (expected == "work") {
            QCOMPARE(app.main()->Menu1Tzeichen->isChecked(), true);
            // The file is examined after the shutdown, when the settings have been written.
            app.Shutdown();
            QVERIFY(FileBytes(app.workDir() + "/tilgora.ini").contains("FileVersion=5.3.0.1"));
            QVERIFY(!QFile::exists(inst.root.path() + "/config/tilgora/tilgora.ini"));
            return;
        }
        QVERIFY(app.main()->Menu1Tzeichen->isChecked()); // read from there
        app.Shutdown();
        const QByteArray written = FileBytes(folder + "/tilgora.ini");
        // The seeded section stays at the head of the file and the other sections join it.
        QVERIFY(written.startsWith("[Einstellungen]\r\nTrennzeichen=1\r\n"));
        for (const char *section : {"[MainPos]", "[Version]", "[Ansicht]", "[TabPos]", "[DTabPos]"})
            QVERIFY2(written.contains(section), section);
        // Neither the working directory nor the home folder may receive a file. QDir::Files leaves
        // folders out, so .config in the home folder does not disturb the second check.
        QCOMPARE(QDir(app.workDir()).entryList(QDir::Files), QStringList{});
        QCOMPARE(QDir(inst.home()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A first start from the menu creates the folder and the file.
    void settingsFolderCreated() {
        // The home folder starts out empty and XDG_CONFIG_HOME is unset, so the program has to
        // create both .config and tilgora in it.
        Installation inst;
        platform::SetStartedFromDesktopMenu(true);
        AppFixture app;
        app.Shutdown();
        QVERIFY(FileBytes(inst.home() + "/.config/tilgora/tilgora.ini").contains("Datum=1\r\n"));
        // Without NoDotAndDotDot the list would also hold "." and "..".
        QCOMPARE(
            QDir(inst.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{".config"});
    }

    void readme_data() {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("inWorkingDirectory");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("opened"); // "" for the fall-back message
        // From a terminal the installed copy is not used, so the message appears although that
        // file exists.
        QTest::newRow("terminal, installed copy only") << false << false << true << "";
        QTest::newRow("terminal, working directory") << false << true << true << "work";
        QTest::newRow("menu, installed copy") << true << false << true << "installed";
        QTest::newRow("menu, working directory first") << true << true << true << "work";
        QTest::newRow("menu, none") << true << false << false << "";
    }
    void readme() {
        QFETCH(bool, desktop);
        QFETCH(bool, inWorkingDirectory);
        QFETCH(bool, installed);
        QFETCH(QString, opened);
        Installation inst;
        // The Installation's constructor puts the readme there in each case, so the rows without
        // one take it away again.
        if (!installed) QFile::remove(inst.installedReadme());
        platform::SetStartedFromDesktopMenu(desktop);
        AppFixture app;
        const QString local = app.workDir() + "/readme.html";
        // Written after the start, because the working directory is known only from the fixture;
        // the command looks for the file when it is triggered.
        if (inWorkingDirectory) WriteBytes(local, "<html></html>");
        Trigger(app.main()->Menu1Readme);
        if (opened.isEmpty()) {
            QVERIFY(app.desktop.openedDocuments.empty());
            QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
            QVERIFY(app.desktop.boxes[0].text.contains("readme.html"));
        } else {
            QCOMPARE(app.desktop.openedDocuments,
                     std::vector<QString>{opened == "work" ? local : inst.installedReadme()});
            QVERIFY(app.desktop.boxes.empty());
        }
    }

    // Every file dialog starts in the program's folder, from the menu only when it is
    // writable, otherwise in the documents folder or, without one, in the home folder.
    void fileDialogs_data() {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("programFolderWritable");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("expected");
        // The terminal start keeps the program folder even when nothing can be written there.
        QTest::newRow("terminal, read-only program folder") << false << false << true << "bin";
        QTest::newRow("menu, writable program folder") << true << true << true << "bin";
        QTest::newRow("menu, read-only program folder") << true << false << true << "documents";
        QTest::newRow("menu, no documents folder") << true << false << false << "home";
    }
    void fileDialogs() {
        QFETCH(bool, desktop);
        QFETCH(bool, programFolderWritable);
        QFETCH(bool, documents);
        QFETCH(QString, expected);
        Installation inst;
        if (documents) QDir().mkpath(inst.home() + "/Documents");
        // The folder can still be listed and entered, but no file can be created in it.
        if (!programFolderWritable)
            QFile::setPermissions(inst.bin(), QFile::ReadOwner | QFile::ExeOwner);
        platform::SetStartedFromDesktopMenu(desktop);
        AppFixture app;
        ObeyFilePermissions obey;
        // A process with root rights may write despite the permission bits, and the read-only rows
        // would then prove nothing.
        if (!obey.Active()) QSKIP("File permissions cannot be made to count here.");
        TMainForm *m = app.main();
        Type(m->Edit1, "1000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "100");
        Click(m->CalcButton);
        // From here on five commands ask for a file: export and import in the main window, the
        // table's export, and export and import in ZBForm. No answers are queued, as only the
        // requested folders count.
        Trigger(m->Export1);
        Trigger(m->Import1);
        Click(m->TableButton);
        Trigger(Forms().TableForm->Exportieren1);
        Trigger(m->Laufzeiten1);
        Type(Forms().ZBForm->Edit1, "1000");
        Type(Forms().ZBForm->Edit10, "5");
        Type(Forms().ZBForm->Edit11, "1");
        Type(Forms().ZBForm->Edit12, "10");
        Click(Forms().ZBForm->ExportButton);
        Click(Forms().ZBForm->ImportButton);
        const QString folder = expected == "bin"         ? inst.bin()
                               : expected == "documents" ? inst.home() + "/Documents"
                                                         : inst.home();
        QStringList folders;
        for (const auto &requests : {app.desktop.saveRequests, app.desktop.openRequests})
            for (const platform::FileRequest &request : requests)
                folders << request.folder;
        // Comparing with five copies of the folder checks the number of dialogs too, so a command
        // that opened none fails the test.
        QCOMPARE(folders, QStringList(5, folder)); // three saves, two opens
    }
};

// The class with Q_OBJECT stands in this source file, so its generated code has to be included
// after it.
QTEST_MAIN(DesktopStartTest)
#include "desktopstart_test.moc"
