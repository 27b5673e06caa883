#pragma once
// Texts stored scrambled in the program: every code point shifted by an amount
// that cycles along the text, then the order reversed.

#include <string>
#include <string_view>

namespace tilgora {

std::u32string Scramble(std::u32string_view plain);
std::u32string Unscramble(std::u32string_view stored);
std::string ToUtf8(std::u32string_view text);

} // namespace tilgora
