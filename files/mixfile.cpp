/*
 * Turns a combined financing into the records of its file and back. Reading hands ParseMixFile to
 * ReadRecords; it checks the header, the rate steps and then one part a line through ParsePart,
 * and the first refusal ends it with the number of that line. Writing and reading both take a
 * part's typed texts from the same list, so their column order is set in one place.
 */
#include "files/mixfile.h"

using namespace tilgora;

namespace files {

namespace {

const QString kHeader = QStringLiteral("Tilgora-Gesamtfinanzierung;1");
const QString kDeltasKey = QStringLiteral("Aufschlaege");
const QString kPartKey = QStringLiteral("Baustein");
// LetterOf indexes this text with the enum's value, so the letters must stand in the order of
// PartKind; KindOf has to agree with them.
const QString kKindLetters = QStringLiteral("AFE");
// Far more than the largest financing the window writes; a longer file is not one of ours.
constexpr qint64 kMaxFileSize = 1 << 20;
// The key, the kind, the name and the seven typed texts.
constexpr int kPartFields = 10;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

PartKind KindOf(QChar letter) {
    // Any letter but A and F ends up as a bullet part, so callers check it against kKindLetters
    // first.
    return letter == QLatin1Char('A')   ? PartKind::Annuity
           : letter == QLatin1Char('F') ? PartKind::Promotional
                                        : PartKind::Bullet;
}

QChar LetterOf(PartKind kind) {
    return kKindLetters[int(kind)];
}

// The typed texts of a part with the field each one is.
std::vector<std::pair<PartField, std::string *>> Texts(PartFields &p) {
    // This order is the column order in the file. The pointers lead into the given part, which
    // must outlive the list and stay where it is.
    return {{PartField::Amount, &p.amount},        {PartField::Rate, &p.rate},
            {PartField::Repayment, &p.repayment},  {PartField::Term, &p.term},
            {PartField::FreeYears, &p.freeYears},  {PartField::FixedYears, &p.fixedYears},
            {PartField::FollowRate, &p.followRate}};
}

std::variant<PartFields, QString> ParsePart(const QString &line, std::size_t index) {
    const std::optional<QStringList> f = SplitRecord(line);
    if (!f) return QStringLiteral("Anführungszeichen nicht geschlossen.");
    if (f->size() != kPartFields || f->at(0) != kPartKey)
        return QStringLiteral("Baustein mit %1 Feldern erwartet.").arg(kPartFields);
    const QString kind = f->at(1);
    // The length is tested first, since an empty field has no first character.
    if (kind.size() != 1 || !kKindLetters.contains(kind[0]))
        return QStringLiteral("Art „%1“ unbekannt (A, F oder E erwartet).").arg(kind);
    PartFields part;
    part.kind = KindOf(kind[0]);
    part.name = f->at(2).toStdString();
    // Fields 0 to 2 are the key, the kind and the name; the typed texts follow in 3 to 9.
    qsizetype at = 3;
    for (auto [field, text] : Texts(part)) {
        *text = f->at(at++).toStdString();
        // A text in a column the kind does not use is refused rather than silently dropped.
        if (!PartUses(part.kind, field) && !text->empty())
            return QStringLiteral("„%1“ gehört nicht zu dieser Art.")
                .arg(Q(PartFieldCaption(field)));
    }
    // The check needs the complete part, so it comes after the loop. Only its refusal is used: the
    // part goes back with its texts as typed.
    const auto checked = CheckPart(part, index);
    if (const auto *refusal = std::get_if<PartRefusal>(&checked)) return Q(refusal->message);
    return part;
}

} // namespace

QByteArray MixFileBytes(const MixFile &file) {
    QStringList lines{kHeader, JoinRecord(QStringList{kDeltasKey} + file.deltas)};
    // A copy, because the list of texts needs a part it may change and the file is const.
    for (PartFields part : file.parts) {
        QStringList fields{kPartKey, LetterOf(part.kind), Q(part.name)};
        // Text left in a field the kind does not use is written as empty; otherwise ParsePart
        // would refuse the file on reading.
        for (auto [field, text] : Texts(part))
            fields << (PartUses(part.kind, field) ? Q(*text) : QString());
        lines << JoinRecord(fields);
    }
    return RecordFileBytes(lines);
}

std::variant<MixFile, RecordError> ParseMixFile(const QStringList &lines) {
    if (lines.isEmpty() || lines[0] != kHeader)
        return RecordError{1, QStringLiteral("„%1“ erwartet.").arg(kHeader)};
    if (lines.size() < 2) return RecordError{2, QStringLiteral("Zinsaufschläge fehlen.")};
    MixFile file;
    const std::optional<QStringList> deltas = SplitRecord(lines[1]);
    if (!deltas || deltas->isEmpty() || deltas->front() != kDeltasKey)
        return RecordError{2, QStringLiteral("„%1“ erwartet.").arg(kDeltasKey)};
    file.deltas = deltas->mid(1);
    // The steps are joined again only to be checked as one text, such as "0;1;2;3"; the file keeps
    // the separate fields as typed.
    const auto parsed = ParseDeltas(file.deltas.join(QLatin1Char(';')).toStdString());
    if (const auto *refusal = std::get_if<std::string>(&parsed)) return RecordError{2, Q(*refusal)};
    for (qsizetype k = 2; k < lines.size(); ++k) {
        const int line = int(k + 1);
        // Tested before parsing: the first line beyond the limit is refused for the number of
        // parts, whatever it contains.
        if (file.parts.size() == std::size_t(kMaxParts))
            return RecordError{line, QStringLiteral("mehr als %1 Bausteine.").arg(kMaxParts)};
        const auto part = ParsePart(lines[k], file.parts.size());
        if (const auto *reason = std::get_if<QString>(&part)) return RecordError{line, *reason};
        file.parts.push_back(std::get<PartFields>(part));
    }
    return file;
}

MixFileRead ReadMixFile(const QString &path) {
    MixFileRead read;
    // The cast limits the assignment to the status base; the financing itself is passed separately
    // as read.file.
    static_cast<RecordFileStatus &>(read) =
        ReadRecords(path, kMaxFileSize, {1, QStringLiteral("Die Datei ist zu groß.")},
                    &ParseMixFile, read.file);
    return read;
}

} // namespace files
