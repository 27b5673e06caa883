/*
 * Shows a table of texts in a QTableView whose fixed row and column are drawn by the view's
 * headers and, where they meet, by its corner button. Callers use grid coordinates that count the
 * fixed cells; the model and view count body cells only, so the code adds or subtracts fixedCols
 * and fixedRows at that border. Shape changes go through ChangeShape, which resets the model and
 * then restores layout, current row and top row. Between BeginUpdate and EndUpdate writes reach
 * the model's data directly, and the view is told at the end. Column widths combine the given
 * widths_ with the measured needed_, and ApplyLayout hands the result to the view.
 */
#include "platform/grid.h"

#include "platform/fonts.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTimer>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

// Sizes the storage for the default shape. Cell() and data() index these vectors without a bounds
// check of their own, so cells must hold rows * cols entries and alignments one per column after
// each change of shape.
GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {
    cells.resize(std::size_t(rows) * cols);
    alignments.assign(cols, Qt::AlignLeft | Qt::AlignVCenter);
}

// Counts body rows only, since the fixed ones belong to the header: 5 rows with 1 fixed give 4. A
// valid parent means a child of a cell, and a table has none.
int GridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : std::max(0, rows - fixedRows);
}

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : std::max(0, cols - fixedCols);
}

// During a batch the view may still ask for cells of the previous shape.
QVariant GridModel::data(const QModelIndex &index, int role) const {
    const int col = index.column() + fixedCols, row = index.row() + fixedRows;
    // While a batch is open the shape may have shrunk without the view knowing, so an index it
    // still holds can lie outside the vectors.
    if (!Contains(col, row)) return {};
    if (role == Qt::DisplayRole) return Text(col, row);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignments[col]);
    // The marks are indexed by grid row, fixed rows included, and the vector may be shorter than
    // the table; rows past its end stay plain.
    if (role == Qt::BackgroundRole && std::size_t(row) < marked.size() && marked[row])
        return QColor(255, 243, 205);
    return {};
}

// Header sections are numbered from the first body column or row, so the fixed count is added to
// reach the grid cell. With one fixed column, horizontal section 0 shows cell (1, 0).
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) {
        const std::size_t col = std::size_t(section + fixedCols);
        if (headerAligned && orientation == Qt::Horizontal && col < alignments.size())
            return QVariant::fromValue(alignments[col]);
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        if (fixedRows > 0 && Contains(section + fixedCols, 0)) return Text(section + fixedCols, 0);
    } else {
        if (fixedCols > 0 && Contains(0, section + fixedRows)) return Text(0, section + fixedRows);
    }
    return {};
}

// Runs `change` between the reset signals, so the view drops its old indexes and reads the new
// shape afterwards. The reset also loses the current index, which is why ChangeShape notes it
// first.
void GridModel::Reset(const std::function<void()> &change) {
    beginResetModel();
    change();
    endResetModel();
}

// Translates one grid cell into the signal for whichever part draws it. A cell that is in both a
// fixed row and a fixed column gets no signal, because the corner is not part of the model;
// SetCell repaints it.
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

void GridModel::AllCellsChanged() {
    const int r = rowCount(), c = columnCount();
    // An empty body has no valid corner indexes to announce, hence the check on both counts.
    if (r > 0 && c > 0) emit dataChanged(index(0, 0), index(r - 1, c - 1));
    if (c > 0) emit headerDataChanged(Qt::Horizontal, 0, c - 1);
}

// The model is a child of the grid and is deleted with it. The widths must be filled in before
// ApplyLayout runs, since ColWidth yields 0 for a column without an entry.
TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), model_(new GridModel(this)) {
    LoadShippedFonts(); // the face the style sheet gives the grids
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item makes the scroll bar's value a row number, which TopRow and SetTopRow
    // depend on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // The top-left fixed cell lives in the view's corner; it is painted like a header.
    for (QAbstractButton *button :
         findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The corner button's class is private to Qt, so it is recognised by its class name. If
        // none is found corner_ stays null, and the code that repaints it checks for that.
        if (QByteArrayView(button->metaObject()->className()) == "QTableCornerButton") {
            corner_ = button;
            corner_->installEventFilter(this);
        }
    }
    widths_.assign(model_->cols, 64);
    SetDesignOptions();
    ApplyLayout();
}

