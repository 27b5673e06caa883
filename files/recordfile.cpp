/*
 * Carries record files between bytes, lines and fields. On the way in, ReadRecordFile reads the
 * bytes, decodes them and cuts them into lines, which a parser can take apart with SplitRecord. On
 * the way out, JoinRecord quotes the fields and RecordFileBytes encodes the lines. FieldText is
 * applied in both directions.
 */
#include "files/recordfile.h"

#include "core/messages.h"
#include "core/text.h"
#include "files/textfile.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace files {

namespace {

// A field never holds a line break or another control character, written or read.
QString FieldText(const QString &field) {
    return QString::fromStdString(tilgora::OneLine(field.toStdString()));
}

} // namespace

QString DecodeText(const QByteArray &bytes) {
    // Stateless makes a sequence cut off at the end an error at once instead of keeping it for a
    // next call. A Windows-1252 "jährlich" fails as UTF-8, since its byte for "ä" is not followed
    // by a continuation byte, and goes to FromAnsi.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return FromAnsi(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QStringList TextLines(const QString &text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // An empty text splits into one empty line, which goes here, so the result can be an empty
    // list.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString QuoteField(const QString &text) {
    const QString field = FieldText(text);
    static const QString kSpecial = QStringLiteral(";\"");
    bool quote = false;
    for (QChar c : field)
        quote = quote || kSpecial.contains(c);
    if (!quote) return field;
    QString quoted = field;
    // Quotes are doubled before the outer pair is added, or that pair would be doubled too: a"b;c
    // becomes "a""b;c".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString JoinRecord(const QStringList &fields) {
    QStringList quoted;
    for (const QString &field : fields)
        quoted << QuoteField(field);
    return quoted.join(QLatin1Char(';'));
}

// A quote opens a quoted field only as the field's first character; later in an unquoted field it
// is plain text. An empty line gives one empty field.
std::optional<QStringList> SplitRecord(const QString &line) {
    QStringList fields;
    QString field;
    qsizetype k = 0;
    const qsizetype n = line.size();
    for (;;) {
        field.clear();
        if (k < n && line[k] == QLatin1Char('"')) {
            ++k;
            for (;;) {
                if (k >= n) return std::nullopt; // not closed
                if (line[k] == QLatin1Char('"')) {
                    // The doubled quote has to be tested first, otherwise its first half would
                    // close the field.
                    if (k + 1 < n && line[k + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        k += 2;
                        continue;
                    }
                    ++k;
                    break;
                }
                field += line[k++];
            }
            if (k < n && line[k] != QLatin1Char(';')) return std::nullopt;
        } else {
            while (k < n && line[k] != QLatin1Char(';'))
                field += line[k++];
        }
        fields << FieldText(field);
        // Testing for the end before stepping over the separator gives "a;" its second, empty
        // field.
        if (k >= n) return fields;
        ++k; // the separator
    }
}

QByteArray RecordFileBytes(const QStringList &lines) {
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text.toUtf8();
}

std::string IncompatibleText(const RecordError &error) {
    const std::string where = error.line > 0 ? "Zeile " + std::to_string(error.line) + ": " : "";
    return tilgora::MsgFormatIncompatible().text + "\n" + where + error.reason.toStdString();
}

std::variant<QStringList, RecordFileFailure> ReadRecordFile(const QString &path, qint64 maxBytes) {
    const QFileInfo info(path);
    // Tested before reading so that a file over the limit gets its own answer; an empty result of
    // ReadSmallFile can only be reported as NoAccess.
    if (info.isFile() && info.size() > maxBytes) return RecordFileFailure::TooLarge;
    const std::optional<QByteArray> bytes = ReadSmallFile(path, maxBytes);
    if (!bytes) return RecordFileFailure::NoAccess;
    return TextLines(DecodeText(*bytes));
}

} // namespace files
