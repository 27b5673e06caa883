/*
 * Turns the multi-phase inputs into one line of 21 texts and back, without reading any of them as
 * a number. Writing flattens the record into a field list and hands it to the list overload, which
 * checks and joins it; reading splits the line and picks the fields by position. Both directions
 * rely on the same field order, so a change to one needs the same change in the other.
 */
#include "files/phasefile.h"

namespace files {

std::optional<QString> PhaseFileLine(const QStringList &fields) {
    for (const QString &field : fields)
        if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('\r')) ||
            field.contains(QLatin1Char('\n')))
            return std::nullopt;
    QString line = fields.join(QLatin1Char(';'));
    // Runs on the joined line, so the dots go from every field: "300.000" is stored as "300000".
    line.remove(QLatin1Char('.'));
    return line;
}

std::optional<QStringList> SplitPhaseFileLine(const QString &line) {
    // Empty fields count too. Exactly 20 separators give 21 parts, which makes f[0] to f[20] valid
    // in the record reader.
    if (line.count(QLatin1Char(';')) != kPhaseFileFields - 1) return std::nullopt;
    return line.split(QLatin1Char(';'));
}

std::optional<QString> PhaseFileLine(const PhaseFileRecord &record) {
    QStringList fields{record.startYear, record.startMonth, record.amount};
    for (const PhaseFileRecord::Phase &phase : record.phases)
        fields << phase.rate << phase.repayment << phase.term;
    fields << (record.termsInMonths ? QStringLiteral("1") : QStringLiteral("0"))
           << (record.special == PhaseFileRecord::Special::Yearly ? QStringLiteral("0")
                                                                  : QStringLiteral("1"));
    for (const QString &special : record.specials)
        fields << special;
    return PhaseFileLine(fields);
}

std::optional<PhaseFileRecord> ReadPhaseFileRecord(const QString &line) {
    const std::optional<QStringList> fields = SplitPhaseFileLine(line);
    if (!fields) return std::nullopt;
    const QStringList &f = *fields;
    PhaseFileRecord record;
    record.startYear = f[0];
    record.startMonth = f[1];
    record.amount = f[2];
    // Phase n starts at field 3 + 3n, so the last one (n = 3) takes fields 12, 13 and 14. The unit
    // and the mode follow at 15 and 16, the special repayments at 17 to 20.
    for (qsizetype n = 0; n < 4; ++n)
        record.phases[std::size_t(n)] = {f[3 + 3 * n], f[4 + 3 * n], f[5 + 3 * n]};
    record.termsInMonths = !f[15].isEmpty() && f[15] != QLatin1String("0");
    if (f[16].isEmpty() || f[16] == QLatin1String("0"))
        record.special = PhaseFileRecord::Special::Yearly;
    else if (f[16] == QLatin1String("1"))
        record.special = PhaseFileRecord::Special::EndOfTerm;
    else
        record.special = PhaseFileRecord::Special::Unknown;
    for (qsizetype n = 0; n < 4; ++n)
        record.specials[std::size_t(n)] = f[17 + n];
    return record;
}

} // namespace files
