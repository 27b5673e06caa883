#include "core/numbers.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace tilgora {

namespace {

NumberFormat g_format;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

[[noreturn]] void FailFloat(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
}

[[noreturn]] void FailInteger(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' ist kein gültiger Integerwert");
}

} // namespace

const NumberFormat &CurrentNumberFormat() {
    return g_format;
}
void SetNumberFormat(NumberFormat format) {
    g_format = format;
}

std::string StripDots(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '.') out += c;
    return out;
}

ext ParseNumber(std::string_view text) {
    const char dec = g_format.decimal;
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::string normal; // the number in the C locale's notation
    if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    std::size_t digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            normal += c;
            ++digits;
        } else if (c == dec && !point) {
            normal += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) FailFloat(text);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        std::size_t expDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++expDigits)
            normal += text[i];
        if (expDigits == 0) FailFloat(text);
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n) FailFloat(text);
    errno = 0;
    char *end = nullptr;
    ext value = strtold_l(normal.c_str(), &end, CLocale());
    if (errno == ERANGE && std::isinf(value)) FailFloat(text);
    return value;
}

std::int32_t ParseWholeNumber(std::string_view text) {
    std::size_t i = 0, n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) FailInteger(text);
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i])) FailInteger(text);
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t(INT32_MAX) + 1) FailInteger(text);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) FailInteger(text);
    return std::int32_t(value);
}

ext ReadAmountField(std::string_view text, bool thousandsOption) {
    return thousandsOption ? ParseNumber(StripDots(text)) : ParseNumber(text);
}

std::int64_t Round(ext x) {
    return llrintl(x);
}

ext CentRound(ext x) {
    return ext(Round(x * 100)) / 100.0L;
}

namespace {

__extension__ typedef unsigned __int128 Wide; // GCC's 128-bit integer

// The cents of |x| by the amount format's rule, exactly, in integer arithmetic: the
// 18-significant-digit rounding (to nearest, ties to even, as printf does), then the
// rounding of that decimal to cents, halves away from zero. Covers 0.01 <= |x| < 1e15,
// where all amounts lie; other values take the general path.
bool ExactCents(ext ax, std::uint64_t &cents) {
    if (!(ax >= 0.01L && ax < 1e15L)) return false;
    int e = 0;
    const ext fraction = frexpl(ax, &e); // ax = fraction * 2^e, 0.5 <= fraction < 1
    const auto mantissa = Wide(std::uint64_t(ldexpl(fraction, 64)));
    const int shift = 64 - e; // ax = mantissa / 2^shift; 14 <= shift <= 71
    static constexpr auto kPow10 = [] {
        std::array<std::uint64_t, 20> powers{1};
        for (std::size_t k = 1; k < powers.size(); ++k)
            powers[k] = powers[k - 1] * 10;
        return powers;
    }();
    int exponent = int(std::floor(std::log10(double(ax)))); // decimal exponent, corrected below
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (exponent < -2 || exponent > 14) return false;
        // The 18 significant digits: ax * 10^(17 - exponent), rounded to an integer.
        const Wide scaled = mantissa * kPow10[17 - exponent];
        const Wide one = Wide(1) << shift;
        Wide digits = scaled >> shift;
        const Wide rest = scaled & (one - 1), half = one >> 1;
        if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
        if (digits >= kPow10[18]) {
            ++exponent;
            continue;
        }
        if (digits < kPow10[17]) {
            --exponent;
            continue;
        }
        const std::uint64_t unit = kPow10[15 - exponent];
        const auto d = std::uint64_t(digits);
        cents = d / unit + (2 * (d % unit) >= unit ? 1 : 0);
        return true;
    }
    return false;
}

// Below 1e15 the 18 significant digits keep at least three decimals, so the decimal
// differs from |x| by at most half a tenth of a cent: a value within a quarter cent of a
// whole cent shows that cent. Schedules consist of such values; this skips the exact path.
bool FastCents(ext ax, std::uint64_t &cents) {
    if (!(ax < 1e15L)) return false;
    const ext scaled = ax * 100;
    const auto nearest = std::int64_t(scaled + 0.5L); // truncation: |x| is not negative
    if (std::fabs(scaled - ext(nearest)) >= 0.25L) return ExactCents(ax, cents);
    cents = std::uint64_t(nearest);
    return true;
}

// The decimal digits of |x| * 10^decimals, rounded half away from zero on the
// 18-significant-digit decimal expansion of x; at least one digit before the decimals.
std::string RoundedDigits(ext x, int decimals) {
    char buf[64];
    // "%.17Le" of the C locale, whatever the process locale is.
    const auto written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 17);
    const std::string_view s(buf, std::size_t(written.ptr - buf));
    const std::size_t e = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    std::string mantissa; // 18 digits, value = d1.d2d3... * 10^exponent
    for (std::size_t k = 0; k < e; ++k)
        if (IsDigit(s[k])) mantissa += s[k];
    const int keep = exponent + 1 + decimals; // digits that stand before the rounding point
    std::string digits;
    bool roundUp = false;
    if (keep <= 0) {
        digits = "0";
        roundUp = keep == 0 && mantissa[0] >= '5';
    } else if (keep >= int(mantissa.size())) {
        digits = mantissa + std::string(std::size_t(keep) - mantissa.size(), '0');
    } else {
        digits = mantissa.substr(0, std::size_t(keep));
        roundUp = mantissa[std::size_t(keep)] >= '5';
    }
    if (roundUp) {
        int k = int(digits.size()) - 1;
        while (k >= 0 && digits[std::size_t(k)] == '9')
            digits[std::size_t(k--)] = '0';
        if (k < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[std::size_t(k)];
    }
    if (digits.size() < std::size_t(decimals) + 1)
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    return digits;
}

