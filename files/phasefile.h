#pragma once
// The line of the multi-phase data file: 21 fields separated by ";", no quoting.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace files {

constexpr int kPhaseFileFields = 21;

// The fields joined by ";" with every "." of the line removed. No value when a field
// holds ";" or a line break: the file could not be read back.
std::optional<QString> PhaseFileLine(const QStringList &fields);

// The 21 fields of a line with exactly 20 separators (the last field is the rest of the
// line); no value for any other count.
std::optional<QStringList> SplitPhaseFileLine(const QString &line);

// The multi-phase inputs as the file holds them, field by field, as texts.
struct PhaseFileRecord {
    QString startYear, startMonth; // both empty unless calendar labels were in use
    QString amount;
    struct Phase {
        QString rate, repayment, term;
    };
    std::array<Phase, 4> phases;
    bool termsInMonths = false;
    enum class Special { Yearly, EndOfTerm, Unknown };
    Special special = Special::Yearly;
    std::array<QString, 4> specials; // per phase
};

// The record's line; no value when a field holds ";" or a line break.
std::optional<QString> PhaseFileLine(const PhaseFileRecord &record);
// The record of a line with exactly 21 fields; no value for any other count. The unit
// field means months unless it is empty or "0"; the special repayment mode is yearly
// for an empty field or "0", at the end of each term for "1", and unknown otherwise.
std::optional<PhaseFileRecord> ReadPhaseFileRecord(const QString &line);

} // namespace files
