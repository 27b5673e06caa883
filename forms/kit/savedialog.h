#pragma once
// The save dialog of every export; the files layer only reads and writes.

#include <QString>
#include <optional>

// Title and filter, starting in the folder for file dialogs; the chosen name's extension
// replaced; an existing file only after the user confirmed the overwrite warning. No
// value: the user cancelled somewhere.
std::optional<QString> AskExportPath(const QString &title, const QString &filter,
                                     const QString &extension);
