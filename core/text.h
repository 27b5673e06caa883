#pragma once
// Rules for texts the user types, on UTF-8 strings.

#include <string>
#include <string_view>

namespace tilgora {

// The text as one line: every control character (C0, DEL, C1) and the Unicode line and
// paragraph separators become a blank, so that a pasted line break cannot split a record.
std::string OneLine(std::string_view text);

} // namespace tilgora
