/*
 * Overlays a grid's left edge with a second table view that shows only column 0. Both views share
 * one model and one selection model, so texts and selection agree by themselves; sizes and scroll
 * positions are forwarded by signals, and Place() recomputes the overlay's rectangle. Model and
 * selection model are read once in the constructor, so the grid must have them before
 * KeepFirstColumnInView is called.
 */
#include "platform/frozencolumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace platform {

namespace {

class FrozenColumn : public QObject {
  public:
    FrozenColumn(QTableView *grid) : QObject(grid), grid_(grid), column_(new QTableView(grid)) {
        column_->setObjectName(grid->objectName() + QStringLiteral("FirstColumn"));
        column_->setModel(grid->model());
        column_->setSelectionModel(grid->selectionModel());
        column_->setSelectionBehavior(grid->selectionBehavior());
        column_->setSelectionMode(grid->selectionMode());
        column_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Keyboard focus stays with the grid even after a click on the overlay.
        column_->setFocusPolicy(Qt::NoFocus);
        column_->verticalHeader()->hide();
        column_->verticalHeader()->setDefaultSectionSize(
            grid->verticalHeader()->defaultSectionSize());
        column_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        column_->horizontalHeader()->setStretchLastSection(false);
        column_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column_->setFrameShape(QFrame::NoFrame);
        // Scroll values are passed between the views unchanged, so both must count in the same
        // unit, rows or pixels.
        column_->setVerticalScrollMode(grid->verticalScrollMode());
        grid->viewport()->stackUnder(column_);
        HideOtherColumns();
        // The overlay shares the model, so a newly inserted column would otherwise appear in it
        // too.
        connect(grid->model(), &QAbstractItemModel::columnsInserted, this,
                [this] { HideOtherColumns(); });
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int section, int, int size) {
                    if (section == 0) column_->setColumnWidth(0, size);
                    Place();
                });
        connect(grid->verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int row, int, int size) { column_->setRowHeight(row, size); });
        connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this,
                [this] { Place(); });
        // The two connections feed each other but come to rest, because a slider emits
        // valueChanged only when its value really changes.
        connect(column_->verticalScrollBar(), &QAbstractSlider::valueChanged,
                grid->verticalScrollBar(), &QAbstractSlider::setValue);
        connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged,
                column_->verticalScrollBar(), &QAbstractSlider::setValue);
        grid->installEventFilter(this);
        column_->show();
        Place();
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == grid_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            Place();
        return QObject::eventFilter(watched, event);
    }

  private:
    void HideOtherColumns() {
        for (int col = 1; col < grid_->model()->columnCount(); ++col)
            column_->setColumnHidden(col, true);
    }
    // With a grid frame of 1, no visible vertical header, column 0 120 wide, a viewport 300 high
    // and a header of 24, the overlay lies at (1, 1) and measures 120 x 324.
    void Place() {
        const int header =
            grid_->verticalHeader()->isVisible() ? grid_->verticalHeader()->width() : 0;
        column_->setColumnWidth(0, grid_->columnWidth(0));
        column_->setGeometry(grid_->frameWidth() + header, grid_->frameWidth(),
                             grid_->columnWidth(0),
                             grid_->viewport()->height() + grid_->horizontalHeader()->height());
        // Equal header heights make the first row start at the same level in both views.
        column_->horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
    }

    QTableView *grid_;
    QTableView *column_;
};

} // namespace

void KeepFirstColumnInView(QTableView *grid) {
    // The grid is the parent and deletes this object and the overlay with itself.
    new FrozenColumn(grid);
}

} // namespace platform
