/*
 * Flattens UTF-8 text to one line by scanning its bytes: a control character or separator of one,
 * two or three bytes becomes a single blank, and other bytes are copied unchanged. CR LF thus
 * gives two blanks.
 */
#include "core/text.h"

namespace tilgora {

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        // Past the end these read as 0, so a sequence cut off there matches no case and is copied.
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0u;
        const auto third = k + 2 < text.size() ? static_cast<unsigned char>(text[k + 2]) : 0u;
        if (c < 0x20 || c == 0x7F) {
            line += ' ';
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) { // U+0080..U+009F
            line += ' ';
            ++k;
        } else if (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)) {
            line += ' '; // U+2028, U+2029
            k += 2;
        } else {
            line += char(c);
        }
    }
    return line;
}

} // namespace tilgora
