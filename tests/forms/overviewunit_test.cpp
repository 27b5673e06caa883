/*
 * Checks the overview window: yearly totals, effective rate, clipboard text, PDF report and print
 * preview. Schedules come in two ways: BuildLoan makes one that goes straight to ShowSchedule, or
 * the input windows are operated and the overview has to follow the table window.
 * CheckAgainstTable then recomputes the totals from the table's own cell texts. The PDF tests read
 * the finished file back with pdfinfo and pdftotext, which must be installed where the tests run.
 */
#include "fixture.h"
#include "loanrows.h"
#include "mainunit.h"
#include "overviewunit.h"
#include "registry.h"
#include "sotierunit.h"
#include "sotiunit.h"
#include "tableunit.h"
#include "zbunit.h"

#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using testing_rows::BuildLoan;
using testing_rows::LoanSetup;
using testing_rows::Phase;

namespace {

// Stands in for the key figures a producing window would pass; the tests look for its first line
// in the label and in the PDF.
const QString kSummary =
    QStringLiteral("Betrag: 100.000,00 €  \r\nZins p.a.: 5 %\r\nTilgung p.a.: 1 % ");

// 100 000 at 5 % with 1 % repayment: 431 months, elapsed labels.
void ShowMainLoan(TOverviewForm &overview) {
    // 6 % of 100000 over 12 months gives an instalment of 500, and 431 × 500 = 215500 is the total
    // that the tests below expect. The last argument turns on thousands separators.
    overview.ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat - Jahr"),
                          BuildLoan(LoanSetup{}), kSummary, true);
}

// Returns standard output only. A program that is missing or fails to start gives an empty string,
// so the caller's check of the text fails instead of this function.
QString Run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes every column of the row, whatever their number.
QStringList GridRow(const platform::TStringGrid *grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid->ColCount(); ++col)
        cells << grid->Cells(col, row);
    return cells;
}

// The overview shows what the table window shows: its caption, and yearly totals that are
// the sums of the table's cells, read back from their texts.
void CheckAgainstTable(TOverviewForm &overview) {
    const TTableForm *table = Forms().TableForm;
    const platform::TStringGrid *cells = table->StringGrid1;
    // The table has a heading row before the months and one further row after them; neither may
    // enter the sums.
    const int months = cells->RowCount() - 2;
    // Without this check an empty table would give sums of zero and prove nothing.
    QVERIFY(months > 0);
    long long instalments = 0, interest = 0, repayment = 0;
    for (int row = 1; row <= months; ++row) {
        // Whole cents are added, so the sums are exact and can be compared without a tolerance.
        instalments += testing_rows::TextCents(cells->Cells(2, row).toStdString());
        interest += testing_rows::TextCents(cells->Cells(3, row).toStdString());
        repayment += testing_rows::TextCents(cells->Cells(4, row).toStdString());
    }
    const platform::TStringGrid *years = overview.YearGrid;
    const QStringList total = GridRow(years, years->RowCount() - 1);
    QCOMPARE(total[0], QStringLiteral("Summe"));
    // The total row is not a sum in each column: it opens with the debt before the first month and
    // closes with the debt after the last one.
    QCOMPARE(total[1], cells->Cells(1, 1));
    QCOMPARE(testing_rows::TextCents(total[2].toStdString()), instalments);
    QCOMPARE(testing_rows::TextCents(total[3].toStdString()), interest);
    QCOMPARE(testing_rows::TextCents(total[4].toStdString()), repayment);
    QCOMPARE(total[6], cells->Cells(7, months));
    QCOMPARE(GridRow(years, 1)[1], cells->Cells(1, 1));
    QCOMPARE(overview.Report().title, table->windowTitle());
}

} // namespace

class OverviewTest : public QObject {
    Q_OBJECT

