#pragma once
// Field texts are QStrings; the core works on UTF-8 std::strings.

#include <QString>
#include <string>

namespace platform {

inline std::string ToStd(const QString &text) {
    return text.toStdString();
}
inline QString ToQ(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace platform
