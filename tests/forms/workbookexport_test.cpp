/*
 * Drives the loan windows as a user would, exports their tables as .xlsx files and checks parts of
 * those files against expected text. A case builds an AppFixture, types into the forms reached
 * through Forms(), calculates, opens the table or comparison window and passes its export action
 * to Export, which scripts the save dialog. The *Shown helpers then read the same windows back as
 * text and Record pairs that text with the file. The order matters: the helpers read live widgets,
 * so they must run before another calculation changes them.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"
#include "workbookparts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <clocale>

// Workbooks exported through the windows. Each case also records what its windows show,
// sheet by sheet; with TILGORA_WORKBOOK_DIR set, the workbook and that record are left
// there for an independent reader (tests/scripts/workbook_readback_test.sh).

namespace {

// Cells are kept as the displayed German text, not as numbers, so a reader has to convert them
// before comparing them with stored values. The first row may be a caption or a header, depending
// on the helper that filled it.
struct ShownSheet {
    QString name;
    QList<QStringList> rows;
};

// Cells takes the column first and the row second.
QStringList GridRow(const platform::TStringGrid *grid, int row, int columns) {
    QStringList cells;
    for (int col = 0; col < columns; ++col)
        cells << grid->Cells(col, row);
    return cells;
}

// The table window's schedule: caption, header and a row per month.
ShownSheet TableShown(const QString &name) {
    // The grid's last row is left out. With a RowCount of 12502, rows 0 to 12500 are taken: the
    // header and 12500 months. The caption is put in front as a row with a single cell.
    const TTableForm *t = Forms().TableForm;
    ShownSheet sheet{name, {{t->windowTitle()}}};
    for (int row = 0; row < t->StringGrid1->RowCount() - 1; ++row)
        sheet.rows << GridRow(t->StringGrid1, row, 8);
    return sheet;
}

// The overview's key figures as label and value, the yearly grid as it stands.
QList<ShownSheet> OverviewShown() {
    // The sheets are returned in the order of the workbook's sheetIds 1 to 3. The monthly sheet
    // comes from the table window, which must therefore still hold the same loan as the overview.
    const TOverviewForm *o = Forms().OverviewForm;
    ShownSheet summary{QStringLiteral("Übersicht"), {}};
    // Only the last two lines of the label are used: the next to last holds one label and value,
    // the last a list of amounts.
    const QStringList lines = o->KeyFiguresLabel->text().split(QLatin1Char('\n'));
    const QString term = lines.value(lines.size() - 2);
    summary.rows << term.split(QStringLiteral(": "));
    // Splitting at comma plus space leaves decimal commas alone, so "1.234,56 €" stays in one
    // piece. Each pair needs a ": ", since cells[1] is accessed without a check.
    for (const QString &pair : lines.last().split(QStringLiteral(", "))) {
        QStringList cells = pair.split(QStringLiteral(": "));
        cells[1].chop(2); // " €"
        summary.rows << cells;
    }
    // The label has two forms. With the prefix it lists one rate per phase and gives a row for
    // each; otherwise it is a single label and value. The prefix must match to the dash, or all
    // the phases would land in one row.
    QString rate = o->EffRateLabel->text();
    const QString phases = QStringLiteral("Effektiver Jahreszins – ");
    if (rate.startsWith(phases))
        for (const QString &pair : rate.mid(phases.size()).split(QStringLiteral(", ")))
            summary.rows << pair.split(QStringLiteral(": "));
    else
        summary.rows << rate.split(QStringLiteral(": "));
    ShownSheet years{QStringLiteral("Jahre"), {}};
    for (int row = 0; row < o->YearGrid->RowCount(); ++row)
        years.rows << GridRow(o->YearGrid, row, 7);
    return {summary, years, TableShown(QStringLiteral("Monate"))};
}

// Every column needs a header item, because its text is read without a null check. A body cell
// without an item becomes an empty text, which keeps the rows equally long.
ShownSheet WidgetShown(const QString &name, const QTableWidget *grid) {
    ShownSheet sheet{name, {}};
    QStringList header;
    for (int c = 0; c < grid->columnCount(); ++c)
        header << grid->horizontalHeaderItem(c)->text();
    sheet.rows << header;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        sheet.rows << cells;
    }
    return sheet;
}

// The header and every row down to the last one with a text.
ShownSheet CompareShown(const QString &name, const platform::TStringGrid *grid) {
    ShownSheet sheet{name, {}};
    for (int row = 0; row < grid->RowCount(); ++row)
        sheet.rows << GridRow(grid, row, grid->ColCount());
    // The header stays even if it is empty itself. Blank rows between filled ones stay too, as
    // trimming stops at the first row from the end that has a text.
    while (sheet.rows.size() > 1 && sheet.rows.last().join(QString()).isEmpty())
        sheet.rows.removeLast();
    return sheet;
}

// Leaves the workbook and what the windows showed for the reader, when asked to.
void Record(const QString &workbook, const QString &title, const QList<ShownSheet> &sheets,
            bool thousands) {
    const QString dir = qEnvironmentVariable("TILGORA_WORKBOOK_DIR");
    if (dir.isEmpty()) return;
    // The suffix keeps the two runs of mainLoan apart, which otherwise export under the same file
    // names.
    const QString name = QFileInfo(workbook).completeBaseName() + (thousands ? "-sep" : "");
    // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
    QFile::remove(dir + "/" + name + ".xlsx");
    QVERIFY(QFile::copy(workbook, dir + "/" + name + ".xlsx"));
    QJsonArray list;
    for (const ShownSheet &sheet : sheets) {
        QJsonArray rows;
        for (const QStringList &row : sheet.rows)
            rows.append(QJsonArray::fromStringList(row));
        list.append(QJsonObject{{"name", sheet.name}, {"rows", rows}});
    }
    // The creator and creation time are constants, not read from the workbook. A recorded export
    // must therefore run with the desktop's date set to this day.
    const QJsonObject record{{"title", title},
                             {"creator", "Tilgora"},
                             {"created", "2024-05-15T10:30:00"},
                             {"sheets", list}};
    WriteBytes(dir + "/" + name + ".json", QJsonDocument(record).toJson());
}

// Takes the text of every recorded box, whatever its kind, so a warning counts here just like an
// error.
QStringList ErrorTexts(const AppFixture &app) {
    QStringList texts;
    for (const RecordedBox &box : app.desktop.boxes)
        texts << box.text;
    return texts;
}

// Answers the save dialog with `answer`; the workbook is expected at `path`.
void Export(AppFixture &app, QAction *item, const QString &path, const QString &answer = {}) {
    // The answer is queued before the action is triggered, because the export asks for it while it
    // runs. A failed check leaves only this helper; the calling case carries on and is reported as
    // failed.
    app.desktop.saveAnswers.push_back(answer.isEmpty() ? path : answer);
    Trigger(item);
    QCOMPARE(ErrorTexts(app), QStringList());
    QVERIFY(QFileInfo(path).size() > 0);
}

void MainLoan(AppFixture &app, bool thousands) {
    TMainForm *m = app.main();
    // Triggering toggles the option, so it is done only when the present state differs from the
    // wanted one.
    if (thousands != m->Menu1Tzeichen->isChecked()) Trigger(m->Menu1Tzeichen);
    Type(m->Edit1, "123456");
    Type(m->Edit2, "4,5");
    Type(m->Edit3, "2");
    Click(m->CalcButton);
    Click(m->TableButton);
}

// The sheet's cells as stored, widths and everything else left out.
QByteArray SheetData(const QString &workbook, int sheet) {
    // The slice starts at the opening sheetData tag and ends just before the closing one. A sheet
    // without that tag gives an empty array, which callers comparing two results must rule out.
    const QByteArray xml =
        WorkbookPart(workbook, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
    const qsizetype from = xml.indexOf("<sheetData");
    return from < 0 ? QByteArray() : xml.mid(from, xml.indexOf("</sheetData>") - from);
}

} // namespace

class WorkbookExportTest : public QObject {
    Q_OBJECT

  private slots:
    // setlocale returns null if the German locale is not installed. Qt then skips all the cases
    // instead of letting them pass under a locale that proves nothing.
    void initTestCase() {
        // The process locale as a German user has it; the library must not see it.
        QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    }

    void mainLoan_data() {
        QTest::addColumn<bool>("thousands");
        QTest::newRow("plain") << false;
        QTest::newRow("thousands separator") << true;
    }
    void mainLoan() {
        QFETCH(bool, thousands);
        AppFixture app;
        MainLoan(app, thousands);
        TTableForm *t = Forms().TableForm;
        QVERIFY(t->XlsxExport1->isEnabled());
        // The dialog is answered with a .csv name while Export looks for the .xlsx one, so this
        // passes only if the window replaces the extension.
        const QString table = app.workDir() + "/hauptdarlehen-tabelle.xlsx";
        // The extension is put right as the CSV export puts it.
        Export(app, t->XlsxExport1, table, app.workDir() + "/hauptdarlehen-tabelle.csv");
        QCOMPARE(app.desktop.saveRequests.back().title, QStringLiteral("Arbeitsmappe exportieren"));
        QCOMPARE(app.desktop.saveRequests.back().filter,
                 QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"));
        // Onto the existing file only after the warning; "Abbrechen" keeps it as it is.
        const QByteArray written = FileBytes(table);
        app.desktop.saveAnswers.push_back(table);
        app.desktop.boxAnswers.push_back(false);
        // Another day would give the file another creation time. Without this change an
        // overwritten workbook could come out byte for byte the same, and the comparison below
        // would miss it.
        app.desktop.today = QDate(2025, 1, 2);
        Trigger(t->XlsxExport1);
        QCOMPARE(app.desktop.boxes.back().kind, platform::BoxKind::Warning);
        QCOMPARE(FileBytes(table), written);
        // Export expects no boxes at all, so the warning just provoked must be cleared before the
        // overview is exported. The date goes back as well, since Record writes a fixed creation
        // time.
        app.desktop.boxes.clear();
        app.desktop.today = QDate(2024, 5, 15);
        Record(table, t->windowTitle(), {TableShown("Tilgungsverlauf")}, thousands);

        // Numbers in the C locale's notation, exactly the cents shown; texts shared.
        const QByteArray sheet = SheetData(table, 1);
        QVERIFY(sheet.contains("<v>123456</v>"));
        // 123456 × 4.5 % is 5555.52 a year, and a twelfth of that is exactly 462.96.
        QVERIFY2(sheet.contains("<v>462.96</v>"), sheet.left(2000)); // first month's interest
        // No comma may appear at all, neither as a decimal sign nor as a separator. Texts cannot
        // trip this check, as the cells hold only references to the shared strings.
        QVERIFY(!sheet.contains(QByteArray(",")));
        const QByteArray core = WorkbookPart(table, "docProps/core.xml");
        QVERIFY(core.contains("<dc:title>Tilgungsverlauf</dc:title>"));
        QVERIFY(core.contains("<dc:creator>Tilgora</dc:creator>"));
        QVERIFY(core.contains(">2024-05-15T10:30:00Z</dcterms:created>"));
        const QByteArray styles = WorkbookPart(table, "xl/styles.xml");
        // The quotes around the euro sign are searched in their escaped form, because the format
        // code stands in an XML attribute.
        QVERIFY(styles.contains("formatCode=\"#,##0.00 &quot;€&quot;\""));

        TOverviewForm *o = Forms().OverviewForm;
        Trigger(t->Uebersicht1);
        QVERIFY(o->XlsxExport2->isEnabled());
        const QString overview = app.workDir() + "/hauptdarlehen.xlsx";
        Export(app, o->XlsxExport2, overview);
        Record(overview, t->windowTitle(), OverviewShown(), thousands);
        const QByteArray book = WorkbookPart(overview, "xl/workbook.xml");
        QVERIFY(book.contains("name=\"Übersicht\" sheetId=\"1\""));
        QVERIFY(book.contains("name=\"Jahre\" sheetId=\"2\""));
        QVERIFY(book.contains("name=\"Monate\" sheetId=\"3\""));
    }

    // The cells do not depend on the locale the program runs in, nor on the separator
    // option (only the column widths do).
    void sameCellsInEveryLocale() {
        QByteArray cells[2];
        // The first pass runs in the C locale without separators, the second in the German one
        // with them, so one comparison covers both influences. The order also leaves the German
        // locale in force for the cases that follow.
        for (int k = 0; k < 2; ++k) {
            QVERIFY(std::setlocale(LC_ALL, k == 0 ? "C" : "de_DE.UTF-8"));
            AppFixture app;
            MainLoan(app, k == 1);
            const QString path = app.workDir() + "/plan.xlsx";
            Export(app, Forms().TableForm->XlsxExport1, path);
            cells[k] = SheetData(path, 1);
        }
        // Two missing sheets would compare equal, so an empty result is ruled out first.
        QVERIFY(!cells[0].isEmpty());
        QCOMPARE(cells[1], cells[0]);
    }

    void multiPhase() {
        AppFixture app;
        // The record is unaffected by the ninth column, as TableShown reads columns 0 to 7.
        Forms().TableForm->StringGrid1->SetColCount(9);
        Trigger(app.main()->Laufzeiten1);
        TZBForm *zb = Forms().ZBForm;
        Type(zb->Edit1, "250.000");
        // Each phase gives rate, repayment and term, in the order they are typed below.
        const char *phases[][3] = {{"3,5", "2", "10"}, {"5", "3", "15"}};
        for (int n = 0; n < 2; ++n) {
            Type(zb->RateField(n), phases[n][0]);
            Type(zb->RepaymentField(n), phases[n][1]);
            Type(zb->TermField(n), phases[n][2]);
        }
        Click(zb->CalcButton);
        Click(zb->TableButton);
        Trigger(Forms().TableForm->Uebersicht1);
        // Makes sure the label has its multi-phase form, so that OverviewShown goes through the
        // branch that splits the phases.
        QVERIFY(Forms().OverviewForm->EffRateLabel->text().contains("Laufzeit 2"));
        const QString path = app.workDir() + "/laufzeiten.xlsx";
        Export(app, Forms().OverviewForm->XlsxExport2, path);
        Record(path, Forms().TableForm->windowTitle(), OverviewShown(), false);
        // Rates are stored as fractions: 3.5 % would be 0.035, so any rate below 10 % begins with
        // these characters.
        QVERIFY(WorkbookPart(path, "xl/worksheets/sheet1.xml").contains("<v>0.0"));
    }

    void combinedFinancing() {
        AppFixture app;
        Trigger(app.main()->Gesamtfinanzierung1);
        TMixForm *w = Forms().MixForm;
        // The kind is set first because the loop then asks which fields are enabled. Disabled
        // fields and empty texts are skipped, leaving the field as it is. The texts follow the
        // order of the array and must not outnumber its eight entries.
        auto add = [w](int kind, const QStringList &texts) {
            w->KindBox->setCurrentIndex(kind);
            QLineEdit *const fields[] = {w->NameEdit, w->AmountEdit, w->RateEdit, w->RepayEdit,
                                         w->TermEdit, w->FreeEdit,   w->FixEdit,  w->FollowEdit};
            for (int k = 0; k < texts.size(); ++k)
                if (fields[k]->isEnabled() && !texts[k].isEmpty()) Type(fields[k], texts[k]);
            Click(w->AddButton);
        };
        add(1, {"KfW 124", "100.000", "3", "", "25", "3", "10", ""});
        add(0, {"Hausbank", "300000", "3,8", "2", "", "", "10", ""});
        Click(w->CalcButton);
        Click(w->TableButton);
        Trigger(Forms().TableForm->Uebersicht1);
        const QString path = app.workDir() + "/gesamtfinanzierung.xlsx";
        Export(app, Forms().OverviewForm->XlsxExport2, path);
        QList<ShownSheet> shown = OverviewShown();
        // The two result grids follow the overview's three sheets, matching sheetIds 4 and 5
        // checked below.
        shown << WidgetShown("Bausteine", w->ResultGrid)
              << WidgetShown("Anschlussfinanzierung", w->ScenarioGrid);
        Record(path, Forms().TableForm->windowTitle(), shown, false);
        const QByteArray book = WorkbookPart(path, "xl/workbook.xml");
        QVERIFY(book.contains("name=\"Bausteine\" sheetId=\"4\""));
        QVERIFY(book.contains("name=\"Anschlussfinanzierung\" sheetId=\"5\""));
    }

    void offerComparison() {
        AppFixture app;
        Trigger(app.main()->Angebotsvergleich1);
        TOfferForm *o = Forms().OfferForm;
        Type(o->NeedEdit, "300.000");
        for (const char *offer :
             {"A;3,6;2;100;0;10", "B;3,4;2;98;0;10", "C;4,125;1,5;100;500;15"}) {
            // The semicolon separates the fields because the numbers contain decimal commas. Each
            // offer needs all six parts, as the loop below reads them without checking the length.
            const QStringList f = QString(offer).split(';');
            QLineEdit *const edits[] = {o->BankEdit,   o->RateEdit, o->RepayEdit,
                                        o->PayoutEdit, o->FeeEdit,  o->FixEdit};
            for (int k = 0; k < 6; ++k)
                Type(edits[k], f[k]);
            Click(o->AddButton);
        }
        Click(o->CalcButton);
        Click(o->TableButton);
        Trigger(Forms().TableForm->Uebersicht1);
        const QString path = app.workDir() + "/angebote.xlsx";
        Export(app, Forms().OverviewForm->XlsxExport2, path);
        Record(path, Forms().TableForm->windowTitle(),
               OverviewShown() << WidgetShown("Angebote", o->OfferGrid), false);
        QVERIFY(WorkbookPart(path, "xl/workbook.xml").contains("name=\"Angebote\" sheetId=\"4\""));
    }

    void comparisonWindows() {
        AppFixture app;
        TMainForm *m = app.main();
        // The comparison windows are opened straight from these entries, without clicking the
        // calculate button.
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "2");
        Trigger(m->Tilgungsvergleich1);
        TCmpForm1 *c1 = Forms().CmpForm1;
        // Confirms that the comparison has been filled; an empty grid would otherwise be exported
        // and recorded as if it were a result.
        QVERIFY(!c1->StringGrid1->Cells(0, 1).isEmpty());
        const QString first = app.workDir() + "/tilgungsvergleich.xlsx";
        Export(app, c1->XlsxExport3, first);
        Record(first, c1->windowTitle(), {CompareShown("Tilgungsvergleich", c1->StringGrid1)},
               false);
        c1->close();
        Trigger(m->Zinsverrechnung1);
        TCmpForm2 *c2 = Forms().CmpForm2;
        QVERIFY(!c2->StringGrid1->Cells(9, 4).isEmpty());
        const QString second = app.workDir() + "/zinsverrechnung.xlsx";
        Export(app, c2->XlsxExport3, second);
        Record(second, c2->windowTitle(), {CompareShown("Zinsverrechnung", c2->StringGrid1)},
               false);
        QVERIFY(SheetData(second, 1).contains("<v>0.02</v>")); // "2 %"
    }

    // The longest main schedule: 1000 € at 0 % with 0,1 % repayment.
    void longSchedule() {
        AppFixture app;
        TMainForm *m = app.main();
        Trigger(m->Menu1Tzeichen);
        Type(m->Edit1, "1000");
        Type(m->Edit2, "0");
        Type(m->Edit3, "0,1");
        Click(m->CalcButton);
        Click(m->TableButton);
        TTableForm *t = Forms().TableForm;
        // 0.1 % of 1000 € is 1 € a year, or 0.08 € a month in whole cents. 1000 / 0.08 makes 12500
        // months; the header and the last row, which TableShown leaves out, bring it to 12502.
        QCOMPARE(t->StringGrid1->RowCount(), 12502);
        const QString path = app.workDir() + "/lang.xlsx";
        Export(app, t->XlsxExport1, path);
        Record(path, t->windowTitle(), {TableShown("Tilgungsverlauf")}, true);
    }
};

// Creates the QApplication that the windows need and runs the private slots. The .moc file is
// included below because the Q_OBJECT class is declared in a .cpp file; without it the program
// would not link.
QTEST_MAIN(WorkbookExportTest)
#include "workbookexport_test.moc"
