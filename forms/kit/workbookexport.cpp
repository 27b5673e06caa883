#include "forms/kit/workbookexport.h"

#include "core/messages.h"
#include "forms/kit/savedialog.h"
#include "platform/desktop.h"

void ExportWorkbook(const std::vector<files::Sheet> &sheets, const QString &title,
                    bool thousandsOption) {
    const std::optional<QString> path =
        AskExportPath(QStringLiteral("Arbeitsmappe exportieren"),
                      QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"), QStringLiteral(".xlsx"));
    if (!path) return;
    if (!files::WriteWorkbook(*path, sheets, {title.toStdString(), platform::desktop().Now()},
                              thousandsOption))
        platform::ShowMessage(tilgora::MsgNoFileAccess());
}
