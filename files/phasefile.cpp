#include "files/phasefile.h"

namespace files {

std::optional<QString> PhaseFileLine(const QStringList &fields) {
    for (const QString &field : fields)
        if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('\r')) ||
            field.contains(QLatin1Char('\n')))
            return std::nullopt;
    QString line = fields.join(QLatin1Char(';'));
    line.remove(QLatin1Char('.'));
    return line;
}

std::optional<QStringList> SplitPhaseFileLine(const QString &line) {
    if (line.count(QLatin1Char(';')) != kPhaseFileFields - 1) return std::nullopt;
    return line.split(QLatin1Char(';'));
}

} // namespace files
