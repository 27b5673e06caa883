#pragma once
// The workbook export of every window: the path asked as the CSV export asks it, then
// the sheets written, "Kein Dateizugriff" when that fails.

#include "files/workbook.h"

#include <QString>
#include <vector>

void ExportWorkbook(const std::vector<files::Sheet> &sheets, const QString &title,
                    bool thousandsOption);