bool TStringGrid::eventFilter(QObject *watched, QEvent *event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner();
        // Returning true keeps the button from painting itself over what was just drawn.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void TStringGrid::PaintCorner() {
    QHeaderView *header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = corner_->rect();
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.section = 0;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (model_->fixedRows > 0 && model_->fixedCols > 0) option.text = model_->Text(0, 0);
    QPainter painter(corner_);
    painter.setFont(header->font()); // the corner button itself has the window's font
    // Drawn on behalf of the header, so that its style (sheet) applies to the corner too.
    header->style()->drawControl(QStyle::CE_Header, &option, &painter, header);
}

// Applies a change to the model's shape. In a batch the change is only made and noted; EndUpdate
// later calls this again with an empty change, so that the reset and the layout happen once for
// all of them.
void TStringGrid::ChangeShape(const std::function<void()> &change) {
    if (batch_ > 0) {
        change();
        shapeChanged_ = true;
        return;
    }
    // Taken before the reset, which clears the current index and can move the scroll position.
    const int top = TopRow(), current = Row();
    const int rows = model_->rows, cols = model_->cols;
    model_->Reset(change);
    // Added empty rows leave the widths as they are.
    if (widenToTexts_ && (model_->rows < rows || model_->cols != cols)) FitColumns();
    ApplyLayout();
    // A current row that was cut off moves to the new last row: row 8 in a grid reduced to 5 rows
    // becomes row 4. Without a current row the value is -1 and nothing is selected.
    if (current >= model_->fixedRows) SelectRow(std::min(current, model_->rows - 1));
    SetTopRow(top);
}

// Keeps at least one column beside the fixed ones. New columns take the width of the last existing
// one.
void TStringGrid::SetColCount(int cols) {
    cols = std::max(cols, model_->fixedCols + 1);
    ChangeShape([&] {
        // The cells lie row by row, so another column count moves nearly all of them: going from 5
        // to 3 columns, cell (1, 2) moves from position 2 * 5 + 1 = 11 to 2 * 3 + 1 = 7.
        std::vector<QString> cells(std::size_t(model_->rows) * cols);
        for (int r = 0; r < model_->rows; ++r)
            for (int c = 0; c < std::min(cols, model_->cols); ++c)
                cells[std::size_t(r) * cols + c] = std::move(model_->Cell(c, r));
        model_->cells.swap(cells);
        model_->cols = cols;
        model_->alignments.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
        widths_.resize(cols, widths_.empty() ? 64 : widths_.back());
    });
    // In a batch ChangeShape returns before its own layout step, so the widths are applied here.
    ApplyLayout();
}

void TStringGrid::SetRowCount(int rows) {
    rows = std::max(rows, model_->fixedRows + 1);
    if (rows == model_->rows) return;
    ChangeShape([&] {
        // With cells stored row by row, resizing cuts or extends at the end only and the remaining
        // cells keep their positions.
        model_->cells.resize(std::size_t(rows) * model_->cols);
        model_->rows = rows;
    });
}

void TStringGrid::SetFixed(int fixedCols, int fixedRows) {
    // Leaves at least one body column and row. The limits are the present counts, so a caller that
    // enlarges the grid has to set the count before fixing more than the old shape allows.
    fixedCols = std::clamp(fixedCols, 0, model_->cols - 1);
    fixedRows = std::clamp(fixedRows, 0, model_->rows - 1);
    ChangeShape([&] {
        model_->fixedCols = fixedCols;
        model_->fixedRows = fixedRows;
    });
    ApplyLayout();
}

QString TStringGrid::Cells(int col, int row) const {
    return model_->Contains(col, row) ? model_->Text(col, row) : QString();
}

// Writes the grid's own cell, even in a row that currently shows the source's text. A position
// outside the grid is ignored.
void TStringGrid::SetCell(int col, int row, const QString &text) {
    if (!model_->Contains(col, row)) return;
    if (widenToTexts_ && batch_ == 0) {
        // The old text is kept because FitAfterCellChange needs it to tell whether the column's
        // widest text has just gone; the new one must already be stored, as that method reads it
        // from the model.
        const QString old = std::exchange(model_->Cell(col, row), text);
        FitAfterCellChange(col, row, old);
    } else {
        model_->Cell(col, row) = text;
    }
    if (batch_ > 0) return;
    model_->CellChanged(col, row);
    if (row < model_->fixedRows && col < model_->fixedCols && corner_) corner_->update();
}

