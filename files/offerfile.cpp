/*
 * Writes a comparison of loan offers as records and reads it back. The file has a fixed header,
 * two amounts under their keys and then one offer a line. ReadOfferFile passes ParseOfferFile to
 * ReadRecords; the parser goes through the lines in that order, puts the amounts and offers to the
 * core checks and stops at the first refusal with its line number. The texts are kept as typed,
 * and the checked values are not stored.
 */
#include "files/offerfile.h"

namespace files {

using tilgora::OfferTexts;

namespace {

const QString kHeader = QStringLiteral("Tilgora-Angebotsvergleich;1");
// Eight offers of names far longer than anyone types.
constexpr qint64 kMaxFileSize = 1024 * 1024;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

QByteArray OfferFileBytes(const OfferFile &file) {
    QStringList lines{kHeader, JoinRecord({QStringLiteral("Bedarf"), Q(file.need)}),
                      JoinRecord({QStringLiteral("Vergleichsrate"), Q(file.compareRate)})};
    // ParseOfferFile reads these fields by position, so a change to their order or number has to
    // be made there too.
    for (const OfferTexts &o : file.offers)
        lines << JoinRecord({QStringLiteral("Angebot"), Q(o.bank), Q(o.rate), Q(o.repayment),
                             Q(o.payout), Q(o.fee), Q(o.fixYears)});
    return RecordFileBytes(lines);
}

std::variant<OfferFile, RecordError> ParseOfferFile(const QStringList &lines) {
    if (lines.isEmpty() || lines[0] != kHeader)
        return RecordError{1, QStringLiteral("Die erste Zeile lautet nicht „%1“.").arg(kHeader)};
    OfferFile file;
    // Line 2 and 3: the two amounts, each under its key.
    const struct {
        // The key the line must begin with, where its text goes in the result, and the check that
        // text has to pass.
        QString key;
        std::string *text;
        tilgora::AmountCheck (*check)(std::string_view);
    } amounts[] = {
        {QStringLiteral("Bedarf"), &file.need, tilgora::CheckNeed},
        {QStringLiteral("Vergleichsrate"), &file.compareRate, tilgora::CheckCompareRate}};
    for (int k = 0; k < 2; ++k) {
        const int line = k + 2;
        // A line beyond the end counts as one without fields, so a missing amount gets the same
        // refusal as a malformed one, with the number the line would have had.
        const std::optional<QStringList> fields =
            line <= lines.size() ? SplitRecord(lines[line - 1]) : std::nullopt;
        // The pointer and the size are tested before the fields are read; an amount line is
        // exactly its key and one text.
        if (!fields || fields->size() != 2 || (*fields)[0] != amounts[k].key)
            return RecordError{line,
                               QStringLiteral("Erwartet wird „%1;<Betrag>“.").arg(amounts[k].key)};
        *amounts[k].text = (*fields)[1].toStdString();
        // An empty amount is kept as it was typed; any other must be valid.
        if ((*fields)[1].trimmed().isEmpty()) continue;
        const tilgora::AmountCheck check = amounts[k].check(*amounts[k].text);
        if (!check.value) return RecordError{line, Q(check.refusal)};
    }
    for (qsizetype k = 3; k < lines.size(); ++k) {
        const int line = int(k + 1);
        const std::optional<QStringList> fields = SplitRecord(lines[k]);
        // The key and the six texts of an offer; a field too few or too many refuses the line.
        if (!fields || fields->size() != 7 || (*fields)[0] != QLatin1String("Angebot"))
            return RecordError{line, QStringLiteral("Erwartet wird „Angebot;<Anbieter>;<Sollzins>;"
                                                    "<Tilgung>;<Auszahlung>;<Gebühren>;"
                                                    "<Zinsbindung>“.")};
        // Tested before adding, so exactly kMaxOffers offers are accepted and the next well-formed
        // one is refused.
        if (file.offers.size() == tilgora::kMaxOffers)
            return RecordError{line,
                               QStringLiteral("Mehr als %1 Angebote.").arg(tilgora::kMaxOffers)};
        // The texts are assigned by position, so the members of OfferTexts must be declared in the
        // order of the file's columns.
        const OfferTexts offer{(*fields)[1].toStdString(), (*fields)[2].toStdString(),
                               (*fields)[3].toStdString(), (*fields)[4].toStdString(),
                               (*fields)[5].toStdString(), (*fields)[6].toStdString()};
        // The number of offers read so far is the index of this one, 0 for the first.
        const tilgora::OfferCheck check = tilgora::CheckOffer(offer, file.offers.size());
        if (!check.offer) return RecordError{line, Q(check.refusal)};
        file.offers.push_back(offer);
    }
    return file;
}

OfferFileRead ReadOfferFile(const QString &path) {
    OfferFileRead read;
    // Errors found by the parser count lines from 1, so the 0 given for a file that is too large
    // never names one of them.
    static_cast<RecordFileStatus &>(read) =
        ReadRecords(path, kMaxFileSize, {0, QStringLiteral("Die Datei ist größer als 1 MB.")},
                    &ParseOfferFile, read.file);
    // This has to follow the assignment above, which sets the outcome and the error it reads. With
    // any other outcome the message stays as it is.
    if (read.outcome == OfferFileOutcome::Incompatible) read.message = IncompatibleText(read.error);
    return read;
}

} // namespace files
