#pragma once
// Tables copied to the clipboard as tab-separated lines, as the overview copies its yearly
// table and the result grids copy themselves on Ctrl+C.

#include "files/tabletext.h"

class QTableWidget;

// The text into the clipboard, and a message that it is there.
void CopyTable(const files::TableTextWriter &text);

// The grid as it reads: the header line, then every row; each cell followed by a tab.
files::TableTextWriter GridText(const QTableWidget *grid);

// Ctrl+C on the grid copies all of it, not only the selected cell.
void CopyWholeGridOnCtrlC(QTableWidget *grid);
