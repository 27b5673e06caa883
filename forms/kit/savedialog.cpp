/*
 * Leads an export from the save dialog to the written file: the path is chosen, its extension
 * settled, overwriting confirmed, and only then does the writer run. Cancelling the dialog or the
 * warning ends it without a message, while a writer that returns false brings up the no-access
 * message.
 */
#include "forms/kit/savedialog.h"

#include "core/messages.h"
#include "files/textfile.h"
#include "platform/desktop.h"
#include "platform/locations.h"

#include <QFileInfo>

std::optional<QString> AskExportPath(const QString &title, const QString &filter,
                                     const QString &extension) {
    std::optional<QString> chosen =
        platform::desktop().SaveFileName({title, filter, platform::FileDialogFolder()});
    if (!chosen) return std::nullopt;
    // Settled before the existence check, because the dialog knew only the name as chosen and the
    // file to be overwritten may be a different one.
    const QString path = files::ReplaceExtension(*chosen, extension);
    if (QFileInfo::exists(path)) {
        platform::BoxRequest warning;
        warning.kind = tilgora::BoxKind::Warning;
        warning.caption = QString::fromUtf8(tilgora::BoxCaption(tilgora::BoxKind::Warning));
        warning.text =
            QFileInfo(path).fileName() +
            QStringLiteral("\r\nDatei bereits vorhanden.\r\nDie Daten werden überschrieben.");
        warning.okCancel = true;
        if (!platform::desktop().MessageBox(warning)) return std::nullopt;
    }
    return path;
}

void ExportTo(const QString &title, const QString &filter, const QString &extension,
              const std::function<bool(const QString &path)> &write) {
    const std::optional<QString> path = AskExportPath(title, filter, extension);
    if (!path) return;
    if (!write(*path)) platform::ShowMessage(tilgora::MsgNoFileAccess());
}

void ExportFile(const QString &title, const QString &filter, const QString &extension,
                const QByteArray &bytes) {
    // Capturing by reference is enough, since ExportTo calls the writer before it returns.
    ExportTo(title, filter, extension,
             [&bytes](const QString &path) { return files::WriteFileAtomically(path, bytes); });
}
