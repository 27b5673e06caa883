#pragma once
// Schedules for tests of everything that reads a schedule's rows: an annuity loan over up
// to four phases with an optional yearly special repayment, month by month with the stores
// and roundings the table window's cells show.

#include "core/schedulerow.h"

#include <string>
#include <vector>

namespace testing_rows {

struct Phase {
    double rate = 5;
    double repayment = 1;
    int months = 0; // 0: until the debt is repaid
};

struct LoanSetup {
    double amount = 100000;
    std::vector<Phase> phases; // none: one phase of 5 % with 1 % repayment
    double yearlySpecial = 0;  // booked after every 12th month (in December with calendar labels)
    tilgora::LabelKind labels = tilgora::LabelKind::Elapsed;
    int startMonth = 1;
    int startYear = 0;
    bool multiPhase = false; // mark phase ends even for a single phase
};

tilgora::Schedule BuildLoan(const LoanSetup &setup);

// The shown text's cents, read back from the text itself.
long long TextCents(const std::string &amountText);

} // namespace testing_rows
