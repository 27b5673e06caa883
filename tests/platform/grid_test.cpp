#include "platform/grid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// A grid of 9 columns and `rows` rows whose cells read "col,row".
void Fill(platform::TStringGrid &grid, int rows) {
    grid.SetColCount(9);
    grid.SetRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 9; ++col)
            grid.SetCell(col, row, QStringLiteral("%1,%2").arg(col).arg(row));
}

// Cells "col:row" of a long table, counting how often it is asked.
class CountingSource final : public platform::CellSource {
  public:
    mutable int asked = 0;
    QString Text(int col, int row) const override {
        ++asked;
        return QStringLiteral("%1:%2").arg(col).arg(row);
    }
    std::vector<QString> WidestCandidates(int) const override {
        return {QStringLiteral("10.000.000.000.000,00")};
    }
};

} // namespace

class GridTest : public QObject {
    Q_OBJECT

  private slots:
    // Cell writes inside a batch are kept at once but announced to the view only once,
    // when the outermost batch ends.
    void batchAnnouncesOnce() {
        platform::TStringGrid grid;
        Fill(grid, 20);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        grid.BeginUpdate();
        grid.BeginUpdate();
        grid.SetCell(3, 4, QStringLiteral("x"));
        grid.SetCell(5, 6, QStringLiteral("y"));
        QCOMPARE(grid.Cells(3, 4), QStringLiteral("x"));
        grid.EndUpdate();
        QVERIFY(grid.Updating());
        QCOMPARE(changed.count(), 0);
        grid.EndUpdate();
        QVERIFY(!grid.Updating());
        QCOMPARE(changed.count(), 1);
        QVERIFY(grid.updatesEnabled());
        grid.SetCell(3, 4, QStringLiteral("z"));
        QCOMPARE(changed.count(), 2); // outside a batch each write is announced
    }

    // A batch left open by a handler that ended early closes when control returns to
    // the event loop.
    void openBatchClosesItself() {
        platform::TStringGrid grid;
        Fill(grid, 5);
        grid.BeginUpdate();
        grid.SetRowCount(50);
        QVERIFY(grid.Updating());
        QCoreApplication::processEvents();
        QVERIFY(!grid.Updating());
        QVERIFY(grid.updatesEnabled());
        QCOMPARE(grid.model()->rowCount(), 49);
        grid.EndUpdate(); // one more end does no harm
        QVERIFY(!grid.Updating());
    }

    // A shape change inside a batch reaches the view when the batch ends.
    void shapeChangeInBatch() {
        platform::TStringGrid grid;
        Fill(grid, 5);
        QSignalSpy reset(grid.model(), &QAbstractItemModel::modelReset);
        grid.BeginUpdate();
        grid.SetRowCount(30);
        grid.SetCell(2, 29, QStringLiteral("last"));
        QCOMPARE(reset.count(), 0);
        grid.EndUpdate();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(grid.model()->rowCount(), 29);
        QCOMPARE(grid.Cells(2, 29), QStringLiteral("last"));
    }

    // The cells that remain keep their texts, new ones are empty; nothing outside the
    // grid is read or written.
    void rowCountKeepsCells() {
        platform::TStringGrid grid;
        Fill(grid, 10);
        grid.SetRowCount(4);
        QCOMPARE(grid.RowCount(), 4);
        QCOMPARE(grid.Cells(8, 3), QStringLiteral("8,3"));
        QCOMPARE(grid.Cells(0, 4), QString());
        grid.SetRowCount(6);
        QCOMPARE(grid.Cells(8, 3), QStringLiteral("8,3"));
        QCOMPARE(grid.Cells(1, 5), QString());
        grid.SetCell(1, 99, QStringLiteral("outside"));
        QCOMPARE(grid.Cells(1, 99), QString());
        grid.SetRowCount(0); // the fixed row and one more always remain
        QCOMPARE(grid.RowCount(), 2);
    }

    void columnCountKeepsCells() {
        platform::TStringGrid grid;
        Fill(grid, 3);
        grid.SetColCount(4);
        QCOMPARE(grid.Cells(3, 2), QStringLiteral("3,2"));
        QCOMPARE(grid.Cells(4, 2), QString());
        grid.SetColCount(9);
        QCOMPARE(grid.Cells(8, 2), QString());
        QCOMPARE(grid.Cells(2, 2), QStringLiteral("2,2"));
    }

