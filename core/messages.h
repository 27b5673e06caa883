/*
 * Builds the fixed German messages for message boxes and names the caption that goes with a box
 * kind. Each message function returns a new Message by value, so the caller owns its copy. The
 * message carries no caption; that is looked up separately by passing its kind to BoxCaption.
 */
#pragma once
// The shared message texts with their box kinds.

#include <string>

namespace tilgora {

enum class BoxKind { Information, Warning, Error, Plain };

// An aggregate that the functions below fill by position, so the kind must stay the first member.
struct Message {
    BoxKind kind;
    std::string text;
};

inline Message MsgAmountOutOfRange() {
    return {BoxKind::Information, "Betrag außerhalb des gültigen Bereichs."};
}
inline Message MsgRateOutOfRange() {
    return {BoxKind::Information, "Zins außerhalb des gültigen Bereichs."};
}
inline Message MsgRepaymentOutOfRange() {
    return {BoxKind::Information, "Tilgung außerhalb des gültigen Bereichs."};
}
inline Message MsgSumOutOfRange() {
    return {BoxKind::Information, "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs."};
}
inline Message MsgNeedAmountAndRate() {
    return {BoxKind::Information, "Für die Berechnung sind Vorgaben von Betrag und Zins im "
                                  "Hauptfenster erforderlich."};
}
inline Message MsgNeedAmountRateRepayment() {
    return {BoxKind::Information, "Für die Berechnung sind Vorgaben von Betrag, Zins und Tilgung "
                                  "im Hauptfenster erforderlich."};
}
inline Message MsgNeedTermInYears() {
    return {BoxKind::Plain, "Für diese Berechnung Laufzeit in Jahren angeben."};
}
inline Message MsgNoFileAccess() {
    return {BoxKind::Error, "Kein Dateizugriff"};
}
inline Message MsgFormatIncompatible() {
    return {BoxKind::Error, "Datenformat nicht kompatibel."};
}

// Captions of the box kinds; a plain box takes the application title instead.
inline const char *BoxCaption(BoxKind kind) {
    switch (kind) {
    case BoxKind::Information:
        return "Informationen";
    case BoxKind::Warning:
        return "Warnung";
    case BoxKind::Error:
        return "Fehler";
    case BoxKind::Plain:
        // Plain leaves the switch and shares the final return with any value outside the enum, so
        // every path returns a string.
        break;
    }
    return "";
}

} // namespace tilgora
