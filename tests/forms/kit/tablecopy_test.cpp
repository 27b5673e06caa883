/*
 * Fills the grid of one of three windows through that window's own fields and buttons, presses
 * Ctrl+C on it and compares the test desktop's clipboard with a text built from the grid's cells.
 * FilledGrid picks the window by the number in the data row and returns its grid, so the test
 * itself need not know which window it works on. The fixture is built before FilledGrid runs, so
 * its desktop also records any box raised while the window is being filled.
 */
#include "fixture.h"
#include "forms/extra/planunit.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/registry.h"

#include <QTableWidget>
#include <QtTest>

namespace {

// Fills one window's grid: 0 the plan's entries, 1 the combined financing's results,
// 2 the offer comparison's results.
QTableWidget *FilledGrid(int window) {
    TMainForm *m = Forms().MainForm;
    if (window == 0) {
        Type(m->Edit1, QStringLiteral("100000"));
        Type(m->Edit2, QStringLiteral("4"));
        Type(m->Edit3, QStringLiteral("2"));
        Trigger(m->Sondertilgungsplan1);
        TPlanForm *p = Forms().PlanForm;
        // Two entries, in months 12 and 24, because the test selects the second row.
        for (const char *month : {"12", "24"}) {
            Type(p->FirstEdit, QString::fromLatin1(month));
            Type(p->AmountEdit, QStringLiteral("5000"));
            Click(p->AddButton);
        }
        return p->PlanGrid;
    }
    if (window == 1) {
        Trigger(m->Gesamtfinanzierung1);
        TMixForm *w = Forms().MixForm;
        Type(w->NameEdit, QStringLiteral("Hausbank"));
        Type(w->AmountEdit, QStringLiteral("300000"));
        Type(w->RateEdit, QStringLiteral("3,8"));
        Type(w->RepayEdit, QStringLiteral("2"));
        Type(w->FixEdit, QStringLiteral("10"));
        Click(w->AddButton);
        Click(w->CalcButton);
        return w->ResultGrid;
    }
    Trigger(m->Angebotsvergleich1);
    TOfferForm *o = Forms().OfferForm;
    Type(o->NeedEdit, QStringLiteral("300.000"));
    for (const char *offer : {"A", "B"}) {
        Type(o->BankEdit, QString::fromLatin1(offer));
        Type(o->RateEdit, QStringLiteral("3,6"));
        Type(o->RepayEdit, QStringLiteral("2"));
        Type(o->FixEdit, QStringLiteral("10"));
        Click(o->AddButton);
    }
    Click(o->CalcButton);
    return o->OfferGrid;
}

} // namespace

class TableCopyTest : public QObject {
    Q_OBJECT

  private slots:
    // Ctrl+C on a grid copies all of it as the overview copies its yearly table: the
    // header line, then every row, each cell followed by a tab, lines ending CR LF.
    void ctrlCCopiesTheWholeGrid_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Sondertilgungsplan") << 0;
        QTest::newRow("Gesamtfinanzierung") << 1;
        QTest::newRow("Angebotsvergleich") << 2;
    }
    void ctrlCCopiesTheWholeGrid() {
        QFETCH(int, window);
        AppFixture app;
        QTableWidget *grid = FilledGrid(window);
        // Taking the texts also empties the list, so the comparison at the end sees just the box
        // raised by the copy.
        QVERIFY(app.desktop.TakeBoxTexts().isEmpty());
        QVERIFY(grid->rowCount() >= 2);
        grid->setFocus();
        // A selected row must not narrow the copy: the expected text covers the other rows too.
        grid->selectRow(1);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QString expected;
        // Row -1 stands for the header line. A cell without an item counts as empty text but still
        // gets its tab.
        for (int row = -1; row < grid->rowCount(); ++row) {
            for (int col = 0; col < grid->columnCount(); ++col) {
                const QTableWidgetItem *cell =
                    row < 0 ? grid->horizontalHeaderItem(col) : grid->item(row, col);
                expected += (cell ? cell->text() : QString()) + QLatin1Char('\t');
            }
            expected += QStringLiteral("\r\n");
        }
        QCOMPARE(app.desktop.clipboard, expected);
        // One line end for each row and one for the header: two rows give three. A line break
        // inside a cell would upset this count.
        QVERIFY(app.desktop.clipboard.count(QStringLiteral("\r\n")) == grid->rowCount() + 1);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({"Der Tabelleninhalt wurde in die Zwischenablage kopiert."}));
    }
};

QTEST_MAIN(TableCopyTest)
#include "tablecopy_test.moc"
