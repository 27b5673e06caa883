#include "core/numbers.h"

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
// where all amounts lie; other values take the general path. Printing long doubles is
// slow, and schedules format hundreds of thousands of amounts.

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

// The decimal digits of the value in cents, at least one before the two decimals.
std::string CentDigits(ext x, bool &negative) {
    negative = std::signbit(x);
    std::uint64_t exact = 0;
    if (x == 0) return "000";
    if (ExactCents(std::fabs(x), exact)) {
        std::string cents = std::to_string(exact);
        return std::string(cents.size() < 3 ? 3 - cents.size() : 0, '0') + cents;
    }
    // Round half away from zero on the 18-significant-digit decimal expansion.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", x);
    std::string s(buf);
    if (s[0] == '-') s.erase(0, 1);
    std::size_t e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa; // 18 digits, value = 0.d1d2... * 10^(exponent+1)
    for (std::size_t k = 0; k < e; ++k)
        if (IsDigit(s[k])) mantissa += s[k];
    // Integer part and two decimals as digit string of the value * 100.
    int keep = exponent + 1 + 2; // digits of mantissa that stand before the rounding point
    std::string cents;
    bool roundUp = false;
    if (keep <= 0) {
        cents = "0";
        roundUp = keep == 0 && mantissa[0] >= '5';
    } else if (keep >= int(mantissa.size())) {
        cents = mantissa + std::string(keep - mantissa.size(), '0');
    } else {
        cents = mantissa.substr(0, keep);
        roundUp = mantissa[keep] >= '5';
    }
    if (roundUp) {
        int k = int(cents.size()) - 1;
        while (k >= 0 && cents[k] == '9')
            cents[k--] = '0';
        if (k < 0)
            cents.insert(cents.begin(), '1');
        else
            ++cents[k];
    }
    while (cents.size() < 3)
        cents.insert(cents.begin(), '0');
    return cents;
}

} // namespace

std::string FormatAmount(ext x, bool thousandsOption) {
    if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF";
    bool negative = false;
    const std::string cents = CentDigits(x, negative);
    std::size_t firstNonZero = cents.find_first_not_of('0');
    if (firstNonZero == std::string::npos) negative = false; // no "-0,00"
    std::string intPart = cents.substr(0, cents.size() - 2);
    std::string frac = cents.substr(cents.size() - 2);
    std::size_t lead = intPart.find_first_not_of('0');
    intPart = lead == std::string::npos ? "0" : intPart.substr(lead);
    if (thousandsOption) {
        std::string grouped;
        int count = 0;
        for (int k = int(intPart.size()) - 1; k >= 0; --k) {
            grouped.insert(grouped.begin(), intPart[k]);
            if (++count % 3 == 0 && k > 0) grouped.insert(grouped.begin(), g_format.thousands);
        }
        intPart = grouped;
    }
    return (negative ? "-" : "") + intPart + g_format.decimal + frac;
}

std::string GeneralNumberText(ext x) {
    // Whole numbers below 15 digits are their plain digits; this is the common case
    // (counts, months, years) and printing long doubles is slow.
    if (std::fabs(x) < 1e15L) {
        const long long whole = llrintl(x);
        if (ext(whole) == x && !(whole == 0 && std::signbit(x))) return std::to_string(whole);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", x);
    std::string s(buf);
    std::string out;
    std::size_t e = s.find('e');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    for (char c : mant)
        out += c == '.' ? g_format.decimal : c;
    if (e != std::string::npos) {
        int exponent = std::atoi(s.c_str() + e + 1);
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

} // namespace tilgora
