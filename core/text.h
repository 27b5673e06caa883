#pragma once
// Rules for texts the user types, on UTF-8 strings.

#include <string>
#include <string_view>

namespace tilgora {

// The text as one line: every control character (C0, DEL, C1) and the Unicode line and
// paragraph separators become a blank, so that a pasted line break cannot split a record.
std::string OneLine(std::string_view text);
// A field's name as the messages quote it: „name“.
inline std::string Quoted(const std::string &text) {
    return "„" + text + "“";
}
// Empty or only blanks and tabs.
inline bool Blank(const std::string &text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace tilgora