// Sign, grouped whole part, separator and decimals from the digit string of |x|*10^decimals.
std::string FixedText(std::string_view digits, int decimals, bool negative, bool grouping) {
    const std::size_t wholeEnd = digits.size() - std::size_t(decimals);
    std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string_view::npos) negative = false; // no "-0,00"
    if (lead == std::string_view::npos || lead >= wholeEnd) lead = wholeEnd - 1;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 2);
    if (negative) out += '-';
    for (std::size_t k = lead; k < wholeEnd; ++k) {
        if (grouping && k > lead && (wholeEnd - k) % 3 == 0) out += g_format.thousands;
        out += digits[k];
    }
    if (decimals > 0) {
        out += g_format.decimal;
        out.append(digits.substr(wholeEnd));
    }
    return out;
}

std::string NonFiniteText(ext x) {
    return std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatFixed(ext x, int decimals, bool grouping) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    return FixedText(RoundedDigits(x, decimals), decimals, std::signbit(x), grouping);
}

void AppendAmount(std::string &out, ext x, bool thousandsOption) {
    std::uint64_t cents = 0;
    if (!std::isfinite(x) || !FastCents(std::fabs(x), cents)) {
        out += FormatFixed(x, 2, thousandsOption);
        return;
    }
    // Written from the right into a buffer: schedules format hundreds of thousands.
    char buf[40];
    char *p = buf + sizeof buf;
    *--p = char('0' + cents % 10);
    *--p = char('0' + cents / 10 % 10);
    *--p = g_format.decimal;
    std::uint64_t whole = cents / 100;
    int count = 0;
    do {
        if (thousandsOption && count > 0 && count % 3 == 0) *--p = g_format.thousands;
        *--p = char('0' + whole % 10);
        whole /= 10;
        ++count;
    } while (whole != 0);
    if (cents != 0 && std::signbit(x)) *--p = '-';
    out.append(p, std::size_t(buf + sizeof buf - p));
}

std::string FormatAmount(ext x, bool thousandsOption) {
    std::string text;
    AppendAmount(text, x, thousandsOption);
    return text;
}

std::string GeneralNumberText(ext x) {
    // Whole numbers below 15 digits are their plain digits; this is the common case
    // (counts, months, years) and printing long doubles is slow.
    if (std::fabs(x) < 1e15L) {
        const long long whole = llrintl(x);
        if (ext(whole) == x && !(whole == 0 && std::signbit(x))) return std::to_string(whole);
    }
    char buf[64];
    // "%.15Lg" of the C locale, whatever the process locale is.
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    const std::string_view s(buf, std::size_t(written.ptr - buf));
    const std::size_t e = s.find('e');
    std::string out;
    for (char c : s.substr(0, e))
        out += c == '.' ? g_format.decimal : c;
    if (e != std::string_view::npos) {
        int exponent = 0;
        std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::string TermText(std::int32_t months, std::int32_t years) {
    const std::int64_t m = std::int64_t(months) - 12 * std::int64_t(years);
    const std::string M = GeneralNumberText(ext(m));
    const std::string Y = GeneralNumberText(ext(years));
    if (years == 0) return M + (m == 1 ? " Monat" : " Monate");
    std::string text = Y + (years == 1 ? " Jahr" : " Jahre");
    if (m == 0) return text;
    return text + ", " + M + (m == 1 ? " Monat" : " Monate");
}

std::string TwoDigits(std::int32_t n) {
    std::string s = GeneralNumberText(ext(n));
    return n < 10 ? "0" + s : s;
}

std::string TimeLabel(LabelKind kind, std::int32_t month, std::int32_t year) {
    switch (kind) {
    case LabelKind::Calendar:
        return TwoDigits(month) + " - " + GeneralNumberText(ext(year));
    case LabelKind::Elapsed: {
        const char *pad = year < 10 ? " - 000" : year < 100 ? " - 00" : " - 0";
        return TwoDigits(month) + pad + GeneralNumberText(ext(year));
    }
    case LabelKind::MonthNumber:
        break;
    }
    return GeneralNumberText(ext(month));
}

std::int64_t ShownCents(ext x) {
    if (!std::isfinite(x)) return std::isnan(x) ? 0 : x < 0 ? INT64_MIN + 1 : INT64_MAX;
    std::uint64_t exact = 0;
    if (FastCents(std::fabs(x), exact))
        return std::signbit(x) ? -std::int64_t(exact) : std::int64_t(exact);
    std::int64_t cents = 0;
    for (char c : RoundedDigits(x, 2)) {
        if (cents > (INT64_MAX - 9) / 10) {
            cents = INT64_MAX; // beyond any amount; saturate rather than overflow
            break;
        }
        cents = cents * 10 + (c - '0');
    }
    return std::signbit(x) ? -cents : cents;
}

} // namespace tilgora
