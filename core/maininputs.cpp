/*
 * Turns the entered texts into numbers and reports the first range fault found. The two check
 * functions differ in when they convert, which decides whether an unreadable later field throws or
 * an earlier range fault is returned. Fields that were not reached keep their zero.
 */
#include "core/maininputs.h"

#include "core/limits.h"

namespace tilgora {

double MainInputs::Amount(AmountRule rule) const {
    return double(ReadAmountField(amount, rule == AmountRule::AlwaysStripped || thousands));
}

namespace {
InputFault RateFault(ext rate) {
    return RateOutOfRange(rate) ? InputFault::Rate : InputFault::None;
}
InputFault RepaymentFault(ext rate, ext repayment) {
    // The own range goes first: rate -5 with repayment 3 passes it and is then reported as Sum,
    // since -2 is below 0.1.
    if (RepaymentOutOfRange(repayment)) return InputFault::Repayment;
    return SumOutOfRange(rate, repayment) ? InputFault::Sum : InputFault::None;
}
} // namespace

CheckedInputs CheckInFieldOrder(const MainInputs &in, AmountRule rule, bool withRepayment) {
    CheckedInputs c;
    c.amount = in.Amount(rule);
    if (AmountOutOfRange(c.amount)) {
        c.fault = InputFault::Amount;
        return c;
    }
    c.rate = in.Rate();
    c.fault = RateFault(c.rate);
    if (c.fault != InputFault::None || !withRepayment) return c;
    c.repayment = in.Repayment();
    c.fault = RepaymentFault(c.rate, c.repayment);
    return c;
}

CheckedInputs CheckAfterConverting(const MainInputs &in, AmountRule rule, bool withRepayment) {
    CheckedInputs c;
    c.amount = in.Amount(rule);
    c.rate = in.Rate();
    if (withRepayment) c.repayment = in.Repayment();
    // Every conversion is done by now, so an unreadable rate has already thrown even if the amount
    // is out of range.
    if (AmountOutOfRange(c.amount))
        c.fault = InputFault::Amount;
    else
        c.fault = RateFault(c.rate);
    if (c.fault == InputFault::None && withRepayment) c.fault = RepaymentFault(c.rate, c.repayment);
    return c;
}

std::optional<Message> FaultMessage(InputFault fault) {
    switch (fault) {
    case InputFault::Amount:
        return MsgAmountOutOfRange();
    case InputFault::Rate:
        return MsgRateOutOfRange();
    case InputFault::Repayment:
        return MsgRepaymentOutOfRange();
    case InputFault::Sum:
        return MsgSumOutOfRange();
    case InputFault::None:
        break;
    }
    return std::nullopt;
}

} // namespace tilgora
