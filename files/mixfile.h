#pragma once
// The combined financing file ".gfz": UTF-8 without BOM, CR LF. The first line names the
// format and its version, the second holds the rate steps of the scenarios, then one part
// a line, every field as typed and empty where the kind does not use it:
//   Tilgora-Gesamtfinanzierung;1
//   Aufschlaege;0;1;2;3
//   Baustein;A;Hausbank;300.000;3,8;2;;;10;
//   Baustein;F;KfW 124;100000;3;;25;3;10;4,5

#include "core/mixfinance.h"
#include "files/recordfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace files {

struct MixFile {
    QStringList deltas;
    std::vector<tilgora::PartFields> parts;
    bool operator==(const MixFile &) const = default;
};

QByteArray MixFileBytes(const MixFile &file);

// The financing of a file's lines, or the first line that is not as written above.
std::variant<MixFile, RecordError> ParseMixFile(const QStringList &lines);

using MixFileOutcome = RecordFileOutcome;

struct MixFileRead : RecordFileStatus {
    MixFile file;
};

// Reads and checks the whole file before anything is taken from it.
MixFileRead ReadMixFile(const QString &path);

} // namespace files
