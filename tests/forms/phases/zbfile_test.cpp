/*
 * Checks how the phase calculation window writes its inputs to a one-line dta file with semicolons
 * and reads them back. The helpers drive the real forms: answers for the file dialogs and a script
 * for the special repayment dialog are queued in app.desktop, and the button click that follows
 * uses them. Exports are compared byte by byte, imports by the texts, menu checks and marker
 * labels they leave on the forms. The tests create their AppFixture before they touch Forms().
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"

#include <QtTest>

namespace {

TZBForm *OpenZB(AppFixture &app) {
    Trigger(app.main()->Laufzeiten1);
    return Forms().ZBForm;
}

// The script has to be queued before the click, because the click is what opens the dialog. Fields
// beyond the size of amounts stay as they are, so an empty list only presses OK.
void Specials(AppFixture &app, TZBForm *zb, const QStringList &amounts) {
    app.desktop.modalScripts.push_back([=](QDialog *d) {
        auto *z = static_cast<TZusForm *>(d);
        for (int n = 0; n < amounts.size(); ++n)
            Type(z->AmountField(n), amounts[n]);
        Click(z->OKButton);
    });
    Click(zb->ZusButton);
}

// Returns the path given as the answer to the save dialog, which need not be the file written:
// "daten.txt" ends up as daten.dta. Tests that expect a refusal before the dialog click the button
// themselves instead.
QString Export(AppFixture &app, TZBForm *zb, const QString &name = "daten.dta") {
    const QString path = app.workDir() + "/" + name;
    app.desktop.saveAnswers.push_back(path);
    Click(zb->ExportButton);
    return path;
}

// Takes raw bytes so that a test controls line ends, NUL bytes and the number of separators
// exactly.
void Import(AppFixture &app, TZBForm *zb, const QByteArray &content) {
    const QString path = app.workDir() + "/import.dta";
    WriteBytes(path, content);
    app.desktop.openAnswers.push_back(path);
    Click(zb->ImportButton);
}

// Thirteen texts in the order of fields 3 to 15 of the file: the loan amount, then rate, repayment
// and term phase by phase.
QStringList Inputs(TZBForm *zb) {
    QStringList texts{zb->Edit1->text()};
    for (int n = 0; n < 4; ++n)
        texts << zb->RateField(n)->text() << zb->RepaymentField(n)->text()
              << zb->TermField(n)->text();
    return texts;
}

QStringList Amounts() {
    TZusForm *z = Forms().ZusForm;
    return {z->Edit1->text(), z->Edit2->text(), z->Edit3->text(), z->Edit4->text()};
}

// Twenty separators make 21 fields: year, month, loan amount, four phases of three fields, term
// unit (0 for years), special repayment mode (0 for yearly) and four amounts. The loan amount
// stands as typed, the special amounts as the dialog formatted them.
const QByteArray kSample1 =
    "2024;03;250000;3,5;2;10;4,2;2,5;15;;;;;;;0;0;5000,00;5000,00;0,00;0,00\r\n";
// Without the calendar mode the first two fields are empty, but their separators remain, so the
// count is still twenty.
const QByteArray kSample2 = ";;250000;3,5;2;10;;;;;;;;;;0;0;;;;\r\n";

} // namespace

class ZBFileTest : public QObject {
    Q_OBJECT

  private slots:
    // The month is exported as the text "03", leading zero included.
    void sampleWithDateAndSpecials() {
        AppFixture app;
        Forms().DatForm->ComboBox1->setEditText("03");
        Forms().DatForm->ComboBox2->setEditText("2024");
        Trigger(app.main()->Menu1mTbeginn);
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit1, "250000");
        Type(zb->Edit10, "3,5");
        Type(zb->Edit11, "2");
        Type(zb->Edit12, "10");
        Type(zb->Edit20, "4,2");
        Type(zb->Edit21, "2,5");
        Type(zb->Edit22, "15");
        Specials(app, zb, {"5000", "5000"});
        Type(zb->Edit1, "250000"); // as typed, not as the calculation rewrote it
        const QString path = Export(app, zb);
        QCOMPARE(FileBytes(path), kSample1);
        QCOMPARE(app.desktop.saveRequests.back().title, "Exportieren");
        QCOMPARE(app.desktop.saveRequests.back().filter, "dta-Dateien (*.dta)");
        QVERIFY(app.desktop.boxes.empty());
    }

    // The dot of "250.000" is not exported; the file holds 250000. The amount is typed again after
    // the dialog because OK recalculates and rewrites the field.
    void sampleWithoutDate() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit1, "250.000");
        Type(zb->Edit10, "3,5");
        Type(zb->Edit11, "2");
        Type(zb->Edit12, "10");
        Specials(app, zb, {}); // opened once: the yearly mode is chosen
        Type(zb->Edit1, "250.000");
        QCOMPARE(FileBytes(Export(app, zb)), kSample2);
    }

    // With the dialog never opened, field 17 is written as 1, whereas pressing OK in the yearly
    // mode gives 0. Reading that 1 back with empty amounts still yields the marker "jst" and no
    // bold button, so the mode field alone does not select the end-of-term mode.
    void dialogNeverOpened() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit1, "100000");
        Type(zb->Edit10, "5");
        Type(zb->Edit11, "1");
        Type(zb->Edit12, "10");
        const QByteArray line = FileBytes(Export(app, zb));
        QCOMPARE(line, ";;100000;5;1;10;;;;;;;;;;0;1;;;;\r\n");
        Import(app, zb, line);
        QCOMPARE(zb->IELabel->text(), "jst");
        QVERIFY(!zb->ZusButton->font().bold());
    }

    // A loan amount and a rate are not enough: the click ends without a save dialog and without a
    // box, only the focus shows what is missing.
    void missingInputsWriteNothing() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Click(zb->ExportButton);
        QCOMPARE(zb->focusWidget(), zb->Edit1);
        Type(zb->Edit1, "100000");
        Type(zb->Edit10, "5");
        Click(zb->ExportButton);
        QVERIFY(app.desktop.saveRequests.empty());
        QVERIFY(app.desktop.boxes.empty());
    }

    // A semicolon inside a field would raise the count from 20 to 21 separators, which the import
    // refuses. The check therefore comes before the save dialog.
    void semicolonRefused() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit1, "100000");
        Type(zb->Edit10, "5;1");
        Type(zb->Edit11, "1");
        Type(zb->Edit12, "10");
        Click(zb->ExportButton);
        QVERIFY(app.desktop.saveRequests.empty());
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app.desktop.boxes[0].caption, "Fehler");
        QVERIFY(app.desktop.boxes[0].text.contains("\";\""));
    }

    // A foreign extension is replaced and a missing one is added, so the second export, named
    // "daten", meets the daten.dta of the first.
    void extensionOverwriteAndFailure() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit1, "100000");
        Type(zb->Edit10, "5");
        Type(zb->Edit11, "1");
        Type(zb->Edit12, "10");
        Export(app, zb, "daten.txt");
        const QString path = app.workDir() + "/daten.dta";
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(app.workDir() + "/daten.txt"));
        WriteBytes(path, "alt");
        // The false answer declines the overwriting, and the bytes "alt" prove that the file was
        // not opened for writing first.
        app.desktop.boxAnswers.push_back(false);
        Export(app, zb, "daten");
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"daten.dta\r\nDatei bereits vorhanden.\r\nDie Daten werden "
                             "überschrieben."});
        QCOMPARE(FileBytes(path), "alt");
        // The directory "fehlt" does not exist, so the file cannot be created. The comparison
        // below also relies on the earlier TakeBoxTexts call having removed the overwrite
        // question.
        Export(app, zb, "fehlt/daten.dta");
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Kein Dateizugriff"});
    }

    void loadSample() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Import(app, zb, kSample1);
        QVERIFY(app.desktop.boxes.empty());
        QCOMPARE(app.desktop.openRequests.back().title, "Importieren");
        TMainForm *m = app.main();
        QVERIFY(m->Menu1mTbeginn->isChecked() && !m->Menu1oTbeginn->isChecked());
        QCOMPARE(Forms().DatForm->ComboBox1->currentText(), "03");
        QCOMPARE(Forms().DatForm->ComboBox2->currentText(), "2024");
        QCOMPARE(Inputs(zb), (QStringList{"250000", "3,5", "2", "10", "4,2", "2,5", "15", "", "",
                                          "", "", "", ""}));
        // Unit 0 means years and mode 0 gives "jst". The button is bold because of the two amounts
        // of 5000,00, and "mod" at the end shows that loading alone does not calculate.
        QVERIFY(!zb->ZBMonate);
        QCOMPARE(zb->IELabel->text(), "jst");
        QVERIFY(zb->ZusButton->font().bold());
        QCOMPARE(Forms().ZusForm->Mode(), 0); // the activation took the mode over
        QCOMPARE(Amounts(), (QStringList{"5000,00", "5000,00", "0,00", "0,00"}));
        QVERIFY(!Forms().ZusForm->isVisible());
        QCOMPARE(zb->ZBLabel1->text(), "mod");
    }

    void roundTrip() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Trigger(zb->Monate1);
        Type(zb->Edit1, "100000");
        const QStringList phases[] = {
            {"5", "1", "120"}, {"4", "0", "60"}, {"3,5", "2", "12"}, {"-1", "3", "1200"}};
        for (int n = 0; n < 4; ++n) {
            Type(zb->RateField(n), phases[n][0]);
            Type(zb->RepaymentField(n), phases[n][1]);
            Type(zb->TermField(n), phases[n][2]);
        }
        app.desktop.modalScripts.push_back([](QDialog *d) {
            auto *z = static_cast<TZusForm *>(d);
            z->RadioGroup1->findChildren<QRadioButton *>()[1]->click();
            Type(z->Edit2, "2500");
            Click(z->OKButton);
        });
        Click(zb->ZusButton);
        // Read after the dialog, whose OK recalculates and may rewrite fields; the comparison is
        // with what the form held at export.
        const QStringList inputs = Inputs(zb), amounts = Amounts();
        const QString path = Export(app, zb);
        // Unit and start mode are set to the opposite of the exported ones, so months and the mode
        // without a date can only come back through the import.
        Click(zb->NeuButton);
        Trigger(zb->Jahre1);
        Trigger(app.main()->Menu1mTbeginn);
        app.desktop.openAnswers.push_back(path);
        Click(zb->ImportButton);
        QVERIFY(app.desktop.boxes.empty());
        QCOMPARE(Inputs(zb), inputs);
        // The end-of-term mode's activation empties the fourth amount again.
        QCOMPARE(Amounts(), amounts.mid(0, 3) << QString());
        QVERIFY(zb->ZBMonate && zb->Monate1->isChecked());
        QCOMPARE(zb->Label32->text(), "Laufzeit 3 (Monate)");
        QCOMPARE(zb->IELabel->text(), "tlz");
        QCOMPARE(Forms().ZusForm->Mode(), 1);
        QVERIFY(app.main()->Menu1oTbeginn->isChecked());
    }

    // A row holds the first two fields with the separator between them; "2024;" is thus a year
    // with an empty month. Years count from 1980 and months from 1 to 12, and anything else in
    // these rows falls back to the mode without a date instead of refusing the file.
    void startDate_data() {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<bool>("calendar");
        QTest::newRow("1979") << QByteArray("1979;03") << false;
        QTest::newRow("month 0") << QByteArray("2024;0") << false;
        QTest::newRow("month 13") << QByteArray("2024;13") << false;
        QTest::newRow("month missing") << QByteArray("2024;") << false;
        QTest::newRow("1980, month 1") << QByteArray("1980;1") << true;
    }
    void startDate() {
        QFETCH(QByteArray, date);
        QFETCH(bool, calendar);
        AppFixture app;
        // The calendar mode is on beforehand, so the fallback is a visible change and not the
        // start state.
        Trigger(app.main()->Menu1mTbeginn);
        TZBForm *zb = OpenZB(app);
        Import(app, zb, date + ";250000;3,5;2;10;;;;;;;;;;0;0;;;;");
        QCOMPARE(app.main()->Menu1mTbeginn->isChecked(), calendar);
        QCOMPARE(app.main()->Menu1oTbeginn->isChecked(), !calendar);
        if (calendar) QCOMPARE(Forms().DatForm->ComboBox1->currentText(), "1");
        QCOMPARE(zb->Edit1->text(), "250000");
    }

    // A wrong number of separators gives the format message, a text that is no number the access
    // message. The last column shows how far the import came: a bad date stops it before the loan
    // amount is set, a bad special amount only afterwards.
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("amount"); // Edit1 afterwards
        const QStringList incompatible{"Datenformat nicht kompatibel."};
        const QStringList noAccess{"Kein Dateizugriff"};
        QTest::newRow("19 separators")
            << QByteArray(";;250000;3,5;2;10;;;;;;;;;;0;0;;;\r\n") << incompatible << "";
        QTest::newRow("21 separators")
            << QByteArray(";;250000;3,5;2;10;;;;;;;;;;0;0;;;;;\r\n") << incompatible << "";
        QTest::newRow("empty line") << QByteArray("\r\n") << incompatible << "";
        // The length is passed explicitly because the data starts with a NUL byte, at which a
        // plain C string would end.
        QTest::newRow("binary") << QByteArray("\x00\xff\x80;\x01", 5) << incompatible << "";
        // No line at all is not an error: no box appears, yet the old inputs are gone.
        QTest::newRow("empty file") << QByteArray() << QStringList{} << "";
        QTest::newRow("month no number")
            << QByteArray("2024;x;250000;3,5;2;10;;;;;;;;;;0;0;;;;") << noAccess << "";
        QTest::newRow("year no number")
            << QByteArray("abc;03;250000;3,5;2;10;;;;;;;;;;0;0;;;;") << noAccess << "";
        QTest::newRow("amount no number after a zero")
            << QByteArray(";;250000;3,5;2;10;;;;;;;;;;0;0;0;x;;") << noAccess << "250000";
        // Four empty amounts are accepted, but an empty one following 0,00 is treated like a text
        // that is no number.
        QTest::newRow("empty amount after a zero")
            << QByteArray(";;250000;3,5;2;10;;;;;;;;;;0;0;0,00;;;") << noAccess << "250000";
        QTest::newRow("second line ignored")
            << QByteArray(";;250000;3,5;2;10;;;;;;;;;;0;0;;;;\r\n;;;\r\n") << QStringList{}
            << "250000";
    }
    void refusedFiles() {
        QFETCH(QByteArray, content);
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        // A value that appears in none of the rows, so an emptied Edit1 can be told from one the
        // import never touched.
        Type(zb->Edit1, "99999");
        Import(app, zb, content);
        QTEST(app.desktop.TakeBoxTexts(), "boxes");
        QTEST(zb->Edit1->text(), "amount");
    }

    // 50 MiB without a separator or a line end must lead to the same message as a short bad line.
    void hugeSingleLine() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Import(app, zb, QByteArray(50 * 1024 * 1024, '7'));
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Datenformat nicht kompatibel."});
    }

    void unreadableFile() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        app.desktop.openAnswers.push_back(app.workDir() + "/fehlt.dta");
        Click(zb->ImportButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Kein Dateizugriff"});
    }

    void modeAndUnitFields_data() {
        QTest::addColumn<QByteArray>("tail"); // fields 16 to 21
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QStringList>("amounts");
        // The fourth amount is 0 in the file but empty on the form, because the end-of-term mode
        // has no fourth amount.
        QTest::newRow("unit 2 counts as months")
            << QByteArray("2;1;100;0;0;0") << true << "tlz" << true
            << QStringList{"100", "0", "0", ""}; // texts as they stand in the file
        QTest::newRow("mode 2 empties the amounts") << QByteArray("0;2;100;0;0;0") << false << "jst"
                                                    << false << QStringList{"", "", "", ""};
        // The empty unit counts as years. Mode 1 without an amount above zero becomes "jst", and
        // so the fourth text survives here.
        QTest::newRow("all zero: no special repayment")
            << QByteArray(";1;0,00;0,00;0,00;0,00") << false << "jst" << false
            << QStringList{"0,00", "0,00", "0,00", "0,00"};
        QTest::newRow("all empty")
            << QByteArray("0;1;;;;") << false << "jst" << false << QStringList{"", "", "", ""};
    }
    void modeAndUnitFields() {
        QFETCH(QByteArray, tail);
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        // The fixed part ends with the separator after field 15, so the tail starts at the term
        // unit.
        Import(app, zb, ";;250000;3,5;2;10;;;;;;;;;;" + tail);
        QVERIFY(app.desktop.boxes.empty());
        QTEST(zb->ZBMonate, "months");
        QTEST(zb->IELabel->text(), "marker");
        QTEST(zb->ZusButton->font().bold(), "bold");
        QTEST(Amounts(), "amounts");
    }

    // No answer is queued for the open dialog, which stands for a cancelled one. The fields must
    // stay, since the import empties them only once a file is chosen.
    void cancelledImport() {
        AppFixture app;
        TZBForm *zb = OpenZB(app);
        Type(zb->Edit10, "5");
        Click(zb->ImportButton);
        QCOMPARE(zb->Edit10->text(), "5");
        QCOMPARE(zb->focusWidget(), zb->Edit1);
    }
};

// Supplies main(). The moc output is included below because the class with Q_OBJECT is defined in
// a .cpp file.
QTEST_MAIN(ZBFileTest)
#include "zbfile_test.moc"
