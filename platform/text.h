#pragma once
// Field texts are QStrings; the core works on UTF-8 std::strings.

#include "core/scramble.h"

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline std::string ToStd(const QString &text) {
    return text.toStdString();
}
inline QString ToQ(const std::string &text) {
    return QString::fromStdString(text);
}

// The plain text of a text stored scrambled in the program.
template <std::size_t N> QString Plain(const char32_t (&stored)[N]) {
    return ToQ(tilgora::ToUtf8(tilgora::Unscramble(std::u32string_view(stored, N))));
}

} // namespace platform
