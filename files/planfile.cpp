#include "files/planfile.h"

#include "files/textfile.h"

#include <QFileInfo>

using namespace tilgora;

namespace files {

namespace {

const QString kHeader = QStringLiteral("Tilgora-Sondertilgungsplan;1");
const QString kLimitKey = QStringLiteral("Grenze;");
// Far more than the largest plan a window writes; a longer file is not one of ours.
constexpr qint64 kMaxFileSize = 1 << 20;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

std::optional<ext> Number(const QString &text) {
    try {
        return ParseNumber(text.toStdString());
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

// Months from `first` to `last`, both given the same way.
std::int64_t MonthsFrom(const PlanMonth &first, const PlanMonth &last) {
    return (std::int64_t(last.year) - first.year) * 12 + (last.month - first.month);
}

std::optional<PlanItem> ParseEntry(const QString &line) {
    const QStringList f = line.split(QLatin1Char(';'));
    if (f.size() != 4) return std::nullopt;
    PlanItem item;
    const std::optional<PlanKind> kind = ParsePlanKind(f[0].toStdString());
    const std::optional<PlanMonth> first = ParsePlanMonth(f[1].toStdString());
    if (!kind || !first || !PlanMonthInRange(*first)) return std::nullopt;
    item.kind = *kind;
    item.first = *first;
    if (!f[2].isEmpty()) {
        const std::optional<PlanMonth> last = ParsePlanMonth(f[2].toStdString());
        // Both months of an entry are given the same way, so they compare without a start.
        if (item.kind != PlanKind::Yearly || !last || !PlanMonthInRange(*last) ||
            last->calendar != first->calendar || MonthsFrom(*first, *last) < 0)
            return std::nullopt;
        item.last = *last;
    }
    const std::optional<ext> amount = Number(f[3]);
    if (!amount || *amount < 0 || !(*amount <= kMaxPlanAmount)) return std::nullopt;
    item.amount = double(CentRound(*amount));
    return item;
}

} // namespace

bool PlanLimitInRange(ext percent) {
    return percent > 0 && percent <= 100;
}

QByteArray PlanFileBytes(const PlanFile &plan) {
    QString text = kHeader + QStringLiteral("\r\n") + kLimitKey;
    if (plan.limit) text += Q(GeneralNumberText(*plan.limit));
    text += QStringLiteral("\r\n");
    for (const PlanItem &item : plan.items) {
        text += Q(PlanKindText(item.kind)) + QLatin1Char(';') + Q(PlanMonthText(item.first)) +
                QLatin1Char(';') + (item.last ? Q(PlanMonthText(*item.last)) : QString()) +
                QLatin1Char(';') + Q(FormatPlainAmount(item.amount)) + QStringLiteral("\r\n");
    }
    return ToAnsi(text);
}

std::optional<PlanFile> ParsePlanFile(const QStringList &lines) {
    qsizetype n = lines.size();
    while (n > 0 && lines[n - 1].isEmpty())
        --n; // blank lines at the end
    if (n < 2 || n - 2 > kMaxPlanEntries || lines[0] != kHeader || !lines[1].startsWith(kLimitKey))
        return std::nullopt;
    PlanFile plan;
    const QString limit = lines[1].mid(kLimitKey.size());
    if (!limit.isEmpty()) {
        const std::optional<ext> percent = Number(limit);
        if (!percent || !PlanLimitInRange(*percent)) return std::nullopt;
        plan.limit = double(*percent);
    }
    for (qsizetype k = 2; k < n; ++k) {
        const std::optional<PlanItem> item = ParseEntry(lines[k]);
        if (!item) return std::nullopt;
        plan.items.push_back(*item);
    }
    return plan;
}

PlanFileRead ReadPlanFile(const QString &path) {
    PlanFileRead read;
    const QFileInfo info(path);
    if (!info.exists()) return read;
    if (info.size() > kMaxFileSize) {
        read.outcome = PlanFileOutcome::Incompatible;
        return read;
    }
    const std::optional<QStringList> lines = ReadLines(path, kMaxPlanEntries + 3);
    if (!lines) return read;
    const std::optional<PlanFile> plan = ParsePlanFile(*lines);
    read.outcome = plan ? PlanFileOutcome::Read : PlanFileOutcome::Incompatible;
    if (plan) read.plan = *plan;
    return read;
}

} // namespace files
