/*
 * Keeps the transfer tax rates as one constant table and derives from it the entry that took
 * effect last and the "Stand" text of an entry. The newest entry is searched for on each call, so
 * a changed row needs no second place kept in step.
 */
#include "core/transfertax.h"

#include "core/numbers.h"

#include <tuple>

namespace tilgora {

const std::array<TransferTaxRate, 16> kTransferTaxRates = {{
    {"Baden-Württemberg", 5.0, 2011, 11, 5},
    {"Bayern", 3.5, 1997, 1, 1},
    {"Berlin", 6.0, 2014, 1, 1},
    {"Brandenburg", 6.5, 2015, 7, 1},
    {"Bremen", 5.5, 2025, 7, 1},
    {"Hamburg", 5.5, 2023, 1, 1},
    {"Hessen", 6.0, 2014, 8, 1},
    {"Mecklenburg-Vorpommern", 6.0, 2019, 7, 1},
    {"Niedersachsen", 5.0, 2014, 1, 1},
    {"Nordrhein-Westfalen", 6.5, 2015, 1, 1},
    {"Rheinland-Pfalz", 5.0, 2012, 3, 1},
    {"Saarland", 6.5, 2015, 1, 1},
    {"Sachsen", 5.5, 2023, 1, 1},
    {"Sachsen-Anhalt", 5.0, 2012, 3, 1},
    {"Schleswig-Holstein", 6.5, 2014, 1, 1},
    {"Thüringen", 5.0, 2024, 1, 1},
}};

// Compares the dates as (year, month, day), so 2025-07-01 beats 2024-01-01. On equal dates the
// earlier row stays. The reference points into the table itself.
const TransferTaxRate &NewestTransferTaxRate() {
    const TransferTaxRate *newest = &kTransferTaxRates[0];
    for (const TransferTaxRate &rate : kTransferTaxRates)
        if (std::tie(rate.year, rate.month, rate.day) >
            std::tie(newest->year, newest->month, newest->day))
            newest = &rate;
    return *newest;
}

std::string TransferTaxStand(const TransferTaxRate &rate) {
    return "Stand: " + TwoDigits(rate.day) + "." + TwoDigits(rate.month) + "." +
           GeneralNumberText(ext(rate.year));
}

} // namespace tilgora
