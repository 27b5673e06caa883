#pragma once
// The month-by-month schedule of the main loan.

#include "core/numbers.h"
#include "core/schedulerow.h"

#include <cstdint>

namespace tilgora {

struct MainScheduleInput {
    double amount = 0;    // P
    double rate = 0;      // Z
    double repayment = 0; // T
    LabelKind labels = LabelKind::Elapsed;
    // Counters of the time column: the start date for calendar labels, else 1 and 0.
    std::int32_t startMonth = 1;
    std::int32_t startYear = 0;
};

// One row per month up to the month that brings the balance to zero or below. A balance
// that stops decreasing (an instalment that cannot even be rounded to cents) ends the
// schedule after that month instead of running forever.
Schedule MainSchedule(const MainScheduleInput &in);

} // namespace tilgora