void TStringGrid::ClearCells() {
    for (QString &cell : model_->cells)
        cell.clear();
    model_->source.reset();
    // Empty texts need no width, so zeros put every column back to its given width without a
    // measuring pass.
    if (widenToTexts_) needed_.assign(std::size_t(model_->cols), 0); // nothing to measure
    if (batch_ > 0) return;
    RefreshCells(false);
}

// Adds no rows: the range takes effect only where the grid has rows. A null source makes the rows
// show the grid's own cells again.
void TStringGrid::SetCellSource(std::shared_ptr<const CellSource> source, int firstRow,
                                int rowCount) {
    model_->source = std::move(source);
    model_->sourceFirst = firstRow;
    model_->sourceRows = rowCount;
    if (batch_ > 0) return;
    RefreshCells();
}

void TStringGrid::RefreshCells(bool fit) {
    if (fit)
        FitColumns();
    else
        ApplyFittedWidths();
    model_->AllCellsChanged();
    // The fixed column is repainted rather than announced section by section: that would
    // make the header measure its texts again, which takes longer than the fill itself.
    verticalHeader()->viewport()->update();
    if (corner_) corner_->update();
}

void TStringGrid::BeginUpdate() {
    // Calls nest, and only the outermost one stops painting and sets the timer.
    if (batch_++ > 0) return;
    setUpdatesEnabled(false);
    QTimer::singleShot(0, this, [this] {
        if (batch_ == 0) return;
        // However many levels were left open, they count as one here, so that the single EndUpdate
        // closes the batch.
        batch_ = 1;
        EndUpdate();
    });
}

void TStringGrid::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate does nothing, and an inner one only lowers the
    // depth.
    if (batch_ == 0 || --batch_ > 0) return;
    if (shapeChanged_) {
        shapeChanged_ = false;
        ChangeShape([] {});
        // The empty change leaves the counts equal before and after, so ChangeShape sees no reason
        // to measure; the texts written during the batch are measured here.
        FitColumns();
    } else {
        RefreshCells();
    }
    // Painting resumes last, so no half-updated state reaches the screen.
    setUpdatesEnabled(true);
    if (corner_) corner_->update();
}

// The larger of the given and the needed width: 64 given and 80 needed show 80, 64 given and 50
// needed show 64. While the grid does not widen, needed_ is empty and the given width stands.
int TStringGrid::ColWidth(int col) const {
    if (col < 0 || col >= int(widths_.size())) return 0;
    return std::max(widths_[col], std::size_t(col) < needed_.size() ? needed_[col] : 0);
}

void TStringGrid::SetColWidth(int col, int width) {
    if (col < 0 || col >= int(widths_.size())) return;
    widths_[col] = width;
    ApplyLayout();
}

void TStringGrid::SetWidenToTexts(bool on) {
    widenToTexts_ = on;
    FitColumns();
}

void TStringGrid::changeEvent(QEvent *event) {
    QTableView::changeEvent(event);
    // Another font or style changes text widths and padding, so earlier measurements no longer
    // hold. FitColumns returns at once if the grid does not widen.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitColumns();
}

// Which font and padding a cell's text has: the fixed row (and the corner) are drawn by
// the column header, the fixed column by the row header, the rest by the view.
enum CellKind { kBodyCell, kColumnHeaderCell, kRowHeaderCell };

int TStringGrid::NeededWidth(int col, int row, const QString &text) const {
    if (text.isEmpty()) return 0;
    // The row is tested first, so the corner cell counts as a column header, matching how
    // PaintCorner draws it.
    const CellKind kind = row < model_->fixedRows   ? kColumnHeaderCell
                          : col < model_->fixedCols ? kRowHeaderCell
                                                    : kBodyCell;
    return QFontMetrics(KindFont(kind)).horizontalAdvance(text) + Padding(kind);
}

QFont TStringGrid::KindFont(int kind) const {
    return kind == kBodyCell           ? font()
           : kind == kColumnHeaderCell ? horizontalHeader()->font()
                                       : verticalHeader()->font();
}

