/*
 * Builds the sheets of a workbook from a schedule and its yearly table. OverviewSheets makes the
 * full set: it settles the names together, then adds the summary, the years, the months and one
 * grid per appendix table. Sheets with column headers also record where the header is, how many
 * top rows stay in view and where the filter ends. These positions count from 0 over the rows of
 * the sheet, so a row added above the data must shift them.
 */
#include "files/scheduleworkbook.h"

#include "core/effectiverate.h"
#include "files/tabletext.h"

namespace files {

using tilgora::Cell;

Sheet GridSheet(const std::string &name, const std::vector<std::string> &header,
                std::vector<std::vector<Cell>> rows, bool total) {
    Sheet sheet;
    sheet.name = name;
    sheet.rows.reserve(rows.size() + 1);
    sheet.rows.emplace_back(header.begin(), header.end());
    // With 5 rows, the last of them sums, `data` is 4: the header is row 0, the data rows 1 to 4,
    // and the filter ends at 4, above the sums in row 5. The test for empty rows keeps the result
    // from becoming -1.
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
    // The reference holds only while `sheet.rows` does not reallocate; the reserve above covers
    // the caption, the header and every month.
    std::vector<Cell> &header = sheet.rows.emplace_back();
    header.emplace_back(timeHeader.toStdString());
    for (const QString &text : ScheduleHeaders())
        header.emplace_back(text.toStdString());
    for (const tilgora::MonthRow &row : schedule.rows) {
        std::vector<Cell> &cells = sheet.rows.emplace_back();
        cells.reserve(8);
        cells.emplace_back(tilgora::RowLabel(schedule.labels, row.month, row.year));
        // Column 0 is the label added above; columns 1 to 7 must stay in the order of
        // ScheduleHeaders.
        for (int col = 1; col <= 7; ++col)
            cells.push_back(Cell::Amount(tilgora::CellAmount(row, col)));
    }
    sheet.header = 1;
    sheet.frozen = 2;
    // The index of the last row, as no sums follow: 360 months make 362 rows and a filter end of
    // 361.
    sheet.filterEnd = int(sheet.rows.size()) - 1;
    return sheet;
}

Sheet YearSheet(const std::string &name, const tilgora::YearTable &years) {
    std::vector<std::vector<Cell>> rows;
    rows.reserve(years.years.size() + 1);
    for (const tilgora::YearRow &row : years.years) {
        const auto cells = tilgora::YearRowCells(row);
        rows.emplace_back(cells.begin(), cells.end());
    }
    // The sums are added even when there are no years, which is why GridSheet is always told that
    // the last row is a total.
    const auto total = tilgora::YearTotalCells(years);
    rows.emplace_back(total.begin(), total.end());
    const auto headers = tilgora::YearTableHeaders();
    return GridSheet(name, {headers.begin(), headers.end()}, std::move(rows), true);
}

Sheet SummarySheet(const std::string &name, const tilgora::Schedule &schedule,
                   const tilgora::YearTable &years) {
    Sheet sheet;
    sheet.name = name;
    for (const tilgora::RunFigure &figure : tilgora::RunFigures(schedule, years))
        sheet.rows.push_back({figure.label, figure.value});
    // No rate adds no row, a single one gets a label that depends on `schedule.effectiveRate`, and
    // several are numbered from "Laufzeit 1".
    const std::vector<tilgora::RatePeriod> rates = tilgora::ScheduleRates(schedule);
    // A rate the producer gives covers its loans' fixed-rate periods, as the overview says.
    if (rates.size() == 1)
        sheet.rows.push_back({schedule.effectiveRate ? "Effektiver Jahreszins (Zinsbindungen)"
                                                     : "Effektiver Jahreszins",
                              tilgora::EffectiveRateCell(rates.front().rate)});
    if (rates.size() > 1)
        for (std::size_t k = 0; k < rates.size(); ++k)
            sheet.rows.push_back(
                {"Laufzeit " + std::to_string(k + 1), tilgora::EffectiveRateCell(rates[k].rate)});
    return sheet;
}

std::vector<Sheet> OverviewSheets(const QString &caption, const QString &timeHeader,
                                  const tilgora::Schedule &schedule,
                                  const tilgora::YearTable &years) {
    std::vector<std::string> wanted{"Übersicht", "Jahre", "Monate"};
    // A table without a sheet name of its own falls back to its title.
    for (const tilgora::Schedule::Table &table : schedule.appendix)
        wanted.push_back(table.sheet.empty() ? table.title : table.sheet);
    const std::vector<std::string> names = SheetNames(wanted);
    // Names are matched by position: the first three belong to the fixed sheets and appendix table
    // k takes k + 3, so a further fixed sheet would change that offset.
    std::vector<Sheet> sheets{SummarySheet(names[0], schedule, years), YearSheet(names[1], years),
                              MonthSheet(names[2], caption, timeHeader, schedule)};
    for (std::size_t k = 0; k < schedule.appendix.size(); ++k) {
        const tilgora::Schedule::Table &table = schedule.appendix[k];
        // The schedule is const, so the table's rows are copied into GridSheet's parameter, and
        // moving them there leaves the schedule intact.
        sheets.push_back(GridSheet(names[k + 3], table.header, table.rows, table.total));
    }
    return sheets;
}

} // namespace files
