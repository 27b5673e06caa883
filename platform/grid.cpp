#include "platform/grid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace platform {

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {
    cells.resize(std::size_t(rows) * cols);
    alignments.assign(cols, Qt::AlignLeft | Qt::AlignVCenter);
}

int GridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : std::max(0, rows - fixedRows);
}

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : std::max(0, cols - fixedCols);
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    const int col = index.column() + fixedCols, row = index.row() + fixedRows;
    if (role == Qt::DisplayRole) return Cell(col, row);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignments[col]);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && fixedRows > 0) return Cell(section + fixedCols, 0);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    } else {
        if (role == Qt::DisplayRole && fixedCols > 0) return Cell(0, section + fixedRows);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

void GridModel::Reset(const std::function<void()> &change) {
    beginResetModel();
    change();
    endResetModel();
}

void GridModel::CellChanged(int col, int row) {
    if (row < fixedRows) {
        if (col >= fixedCols)
            emit headerDataChanged(Qt::Horizontal, col - fixedCols, col - fixedCols);
        return;
    }
    if (col < fixedCols) {
        emit headerDataChanged(Qt::Vertical, row - fixedRows, row - fixedRows);
        return;
    }
    QModelIndex i = index(row - fixedRows, col - fixedCols);
    emit dataChanged(i, i);
}

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    widths_.assign(model_->cols, 64);
    SetDesignOptions();
    ApplyLayout();
}

void TStringGrid::SetColCount(int cols) {
    model_->Reset([&] {
        std::vector<QString> cells(std::size_t(model_->rows) * cols);
        for (int r = 0; r < model_->rows; ++r)
            for (int c = 0; c < std::min(cols, model_->cols); ++c)
                cells[std::size_t(r) * cols + c] = model_->Cell(c, r);
        model_->cells.swap(cells);
        model_->cols = cols;
        model_->alignments.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    });
    widths_.resize(cols, widths_.empty() ? 64 : widths_.back());
    ApplyLayout();
}

void TStringGrid::SetRowCount(int rows) {
    rows = std::max(rows, model_->fixedRows + 1);
    auto change = [&] {
        model_->cells.resize(std::size_t(rows) * model_->cols);
        model_->rows = rows;
    };
    if (batch_ > 0)
        change();
    else
        model_->Reset(change);
    ApplyLayout();
}

void TStringGrid::SetFixed(int fixedCols, int fixedRows) {
    model_->Reset([&] {
        model_->fixedCols = fixedCols;
        model_->fixedRows = fixedRows;
    });
    ApplyLayout();
}

QString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= model_->cols || row >= model_->rows) return {};
    return model_->Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, const QString &text) {
    if (col < 0 || row < 0 || col >= model_->cols || row >= model_->rows) return;
    model_->Cell(col, row) = text;
    if (batch_ == 0) model_->CellChanged(col, row);
}

void TStringGrid::ClearCells() {
    auto change = [&] {
        for (QString &cell : model_->cells)
            cell.clear();
    };
    if (batch_ > 0)
        change();
    else
        model_->Reset(change);
}

void TStringGrid::BeginUpdate() {
    if (batch_++ == 0) {
        setUpdatesEnabled(false);
        verticalHeader()->setUpdatesEnabled(false);
    }
}

void TStringGrid::EndUpdate() {
    if (batch_ == 0 || --batch_ > 0) return;
    const int top = TopRow(), current = Row();
    model_->Reset([] {});
    ApplyLayout();
    verticalHeader()->setUpdatesEnabled(true);
    setUpdatesEnabled(true);
    // A refill keeps the view where it was.
    if (current >= model_->fixedRows && current < model_->rows) SelectRow(current);
    SetTopRow(top);
}

int TStringGrid::ColWidth(int col) const {
    return col >= 0 && col < int(widths_.size()) ? widths_[col] : 0;
}

void TStringGrid::SetColWidth(int col, int width) {
    if (col < 0 || col >= int(widths_.size())) return;
    widths_[col] = width;
    ApplyLayout();
}

void TStringGrid::SetAllColWidths(int width) {
    widths_.assign(widths_.size(), width);
    ApplyLayout();
}

void TStringGrid::SetDefaultRowHeight(int height) {
    rowHeight_ = height;
    ApplyLayout();
}

void TStringGrid::SetColAlignment(int col, Qt::Alignment alignment) {
    if (col >= 0 && col < model_->cols) model_->alignments[col] = alignment;
}

void TStringGrid::ApplyLayout() {
    const int fc = model_->fixedCols, fr = model_->fixedRows;
    verticalHeader()->setVisible(fc > 0);
    horizontalHeader()->setVisible(fr > 0);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(rowHeight_ + 1);
    if (fc > 0) verticalHeader()->setFixedWidth(widths_[0]);
    for (int c = fc; c < model_->cols; ++c)
        setColumnWidth(c - fc, widths_[c]);
}

int TStringGrid::TopRow() const {
    return verticalScrollBar()->value() + model_->fixedRows;
}

void TStringGrid::SetTopRow(int row) {
    verticalScrollBar()->setValue(std::max(0, row - model_->fixedRows));
}

int TStringGrid::Row() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + model_->fixedRows : -1;
}

void TStringGrid::SelectRow(int row) {
    const int r = row - model_->fixedRows;
    if (r < 0 || r >= model_->rowCount()) return;
    const int top = TopRow();
    QModelIndex i = model_->index(r, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                             QItemSelectionModel::Rows);
    SetTopRow(top); // selecting must not scroll; the caller sets the top row
}

void TStringGrid::SetRowSelectOptions() {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(true);
}

void TStringGrid::SetDesignOptions() {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setShowGrid(true);
}

} // namespace platform