// The pixels a cell takes beyond its text. For the body that is the margin on both sides plus one
// for the grid line: a margin of 3 gives 7 with the grid shown.
int TStringGrid::Padding(int kind) const {
    if (kind == kBodyCell) {
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        return (showGrid() ? 1 : 0) + 2 * margin;
    }
    // A header's label room: the section less the style's padding and border.
    QHeaderView *header = kind == kColumnHeaderCell ? horizontalHeader() : verticalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    // The style is asked how much of a 1000 pixel wide section it leaves for the label; the rest
    // is padding. If it answers 992, the padding is 8. This way a style sheet's padding and
    // borders are included.
    const int probe = 1000;
    option.rect = QRect(0, 0, probe,
                        kind == kColumnHeaderCell ? header->height()
                                                  : verticalHeader()->defaultSectionSize());
    option.orientation = header->orientation();
    option.position = QStyleOptionHeader::Middle;
    option.text = QStringLiteral("x");
    return probe - header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
}

int TStringGrid::NeededWidth(int col) const {
    // Summing the characters' advances is much faster than laying out each text; the
    // text of each kind with the largest sum is then measured as it is drawn.
    struct Widest {
        // Advances of the characters below 256, looked up once per column and kind; -1 marks one
        // not yet measured. Other characters are measured each time they occur.
        std::array<qreal, 256> advances;
        qreal sum = -1;
        int row = -1;
    };
    // Kept per kind because fonts and padding differ: the largest sum among body cells says
    // nothing about whether a header text needs more room.
    std::array<Widest, 3> widest;
    for (Widest &w : widest)
        w.advances.fill(-1);
    std::array<std::optional<QFontMetricsF>, 3> metrics;
    std::vector<QString> candidates;
    if (model_->source) candidates = model_->source->WidestCandidates(col);
    for (int row = 0; row < model_->rows; ++row) {
        if (model_->FromSource(row)) { // measured by the candidates
            // Jumps to the last source row inside the grid, and the loop's increment then steps
            // past it. With 50 rows and a source of 100 from row 1, row becomes min(50, 101) - 1 =
            // 49 and the loop ends.
            row = std::min(model_->rows, model_->sourceFirst + model_->sourceRows) - 1;
            continue;
        }
        const QString &text = model_->Cell(col, row);
        if (text.isEmpty()) continue;
        const CellKind kind = row < model_->fixedRows   ? kColumnHeaderCell
                              : col < model_->fixedCols ? kRowHeaderCell
                                                        : kBodyCell;
        Widest &w = widest[kind];
        if (!metrics[kind]) metrics[kind].emplace(KindFont(kind));
        qreal sum = 0;
        for (QChar c : text) {
            if (c.unicode() >= w.advances.size()) {
                sum += metrics[kind]->horizontalAdvance(c);
                continue;
            }
            qreal &advance = w.advances[c.unicode()];
            if (advance < 0) advance = metrics[kind]->horizontalAdvance(c);
            sum += advance;
        }
        if (sum > w.sum) {
            w.sum = sum;
            w.row = row;
        }
    }
    int needed = 0;
    const int sourceRow = model_->sourceFirst; // the source's rows are all of one kind
    for (const QString &text : candidates)
        needed = std::max(needed, NeededWidth(col, sourceRow, text));
    for (int kind = 0; kind < 3; ++kind) {
        const Widest &w = widest[std::size_t(kind)];
        if (w.row < 0) continue;
        // Takes both the text measured as a whole and the rounded-up sum, as the two can differ
        // slightly and the column must fit the larger.
        needed = std::max({needed, NeededWidth(col, w.row, model_->Cell(col, w.row)),
                           int(std::ceil(w.sum)) + Padding(kind)});
    }
    return needed;
}

// Measures every column again, or, when widening is off, drops the measurements so that the given
// widths apply.
void TStringGrid::FitColumns() {
    if (!widenToTexts_) {
        if (needed_.empty()) return;
        needed_.clear();
        ApplyLayout();
        return;
    }
    // Polishing gives the view and its headers their style sheet fonts; measuring before that
    // would use the wrong ones.
    ensurePolished();
    horizontalHeader()->ensurePolished();
    verticalHeader()->ensurePolished();
    needed_.assign(std::size_t(model_->cols), 0);
    for (int col = 0; col < model_->cols; ++col)
        needed_[std::size_t(col)] = NeededWidth(col);
    ApplyFittedWidths();
}

