#pragma once
// A grid whose first column stays in view while it scrolls sideways: a second view of the
// same cells, showing only that column, lies over the grid's left edge.

class QTableView;

namespace platform {

// Call once the grid's row height is set; the column follows the grid's width of its
// first column, its rows, its selection and its vertical scrolling from then on.
void KeepFirstColumnInView(QTableView *grid);

} // namespace platform
