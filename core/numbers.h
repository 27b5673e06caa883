#pragma once
// Number conventions shared by every window: parsing, rounding and formatting.
// Values are stored as double; every expression is evaluated in long double
// (80-bit on x86-64), as the calculations' last cents depend on it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tilgora {

using ext = long double;

// The locale's separators; German by default.
struct NumberFormat {
    char decimal = ',';
    char thousands = '.';
};

const NumberFormat &CurrentNumberFormat();
void SetNumberFormat(NumberFormat format);

// A text that is no number of the wanted kind; carries the exact German message. The
// message is kept with its length: the offending text may hold NUL characters.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string message)
        : std::runtime_error(message), message_(std::move(message)) {}
    const std::string &Message() const noexcept { return message_; }

  private:
    std::string message_;
};

std::string StripDots(std::string_view text);
ext ParseNumber(std::string_view text);
std::int32_t ParseWholeNumber(std::string_view text);
ext ReadAmountField(std::string_view text, bool thousandsOption);

std::int64_t Round(ext x);
ext CentRound(ext x);
// An amount in whole cents (halves to even), and back to euros.
inline std::int64_t ToCents(ext euros) {
    return Round(euros * 100);
}
inline ext ToEuros(std::int64_t cents) {
    return ext(cents) / 100.0L;
}

std::string FormatAmount(ext x, bool thousandsOption);
// FormatAmount's text, appended: for texts of many amounts.
void AppendAmount(std::string &out, ext x, bool thousandsOption);
// `decimals` decimals, rounded half away from zero on the 18-significant-digit decimal
// expansion, as the amount format rounds; grouped with the thousands separator on request.
std::string FormatFixed(ext x, int decimals, bool grouping);
// The value FormatAmount shows, in whole cents (saturated far beyond any amount).
std::int64_t ShownCents(ext x);
// Two decimals, never grouped, for fields that always show the plain pattern.
inline std::string FormatPlainAmount(ext x) {
    return FormatAmount(x, false);
}
std::string GeneralNumberText(ext x);
std::string TermText(std::int32_t months, std::int32_t years);
std::string TwoDigits(std::int32_t n);

enum class LabelKind { Calendar, Elapsed, MonthNumber };

// Time label of one schedule row; calendar and elapsed labels expect m already wrapped.
std::string TimeLabel(LabelKind kind, std::int32_t month, std::int32_t year);

} // namespace tilgora