    // The current row stays where it was as far as the new row count allows.
    void rowCountKeepsCurrentRow_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("current");
        QTest::newRow("still there") << 5 << 20 << 5;
        QTest::newRow("beyond the new end") << 40 << 10 << 9;
    }
    void rowCountKeepsCurrentRow() {
        QFETCH(int, selected);
        QFETCH(int, rows);
        platform::TStringGrid grid;
        Fill(grid, 50);
        grid.SetRowSelectOptions();
        grid.SelectRow(selected);
        QCOMPARE(grid.Row(), selected);
        grid.SetRowCount(rows);
        QTEST(grid.Row(), "current");
    }

    void clearCellsEmptiesEverything() {
        platform::TStringGrid grid;
        Fill(grid, 4);
        grid.ClearCells();
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 9; ++col)
                QCOMPARE(grid.Cells(col, row), QString());
        QCOMPARE(grid.RowCount(), 4);
    }

    void markedRows() {
        platform::TStringGrid grid;
        Fill(grid, 4);
        grid.SetMarkedRows({false, false, true});
        QVERIFY(grid.RowMarked(2));
        QVERIFY(!grid.RowMarked(1));
        QVERIFY(!grid.RowMarked(3));
        const QModelIndex second = grid.model()->index(1, 0); // grid row 2
        QVERIFY(grid.model()->data(second, Qt::BackgroundRole).isValid());
        QVERIFY(!grid.model()->data(grid.model()->index(0, 0), Qt::BackgroundRole).isValid());
        grid.SetMarkedRows({});
        QVERIFY(!grid.RowMarked(2));
    }

    // A widening grid follows its widest text, cell by cell and batch by batch, and never
    // goes below the given width; the header row is measured in the header's font.
    void widensToTexts() {
        platform::TStringGrid grid;
        Fill(grid, 20);
        grid.SetAllColWidths(40);
        grid.SetWidenToTexts(true);
        const QString wide = QStringLiteral("10.000.000.000.000,00");
        QCOMPARE(grid.ColWidth(3), 40);
        grid.SetCell(3, 5, wide);
        const int widened = grid.ColWidth(3);
        QVERIFY(widened > QFontMetrics(grid.font()).horizontalAdvance(wide));
        QCOMPARE(grid.columnWidth(3 - grid.FixedCols()), widened);
        grid.SetCell(3, 6, QStringLiteral("1,00"));
        QCOMPARE(grid.ColWidth(3), widened);
        grid.SetCell(3, 5, QStringLiteral("1,00"));
        QCOMPARE(grid.ColWidth(3), 40);
        grid.BeginUpdate();
        grid.SetCell(4, 0, wide);
        grid.EndUpdate();
        QVERIFY(grid.ColWidth(4) > 40);
        grid.ClearCells();
        QCOMPARE(grid.ColWidth(4), 40);
        grid.SetCell(0, 7, wide); // the fixed column
        QVERIFY(grid.ColWidth(0) > 40);
        QCOMPARE(grid.verticalHeader()->width(), grid.ColWidth(0));
    }

    // A source's rows are read and drawn from it, only as far as they are shown; the grid's
    // own cells around them stay; clearing the grid ends the source.
    void cellSource() {
        platform::TStringGrid grid;
        grid.SetColCount(9);
        grid.SetRowCount(100002);
        grid.SetCell(1, 0, QStringLiteral("Betrag"));
        auto source = std::make_shared<CountingSource>();
        grid.SetAllColWidths(40);
        grid.SetWidenToTexts(true);
        grid.SetCellSource(source, 1, 100000);
        grid.resize(400, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.repaint();
        QVERIFY2(source->asked > 0 && source->asked < 2000,
                 qPrintable(QString::number(source->asked)));
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("Betrag"));
        QCOMPARE(grid.Cells(3, 50000), QStringLiteral("3:50000"));
        QCOMPARE(grid.Cells(0, 100000), QStringLiteral("0:100000"));
        QCOMPARE(grid.Cells(3, 100001), QString());
        QCOMPARE(grid.model()->headerData(99, Qt::Vertical, Qt::DisplayRole).toString(),
                 QStringLiteral("0:100"));
        QVERIFY(grid.ColWidth(4) > 40); // widened by the source's widest text
        grid.ClearCells();
        QCOMPARE(grid.Cells(3, 50000), QString());
        QCOMPARE(grid.ColWidth(4), 40);
    }
};

QTEST_MAIN(GridTest)
#include "grid_test.moc"
