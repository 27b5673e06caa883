/*
 * Checks what leaves the table window: the tab-separated text on the clipboard and the CSV file of
 * the export, both measured against one fixture file. ShortSchedule drives the main window to a
 * filled 12-month table; a test then triggers a menu action and reads what app.desktop recorded,
 * such as boxes, save requests and clipboard text. Answers for dialogs have to be queued before
 * the action that asks for them.
 */
#include "faults.h"
#include "filebytes.h"
#include "files/textfile.h"
#include "fixture.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// The CSV file of the schedule below, computed independently of the program.
QByteArray FixtureBytes() {
    // An unreadable fixture gives an empty array rather than an error here; in copy() the check of
    // the file's ending then fails before the comparison.
    QFile file(QStringLiteral(TILGORA_FIXTURES "/schedule_1000_5_100.csv"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// 1000 at 5 % with 100 % repayment: 12 months from November 2024, separators on.
TTableForm *ShortSchedule(AppFixture &app) {
    TMainForm *m = app.main();
    Trigger(m->Menu1Tzeichen);
    // The script has to be queued first: the Trigger of Menu1mTbeginn opens the dialog, and the
    // script types into it while it is open.
    app.desktop.modalScripts.push_back([](QDialog *) {
        Type(Forms().DatForm->ComboBox1->lineEdit(), "11");
        Type(Forms().DatForm->ComboBox2->lineEdit(), "2024");
    });
    Trigger(m->Menu1mTbeginn);
    Type(m->Edit1, "1000");
    Type(m->Edit2, "5");
    Type(m->Edit3, "100");
    Click(m->CalcButton);
    Click(m->TableButton);
    return Forms().TableForm;
}

} // namespace

class TableOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void copy() {
        AppFixture app;
        TTableForm *t = ShortSchedule(app);
        // 14 rows are the header, 12 months and one empty row at the end.
        QCOMPARE(t->StringGrid1->RowCount(), 14);
        Trigger(t->Kopieren1);
        // The file's text with tabs instead of ";" and without the file's extra line end.
        QString expected = files::FromAnsi(FixtureBytes());
        // The empty last row stands in the file as eight bare semicolons, and a further line end
        // follows it. Chopping two characters removes just that second line end and keeps the
        // row's own.
        QVERIFY(expected.endsWith(QLatin1String(";;;;;;;;\r\n\r\n")));
        expected.chop(2);
        expected.replace(QLatin1Char(';'), QLatin1Char('\t'));
        QCOMPARE(app.desktop.clipboard, expected);
        // Every row is closed by a line end, so splitting 14 rows gives 15 parts with an empty
        // last one. A tab also follows the eighth cell, hence 8 tabs and not 7.
        const QStringList lines = app.desktop.clipboard.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 14 + 1);
        QCOMPARE(lines.last(), QString());
        for (int k = 0; k < 14; ++k)
            QCOMPARE(lines[k].count(QLatin1Char('\t')), 8);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app.desktop.boxes[0].kind, platform::BoxKind::Information);
        QCOMPARE(app.desktop.boxes[0].caption, QStringLiteral("Informationen"));
        QCOMPARE(app.desktop.boxes[0].text,
                 QStringLiteral("Der Tabelleninhalt wurde in die Zwischenablage kopiert."));
    }

    // The copy is written from the schedule and shows exactly what the grid shows, also
    // when the separator option changed after the table was filled.
    void copyMatchesTheGrid_data() {
        QTest::addColumn<bool>("toggleOption");
        QTest::newRow("as filled") << false;
        QTest::newRow("option changed after the fill") << true;
    }
    void copyMatchesTheGrid() {
        QFETCH(bool, toggleOption);
        AppFixture app;
        TTableForm *t = ShortSchedule(app);
        if (toggleOption) Trigger(app.main()->Menu1Tzeichen);
        QString shown;
        for (int row = 0; row < t->StringGrid1->RowCount(); ++row) {
            for (int col = 0; col < 8; ++col)
                shown += t->StringGrid1->Cells(col, row) + QLatin1Char('\t');
            shown += QLatin1String("\r\n");
        }
        // Without this check the comparison below would also pass if grid and copy had both lost
        // their separators.
        QVERIFY(shown.contains(QLatin1String("\t1.000,00\t")));
        Trigger(t->Kopieren1);
        QCOMPARE(app.desktop.clipboard, shown);
    }

    void csvExport_data() {
        // All three names must end up as plan.csv: a foreign extension is replaced, a missing one
        // is added.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("csv") << "plan.csv";
        QTest::newRow("other extension") << "plan.txt";
        QTest::newRow("no extension") << "plan";
    }
    void csvExport() {
        QFETCH(QString, chosen);
        AppFixture app;
        TTableForm *t = ShortSchedule(app);
        app.desktop.saveAnswers.push_back(app.workDir() + "/" + chosen);
        Trigger(t->Exportieren1);
        QCOMPARE(app.desktop.saveRequests.size(), std::size_t(1));
        QCOMPARE(app.desktop.saveRequests[0].title, QStringLiteral("csv-Export"));
        QCOMPARE(app.desktop.saveRequests[0].filter,
                 QStringLiteral("comma separated value (*.csv)"));
        QCOMPARE(app.desktop.saveRequests[0].folder, QCoreApplication::applicationDirPath());
        QCOMPARE(FileBytes(app.workDir() + "/plan.csv"), FixtureBytes());
        QVERIFY(!QFile::exists(app.workDir() + "/plan.txt"));
        QVERIFY(app.desktop.boxes.empty());
    }

    void cancelWritesNothing() {
        AppFixture app;
        TTableForm *t = ShortSchedule(app);
        // No answer is queued, which stands for a cancelled save dialog: the request is recorded,
        // but neither a CSV file nor a box may follow.
        Trigger(t->Exportieren1);
        QCOMPARE(app.desktop.saveRequests.size(), std::size_t(1));
        QCOMPARE(QDir(app.workDir()).entryList({"*.csv"}), QStringList());
        QVERIFY(app.desktop.boxes.empty());
    }

    void overwrite_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void overwrite() {
        QFETCH(bool, answer);
        AppFixture app;
        TTableForm *t = ShortSchedule(app);
        const QString path = app.workDir() + "/plan.csv";
        // The existing file is plan.csv while the dialog answers plan.txt, so the question appears
        // only if the export looks for an existing file after it has replaced the extension.
        WriteBytes(path, "earlier file\r\n");
        app.desktop.saveAnswers.push_back(app.workDir() + "/plan.txt");
        app.desktop.boxAnswers.push_back(answer);
        Trigger(t->Exportieren1);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        const RecordedBox &box = app.desktop.boxes[0];
        QCOMPARE(box.kind, platform::BoxKind::Warning);
        QCOMPARE(box.caption, QStringLiteral("Warnung"));
        QVERIFY(box.okCancel);
        QCOMPARE(box.text.split(QStringLiteral("\r\n")),
                 QStringList(
                     {"plan.csv", "Datei bereits vorhanden.", "Die Daten werden überschrieben."}));
        QCOMPARE(FileBytes(path), answer ? FixtureBytes() : QByteArray("earlier file\r\n"));
    }

    void noFileAccess_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder in the way") << "folder";
        QTest::newRow("read-only folder") << "read-only";
    }
    void noFileAccess() {
        QFETCH(QString, kind);
        AppFixture app;
        TTableForm *t = ShortSchedule(app);
        QString path = app.workDir() + "/missing/plan.csv";
        if (kind == "folder") {
            path = app.workDir() + "/plan.csv";
            QVERIFY(QDir(app.workDir()).mkdir("plan.csv"));
        } else if (kind == "read-only") {
            // No new file can be made there (an existing one would be written in place).
            const QString folder = app.workDir() + "/locked";
            QVERIFY(QDir(app.workDir()).mkdir("locked"));
            path = folder + "/plan.csv";
            // Reading and entering stay allowed while writing is withdrawn, so creating a file in
            // the folder is refused.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        // Declared at function level so that it is still alive during the export. Only the
        // read-only row depends on it; where permission bits are ignored the file would simply be
        // written, so that row is skipped.
        ObeyFilePermissions obey;
        if (kind == "read-only" && !obey.Active())
            QSKIP("File permissions cannot be made to count here.");
        app.desktop.saveAnswers.push_back(path);
        Trigger(t->Exportieren1);
        // Boxes of other kinds are passed over, so a warning shown before the error would not fail
        // the comparison.
        QStringList texts;
        for (const RecordedBox &box : app.desktop.boxes)
            if (box.kind == platform::BoxKind::Error) texts << box.caption + ": " + box.text;
        QCOMPARE(texts, QStringList{"Fehler: Kein Dateizugriff"});
        // isFile() rather than exists(), because in the "folder" row the path does exist, as a
        // folder.
        QVERIFY(!QFileInfo(path).isFile());
        // Gives write permission back, without which the contents of the folder could not be
        // removed. The other rows have no such folder, and there the call just returns false.
        QFile::setPermissions(app.workDir() + "/locked",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(TableOutputTest)
#include "tableoutput_test.moc"
