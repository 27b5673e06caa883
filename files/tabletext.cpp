/*
 * Builds tables as text. ScheduleText and YearText fill a TableTextWriter cell by cell, and the
 * caller takes the result from it as text or as CSV bytes. The writer gathers everything in one
 * UTF-8 string and does not count cells, so whoever fills it must give each line the same number
 * and call EndLine after it. The free CsvBytes makes the same kind of file from a text that
 * already exists.
 */
#include "files/tabletext.h"

#include "files/textfile.h"

namespace files {

TableTextWriter::TableTextWriter(char separator, std::size_t reserve) : separator_(separator) {
    text_.reserve(reserve);
}

// The text goes in unquoted, so a cell must not hold the separator or a line break.
void TableTextWriter::Cell(std::string_view utf8) {
    text_.append(utf8);
    text_ += separator_;
}

void TableTextWriter::Cell(const QString &text) {
    // The temporary string lives until the call is over, which is long enough for the view because
    // the other overload copies the characters.
    Cell(std::string_view(text.toStdString()));
}

void TableTextWriter::AmountCell(tilgora::ext value, bool thousandsOption) {
    tilgora::AppendAmount(text_, value, thousandsOption);
    text_ += separator_;
}

void TableTextWriter::EndLine() {
    text_ += "\r\n";
}

QString TableTextWriter::Text() const {
    return QString::fromStdString(text_);
}

QByteArray TableTextWriter::CsvBytes() const {
    // Windows-1252 agrees with ASCII, so only the runs of other characters (the headers'
    // "€") need the encoder; a run of bytes above 0x7F holds whole UTF-8 characters.
    QByteArray bytes;
    // The encoded text is not longer than its UTF-8 form ("€" shrinks from three bytes to one), so
    // this room plus 2 for the last CR LF is enough.
    bytes.reserve(qsizetype(text_.size()) + 2);
    std::size_t k = 0;
    // Each round copies one ASCII run and encodes the run after it; either may be empty, but not
    // both, so k moves on. "Betrag (€)" copies 8 bytes, encodes the 3 of "€", and copies ")" in
    // the next round.
    while (k < text_.size()) {
        std::size_t end = k;
        while (end < text_.size() && static_cast<unsigned char>(text_[end]) < 0x80)
            ++end;
        bytes.append(text_.data() + k, qsizetype(end - k));
        k = end;
        while (end < text_.size() && static_cast<unsigned char>(text_[end]) >= 0x80)
            ++end;
        if (end > k) bytes += ToAnsi(QString::fromUtf8(text_.data() + k, qsizetype(end - k)));
        k = end;
    }
    bytes += "\r\n";
    return bytes;
}

const std::array<QString, 7> &ScheduleHeaders() {
    static const std::array<QString, 7> headers = {
        QStringLiteral("Betrag (€)"),    QStringLiteral("Mon. Rate (€)"),
        QStringLiteral("Zinsrate (€)"),  QStringLiteral("Tilg.rate (€)"),
        QStringLiteral("Zinssumme (€)"), QStringLiteral("Tilg.summe (€)"),
        QStringLiteral("Restschuld (€)")};
    return headers;
}

TableTextWriter ScheduleText(const tilgora::Schedule &schedule, const QString &timeHeader,
                             bool thousandsOption, char separator) {
    // Room for the rows, the header and the closing line at an estimated 120 bytes each. A wrong
    // estimate costs only memory or a reallocation.
    TableTextWriter writer(separator, (schedule.rows.size() + 2) * 120);
    writer.Cell(timeHeader);
    for (const QString &header : ScheduleHeaders())
        writer.Cell(header);
    writer.EndLine();
    for (const tilgora::MonthRow &row : schedule.rows) {
        writer.Cell(tilgora::RowLabel(schedule.labels, row.month, row.year));
        // Column 0 is the time label written above, so column `col` stands under
        // ScheduleHeaders()[col - 1]. The two orders must stay in step.
        for (int col = 1; col <= 7; ++col)
            writer.AmountCell(tilgora::CellAmount(row, col), thousandsOption);
        writer.EndLine();
    }
    // The closing line keeps the eight columns: with ";" it reads ";;;;;;;;".
    for (int col = 0; col < 8; ++col)
        writer.Cell(std::string_view());
    writer.EndLine();
    return writer;
}

TableTextWriter YearText(const tilgora::YearTable &years, bool thousandsOption, char separator) {
    TableTextWriter writer(separator, (years.years.size() + 2) * 100);
    // Header, years and sums all pass through here, so they get the same seven cells and line end.
    auto line = [&writer](const std::array<std::string, 7> &cells) {
        for (const std::string &cell : cells)
            writer.Cell(cell);
        writer.EndLine();
    };
    line(tilgora::YearTableHeaders());
    for (const tilgora::YearRow &row : years.years)
        line(tilgora::YearRowTexts(row, thousandsOption));
    line(tilgora::YearTotalTexts(years, thousandsOption));
    return writer;
}

QByteArray CsvBytes(const QString &tableText) {
    return ToAnsi(tableText + QLatin1String("\r\n"));
}

} // namespace files