  private slots:
    void reachedFromTheTableWindow() {
        AppFixture app;
        TTableForm *table = Forms().TableForm;
        QStringList menus;
        for (QAction *menu : table->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"Optionen", "Auswertung", "?"}));
        // The menu holds this one action and no other.
        QCOMPARE(table->Auswertung1->actions(), QList<QAction *>{table->Uebersicht1});
        QCOMPARE(table->Uebersicht1->text(), QStringLiteral("Übersicht..."));
        // The window exists from the start but is hidden, and only the menu action shows it.
        QVERIFY(!Forms().OverviewForm->isVisible());
        Trigger(table->Uebersicht1);
        QVERIFY(Forms().OverviewForm->isVisible());
    }

    // Every refill of the table window, by each of its producers, reaches the overview.
    void followsEveryProducer() {
        AppFixture app;
        TMainForm *m = app.main();
        // The overview is never opened in this test, so it has to be filled while hidden. The
        // parts build on each other, as later ones reuse what was typed into the main window here.
        TOverviewForm &overview = *Forms().OverviewForm;
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        Click(m->TableButton);
        CheckAgainstTable(overview);
        // One heading row, 36 years and the total. The 431 months are 35 full years and 11 months,
        // and the started year gets its own row.
        QCOMPARE(overview.YearGrid->RowCount(), 1 + 36 + 1);
        QCOMPARE(overview.EffRateLabel->text(), QStringLiteral("effektiver Jahreszins: 5,12 %"));
        QVERIFY(overview.KeyFiguresLabel->text().startsWith(QStringLiteral("Betrag: 100000")));

        Trigger(m->Sondertilgung1);
        Type(Forms().SotiForm->Edit1, "5000");
        Click(Forms().SotiForm->Berechnen);
        // The special repayment has its own result window, and the table is opened from there. The
        // loan itself is the one still entered in the main window.
        Click(Forms().SotiErForm->TableButton);
        CheckAgainstTable(overview);
        QCOMPARE(Forms().TableForm->windowTitle(),
                 QStringLiteral("Tilgungsverlauf mit Sondertilgung"));
        // Column 5 holds the special repayments of the year, so the first 5000 fall into year 1.
        QCOMPARE(overview.YearGrid->Cells(5, 1), QStringLiteral("5000,00")); // after month 12
        QVERIFY(overview.KeyFiguresLabel->text().contains(
            QStringLiteral("Jährliche Sondertilgung: 5000,00 €")));

        Trigger(m->Laufzeiten1);
        TZBForm *zb = Forms().ZBForm;
        Type(zb->Edit1, "100000");
        Type(zb->Edit10, "4");
        Type(zb->Edit11, "2");
        Type(zb->Edit12, "10");
        Type(zb->Edit20, "6");
        Type(zb->Edit21, "3");
        Type(zb->Edit22, "30");
        Click(zb->CalcButton);
        Click(zb->TableButton);
        CheckAgainstTable(overview);
        // Two phases give two rates, each from its own nominal rate with monthly interest: (1 +
        // 0.04 / 12)^12 − 1 = 4.07 % and (1 + 0.06 / 12)^12 − 1 = 6.17 %.
        QCOMPARE(overview.EffRateLabel->text(),
                 QStringLiteral("anfänglicher effektiver Jahreszins: Laufzeit 1: 4,07 %, "
                                "Laufzeit 2: 6,17 %"));

        // "Laufzeitabfrage": the schedule runs to the end, the rate is fixed for the term.
        m->SetMode(3);
        // Amount and rate are not typed again; the 5,12 % below still comes from the 5 entered at
        // the top.
        Type(m->Edit3, "1");
        Type(m->Edit4, "10");
        Click(m->CalcButton);
        Click(m->TableButton);
        CheckAgainstTable(overview);
        QCOMPARE(overview.EffRateLabel->text(),
                 QStringLiteral("anfänglicher effektiver Jahreszins: 5,12 %"));
    }

    void namesAndTexts() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        QCOMPARE(overview.windowTitle(), QStringLiteral("Übersicht"));
        QCOMPARE(overview.Drucken1->text(), QStringLiteral("Drucken..."));
        QCOMPARE(overview.Drucken1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(overview.PdfExport1->text(), QStringLiteral("PDF-Export..."));
        // The tab is looked up by its page, so the order of the tabs is left open here.
        QCOMPARE(overview.Tabs->tabText(overview.Tabs->indexOf(overview.ChartTab)),
                 QStringLiteral("Diagramm"));
        QCOMPARE(overview.Tabs->tabText(overview.Tabs->indexOf(overview.YearsTab)),
                 QStringLiteral("Jahre"));
        QVERIFY(!overview.PdfExport1->isEnabled()); // nothing to report yet
        // Finding the widgets by name keeps their object names fixed, not just the members that
        // point to them.
        QVERIFY(overview.findChild<platform::TStringGrid *>(QStringLiteral("YearGrid")));
        QVERIFY(overview.findChild<QLabel *>(QStringLiteral("EffRateLabel")));
    }

    void yearsAndRate() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        const platform::TStringGrid *grid = overview.YearGrid;
        QCOMPARE(grid->RowCount(), 1 + 36 + 1);
        QCOMPARE(GridRow(grid, 0),
                 QStringList({"Jahr", "Anfangsschuld (€)", "Raten (€)", "Zinsen (€)", "Tilgung (€)",
                              "Sondertilgung (€)", "Restschuld (€)"}));
        // The cells are rounded one by one. The year repays 1.023,22, which from 100.000,00 would
        // leave 98.976,78, while the schedule's own remaining debt is 98.976,76. Such a difference
        // of a few cents is expected.
        QCOMPARE(GridRow(grid, 1), QStringList({"1", "100.000,00", "6.000,00", "4.976,78",
                                                "1.023,22", "0,00", "98.976,76"}));
        QCOMPARE(GridRow(grid, 37).first(), QStringLiteral("Summe"));
        QCOMPARE(GridRow(grid, 37)[2], QStringLiteral("215.500,00"));
        // The last instalment is a full 500 although less was owed, so the schedule ends 41.16
        // below zero.
        QCOMPARE(GridRow(grid, 37)[6], QStringLiteral("-41,16"));
        QCOMPARE(overview.EffRateLabel->text(), QStringLiteral("effektiver Jahreszins: 5,12 %"));
        QVERIFY(overview.KeyFiguresLabel->text().contains(QStringLiteral("Betrag: 100.000,00 €")));

        Trigger(overview.Kopieren1);
        const QStringList lines = app.desktop.clipboard.split(QStringLiteral("\r\n"));
        // The 38 rows each end in a line break, so the split yields one empty string after the
        // last.
        QCOMPARE(lines.size(), 38 + 1);
        // Every cell is followed by a tab, the last one in the row too.
        QCOMPARE(lines[1], QStringLiteral("1\t100.000,00\t6.000,00\t4.976,78\t1.023,22\t0,00\t"
                                          "98.976,76\t"));
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
    }

    void phasesPerPhaseRate() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        LoanSetup setup;
        // The same rates as in the two-phase part of followsEveryProducer, here without any input
        // window. The remaining arguments are an empty summary and amounts without separators.
        setup.phases = {Phase{4, 2, 120}, Phase{6, 3, 0}};
        overview.ShowSchedule(QStringLiteral("Tilgungsverlauf mit Laufzeiten"),
                              QStringLiteral("Mo - Jahre"), BuildLoan(setup), QString(), false);
        QCOMPARE(overview.EffRateLabel->text(),
                 QStringLiteral("anfänglicher effektiver Jahreszins: Laufzeit 1: 4,07 %, "
                                "Laufzeit 2: 6,17 %"));
    }

    // The report as PDF, read back as text: key figures, the schedule's first and last
    // rows and the page numbers.
    void pdfReport() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        // The answer has no extension; the export is expected to add .pdf.
        const QString path = app.workDir() + QStringLiteral("/bericht");
        app.desktop.saveAnswers.push_back(path);
        Trigger(overview.PdfExport1);
        QCOMPARE(app.desktop.saveRequests.size(), std::size_t(1));
        QCOMPARE(app.desktop.saveRequests[0].title, QStringLiteral("PDF-Export"));
        // A new file needs no question and success is not announced, so there are no boxes at all.
        QVERIFY(app.desktop.boxes.empty());
        const QString pdf = path + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(pdf));

        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch pagesLine =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        // Also catches a missing pdfinfo, whose output would be empty.
        QVERIFY(pagesLine.hasMatch());
        const int pages = pagesLine.captured(1).toInt();
        QVERIFY(pages > 5);
        // The layout option keeps the cells of a table row on one text line, as the row patterns
        // below need, and "-" sends the text to standard output.
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .replace(QChar(0xFB00), QStringLiteral("ff")) // the font's ligature
                .replace(QChar(0xFB01), QStringLiteral("fi"));
        auto has = [&text](const QString &pattern) {
            return QRegularExpression(pattern).match(text).hasMatch();
        };
        QVERIFY(text.contains(QStringLiteral("Tilgungsverlauf")));
        QVERIFY(text.contains(QStringLiteral("Betrag: 100.000,00 €")));
        QVERIFY(text.contains(QStringLiteral("effektiver Jahreszins: 5,12 %")));
        QVERIFY(text.contains(QStringLiteral("15.05.2024"))); // the scripted desktop's date
        // The first month: interest 100000 × 5 % / 12 = 416.67, and 500 − 416.67 = 83.33 is
        // repaid. The running totals equal the month's own amounts here.
        QVERIFY(has(QStringLiteral("01 - 0000\\s+100.000,00\\s+500,00\\s+416,67\\s+83,33\\s+"
                                   "416,67\\s+83,33\\s+99.916,67")));
        // Month 431 is the eleventh month of year 35, counted from 0. The running repayment is
        // 100.041,16, the loan plus the 41,16 paid beyond it.
        QVERIFY(has(QStringLiteral("11 - 0035\\s+456,94\\s+500,00\\s+1,90\\s+498,10\\s+"
                                   "115.458,84\\s+100.041,16\\s+-41,16")));
        // The yearly table, its total in the last row.
        QVERIFY(has(QStringLiteral("Jahr\\s+Anfangsschuld \\(€\\)\\s+Raten \\(€\\)")));
        QVERIFY(has(QStringLiteral("\\n\\s*1\\s+100.000,00\\s+6.000,00\\s")));
        // Interest is 115.458,88 here but 115.458,84 as the running total in the schedule. This
        // row adds up rounded monthly amounts, the schedule does not, and both pairs still make
        // 215.500,00 with their repayments.
        QVERIFY(has(QStringLiteral("\\n\\s*Summe\\s+100.000,00\\s+215.500,00\\s+115.458,88\\s+"
                                   "100.041,12\\s+0,00\\s+-41,16")));
        QVERIFY(text.contains(QStringLiteral("Seite 1 von %1").arg(pages)));
        // arg replaces both places marked %1, so this is the last page, numbered with the page
        // count from pdfinfo.
        QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
        // The schedule's header on every page that holds schedule rows.
        const QStringList pageTexts = text.split(QLatin1Char('\f'));
        int schedulePages = 0;
        for (const QString &page : pageTexts) {
            // Pages are recognised by a month label such as "01 - 0000"; those with only key
            // figures, chart or yearly totals are passed over.
            if (!page.contains(QRegularExpression(QStringLiteral("\\d\\d - 00\\d\\d\\s"))))
                continue;
            ++schedulePages;
            QVERIFY(page.contains(QStringLiteral("Monat - Jahr")));
            QVERIFY(page.contains(QStringLiteral("Restschuld (€)")));
        }
        // Without a minimum the loop would also pass if no page had matched.
        QVERIFY(schedulePages >= 5);
    }

    // The widest amounts still stand apart in their columns, every one whole.
    void pdfReportOfHugeAmounts() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        LoanSetup setup;
        // 18 % a year on 9e12 makes instalments of 135,000,000,000.00, so nearly every column is
        // at its widest.
        setup.amount = 9e12;
        setup.phases = {Phase{9, 9, 0}};
        const tilgora::Schedule schedule = BuildLoan(setup);
        overview.ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat - Jahr"),
                              schedule, kSummary, true);
        const QString pdf = app.workDir() + QStringLiteral("/gross.pdf");
        // Writes the file directly, without the save dialog, and returns whether that worked.
        QVERIFY(overview.WritePdf(pdf));
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The first row has the largest debt and the last row the largest running totals, so
        // between them they test the width of the columns.
        for (const tilgora::MonthRow *row : {&schedule.rows.front(), &schedule.rows.back()}) {
            const auto texts = tilgora::RowTexts(schedule.labels, *row, true);
            QStringList pattern;
            // Points and other special characters in the amounts must match literally.
            for (const std::string &cell : texts)
                pattern << QRegularExpression::escape(QString::fromStdString(cell));
            // At least one space is demanded between cells, so amounts that touch or are cut off
            // do not match. The message on failure is the debt at the start of that month.
            QVERIFY2(
                QRegularExpression(pattern.join(QStringLiteral("\\s+"))).match(text).hasMatch(),
                texts[1].c_str());
        }
    }

    void pdfOverwriteAndNoAccess() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        const QString pdf = app.workDir() + QStringLiteral("/bericht.pdf");
        QFile existing(pdf);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        // Three bytes, whose number shows below whether the file was touched.
        existing.write("alt");
        existing.close();
        app.desktop.saveAnswers.push_back(pdf);
        // The question about overwriting comes after the file dialog, and both answers must be
        // waiting before the export starts.
        app.desktop.boxAnswers.push_back(false); // "Abbrechen"
        Trigger(overview.PdfExport1);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"bericht.pdf\r\nDatei bereits vorhanden.\r\nDie Daten werden "
                             "überschrieben."});
        QCOMPARE(QFileInfo(pdf).size(), 3);

        // The directory does not exist, so writing fails. The single box after it is the error,
        // since no file is there to ask about.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/fehlt/bericht.pdf"));
        Trigger(overview.PdfExport1);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app.desktop.boxes[0].caption, QStringLiteral("Fehler"));
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Kein Dateizugriff"});
    }

    // The print preview draws the same pages, and offers no page setup.
    void printPreview() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        int previewPages = 0;
        QStringList actions;
        // The script runs while the modal dialog is open, since Trigger returns only after it
        // closes. A failed check inside leaves just the script; previewPages then stays 0 and
        // fails the check after Trigger.
        app.desktop.modalScripts.push_back([&](QDialog *dialog) {
            QVERIFY(qobject_cast<QPrintPreviewDialog *>(dialog));
            auto *widget = dialog->findChild<QPrintPreviewWidget *>();
            QVERIFY(widget);
            // The pages must be drawn before they can be counted.
            widget->updatePreview();
            previewPages = widget->pageCount();
            for (QAction *action : dialog->findChildren<QAction *>())
                if (action->isVisible()) actions << action->text();
        });
        Trigger(overview.Drucken1);
        QCOMPARE(app.desktop.modals.size(), std::size_t(1));
        QVERIFY(previewPages > 5);
        QVERIFY(!actions.isEmpty());
        // The action's text depends on the language of Qt's own texts, so both are ruled out. The
        // check for a non-empty list before keeps these two from passing on nothing.
        QVERIFY(!actions.contains(QStringLiteral("Page setup")));
        QVERIFY(!actions.contains(QStringLiteral("Seite einrichten")));

        // The PDF of the same report has as many pages.
        const QString pdf = app.workDir() + QStringLiteral("/bericht.pdf");
        QVERIFY(overview.WritePdf(pdf));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        // The line break after the number makes it match whole; without it, 12 would also be found
        // in 120.
        QVERIFY(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(previewPages))));
    }
};

QTEST_MAIN(OverviewTest)
#include "overviewunit_test.moc"