void TStringGrid::FitAfterCellChange(int col, int row, const QString &old) {
    // Without one measurement per column there is nothing to compare with, so all columns are
    // measured.
    if (needed_.size() != std::size_t(model_->cols)) return FitColumns();
    int &needed = needed_[std::size_t(col)];
    const int now = NeededWidth(col, row, model_->Cell(col, row));
    // With 80 needed so far, a new text of 95 raises it to 95 without looking at other rows. A new
    // text of 60 matters only if the old one took the full 80; then the whole column is measured
    // again.
    if (now >= needed) {
        if (now == needed) return;
        needed = now;
    } else if (NeededWidth(col, row, old) >= needed) {
        needed = NeededWidth(col); // the widest text may be gone
    } else {
        return;
    }
    ApplyFittedWidths();
}

// Compares the widths on show with the wanted ones and lays out only on a difference. The first
// one found is enough, since ApplyLayout sets all columns.
void TStringGrid::ApplyFittedWidths() {
    const int fc = model_->fixedCols;
    bool changed = false;
    for (int c = 0; c < model_->cols && !changed; ++c)
        changed = (c < fc ? verticalHeader()->width() : columnWidth(c - fc)) != ColWidth(c);
    if (changed) ApplyLayout();
}

void TStringGrid::SetAllColWidths(int width) {
    widths_.assign(widths_.size(), width);
    ApplyLayout();
}

void TStringGrid::SetDefaultRowHeight(int height) {
    // At least 1, because VisibleRowCount divides by the row height.
    rowHeight_ = std::max(height, 1);
    ApplyLayout();
}

void TStringGrid::SetColAlignment(int col, Qt::Alignment alignment) {
    if (col >= 0 && col < model_->cols) model_->alignments[col] = alignment;
    viewport()->update();
}

void TStringGrid::SetHeaderAlignedToColumns(bool aligned) {
    model_->headerAligned = aligned;
    if (model_->cols > model_->fixedCols)
        emit model_->headerDataChanged(Qt::Horizontal, 0, model_->cols - model_->fixedCols - 1);
}

// An unmarked grid that gets no marks again is not repainted.
void TStringGrid::SetMarkedRows(std::vector<bool> rows) {
    if (rows.empty() && model_->marked.empty()) return;
    model_->marked = std::move(rows);
    viewport()->update();
}

bool TStringGrid::RowMarked(int row) const {
    return row >= 0 && std::size_t(row) < model_->marked.size() && model_->marked[row];
}

void TStringGrid::ApplyLayout() {
    const int fc = model_->fixedCols, fr = model_->fixedRows;
    verticalHeader()->setVisible(fc > 0);
    horizontalHeader()->setVisible(fr > 0);
    // The minimum is lowered first; the style's own could otherwise keep small rows or narrow
    // columns larger than asked for.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(rowHeight_ + 1);
    if (fc > 0) verticalHeader()->setFixedWidth(ColWidth(0));
    // The view numbers its columns from the first one that is not fixed, so grid column c is view
    // column c - fc.
    for (int c = fc; c < model_->cols; ++c)
        setColumnWidth(c - fc, ColWidth(c));
}

int TStringGrid::TopRow() const {
    return verticalScrollBar()->value() + model_->fixedRows;
}

// The scroll bar limits the value to its range, so a row near the end may come to stand below the
// top.
void TStringGrid::SetTopRow(int row) {
    // The scroll range follows a change of the row count only later; bring it up to date.
    updateGeometries();
    verticalScrollBar()->setValue(std::max(0, row - model_->fixedRows));
}

int TStringGrid::Row() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + model_->fixedRows : -1;
}

void TStringGrid::SelectRow(int row) {
    const int r = row - model_->fixedRows;
    // Fixed rows and rows outside the grid cannot be selected. After a shape change in an open
    // batch the view still works with the old shape, so the call is ignored until the batch ends.
    if (r < 0 || r >= model_->rowCount() || (batch_ > 0 && shapeChanged_)) return;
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

// The order matters: SetFixed limits its values by the column count, and SetColWidth ignores
// columns that do not exist yet. Widening comes last because the grid lines switched on by the
// design options count towards the padding. A caller that wants whole-row selection has to call
// SetRowSelectOptions afterwards, as this sets the design options.
void TStringGrid::SetDesign(std::span<const int> widths, int fixedCols, int fixedRows, int rowCount,
                            int rowHeight) {
    SetColCount(int(widths.size()));
    SetFixed(fixedCols, fixedRows);
    SetRowCount(rowCount);
    for (std::size_t c = 0; c < widths.size(); ++c)
        SetColWidth(int(c), widths[c]);
    SetDefaultRowHeight(rowHeight);
    SetDesignOptions();
    SetWidenToTexts(true);
}

} // namespace platform
