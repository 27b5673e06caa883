/*
 * Turns a special repayment plan into the bytes of its file and back. Writing joins the header,
 * the limit line and one four-field line per entry, then encodes the text with ToAnsi. Reading
 * runs through ReadRecords, which hands the decoded lines to ParsePlanFile; that checks the two
 * fixed lines first and gives each further line to ParseEntry. The first problem ends the parse
 * and goes up as a RecordError with its line counted from 1, so a caller gets a whole plan or
 * none.
 */
#include "files/planfile.h"

#include "files/textfile.h"

#include <variant>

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

// Turns the ConversionError of ParseNumber into an empty result, so that bad text in a file
// becomes a refusal with a line instead of an exception.
std::optional<ext> Number(const QString &text) {
    try {
        return ParseNumber(text.toStdString());
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

// Months from `first` to `last`, both given the same way.
std::int64_t MonthsFrom(const PlanMonth &first, const PlanMonth &last) {
    // From 03.2028 to 01.2029 this is 1 * 12 + (1 - 3) = 10. The result is 0 for the same month
    // and negative when `last` comes first.
    return (std::int64_t(last.year) - first.year) * 12 + (last.month - first.month);
}

// A month field: the month, or why it cannot be one.
std::variant<PlanMonth, QString> Month(const QString &field) {
    // Two separate checks: the text must read as a month at all, and the month read must then be
    // within range. Each has its own reason.
    const std::optional<PlanMonth> month = ParsePlanMonth(field.toStdString());
    if (!month) return QStringLiteral("„%1“ ist kein Monat (27 oder 03.2028).").arg(field);
    if (std::string why = PlanMonthRangeProblem(*month); !why.empty()) return Q(why);
    return *month;
}

// The entry of a line, or why it is none.
std::variant<PlanItem, QString> ParseEntry(const QString &line) {
    // The split keeps empty parts, so "einmalig;03.2028;;5000,00" still has four fields, the third
    // one empty. There is no quoting here: a stray ";" makes a fifth field and the line is
    // refused.
    const QStringList f = line.split(QLatin1Char(';'));
    if (f.size() != 4) return QStringLiteral("Ein Eintrag hat vier Felder, getrennt durch „;“.");
    PlanItem item;
    const std::optional<PlanKind> kind = ParsePlanKind(f[0].trimmed().toStdString());
    if (!kind) return QStringLiteral("Die Art ist weder „einmalig“ noch „jährlich“.");
    item.kind = *kind;
    const auto first = Month(f[1]);
    if (const QString *why = std::get_if<QString>(&first)) return *why;
    item.first = std::get<PlanMonth>(first);
    // Blanks alone count as no last month; `item.last` then stays unset.
    if (!f[2].trimmed().isEmpty()) {
        if (item.kind != PlanKind::Yearly)
            return QStringLiteral("Ein einmaliger Eintrag hat keinen letzten Monat.");
        const auto last = Month(f[2]);
        if (const QString *why = std::get_if<QString>(&last))
            return QStringLiteral("Letzter Monat: ") + *why;
        const PlanMonth &l = std::get<PlanMonth>(last);
        // Both months of an entry are given the same way, so they compare without a start.
        if (l.calendar != item.first.calendar)
            return QStringLiteral("Erster und letzter Monat sind verschieden angegeben.");
        // Equal months give 0 and pass, so a yearly entry may begin and end in the same month.
        if (MonthsFrom(item.first, l) < 0)
            return QStringLiteral("Der letzte Monat liegt vor dem ersten.");
        item.last = l;
    }
    const PlanAmountRead amount = ReadPlanAmount(f[3].toStdString());
    if (!amount.amount) return Q(amount.problem);
    item.amount = *amount.amount;
    return item;
}

} // namespace

// Written as two positive comparisons, so NaN is out of range too.
bool PlanLimitInRange(double percent) {
    return percent > 0 && percent <= 100;
}

QByteArray PlanFileBytes(const PlanFile &plan) {
    QString text = kHeader + QStringLiteral("\r\n") + kLimitKey;
    // Without a limit the line is just "Grenze;", which ParsePlanFile reads back as no limit.
    if (plan.limit) text += Q(GeneralNumberText(*plan.limit));
    text += QStringLiteral("\r\n");
    for (const PlanItem &item : plan.items) {
        text += Q(PlanKindText(item.kind)) + QLatin1Char(';') + Q(PlanMonthText(item.first)) +
                QLatin1Char(';') + (item.last ? Q(PlanMonthText(*item.last)) : QString()) +
                QLatin1Char(';') + Q(FormatPlainAmount(item.amount)) + QStringLiteral("\r\n");
    }
    return ToAnsi(text);
}

std::variant<PlanFile, RecordError> ParsePlanFile(const QStringList &lines) {
    auto refuse = [](int line, const QString &reason) -> std::variant<PlanFile, RecordError> {
        return RecordError{line, reason};
    };
    // Blank lines are forgiven only at the end. One between entries reaches ParseEntry, has a
    // single field and is refused.
    qsizetype n = lines.size();
    while (n > 0 && lines[n - 1].isEmpty())
        --n; // blank lines at the end
    // The count is tested before `lines[0]` is touched, as an empty file has no lines. The
    // comparison is exact, so another version number is refused as well.
    if (n < 1 || lines[0] != kHeader)
        return refuse(1, QStringLiteral("Die erste Zeile ist nicht „%1“.").arg(kHeader));
    if (n < 2 || !lines[1].startsWith(kLimitKey))
        return refuse(2, QStringLiteral("Die Zeile beginnt nicht mit „%1“.").arg(kLimitKey));
    PlanFile plan;
    const QString limit = lines[1].mid(kLimitKey.size());
    if (!limit.isEmpty()) {
        const std::optional<ext> percent = Number(limit);
        // The range is tested on the number as parsed and again on the double that is kept, since
        // rounding in the conversion could move a value onto a bound.
        if (!percent || !(*percent > 0 && *percent <= 100) || !PlanLimitInRange(double(*percent)))
            return refuse(2, QStringLiteral("Die Grenze ist kein Prozentsatz über 0 bis 100."));
        plan.limit = double(*percent);
    }
    for (qsizetype k = 2; k < n; ++k) {
        // Entries start at index 2, so k - 2 is the number already taken. The first entry beyond
        // the maximum is refused before it is parsed, under its own line number.
        if (k - 2 >= kMaxPlanEntries)
            return refuse(
                int(k + 1),
                QStringLiteral("Ein Plan hat höchstens %1 Einträge.").arg(kMaxPlanEntries));
        std::variant<PlanItem, QString> entry = ParseEntry(lines[k]);
        if (const QString *reason = std::get_if<QString>(&entry))
            return refuse(int(k + 1), *reason);
        plan.items.push_back(std::get<PlanItem>(entry));
    }
    return plan;
}

PlanFileRead ReadPlanFile(const QString &path) {
    PlanFileRead read;
    // The cast assigns only the status part of `read`; ReadRecords fills `read.plan` itself
    // through the reference, and only when the parse succeeds.
    static_cast<RecordFileStatus &>(read) =
        ReadRecords(path, kMaxFileSize,
                    {1, QStringLiteral("Die Datei ist zu groß für einen Sondertilgungsplan.")},
                    &ParsePlanFile, read.plan);
    return read;
}

} // namespace files
