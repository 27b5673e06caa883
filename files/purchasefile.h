#pragma once
// The Kaufplan file ".kpl": UTF-8 without BOM, CR LF. The first line names the format and
// its version, then one record per input, its objectName and its text as typed (the Land
// by its name, empty when none is chosen):
//   Tilgora-Kaufplan;1
//   PriceEdit;400.000
//   LandBox;Nordrhein-Westfalen

#include "core/purchase.h"
#include "files/recordfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

namespace files {

QByteArray PurchaseFileBytes(const tilgora::PurchaseTexts &texts);

// The inputs of a file's lines, in any order, each exactly once; or the first line that is
// not as written above. The values are not checked: the next calculation does that.
std::variant<tilgora::PurchaseTexts, RecordError> ParsePurchaseFile(const QStringList &lines);

using PurchaseFileOutcome = RecordFileOutcome;

struct PurchaseFileRead : RecordFileStatus {
    tilgora::PurchaseTexts texts;
};

// Reads and checks the whole file before anything is taken from it.
PurchaseFileRead ReadPurchaseFile(const QString &path);

} // namespace files
