#pragma once
// The text of a schedule grid for the clipboard and the CSV file.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform {
class TStringGrid;
}

namespace files {

// Every row of the grid, header and empty last row included; columns 0 to 7, each
// cell followed by the separator; every line ends with CR LF.
QString TableText(const platform::TStringGrid &grid, QChar separator);

// The CSV file: the table text and one more CR LF, in Windows-1252.
QByteArray CsvBytes(const QString &tableText);

} // namespace files
