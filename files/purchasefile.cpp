/*
 * Writes and reads the inputs of the Kaufplan as pairs of name and text. kPurchaseFields serves
 * both directions: its order sets the order of the written lines, and a name's position in it is
 * the slot of the text in PurchaseTexts. ParsePurchaseFile marks the slots it fills, which lets it
 * find doubled and missing names, and ReadPurchaseFile turns its answer into a status through
 * ReadRecords.
 */
#include "files/purchasefile.h"

#include <array>

using namespace tilgora;

namespace files {

namespace {

const QString kHeader = QStringLiteral("Tilgora-Kaufplan;1");
// Far more than any Kaufplan the window writes; a longer file is not one of ours.
constexpr qint64 kMaxFileSize = 1 << 20;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

// The match is exact, upper and lower case included. Callers must catch the -1 before using the
// result as an array index.
int FieldIndex(const QString &name) {
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k)
        if (name == QLatin1String(kPurchaseFields[k].name)) return int(k);
    return -1;
}

} // namespace

QByteArray PurchaseFileBytes(const PurchaseTexts &texts) {
    QStringList lines{kHeader};
    // Empty inputs are written too, because the parser refuses a file in which a name is missing.
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k)
        lines << JoinRecord({QLatin1String(kPurchaseFields[k].name), Q(texts[k])});
    return RecordFileBytes(lines);
}

std::variant<PurchaseTexts, RecordError> ParsePurchaseFile(const QStringList &lines) {
    if (lines.isEmpty() || lines[0] != kHeader)
        return RecordError{1, QStringLiteral("„%1“ erwartet.").arg(kHeader)};
    PurchaseTexts texts;
    // Kept apart from `texts` because an empty text is a valid value and could not tell a missing
    // input from an empty one.
    std::array<bool, kPurchaseFieldCount> seen{};
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const int line = int(k + 1);
        const std::optional<QStringList> fields = SplitRecord(lines[k]);
        if (!fields || fields->size() != 2)
            return RecordError{line, QStringLiteral("Zwei Felder erwartet.")};
        const QString &name = fields->at(0);
        const int index = FieldIndex(name);
        if (index < 0)
            return RecordError{line, QStringLiteral("„%1“ ist kein Feld des Kaufplans.").arg(name)};
        if (seen[std::size_t(index)])
            return RecordError{line, QStringLiteral("„%1“ doppelt.").arg(name)};
        const QString &text = fields->at(1);
        // An empty Land means none is chosen and passes; any other text must be a name LandIndex
        // knows.
        if (PurchaseField(index) == PurchaseField::Land && !text.isEmpty() &&
            LandIndex(text.toStdString()) < 0)
            return RecordError{line, QStringLiteral("Bundesland „%1“ unbekannt.").arg(text)};
        seen[std::size_t(index)] = true;
        texts[std::size_t(index)] = text.toStdString();
    }
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k)
        if (!seen[k])
            return RecordError{
                int(lines.size() + 1),
                QStringLiteral("„%1“ fehlt.").arg(QLatin1String(kPurchaseFields[k].name))};
    return texts;
}

PurchaseFileRead ReadPurchaseFile(const QString &path) {
    PurchaseFileRead read;
    static_cast<RecordFileStatus &>(read) =
        ReadRecords(path, kMaxFileSize, {1, QStringLiteral("Die Datei ist zu groß.")},
                    &ParsePurchaseFile, read.texts);
    return read;
}

} // namespace files
