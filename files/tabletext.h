#pragma once
// The text of a table for the clipboard and the CSV file, written from values.

#include "core/schedulerow.h"
#include "core/yeartable.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace files {

// Lines of cells: every cell followed by the separator, every line ending CR LF. Kept as
// UTF-8 while it is written, so that the number cells go in as they are formatted.
class TableTextWriter {
  public:
    explicit TableTextWriter(char separator, std::size_t reserve = 0);
    void Cell(std::string_view utf8);
    void Cell(const QString &text);
    // An amount cell as FormatAmount writes it.
    void AmountCell(tilgora::ext value, bool thousandsOption);
    void EndLine();

    // For the clipboard.
    QString Text() const;
    // The CSV file: the text and one more CR LF, in Windows-1252.
    QByteArray CsvBytes() const;

  private:
    std::string text_;
    char separator_;
};

// The column headers of a schedule after its time column.
const std::array<QString, 7> &ScheduleHeaders();

// A schedule as the table window shows it: the header line (the time column's header,
// then the seven column headers), a line of eight cells per month, and an empty line.
TableTextWriter ScheduleText(const tilgora::Schedule &schedule, const QString &timeHeader,
                             bool thousandsOption, char separator);

// The yearly table as the overview shows it: the header line, a line per year and the
// line of sums, seven cells each.
TableTextWriter YearText(const tilgora::YearTable &years, bool thousandsOption, char separator);

// The CSV file of a text: the text and one more CR LF, in Windows-1252.
QByteArray CsvBytes(const QString &tableText);

} // namespace files
