#pragma once
// The offer comparison file ".avg": UTF-8 text, CR LF. The first line names the format and
// its version, then the needed payout, the comparison instalment (may be empty) and one
// offer a line, every field as typed:
//   Tilgora-Angebotsvergleich;1
//   Bedarf;300.000
//   Vergleichsrate;
//   Angebot;Sparkasse;3,6;2;100;0;10

#include "core/offers.h"
#include "files/recordfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <variant>
#include <vector>

namespace files {

struct OfferFile {
    std::string need;
    std::string compareRate;
    std::vector<tilgora::OfferTexts> offers;
    bool operator==(const OfferFile &) const = default;
};

QByteArray OfferFileBytes(const OfferFile &file);

// The file's content, or the first line that is not as written above and why.
std::variant<OfferFile, RecordError> ParseOfferFile(const QStringList &lines);

using OfferFileOutcome = RecordFileOutcome;

struct OfferFileRead : RecordFileStatus {
    OfferFile file;
    std::string message; // for an incompatible file: IncompatibleText of the error
};

// Reads and checks the whole file before anything is taken from it.
OfferFileRead ReadOfferFile(const QString &path);

} // namespace files
