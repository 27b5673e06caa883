#pragma once
// The main window's inputs as a value: the texts of amount, rate, repayment rate and the
// term field, with the separator option they were entered under, and the ways the
// windows read and check them.

#include "core/messages.h"
#include "core/numbers.h"

#include <optional>
#include <string>

namespace tilgora {

// How the amount's dots are read: by the separator option, or stripped whatever it says
// (the commands that open other windows, and those windows).
enum class AmountRule { ByOption, AlwaysStripped };

struct MainInputs {
    std::string amount, rate, repayment, term;
    bool thousands = false;

    bool AmountOrRateEmpty() const { return amount.empty() || rate.empty(); }
    bool AnyEmpty() const { return AmountOrRateEmpty() || repayment.empty(); }
    // Conversions; a text that is no number throws ConversionError.
    double Amount(AmountRule rule) const;
    ext Rate() const { return ParseNumber(rate); }
    ext Repayment() const { return ParseNumber(repayment); }
};

enum class InputFault { None, Amount, Rate, Repayment, Sum };

struct CheckedInputs {
    InputFault fault = InputFault::None;
    double amount = 0;
    ext rate = 0, repayment = 0;
};

// Converts and checks field by field, amount, rate, then (if asked) repayment rate and
// the sum; a field after the first fault is not converted.
CheckedInputs CheckInFieldOrder(const MainInputs &in, AmountRule rule, bool withRepayment);
// Converts every field first (amount, rate and, if asked, repayment rate), then checks.
CheckedInputs CheckAfterConverting(const MainInputs &in, AmountRule rule, bool withRepayment);

// The shared message of a fault; none for InputFault::None.
std::optional<Message> FaultMessage(InputFault fault);

} // namespace tilgora
