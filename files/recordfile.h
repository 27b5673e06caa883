#pragma once
// Our own record files (".gfz", ".avg", and the reading side of ".stp"): a first line
// naming the kind and its version, then one record a line, fields separated by ";" and
// quoted as in CSV where a field holds ";" or a quote. Written as UTF-8 without BOM with
// CR LF; read from UTF-8 or Windows-1252, with CR LF or LF.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

namespace files {

// The text of the bytes: UTF-8 when they are valid UTF-8 (a BOM is dropped), otherwise
// Windows-1252.
QString DecodeText(const QByteArray &bytes);
// The lines of a text (CR LF or LF; a last line without line end counts; blank lines at
// the end are dropped).
QStringList TextLines(const QString &text);

// Fields are one line: a control character in a field is written and read as a blank.
// A field quoted where it has to be: with ";" or a quote in it.
QString QuoteField(const QString &field);
QString JoinRecord(const QStringList &fields);
// The fields of a line; no value for a quote that is not closed or is followed by text.
std::optional<QStringList> SplitRecord(const QString &line);

// The lines written as UTF-8, each ended by CR LF.
QByteArray RecordFileBytes(const QStringList &lines);

// Why a file was refused: its line (1 for the first; 0 for the file as a whole) and the
// reason, in German.
struct RecordError {
    int line = 0;
    QString reason;
};
// "Datenformat nicht kompatibel." with the line and the reason below it.
std::string IncompatibleText(const RecordError &error);

enum class RecordFileFailure { NoAccess, TooLarge };
// The decoded lines of a regular file of at most `maxBytes`.
std::variant<QStringList, RecordFileFailure> ReadRecordFile(const QString &path, qint64 maxBytes);

// How reading a record file went; every reader of these files answers in this shape.
enum class RecordFileOutcome { Read, Incompatible, NoAccess };
struct RecordFileStatus {
    RecordFileOutcome outcome = RecordFileOutcome::NoAccess;
    RecordError error; // Incompatible: the line and the reason
};

// A file of at most `maxBytes` read and parsed whole into `content`, which is left alone
// unless the file is read; a larger file is refused with `tooLarge`.
template <class Content>
RecordFileStatus ReadRecords(const QString &path, qint64 maxBytes, const RecordError &tooLarge,
                             std::variant<Content, RecordError> (*parse)(const QStringList &),
                             Content &content) {
    RecordFileStatus status;
    const std::variant<QStringList, RecordFileFailure> lines = ReadRecordFile(path, maxBytes);
    if (const RecordFileFailure *failure = std::get_if<RecordFileFailure>(&lines)) {
        if (*failure == RecordFileFailure::TooLarge) {
            status.outcome = RecordFileOutcome::Incompatible;
            status.error = tooLarge;
        }
        return status;
    }
    std::variant<Content, RecordError> parsed = parse(std::get<QStringList>(lines));
    if (RecordError *error = std::get_if<RecordError>(&parsed)) {
        status.outcome = RecordFileOutcome::Incompatible;
        status.error = std::move(*error);
        return status;
    }
    status.outcome = RecordFileOutcome::Read;
    content = std::move(std::get<Content>(parsed));
    return status;
}

} // namespace files
