#pragma once
// The sheets of a schedule's workbook, made from the values the windows show.

#include "core/schedulerow.h"
#include "core/yeartable.h"
#include "files/workbook.h"

#include <QString>
#include <string>
#include <vector>

namespace files {

// A table under a bold header row that stays in view, filtered over every row but a last
// row of sums.
Sheet GridSheet(const std::string &name, const std::vector<std::string> &header,
                std::vector<std::vector<tilgora::Cell>> rows, bool total);

// The schedule as the table window shows it: the caption in the first row, the header in
// the second, then a row per month.
Sheet MonthSheet(const std::string &name, const QString &caption, const QString &timeHeader,
                 const tilgora::Schedule &schedule);

// The yearly table with its row of sums last.
Sheet YearSheet(const std::string &name, const tilgora::YearTable &years);

// The overview's key figures as label and value rows.
Sheet SummarySheet(const std::string &name, const tilgora::Schedule &schedule,
                   const tilgora::YearTable &years);

// Everything the overview shows: "Übersicht", "Jahre", "Monate" and a sheet for each
// further table of the producer, named by the table.
std::vector<Sheet> OverviewSheets(const QString &caption, const QString &timeHeader,
                                  const tilgora::Schedule &schedule,
                                  const tilgora::YearTable &years);

} // namespace files
