#pragma once
// The special repayment plan file ".stp": Windows-1252 text, CR LF. The first line names
// the format and its version, the second holds the yearly limit, then one entry a line:
//   Tilgora-Sondertilgungsplan;1
//   Grenze;5
//   einmalig;03.2028;;5000,00
//   jährlich;12;120;1000,00
// Read from Windows-1252 or UTF-8, CR LF or LF; amounts may carry thousands dots.

#include "core/repaymentplan.h"
#include "files/recordfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace files {

struct PlanFile {
    std::vector<tilgora::PlanItem> items;
    std::optional<double> limit; // percent of the loan amount per year
    bool operator==(const PlanFile &) const = default;
};

QByteArray PlanFileBytes(const PlanFile &plan);

// The plan of a file's lines, or the first line that is not as written above and why.
std::variant<PlanFile, RecordError> ParsePlanFile(const QStringList &lines);

using PlanFileOutcome = RecordFileOutcome;

struct PlanFileRead : RecordFileStatus {
    PlanFile plan;
};

// Reads and checks the whole file before anything is taken from it.
PlanFileRead ReadPlanFile(const QString &path);

// A limit a plan may carry: above 0, at most 100 percent.
bool PlanLimitInRange(double percent);

} // namespace files
