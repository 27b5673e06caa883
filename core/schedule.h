#pragma once
// The month-by-month schedule of the main loan as the texts of the table's cells.

#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tilgora {

struct MainScheduleInput {
    double amount = 0;    // P
    double rate = 0;      // Z
    double repayment = 0; // T
    bool thousandsOption = false;
    LabelKind labels = LabelKind::Elapsed;
    // Counters of the time column: the start date for calendar labels, else 1 and 0.
    std::int32_t startMonth = 1;
    std::int32_t startYear = 0;
};

// Columns 0 to 7: time label, balance, instalment, interest, repayment, interest so far,
// repayment so far, remaining debt.
using ScheduleRow = std::array<std::string, 8>;

// One row per month up to the month that brings the balance to zero or below. A balance
// that stops decreasing (an instalment that cannot even be rounded to cents) ends the
// schedule after that month instead of running forever.
std::vector<ScheduleRow> MainSchedule(const MainScheduleInput &in);

} // namespace tilgora
