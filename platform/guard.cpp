/*
 * Turns the outcomes that Guard catches into error boxes. The message is converted with its byte
 * count, so a zero byte inside it doesn't cut it short.
 */
#include "platform/guard.h"

#include "platform/desktop.h"

namespace platform {

void ReportConversionError(const std::string &message) {
    ShowError(QString::fromUtf8(message.data(), qsizetype(message.size())));
}

void ReportOutOfMemory() {
    ShowError(QStringLiteral("Nicht genügend Arbeitsspeicher: Der Befehl wurde abgebrochen."));
}

void ReportInternalError() {
    ShowError(QStringLiteral("Interner Fehler: Der Befehl konnte nicht ausgeführt werden."));
}

} // namespace platform
