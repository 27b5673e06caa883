/*
 * Checks how the main window hands its three inputs, amount, rate and repayment, to the clipboard
 * and to .dat files, and how it reads them back. The texts stand in one line, separated by
 * semicolons and with decimal commas; in a file the line ends in CR LF. Copy and export are
 * enabled by a successful calculation, so a test calculates before it writes. Answers to file
 * dialogs and boxes are queued in app.desktop before a command is triggered, and the requests and
 * boxes that result are recorded there.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "platform/desktop.h"

#include <QtTest>

namespace {

// Amount 100.000,00 with separators, rate 5, repayment 1, calculated.
void Calculate(TMainForm *m) {
    Trigger(m->Menu1Tzeichen);
    Type(m->Edit1, "100000");
    Type(m->Edit2, "5");
    Type(m->Edit3, "1");
    Click(m->CalcButton);
}

// Same order as the fields in a .dat line, so the lists in import_data can be read against the
// bytes beside them.
QStringList MainInputs(TMainForm *m) {
    return {m->Edit1->text(), m->Edit2->text(), m->Edit3->text()};
}

// A QVERIFY that fails here leaves this helper and not the calling test, which then runs on,
// marked as failed.
void WaitActive(TMainForm *m) {
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
}

} // namespace

class MainExchangeTest : public QObject {
    Q_OBJECT

  private slots:
    void copyAndExport() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m);
        QCOMPARE(m->Edit1->text(), QStringLiteral("100.000,00"));

        Trigger(m->Kopieren1);
        // The amount leaves without thousands separators, 100000,00 for the 100.000,00 on screen,
        // and the clipboard text has no line end, unlike the file.
        QCOMPARE(app.desktop.clipboard, QStringLiteral("100000,00;5;1"));
        QCOMPARE(app.desktop.boxes.size(), size_t(1));
        QCOMPARE(app.desktop.boxes[0].kind, platform::BoxKind::Information);
        QCOMPARE(app.desktop.boxes[0].caption, QStringLiteral("Informationen"));
        QCOMPARE(app.desktop.boxes[0].text,
                 QStringLiteral("Die Vorgabewerte wurden in die Zwischenablage kopiert."));
        // Emptied so that the check after the export does not see the box raised by the copy.
        app.desktop.boxes.clear();

        // The chosen extension is replaced, not added to: kredit.txt becomes kredit.dat.
        app.desktop.saveAnswers.push_back(app.workDir() + "/kredit.txt");
        Trigger(m->Export1);
        QCOMPARE(app.desktop.saveRequests.size(), size_t(1));
        QCOMPARE(app.desktop.saveRequests[0].title, QStringLiteral("Exportieren"));
        QCOMPARE(app.desktop.saveRequests[0].filter, QStringLiteral("dat-Dateien (*.dat)"));
        QCOMPARE(app.desktop.saveRequests[0].folder, platform::ProgramFolder());
        QCOMPARE(FileBytes(app.workDir() + "/kredit.dat"), QByteArray("100000,00;5;1\r\n"));
        QVERIFY(!QFile::exists(app.workDir() + "/kredit.txt"));
        QVERIFY(app.desktop.boxes.empty());

        // Any change of an input withdraws both commands until the next calculation.
        Type(m->Edit2, "6");
        QVERIFY(!m->Kopieren1->isEnabled());
        QVERIFY(!m->Export1->isEnabled());
    }

    void exportOverwrite() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m);
        const QString path = app.workDir() + "/kredit.dat";
        WriteBytes(path, "alt");

        app.desktop.saveAnswers.push_back(path);
        // Declines the overwrite warning, so the old content has to survive.
        app.desktop.boxAnswers.push_back(false);
        Trigger(m->Export1);
        QCOMPARE(FileBytes(path), QByteArray("alt"));
        QCOMPARE(app.desktop.boxes.size(), size_t(1));
        QCOMPARE(app.desktop.boxes[0].kind, platform::BoxKind::Warning);
        QVERIFY(app.desktop.boxes[0].okCancel);
        QCOMPARE(app.desktop.boxes[0].text,
                 QStringLiteral(
                     "kredit.dat\r\nDatei bereits vorhanden.\r\nDie Daten werden überschrieben."));

        // No box answer is queued this time, and the export goes ahead. The recorded boxes were
        // not cleared, so a count of two means that the second export warned again.
        app.desktop.saveAnswers.push_back(path);
        Trigger(m->Export1);
        QCOMPARE(FileBytes(path), QByteArray("100000,00;5;1\r\n"));
        QCOMPARE(app.desktop.boxes.size(), size_t(2));
    }

    // A folder that cannot hold the file (its "parent" is a plain file): nothing is written.
    void exportWithoutFileAccess() {
        AppFixture app;
        TMainForm *m = app.main();
        Calculate(m);
        const QString plain = app.workDir() + "/kein-ordner";
        WriteBytes(plain, "x");
        app.desktop.saveAnswers.push_back(plain + "/kredit.dat");
        Trigger(m->Export1);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Kein Dateizugriff"});
        QCOMPARE(FileBytes(plain), QByteArray("x"));
        // The listing shows that the failed export left no file under another name either.
        QCOMPARE(QDir(app.workDir()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 (QStringList{"kein-ordner"}));
    }

    void dottedRateNeverReachesTheExport() {
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "100000");
        // The decimal sign is the comma. The dot stops the calculation with a conversion error, so
        // copy and export stay disabled and such a text cannot get into a file.
        Type(m->Edit2, "4.5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"'4.5' ist kein gültiger Gleitkommawert"});
        QVERIFY(!m->Export1->isEnabled());
        QVERIFY(!m->Kopieren1->isEnabled());
    }

    // A line needs exactly two semicolons, while an empty file passes as three empty fields. In
    // these rows the focus moves to the calculate button exactly when no message appears.
    void import_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("calcFocused");

        const QStringList example{"100000,00", "5", "1"};
        const QStringList cleared{"", "", ""};
        const QStringList incompatible{"Datenformat nicht kompatibel."};
        QTest::newRow("exported file")
            << QByteArray("100000,00;5;1\r\n") << example << QStringList() << true;
        QTest::newRow("one ;") << QByteArray("100000;5\r\n") << cleared << incompatible << false;
        QTest::newRow("three ;") << QByteArray("100000;5;1;2\r\n") << cleared << incompatible
                                 << false;
        QTest::newRow(";;") << QByteArray(";;") << cleared << QStringList() << true;
        QTest::newRow("empty file") << QByteArray() << cleared << QStringList() << true;
        // The fields keep the values of the first line although the extra empty line brings up the
        // message.
        QTest::newRow("empty second line")
            << QByteArray("100000,00;5;1\r\n\r\n") << example << incompatible << false;
        // The import takes over spaces and letters as they are; checking them is left to the
        // calculation. Byte 0x80 is the euro sign in Windows-1252, not in Latin-1.
        QTest::newRow("texts unchecked")
            << QByteArray(" 1.000 ;abc;\x80") << QStringList{" 1.000 ", "abc", "€"} << QStringList()
            << true;
        // The length is given because the data contains zero bytes; without it the array would
        // stop after 8 bytes, before the first of them.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00;\xff", 12) << cleared
                                << incompatible << false;
        // A QLineEdit holds 32767 characters by default, so that many of the more than 52 million
        // sevens remain.
        QTest::newRow("50 MB line")
            << QByteArray("1;2;") + QByteArray(50 * 1024 * 1024, '7')
            << QStringList{"1", "2", QString(32767, QLatin1Char('7'))} << QStringList() << true;
    }

    void import() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, messages);
        QFETCH(bool, calcFocused);

        AppFixture app;
        TMainForm *m = app.main();
        WaitActive(m);
        Calculate(m);
        // Gives the import something to reset: another mode, a filled Edit4 and results. In mode 2
        // Edit4 is the instalment; 700 a month is 8,4 % of 100000 a year, more than the 5 %
        // interest, so the loan can be calculated.
        m->SetMode(2);
        Type(m->Edit4, "700");
        Click(m->CalcButton);
        QVERIFY(!m->Edit5->text().isEmpty());
        app.desktop.boxes.clear();

        const QString path = app.workDir() + "/in.dat";
        WriteBytes(path, bytes);
        app.desktop.openAnswers.push_back(path);
        Trigger(m->Import1);

        QCOMPARE(MainInputs(m), fields);
        QCOMPARE(app.desktop.TakeBoxTexts(), messages);
        for (QLineEdit *other :
             {m->Edit4, m->Edit5, m->Edit6, m->Edit7, m->Edit8, m->Edit9, m->Edit10})
            QVERIFY(other->text().isEmpty());
        // Mode 0 and the empty results are expected in every row, even where the file was refused.
        QCOMPARE(m->Mode(), 0);
        QVERIFY(m->Edit3->isEnabled());
        QCOMPARE(m->focusWidget() == m->CalcButton, calcFocused);
        QCOMPARE(m->MLabel1->text(), QStringLiteral("mod"));
        QVERIFY(!m->Kopieren1->isEnabled());
        QVERIFY(!m->Export1->isEnabled());
        QCOMPARE(FileBytes(path), bytes);
    }

    // What the export wrote, the import reads back, and a calculation makes it leave again.
    void roundTrip() {
        AppFixture app;
        TMainForm *m = app.main();
        // The amount already has the two decimals that the calculation gives it. With a plain
        // 250000 the file written at the end would differ from this one.
        WriteBytes(app.workDir() + "/a.dat", "250000,00;3,75;2,5\r\n");
        app.desktop.openAnswers.push_back(app.workDir() + "/a.dat");
        Trigger(m->Import1);
        Click(m->CalcButton);
        QVERIFY(m->Export1->isEnabled());
        app.desktop.saveAnswers.push_back(app.workDir() + "/b");
        Trigger(m->Export1);
        QCOMPARE(FileBytes(app.workDir() + "/b.dat"), QByteArray("250000,00;3,75;2,5\r\n"));
        QVERIFY(app.desktop.boxes.empty());
    }

    void importCancelled() {
        AppFixture app;
        TMainForm *m = app.main();
        m->SetMode(1);
        Type(m->Edit1, "5000");
        Type(m->Edit2, "3");
        // With no answer queued, the file dialog counts as cancelled. Mode and inputs must then
        // stay as they were, whereas an import that goes ahead resets them.
        Trigger(m->Import1);
        QCOMPARE(app.desktop.openRequests.size(), size_t(1));
        QCOMPARE(app.desktop.openRequests[0].title, QStringLiteral("Importieren"));
        QCOMPARE(app.desktop.openRequests[0].filter, QStringLiteral("dat-Dateien (*.dat)"));
        QCOMPARE(app.desktop.openRequests[0].folder, platform::ProgramFolder());
        QCOMPARE(m->Mode(), 1);
        QCOMPARE(MainInputs(m), (QStringList{"5000", "3", ""}));
        QVERIFY(app.desktop.boxes.empty());
    }

    void importWithoutFileAccess() {
        AppFixture app;
        TMainForm *m = app.main();
        for (const QString &path : {app.workDir(), app.workDir() + "/fehlt.dat"}) {
            // Typed again in each pass, so that the emptying is seen both for the folder and for
            // the missing file. The inputs are lost even though nothing could be read.
            Type(m->Edit1, "5000");
            app.desktop.openAnswers.push_back(path);
            Trigger(m->Import1);
            QCOMPARE(MainInputs(m), (QStringList{"", "", ""}));
            QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Kein Dateizugriff"});
        }
    }
};

QTEST_MAIN(MainExchangeTest)
#include "mainexchange_test.moc"
