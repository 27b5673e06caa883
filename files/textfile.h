#pragma once
// Data, CSV and settings files: Windows-1252 text, opened and closed within one command.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace files {

QByteArray ToAnsi(const QString &text);
QString FromAnsi(const QByteArray &bytes);

// "name.txt" -> "name.csv"; a name without extension gets it appended.
QString ReplaceExtension(const QString &path, const QString &extension);

// The save dialog of every export: title and filter, starting in the program's folder;
// the chosen name's extension replaced; an existing file only after the user confirmed
// the overwrite warning. No value: the user cancelled somewhere.
std::optional<QString> AskExportPath(const QString &title, const QString &filter,
                                     const QString &extension);

// Writes the whole file or nothing: on any failure an earlier file of that name stays
// as it was and false is returned.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The file's lines (CR LF or LF; a last line without line end counts), at most
// `maxLines`, decoded from Windows-1252. No value: the file could not be opened or read.
std::optional<QStringList> ReadLines(const QString &path, int maxLines);

} // namespace files
