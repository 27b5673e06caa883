// Every text a grid shows fits its column at the program's own style: the longest
// schedule of each producer and both comparisons, with the widest amounts up to the
// largest amount the windows accept. Columns keep their given widths while texts fit.

#include "app/startup.h"
#include "core/limits.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/compare/filterunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"
#include "platform/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QtTest>

namespace {

using platform::TStringGrid;

// The room a text has in a fixed (header) cell of the given width: the section less the
// style sheet's padding and border.
int HeaderRoom(QHeaderView *header, int width) {
    // Describes an imaginary header section to the style and asks it for the label's rectangle.
    // The style does the arithmetic, so a change to padding or border in the style sheet is
    // followed without touching this code.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, width,
                        header->orientation() == Qt::Horizontal ? header->height()
                                                                : header->defaultSectionSize());
    option.orientation = header->orientation();
    // A middle section has neighbours on both sides; a style may draw the first and last sections
    // differently.
    option.position = QStyleOptionHeader::Middle;
    option.text = QStringLiteral("x");
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
}

// The room in a body cell: the column less its grid line and the item's text margins.
int CellRoom(TStringGrid *grid, int width) {
    // Qt's item views keep the focus frame margin plus one pixel free on each side of a text. With
    // a metric of 2, a column of 80 pixels with grid lines leaves 80 - 1 - 2 * 3 = 73.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return width - (grid->showGrid() ? 1 : 0) - 2 * margin;
}

// The text with the least space to spare in one column, kept with its own width and the room it
// had. An advance of -1 means that no text has been seen yet.
struct Widest {
    QString text;
    int advance = -1, room = 0;
};

// Checks every cell of the grid; reports the widest text of each column.
void CheckGrid(TStringGrid *grid, const char *what) {
    // Fonts from a style sheet take effect when a widget is polished. Measuring earlier could use
    // other fonts than the ones shown, so the window, the grid and both headers are polished
    // before any metrics are made.
    grid->window()->ensurePolished();
    grid->ensurePolished();
    grid->horizontalHeader()->ensurePolished();
    grid->verticalHeader()->ensurePolished();
    const QFontMetrics cellFont(grid->font());
    const QFontMetrics columnHeaderFont(grid->horizontalHeader()->font());
    const QFontMetrics rowHeaderFont(grid->verticalHeader()->font());
    QStringList report;
    for (int col = 0; col < grid->ColCount(); ++col) {
        const int width = grid->ColWidth(col);
        Widest widest;
        for (int row = 0; row < grid->RowCount(); ++row) {
            const QString text = grid->Cells(col, row);
            if (text.isEmpty()) continue;
            // A cell that lies in both a fixed row and a fixed column counts as part of the header
            // row. The font and the room below are chosen in the same order, so a text is always
            // measured against its own kind of cell.
            const bool fixedRow = row < grid->FixedRows(), fixedCol = col < grid->FixedCols();
            const QFontMetrics &font = fixedRow   ? columnHeaderFont
                                       : fixedCol ? rowHeaderFont
                                                  : cellFont;
            const int room = fixedRow   ? HeaderRoom(grid->horizontalHeader(), width)
                             : fixedCol ? HeaderRoom(grid->verticalHeader(), width)
                                        : CellRoom(grid, width);
            // A text exactly as wide as the room still fits. QFAIL leaves only this function, so
            // callers run the check as their last step; the first text that is too wide ends it
            // without the report.
            const int advance = font.horizontalAdvance(text);
            if (advance > room)
                QFAIL(qPrintable(QStringLiteral("%1: \"%2\" (column %3, row %4) needs %5 px, "
                                                "has %6")
                                     .arg(QString::fromLatin1(what), text)
                                     .arg(col)
                                     .arg(row)
                                     .arg(advance)
                                     .arg(room)));
            // Compares the space left over, not the width, because header and body cells have
            // different room: 60 of 62 pixels is tighter than 65 of 73. The second condition lets
            // the first text in; the starting values give a difference of 1, which a text with 5
            // pixels to spare would not beat.
            if (room - advance < widest.room - widest.advance || widest.advance < 0)
                widest = {text, advance, room};
        }
        // A column without any text never sets an advance and is left out of the report.
        if (widest.advance >= 0)
            report << QStringLiteral("%1: \"%2\" %3/%4")
                          .arg(col)
                          .arg(widest.text)
                          .arg(widest.advance)
                          .arg(widest.room);
    }
    qInfo("%s, %d rows, %s %dpx: %s", what, grid->RowCount(), qPrintable(grid->font().family()),
          grid->font().pixelSize(), qPrintable(report.join(QStringLiteral("; "))));
}

