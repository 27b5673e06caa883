#include "core/schedulerow.h"

namespace tilgora {

std::array<std::string, 8> RowTexts(LabelKind labels, const MonthRow &row, bool thousandsOption) {
    return {TimeLabel(labels, row.month, std::int32_t(row.year)),
            FormatAmount(row.start, thousandsOption),
            FormatAmount(row.instalment, thousandsOption),
            FormatAmount(row.interest, thousandsOption),
            FormatAmount(row.repayment, thousandsOption),
            FormatAmount(row.interestSum, thousandsOption),
            FormatAmount(row.repaymentSum, thousandsOption),
            FormatAmount(row.remaining, thousandsOption)};
}

} // namespace tilgora
