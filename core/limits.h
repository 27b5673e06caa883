#pragma once
// The input limits every calculation checks: an amount from 1000 to kMaxAmount, a rate
// from -10 to 150, a repayment rate from 0,1 to 150, and rate plus repayment at least 0,1.
// 0,1 is compared in extended precision, so an entered 0,1 (slightly above) passes.

#include "core/numbers.h"

#include <cmath>
#include <cstdint>

namespace tilgora {

// The largest amount any window accepts: ten trillion euro. In cents that is 10^15,
// below 2^53 (about 9.007 * 10^15), so every amount and every instalment derived from it
// is a whole number of cents a double holds exactly, and each cent of such an amount
// stays distinguishable. The largest instalment a loan forms, (150 + 150) % a year of
// the amount, is 2.5 * 10^14 cents a month; even the rate search's highest trial stays
// below 2^53 cents, and sums over the longest schedules stay far below the 9.2 * 10^18
// cents where the 64-bit cent rounding would wrap. A larger amount is refused wherever
// an amount below 1000 is refused, so no overflowed or infinite value can be shown.
constexpr double kMaxAmount = 1e13;

inline bool AmountOutOfRange(ext amount) {
    return !(amount >= 1000 && amount <= kMaxAmount);
}
// For amounts that have no lower limit (costs, special repayments, start amounts):
// beyond the bound either way, or no number at all.
inline bool AmountBeyondBound(ext amount) {
    return !(std::fabs(amount) <= kMaxAmount);
}
inline bool RateOutOfRange(ext rate) {
    return rate < -10 || rate > 150;
}
inline bool RepaymentOutOfRange(ext repayment) {
    return repayment < 0.1L || repayment > 150;
}
inline bool SumOutOfRange(ext rate, ext repayment) {
    return rate + repayment < 0.1L;
}
// The first year a loan may start in is 1980. A year chosen in the start-date dialog lies
// at most 30 years after the current one; one read from a phase file has no upper bound
// (`currentYear` is not used for it).
enum class StartYearRule { Chosen, Imported };
inline bool StartYearInRange(std::int32_t year, StartYearRule rule, std::int32_t currentYear) {
    if (year < 1980) return false;
    return rule == StartYearRule::Imported || std::int64_t(year) <= std::int64_t(currentYear) + 30;
}
// A part of the loan paid at once (a final instalment, a special repayment) may be at most
// 95 % of the amount and no less than `least`. A part that is no number passes, as the
// comparisons let it; the windows that can read one check it themselves.
inline bool LoanShareOutOfRange(ext part, ext amount, ext least) {
    return part > 0.95L * amount || part < least;
}

} // namespace tilgora
