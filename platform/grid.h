#pragma once
// A grid of text cells addressed as Cells(col, row), with an optional fixed
// header row and fixed first column. Backed by one vector of strings behind a
// model, so that tens of thousands of rows fill in milliseconds. The fixed row
// and column are drawn by the view's headers and stay in view while scrolling.

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <vector>

namespace platform {

class GridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridModel(QObject *parent = nullptr);

    int cols = 5, rows = 5, fixedCols = 1, fixedRows = 1;
    std::vector<QString> cells;            // row-major, rows * cols
    std::vector<Qt::Alignment> alignments; // per column

    const QString &Cell(int col, int row) const { return cells[std::size_t(row) * cols + col]; }
    QString &Cell(int col, int row) { return cells[std::size_t(row) * cols + col]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Reset(const std::function<void()> &change);
    void CellChanged(int col, int row);
};

class TStringGrid : public QTableView {
    Q_OBJECT
  public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return model_->cols; }
    int RowCount() const { return model_->rows; }
    void SetColCount(int cols);
    void SetRowCount(int rows); // keeps the cells that remain, empties new ones
    void SetFixed(int fixedCols, int fixedRows);
    int FixedCols() const { return model_->fixedCols; }
    int FixedRows() const { return model_->fixedRows; }

    QString Cells(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    void ClearCells();
    // Many cell writes at once: the view is told only when the batch ends.
    void BeginUpdate();
    void EndUpdate();

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    void SetAllColWidths(int width);
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int height);
    void SetColAlignment(int col, Qt::Alignment alignment);

    // First non-fixed row shown below the fixed rows.
    int TopRow() const;
    void SetTopRow(int row);
    // The current (selected) row, or -1.
    int Row() const;
    void SelectRow(int row);
    // Whole rows in the control's height.
    int VisibleRowCount() const { return height() / rowHeight_; }

    // Producer options: whole-row selection, no range selection, no column resizing.
    void SetRowSelectOptions();
    // Design options: cell selection, ranges, resizable columns.
    void SetDesignOptions();

  private:
    void ApplyLayout();
    GridModel *model_;
    int rowHeight_ = 18;
    std::vector<int> widths_;
    int batch_ = 0;
};

} // namespace platform