// Only fills in the fields; callers that need a result click the calculation themselves. The menu
// item is a switch, so passing true a second time to the same program would turn the separators
// off again.
void EnterMain(AppFixture &app, const QString &amount, const QString &rate,
               const QString &repayment, bool separators) {
    TMainForm *m = app.main();
    if (separators) Trigger(m->Menu1Tzeichen);
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    Type(m->Edit3, repayment);
}

} // namespace

class GridFitTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the first case. Without the program's own style, all widths
    // would be measured with the platform's default fonts and margins.
    void initTestCase() { app::ApplyStyle(*qApp); }

    // The cases with the most rows (the smallest rate plus repayment) and the widest
    // amounts (an interest rate near 10 % on a repayment of 0,1 %: sums of several times
    // the loan), with and without thousand separators.
    void schedules_data() {
        QTest::addColumn<QString>("producer");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<bool>("separators");
        // In the "longest" rows an amount of 100000 without interest is repaid by 0,1 %, that is
        // 100 a year, which would take 1000 years if nothing ended it sooner.
        for (const char *producer : {"main", "special", "phases"}) {
            const QByteArray name(producer);
            QTest::newRow(name + ", longest") << QString::fromLatin1(name) << "100000"
                                              << "0"
                                              << "0,1" << false;
            QTest::newRow(name + ", widest") << QString::fromLatin1(name) << "9999999"
                                             << "9,9"
                                             << "0,1" << false;
            QTest::newRow(name + ", widest with separators")
                << QString::fromLatin1(name) << "9999999"
                << "9,9"
                << "0,1" << true;
            // The limit is written with format 'f' and no decimals, giving plain digits as a user
            // would type them and no exponent.
            for (bool separators : {false, true})
                QTest::newRow(name + (separators ? ", bound with separators" : ", bound"))
                    << QString::fromLatin1(name) << QString::number(tilgora::kMaxAmount, 'f', 0)
                    << "9,9"
                    << "0,1" << separators;
        }
    }
    void schedules() {
        QFETCH(QString, producer);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, repayment);
        QFETCH(bool, separators);
        AppFixture app;
        if (producer == QLatin1String("phases")) {
            // Switched before the amounts are typed, in the same order as EnterMain does it for
            // the other producers.
            if (separators) Trigger(app.main()->Menu1Tzeichen);
            Trigger(app.main()->Laufzeiten1);
            TZBForm *zb = Forms().ZBForm;
            Type(zb->Edit1, amount);
            // The fields of phase n are numbered from n * 10: phase 3 uses Edit30 for the rate,
            // Edit31 for the repayment and Edit32 for the third value. All four phases get the
            // same numbers.
            for (int n = 1; n <= 4; ++n) {
                Type(zb->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(n * 10)), rate);
                Type(zb->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(n * 10 + 1)),
                     repayment);
                Type(zb->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(n * 10 + 2)),
                     QStringLiteral("100"));
            }
            Click(zb->CalcButton);
            Click(zb->TableButton);
        } else {
            EnterMain(app, amount, rate, repayment, separators);
            Click(app.main()->CalcButton);
            if (producer == QLatin1String("main")) {
                Click(app.main()->TableButton);
            } else {
                // This way leads through two windows: the first takes the input and calculates,
                // and the table is opened from the result window.
                Trigger(app.main()->Sondertilgung1);
                Type(Forms().SotiForm->Edit1, QStringLiteral("1"));
                Click(Forms().SotiForm->Berechnen);
                Click(Forms().SotiErForm->TableButton);
            }
        }
        // Every producer ends in the same table window, so one check serves them all.
        TStringGrid *grid = Forms().TableForm->StringGrid1;
        QVERIFY(Forms().TableForm->isVisible());
        // Makes sure that a long schedule really arrived; a table with a few rows would pass the
        // width check without testing much.
        QVERIFY(grid->RowCount() > 500);
        CheckGrid(grid, QTest::currentDataTag());
    }

    // A column widens for a text that needs it and takes its given width again when a
    // later schedule fits it.
    void givenWidthsReturn() {
        AppFixture app;
        TStringGrid *grid = Forms().TableForm->StringGrid1;
        // Read before any schedule is shown, so these are the widths the columns were given.
        QList<int> given;
        for (int col = 0; col < grid->ColCount(); ++col)
            given << grid->ColWidth(col);
        EnterMain(app, QString::number(tilgora::kMaxAmount, 'f', 0), QStringLiteral("9,9"),
                  QStringLiteral("0,1"), true);
        Click(app.main()->CalcButton);
        Click(app.main()->TableButton);
        // Column 1 has to grow here, or the return to the given widths would prove nothing. Column
        // 0 must not change, which shows that each column is widened on its own.
        QVERIFY(grid->ColWidth(1) > given[1]);
        QCOMPARE(grid->ColWidth(0), given[0]);
        // The separators are still on from the first schedule, so the amount is typed with one.
        // Calling EnterMain again with true would have switched them off.
        Type(app.main()->Edit1, QStringLiteral("100.000"));
        Click(app.main()->CalcButton);
        Click(app.main()->TableButton);
        QList<int> shown;
        for (int col = 0; col < grid->ColCount(); ++col)
            shown << grid->ColWidth(col);
        // Compares the whole list, so a column that stays wide, or shrinks below its given width,
        // is found wherever it is.
        QCOMPARE(shown, given);
    }

    void repaymentComparison_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("separators");
        // At both amounts the row without separators has a negative rate and the row with them a
        // positive one, so both signs are measured at each size.
        QTest::newRow("plain") << "9999999"
                               << "-9,99" << false;
        QTest::newRow("separators") << "9999999"
                                    << "9,99" << true;
        const QString bound = QString::number(tilgora::kMaxAmount, 'f', 0);
        QTest::newRow("bound") << bound << "-9,99" << false;
        QTest::newRow("bound with separators") << bound << "9,99" << true;
    }
    // The filter's longest range: every step of 0,01 % from the minimum to 150 %.
    void repaymentComparison() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(bool, separators);
        AppFixture app;
        if (separators) Trigger(app.main()->Menu1Tzeichen);
        Type(app.main()->Edit1, amount);
        Type(app.main()->Edit2, rate);
        Trigger(app.main()->Tilgungsvergleich1);
        TCmpForm1 *cmp = Forms().CmpForm1;
        QVERIFY(cmp->isVisible());
        // Read after the comparison has been opened with this rate, and used below to check where
        // the filtered range begins.
        const QString minimum = Forms().FilterForm->Edit1->text();
        // The script must be queued first, because the trigger does not return until the filter
        // dialog has closed. It sets the upper end and the step and leaves the lower end at the
        // minimum.
        app.desktop.modalScripts.push_back([](QDialog *) {
            TFilterForm *f = Forms().FilterForm;
            Type(f->Edit2, QStringLiteral("150"));
            Type(f->Edit3, QStringLiteral("0,01"));
            Click(f->OKButton);
        });
        Trigger(cmp->Filter1);
        // A range from 10 to 150 in steps of 0,01 has 14001 values. Anything above 13000 rows
        // shows that the fine step and the upper end were both accepted.
        QVERIFY(cmp->StringGrid1->RowCount() > 13000);
        // The first row under the header must hold the minimum itself, not the value one step
        // above it.
        QCOMPARE(cmp->StringGrid1->Cells(2, 1), minimum + QStringLiteral(" %"));
        CheckGrid(cmp->StringGrid1, QTest::currentDataTag());
    }

    void settlementComparison_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QString>("years"); // empty: the full computation
        QTest::addColumn<QString>("amount");
        const QString bound = QString::number(tilgora::kMaxAmount, 'f', 0);
        for (const QString &amount : {QStringLiteral("9999999"), bound}) {
            // Both amounts use the same row names, so the tag keeps them apart in the test output.
            const QByteArray tag = amount == bound ? ", bound" : "";
            QTest::newRow("full" + tag) << "9,99"
                                        << "0,1" << false << "" << amount;
            QTest::newRow("full with separators" + tag) << "9,99"
                                                        << "0,1" << true << "" << amount;
            // The rate and the repayment add up to just 0,26 here, and the negative rate puts a
            // minus sign into the texts to be measured.
            QTest::newRow("after 100 years" + tag) << "-9,99"
                                                   << "10,25" << true << "100" << amount;
        }
    }
    void settlementComparison() {
        QFETCH(QString, rate);
        QFETCH(QString, repayment);
        QFETCH(bool, separators);
        QFETCH(QString, years);
        QFETCH(QString, amount);
        AppFixture app;
        // The calculation button is not clicked; the comparison is opened straight from the typed
        // fields.
        EnterMain(app, amount, rate, repayment, separators);
        Trigger(app.main()->Zinsverrechnung1);
        TCmpForm2 *cmp = Forms().CmpForm2;
        QVERIFY(cmp->isVisible());
        if (!years.isEmpty()) {
            // The answer is queued before the trigger, which asks for the number of years while it
            // runs.
            app.desktop.inputAnswers.push_back(years);
            Trigger(cmp->Laufzeitabfrage1);
        }
        // The width check passes over empty cells, so an unfilled grid would succeed. A text this
        // far into the grid shows that the comparison was really computed.
        QVERIFY(!cmp->StringGrid1->Cells(7, 4).isEmpty());
        CheckGrid(cmp->StringGrid1, QTest::currentDataTag());
    }
};

QTEST_MAIN(GridFitTest)
#include "gridfit_test.moc"
