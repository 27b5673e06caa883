#pragma once
// A grid of text cells addressed as Cells(col, row), with an optional fixed
// header row and fixed first column. Backed by one vector of strings behind a
// model, so that tens of thousands of rows fill in milliseconds. The fixed row
// and column are drawn by the view's headers (the top-left cell in the corner)
// and stay in view while scrolling.

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// Texts a grid shows without holding them: asked for a cell when it is drawn or read, so
// that a long table needs no string per cell.
class CellSource {
  public:
    virtual ~CellSource() = default;
    // The text of a cell, in the grid's columns and rows.
    virtual QString Text(int col, int row) const = 0;
    // Texts among which the widest of a column is; the grid widens its columns by them.
    virtual std::vector<QString> WidestCandidates(int col) const = 0;
};

class GridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridModel(QObject *parent = nullptr);

    int cols = 5, rows = 5, fixedCols = 1, fixedRows = 1;
    std::vector<QString> cells;            // row-major, rows * cols
    std::vector<Qt::Alignment> alignments; // per column
    std::vector<bool> marked;              // per row: drawn on a light background
    bool headerAligned = false;            // the header row aligned like its columns
    // Rows [sourceFirst, sourceFirst + sourceRows) show the source's texts.
    std::shared_ptr<const CellSource> source;
    int sourceFirst = 0, sourceRows = 0;

    bool FromSource(int row) const {
        return source && row >= sourceFirst && row - sourceFirst < sourceRows;
    }
    // What the cell shows.
    QString Text(int col, int row) const {
        return FromSource(row) ? source->Text(col, row) : Cell(col, row);
    }
    const QString &Cell(int col, int row) const { return cells[std::size_t(row) * cols + col]; }
    QString &Cell(int col, int row) { return cells[std::size_t(row) * cols + col]; }
    bool Contains(int col, int row) const {
        return col >= 0 && row >= 0 && col < cols && row < rows;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Reset(const std::function<void()> &change);
    void CellChanged(int col, int row);
    // The body and the fixed row; the fixed column is repainted by the grid.
    void AllCellsChanged();
};

class TStringGrid : public QTableView {
    Q_OBJECT
    // Design-time settings, set from a window's layout file.
    Q_PROPERTY(int colCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int rowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int fixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int fixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int defaultColWidth READ DefaultColWidth WRITE SetAllColWidths)
    Q_PROPERTY(int defaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
  public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return model_->cols; }
    int RowCount() const { return model_->rows; }
    void SetColCount(int cols);
    // Keeps the cells that remain and empties new ones; the top row and the current row
    // stay where they were as far as the new count allows.
    void SetRowCount(int rows);
    void SetFixed(int fixedCols, int fixedRows);
    void SetFixedCols(int fixedCols) { SetFixed(fixedCols, FixedRows()); }
    void SetFixedRows(int fixedRows) { SetFixed(FixedCols(), fixedRows); }
    int FixedCols() const { return model_->fixedCols; }
    int FixedRows() const { return model_->fixedRows; }

    QString Cells(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    // Every cell, fixed ones included, and the cell source; the view stays where it was.
    void ClearCells();
    // Rows [firstRow, firstRow + rowCount) show the source's texts from now on; cells
    // written there are not shown while the source is set.
    void SetCellSource(std::shared_ptr<const CellSource> source, int firstRow, int rowCount);
    // Many cell writes at once: the view is told only when the batch ends. A batch that
    // is left open (a handler that ended early) closes by itself when control returns to
    // the event loop, so the grid never stays frozen.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return batch_ > 0; }

    // The width the column shows: the given width, or wider where a text needs it.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    // Columns widen where their widest text would not fit the given width, and return to
    // it when every text fits again.
    void SetWidenToTexts(bool on);
    void SetAllColWidths(int width);
    int DefaultColWidth() const { return widths_.empty() ? 64 : widths_.front(); }
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int height);
    void SetColAlignment(int col, Qt::Alignment alignment);
    // The header row's texts aligned like their columns (left by default).
    void SetHeaderAlignedToColumns(bool aligned);
    // Rows drawn on a light background, by row index; rows beyond the vector are plain.
    void SetMarkedRows(std::vector<bool> rows);
    bool RowMarked(int row) const;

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
    // A table laid out once at design time: one given width per column, the fixed columns
    // and rows, the row count and height, design options, and columns that widen where a
    // text needs it.
    void SetDesign(std::span<const int> widths, int fixedCols, int fixedRows, int rowCount,
                   int rowHeight);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void ApplyLayout();
    // A change of the grid's shape, keeping the view (top row, current row) in range.
    void ChangeShape(const std::function<void()> &change);
    void PaintCorner();
    // Every cell's text changed, the shape did not; `fit`: measure the texts again.
    void RefreshCells(bool fit = true);
    // The width a cell's text needs, its padding included.
    int NeededWidth(int col, int row, const QString &text) const;
    int NeededWidth(int col) const;
    QFont KindFont(int kind) const;
    int Padding(int kind) const;
    // Widths from the texts: all columns, or after one cell changed from `old`.
    void FitColumns();
    void FitAfterCellChange(int col, int row, const QString &old);
    void ApplyFittedWidths();

    GridModel *model_;
    QWidget *corner_ = nullptr;
    int rowHeight_ = 18;
    std::vector<int> widths_; // as given
    bool widenToTexts_ = false;
    std::vector<int> needed_; // per column, while widening to texts
    int batch_ = 0;
    bool shapeChanged_ = false;
};

} // namespace platform
