#pragma once
// Data, CSV and settings files: Windows-1252 text, opened and closed within one command.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QFile;

namespace files {

QByteArray ToAnsi(const QString &text);
QString FromAnsi(const QByteArray &bytes);

// "name.txt" -> "name.csv"; a name without extension gets it appended.
QString ReplaceExtension(const QString &path, const QString &extension);

// The one way the program writes a file. Writes the whole file or nothing: on any failure
// (a full disk included) an earlier file of that name stays as it was and false is
// returned. The content goes to `TemporaryFilePath` first, is synced and renamed over the
// target, which keeps its permissions; a leftover of an interrupted save is removed. An
// existing file in a folder that cannot take a new file is rewritten in place, but only
// when the room for the whole new content could be reserved in it first. A name that
// stands for anything but a regular file is never written.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// "folder/plan.gfz" -> "folder/.plan.gfz.tilgora-tmp".
QString TemporaryFilePath(const QString &path);

// Opens a regular file for reading. A pipe, a device or a folder is refused without
// blocking and without being read.
bool OpenRegularFile(QFile &file, const QString &path);

// Longer than any line the program writes (21 fields of an edit field's 32767 characters).
constexpr qsizetype kMaxLineLength = 1024 * 1024;

// The file's lines (CR LF or LF; a last line without line end counts), at most `maxLines`,
// decoded from Windows-1252. Read in bounded pieces: a longer line is cut after
// `maxLineLength` bytes, and nothing after the last wanted line is read. No value: not a
// regular file, or it could not be opened or read.
std::optional<QStringList> ReadLines(const QString &path, int maxLines,
                                     qsizetype maxLineLength = kMaxLineLength);

// The whole content of a regular file of at most `maxBytes`, read in bounded pieces. No
// value: not a regular file, larger, or not read.
std::optional<QByteArray> ReadSmallFile(const QString &path, qint64 maxBytes);

} // namespace files
