/*
 * Passes ExportTo a writer that saves the sheets with the title and the current time. It captures
 * by reference, so it is valid only while ExportWorkbook runs.
 */
#include "forms/kit/workbookexport.h"

#include "forms/kit/savedialog.h"
#include "platform/desktop.h"

void ExportWorkbook(const std::vector<files::Sheet> &sheets, const QString &title,
                    bool thousandsOption) {
    ExportTo(QStringLiteral("Arbeitsmappe exportieren"),
             QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"), QStringLiteral(".xlsx"),
             [&](const QString &path) {
                 return files::WriteWorkbook(path, sheets,
                                             {title.toStdString(), platform::desktop().Now()},
                                             thousandsOption);
             });
}
