#include "core/effectiverate.h"

#include "core/numbers.h"

#include <cmath>

namespace tilgora {

namespace {

// Present value of the payments less the payout at the continuous annual rate x
// (1 + i = e^x). Long double: e^(±x·t) stays in range for every bracket value and every
// schedule length.
ext PresentValue(ext x, double payout, const std::vector<double> &payments) {
    const ext step = expl(-x / 12);
    ext discount = 1;
    ext value = -ext(payout);
    for (double payment : payments) {
        discount *= step;
        value += payment * discount;
    }
    return value;
}

} // namespace

std::optional<double> EffectiveAnnualRate(double payout, const std::vector<double> &payments) {
    if (payments.empty() || !std::isfinite(payout) || payout <= 0) return std::nullopt;
    // Bracket in x = ln(1 + i): from -95 % to a hundred-fold a year. Bisection: the
    // present value grows exponentially away from the root, where Newton's method crawls;
    // 80 halvings narrow the bracket below the precision of a double.
    ext lo = logl(0.05L), hi = logl(101.0L);
    const ext flo = PresentValue(lo, payout, payments);
    const ext fhi = PresentValue(hi, payout, payments);
    if (!std::isfinite(flo) || !std::isfinite(fhi) || (flo > 0) == (fhi > 0)) return std::nullopt;
    ext x = (lo + hi) / 2;
    for (int iteration = 0; iteration < 80; ++iteration) {
        x = (lo + hi) / 2;
        const ext f = PresentValue(x, payout, payments);
        if (f == 0) break;
        if ((f > 0) == (flo > 0))
            lo = x;
        else
            hi = x;
    }
    return double(expm1l(x));
}

std::vector<RatePeriod> EffectiveRates(const Schedule &schedule, std::size_t fixedMonths) {
    std::vector<RatePeriod> periods;
    const auto &rows = schedule.rows;
    if (rows.empty()) return periods;
    std::vector<std::size_t> ends;
    for (std::size_t end : schedule.phaseEnds)
        if (end < rows.size() && (ends.empty() || end > ends.back())) ends.push_back(end);
    if (ends.size() < 2) {
        ends.assign(1, rows.size() - 1);
        if (fixedMonths > 0 && fixedMonths < rows.size()) ends[0] = fixedMonths - 1;
    }
    std::size_t first = 0;
    for (std::size_t last : ends) {
        RatePeriod period;
        period.first = first;
        period.last = last;
        // Debt left when the period ends, unless a special repayment booked then pays it off.
        period.debtLeft = ShownCents(rows[last].remaining) > ShownCents(rows[last].booked);
        std::vector<double> payments;
        payments.reserve(last - first + 1);
        for (std::size_t k = first; k <= last; ++k) {
            const MonthRow &row = rows[k];
            // The last month settles the period: the instalment less an overpayment, or
            // plus what is still owed (debt left, or paid off by a special repayment).
            payments.push_back(k < last ? row.instalment + row.booked
                                        : row.instalment + row.remaining);
        }
        // Fees or a disagio: the borrower received less than the first month's debt.
        const double payout =
            first == 0 && schedule.payout != 0 ? schedule.payout : rows[first].start;
        period.rate = EffectiveAnnualRate(payout, payments);
        periods.push_back(period);
        first = last + 1;
    }
    return periods;
}

Cell EffectiveRateCell(const std::optional<double> &rate) {
    return rate ? Cell::Percent(ext(*rate) * 100, 2) : Cell("–");
}

std::string EffectiveRateText(const std::vector<RatePeriod> &periods) {
    auto percent = [](const std::optional<double> &rate) {
        return CellText(EffectiveRateCell(rate), false);
    };
    if (periods.size() == 1) return "Effektiver Jahreszins: " + percent(periods.front().rate);
    std::string text = "Effektiver Jahreszins – ";
    for (std::size_t k = 0; k < periods.size(); ++k) {
        if (k > 0) text += ", ";
        text += "Laufzeit " + std::to_string(k + 1) + ": " + percent(periods[k].rate);
    }
    return text;
}

std::vector<RatePeriod> ScheduleRates(const Schedule &schedule) {
    if (schedule.rows.empty()) return {};
    if (schedule.effectiveRate) {
        RatePeriod given;
        given.last = schedule.rows.size() - 1;
        given.rate = schedule.effectiveRate;
        return {given};
    }
    return EffectiveRates(schedule, schedule.fixedMonths);
}

std::string ScheduleRateText(const Schedule &schedule) {
    if (schedule.rows.empty()) return {};
    // A rate the producer gives covers the fixed-rate periods of its loans.
    if (schedule.effectiveRate)
        return "Effektiver Jahreszins (Zinsbindungen): " +
               CellText(EffectiveRateCell(schedule.effectiveRate), false);
    return EffectiveRateText(ScheduleRates(schedule));
}

} // namespace tilgora
