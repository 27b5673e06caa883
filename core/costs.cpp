#include "core/costs.h"

#include "core/limits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tilgora {

namespace {

// Fixed-point text with `decimals` decimals, rounded half away from zero on the
// 18-significant-digit decimal expansion, as the amount format rounds.
std::string FormatFixed(ext x, int decimals, bool grouping) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", x);
    std::string s(buf);
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const std::size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa;
    for (std::size_t k = 0; k < e; ++k)
        if (s[k] != '.') mantissa += s[k];
    // Digits of x * 10^decimals before the rounding point.
    const int keep = exponent + 1 + decimals;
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
    while (digits.size() < std::size_t(decimals) + 1)
        digits.insert(digits.begin(), '0');
    if (digits.find_first_not_of('0') == std::string::npos) negative = false;
    std::string whole = digits.substr(0, digits.size() - std::size_t(decimals));
    const std::string fraction = digits.substr(whole.size());
    const std::size_t lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? "0" : whole.substr(lead);
    if (grouping) {
        std::string grouped;
        for (std::size_t k = 0; k < whole.size(); ++k) {
            if (k > 0 && (whole.size() - k) % 3 == 0) grouped += CurrentNumberFormat().thousands;
            grouped += whole[k];
        }
        whole = grouped;
    }
    std::string out = (negative ? "-" : "") + whole;
    if (decimals > 0) out += CurrentNumberFormat().decimal + fraction;
    return out;
}

} // namespace

double ReadCostAmount(std::string_view text) {
    return double(ParseNumber(StripDots(text)));
}

namespace {

double CostOf(double price, const CostFields &cost, bool &fromPercent) {
    fromPercent = false;
    if (!cost.percent.empty()) {
        const double percent = double(ParseNumber(cost.percent));
        fromPercent = percent != 0;
        if (fromPercent) return double(ext(percent) * price / 100.0L);
    }
    return ReadCostAmount(cost.amount);
}

} // namespace

double CostValue(double price, const CostFields &cost) {
    bool fromPercent = false;
    return CostOf(price, cost, fromPercent);
}

PurchaseCosts CalcPurchaseCosts(double price, const CostFields &broker, const CostFields &notary,
                                const CostFields &transferTax, std::string_view other) {
    PurchaseCosts c;
    c.price = price;
    const CostFields *fields[] = {&broker, &notary, &transferTax};
    double *values[] = {&c.broker, &c.notary, &c.transferTax};
    for (int k = 0; k < 3; ++k) {
        *values[k] = CostOf(price, *fields[k], c.refusedPercent);
        if (AmountBeyondBound(*values[k])) {
            c.refused = k;
            return c;
        }
    }
    c.refusedPercent = false;
    c.other = ReadCostAmount(other);
    if (AmountBeyondBound(c.other)) {
        c.refused = 3;
        return c;
    }
    c.sum = double(ext(c.price) + c.broker + c.notary + c.transferTax + c.other);
    return c;
}

std::string FormatPercent(ext x, bool thousandsOption) {
    return FormatFixed(x, 1, thousandsOption);
}

PurchaseCostTexts FormatPurchaseCosts(const PurchaseCosts &c, bool sep) {
    PurchaseCostTexts t;
    t.price = FormatAmount(c.price, sep);
    t.broker = FormatAmount(c.broker, sep);
    t.notary = FormatAmount(c.notary, sep);
    t.transferTax = FormatAmount(c.transferTax, sep);
    t.other = FormatAmount(c.other, sep);
    t.sum = FormatAmount(c.sum, sep);
    t.brokerPercent = FormatPercent(ext(c.broker) / c.price * 100, sep);
    t.notaryPercent = FormatPercent(ext(c.notary) / c.price * 100, sep);
    t.transferTaxPercent = FormatPercent(ext(c.transferTax) / c.price * 100, sep);
    return t;
}

} // namespace tilgora
