#pragma once
// Real-estate transfer tax rates of the German Länder, with the day from which each holds.

#include <array>
#include <string>

namespace tilgora {

struct TransferTaxRate {
    const char *land;
    double percent;
    int year, month, day; // in force from
};

// In alphabetical order, as the choice lists them.
extern const std::array<TransferTaxRate, 16> kTransferTaxRates;

// The rate that changed last: the table is current as of its day.
const TransferTaxRate &NewestTransferTaxRate();

// "Stand: 01.07.2025": the day from which the rate holds.
std::string TransferTaxStand(const TransferTaxRate &rate);

} // namespace tilgora
