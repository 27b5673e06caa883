#pragma once
// Workbooks (.xlsx): sheets of typed cells, written whole or not at all.

#include "core/schedulerow.h"

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

namespace files {

struct Sheet {
    std::string name; // at most 31 characters, unique (see SheetNames)
    std::vector<std::vector<tilgora::Cell>> rows;
    int header = -1;    // the bold header row, the top of the filter; -1: none
    int frozen = 0;     // rows that stay at the top when scrolling
    int filterEnd = -1; // the filter's last row (below the header); -1: no filter
};

struct WorkbookInfo {
    std::string title;
    QDateTime created;
};

// Amounts become numbers of exactly their cents with a euro format, percentages the
// shown number / 100 with its decimals; columns as wide as their longest text (as shown
// with the thousands option) plus 2, at most 60. False when the file could not be
// written; an earlier file of that name then stays as it was.
bool WriteWorkbook(const QString &path, const std::vector<Sheet> &sheets, const WorkbookInfo &info,
                   bool thousandsOption);

// Names that a workbook takes: "[]:*?/\" become "_", cut to 31 characters, and a repeated
// name (whatever its case) gets " (2)", " (3)" … within the 31.
std::vector<std::string> SheetNames(const std::vector<std::string> &wanted);

// Whether a written workbook is whole: every sheet and the shared strings end as they must.
bool WorkbookComplete(const QString &path);

} // namespace files
