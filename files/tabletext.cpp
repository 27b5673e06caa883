#include "files/tabletext.h"

#include "files/textfile.h"
#include "platform/grid.h"

namespace files {

namespace {
constexpr int kColumns = 8; // column 8 of a schedule grid is never written out
}

QString TableText(const platform::TStringGrid &grid, QChar separator) {
    const int rows = grid.RowCount();
    QString text;
    text.reserve(qsizetype(rows) * 100);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            text += grid.Cells(col, row);
            text += separator;
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray CsvBytes(const QString &tableText) {
    return ToAnsi(tableText + QLatin1String("\r\n"));
}

} // namespace files
