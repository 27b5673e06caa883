#pragma once
// The input limits every calculation checks: an amount of at least 1000, a rate from
// -10 to 150, a repayment rate from 0,1 to 150, and rate plus repayment at least 0,1.
// 0,1 is compared in extended precision, so an entered 0,1 (slightly above) passes.

#include "core/numbers.h"

namespace tilgora {

inline bool AmountBelowMinimum(ext amount) {
    return amount < 1000;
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

} // namespace tilgora
