#pragma once
// The line of the multi-phase data file: 21 fields separated by ";", no quoting.

#include <QString>
#include <QStringList>
#include <optional>

namespace files {

constexpr int kPhaseFileFields = 21;

// The fields joined by ";" with every "." of the line removed. No value when a field
// holds ";" or a line break: the file could not be read back.
std::optional<QString> PhaseFileLine(const QStringList &fields);

// The 21 fields of a line with exactly 20 separators (the last field is the rest of the
// line); no value for any other count.
std::optional<QStringList> SplitPhaseFileLine(const QString &line);

} // namespace files
