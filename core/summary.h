#pragma once
// The texts of the table window's "Berechnungsvorgaben": the inputs behind the schedule.

#include "core/schedulerow.h"

#include <array>
#include <string>

namespace tilgora {

std::string MainSummary(const std::string &amount, const std::string &rate,
                        const std::string &repayment);
std::string SpecialRepaymentSummary(const std::string &amount, const std::string &rate,
                                    const std::string &repayment, const std::string &special);

enum class PhaseSpecialKind { None, Yearly, EndOfTerm };

// Field texts of the multi-phase window and its special repayment dialog.
struct PhaseSummaryFields {
    std::string amount;
    std::array<std::string, 4> term, rate, repayment;
    std::string termCaption;                 // caption of the first term label
    std::array<std::string, 3> startAmounts; // phases 2 to 4
    std::array<std::string, 4> remaining;    // remaining debt after each phase
    std::array<std::string, 4> special;      // special repayment of each phase
    PhaseSpecialKind specialKind = PhaseSpecialKind::None;
};

// Throws ConversionError when a special repayment is no number.
std::string PhaseSummary(const PhaseSummaryFields &fields);

// A line of such a summary as the overview words it: abbreviations written out, and the
// term line of each phase of `schedule` with the months the phase actually ran, in the
// unit of its terms (a loan paid off early ends its phase before the term entered).
std::string OverviewSummaryLine(std::string line, const Schedule &schedule);

} // namespace tilgora
