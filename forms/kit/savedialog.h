#pragma once
// The save dialog of every export; the files layer only reads and writes.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Title and filter, starting in the folder for file dialogs; the chosen name's extension
// replaced; an existing file only after the user confirmed the overwrite warning. No
// value: the user cancelled somewhere.
std::optional<QString> AskExportPath(const QString &title, const QString &filter,
                                     const QString &extension);

// The path asked as above, then written through `write`, which writes the whole file or
// leaves an earlier one as it was; "Kein Dateizugriff" when it refuses. Every export and
// save of the program goes this way.
void ExportTo(const QString &title, const QString &filter, const QString &extension,
              const std::function<bool(const QString &path)> &write);
// The bytes as one file.
void ExportFile(const QString &title, const QString &filter, const QString &extension,
                const QByteArray &bytes);
