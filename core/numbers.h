#pragma once
// Number conventions shared by every window: parsing, rounding and formatting.
// Values are stored as double; every expression is evaluated in long double
// (80-bit on x86-64), as the calculations' last cents depend on it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tilgora {

using ext = long double;

// The locale's separators; German by default.
struct NumberFormat {
    char decimal = ',';
    char thousands = '.';
};

const NumberFormat &CurrentNumberFormat();
void SetNumberFormat(NumberFormat format);

// A text that is no number of the wanted kind; carries the exact German message.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string StripDots(std::string_view text);
ext ParseNumber(std::string_view text);
std::int32_t ParseWholeNumber(std::string_view text);
ext ReadAmountField(std::string_view text, bool thousandsOption);

std::int64_t Round(ext x);
ext CentRound(ext x);

std::string FormatAmount(ext x, bool thousandsOption);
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
