/*
 * Shifts and reverses texts of code points, undoes both, and encodes code points as UTF-8. Both
 * directions share one cycle of shifts, so changing it makes texts already stored unreadable.
 */
#include "core/scramble.h"

#include <algorithm>

namespace tilgora {

namespace {
constexpr int kCycle[] = {3, 7, 2, 5, 11};
constexpr std::size_t kCycleLength = sizeof kCycle / sizeof kCycle[0];
} // namespace

// With the shifts 3 and 7, "AB" becomes "DI" and is stored as "ID".
std::u32string Scramble(std::u32string_view plain) {
    std::u32string out(plain);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += char32_t(kCycle[i % kCycleLength]);
    std::reverse(out.begin(), out.end());
    return out;
}

// The reversal comes first so that each character meets the shift of its original position again.
std::u32string Unscramble(std::u32string_view stored) {
    std::u32string out(stored.rbegin(), stored.rend());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] -= char32_t(kCycle[i % kCycleLength]);
    return out;
}

// The leading byte carries the length and the highest bits, each following byte six more: U+20AC
// gives E2 82 AC.
std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace tilgora
