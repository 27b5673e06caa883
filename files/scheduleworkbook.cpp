#include "files/scheduleworkbook.h"

#include "files/tabletext.h"

namespace files {

using tilgora::Cell;

Sheet GridSheet(const std::string &name, const std::vector<std::string> &header,
                std::vector<std::vector<Cell>> rows, bool total) {
    Sheet sheet;
    sheet.name = name;
    sheet.rows.reserve(rows.size() + 1);
    sheet.rows.emplace_back(header.begin(), header.end());
    const int data = int(rows.size()) - (total && !rows.empty() ? 1 : 0);
    for (auto &row : rows)
        sheet.rows.push_back(std::move(row));
    sheet.header = 0;
    sheet.frozen = 1;
    sheet.filterEnd = data;
    return sheet;
}

Sheet MonthSheet(const std::string &name, const QString &caption, const QString &timeHeader,
                 const tilgora::Schedule &schedule) {
    Sheet sheet;
    sheet.name = name;
    sheet.rows.reserve(schedule.rows.size() + 2);
    sheet.rows.push_back({caption.toStdString()});
    std::vector<Cell> &header = sheet.rows.emplace_back();
    header.emplace_back(timeHeader.toStdString());
    for (const QString &text : ScheduleHeaders())
        header.emplace_back(text.toStdString());
    for (const tilgora::MonthRow &row : schedule.rows) {
        std::vector<Cell> &cells = sheet.rows.emplace_back();
        cells.reserve(8);
        cells.emplace_back(tilgora::RowLabel(schedule.labels, row.month, row.year));
        for (int col = 1; col <= 7; ++col)
            cells.push_back(Cell::Amount(tilgora::CellAmount(row, col)));
    }
    sheet.header = 1;
    sheet.frozen = 2;
    sheet.filterEnd = int(sheet.rows.size()) - 1;
    return sheet;
}

Sheet YearSheet(const std::string &name, const tilgora::YearTable &years) {
    auto cells = [](std::string label, const tilgora::YearRow &row) {
        return std::vector<Cell>{
            std::move(label),          Cell::Money(row.start),     Cell::Money(row.instalments),
            Cell::Money(row.interest), Cell::Money(row.repayment), Cell::Money(row.special),
            Cell::Money(row.end)};
    };
    std::vector<std::vector<Cell>> rows;
    rows.reserve(years.years.size() + 1);
    for (const tilgora::YearRow &row : years.years)
        rows.push_back(cells(std::to_string(row.year), row));
    rows.push_back(cells("Summe", years.total));
    const auto headers = tilgora::YearTableHeaders();
    return GridSheet(name, {headers.begin(), headers.end()}, std::move(rows), true);
}

} // namespace files
