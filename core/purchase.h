#pragma once
// The Kaufplan: what a household can afford ("Budget") and whether buying beats renting
// ("Mieten oder kaufen"). Every amount is whole cents; products and quotients are taken in
// extended precision and rounded to cents where the rules round.

#include "core/numbers.h"
#include "core/schedulerow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tilgora {

// Every input in the order of the file and of the checks: the shared ones, then those of
// "Budget", then those of "Mieten oder kaufen".
enum class PurchaseField {
    Price,
    Land,
    Broker,
    Notary,
    Equity,
    Area,
    Upkeep,
    Rate,
    Repay,
    Fix,
    Follow,
    Income,
    OtherIncome,
    Adults,
    Children,
    Living,
    LivingAdult,
    LivingChild,
    HouseCost,
    Credit,
    FixedCost,
    Share,
    Buffer,
    Value,
    Rent,
    RentGrowth,
    ValueGrowth,
    Return,
    Years,
};
constexpr std::size_t kPurchaseFieldCount = std::size_t(PurchaseField::Years) + 1;

struct PurchaseFieldInfo {
    const char *name;    // the control's objectName, also the file's record name
    const char *caption; // as the window shows it, for the messages
    const char *initial; // the text a new window starts with
};
extern const std::array<PurchaseFieldInfo, kPurchaseFieldCount> kPurchaseFields;

inline const PurchaseFieldInfo &FieldInfo(PurchaseField field) {
    return kPurchaseFields[std::size_t(field)];
}

// The texts as typed; the Land by its name, empty when none is chosen.
using PurchaseTexts = std::array<std::string, kPurchaseFieldCount>;
PurchaseTexts InitialPurchaseTexts();
// The Land's index in the transfer-tax table; -1 for a name that is none of them.
int LandIndex(const std::string &name);

enum class PurchaseTab { Budget, RentBuy };

// The checked inputs. Amounts in cents; the rest as read.
struct PurchaseInputs {
    std::optional<std::int64_t> price; // X; none on "Budget" when not given
    int land = -1;                     // index into the transfer-tax table
    double broker = 0, notary = 0;
    std::int64_t equity = 0;
    double area = 0, upkeep = 0, rate = 0, repayment = 0;
    std::int32_t fixedYears = 10;
    double followRate = 0;

    std::int64_t income = 0, otherIncome = 0;
    std::int32_t adults = 2, children = 0;
    std::int64_t living = 0, livingAdult = 0, livingChild = 0;
    double houseCost = 0;
    std::int64_t credit = 0, fixedCost = 0;
    double share = 0, buffer = 0, value = 0;

    std::int64_t rent = 0;
    double rentGrowth = 0, valueGrowth = 0, yield = 0;
    std::int32_t years = 30;
};

struct PurchaseRefusal {
    PurchaseField field; // the field that gets the focus
    std::string message;
};

// The shared inputs and those of the tab, in table order; the first refusal, or the values.
std::variant<PurchaseInputs, PurchaseRefusal> CheckPurchase(const PurchaseTexts &texts,
                                                            PurchaseTab tab);

// The purchase costs of a price and the loan they leave, in cents.
struct PriceCosts {
    std::int64_t price = 0, broker = 0, notary = 0, transferTax = 0, sum = 0;
    std::int64_t need = 0;       // N(X)
    std::int64_t equityUsed = 0; // E_u
};
PriceCosts CostsOfPrice(const PurchaseInputs &in, std::int64_t priceCents);
// The main window's instalment of a loan, in cents; 0 for no loan.
std::int64_t LoanInstalment(const PurchaseInputs &in, std::int64_t loanCents);

struct BudgetColumn {
    PriceCosts costs;
    std::int64_t instalment = 0;
    std::int64_t room = 0; // R_max minus the instalment
};

struct BudgetResult {
    std::int64_t income = 0, living = 0, housing = 0, fixed = 0, surplus = 0;
    std::int64_t byShare = 0, bySurplus = 0, highest = 0;
    bool noRoom = false;                  // R_max below 10,00 €
    std::optional<std::int64_t> maxLoan;  // P_max, whole euros in cents
    std::optional<BudgetColumn> maxPrice; // X_max
    std::optional<BudgetColumn> yourPrice;
    // The loan the hand-over uses: that of "Ihr Kaufpreis" when given, else of X_max;
    // none below 1.000 € or beyond the amount bound.
    std::optional<std::int64_t> HandOverLoan() const;
};
BudgetResult CalcBudget(const PurchaseInputs &in);

// A result grid: amounts in cents, percentages in the percent pattern with " %".
struct PurchaseTable {
    std::vector<std::string> header;
    std::vector<std::vector<Cell>> rows;
};
// The cells' texts; percentages grouped with the option, as every percent text here.
std::vector<std::vector<std::string>> PurchaseCellTexts(const std::vector<std::vector<Cell>> &rows,
                                                        bool thousandsOption);

struct BudgetTexts {
    PurchaseTable household, budget;
    std::string label;
};
BudgetTexts BudgetResultTexts(const PurchaseInputs &in, const BudgetResult &result,
                              bool thousandsOption);

struct RentBuyYear {
    std::int64_t rent = 0, buyCost = 0, debt = 0, value = 0, buyer = 0, renter = 0;
};

// The buyer's loan month by month, in shown cents; empty without a loan.
struct BuyerLoan {
    std::vector<std::int64_t> payments, debts;
    bool paidOff = true;
};
BuyerLoan RunBuyerLoan(const PurchaseInputs &in, std::int64_t loanCents);

struct RentBuyResult {
    PriceCosts costs;
    std::int64_t instalment = 0;
    std::optional<std::int32_t> payoffMonth;
    std::vector<RentBuyYear> years;
    std::optional<std::int32_t> leadYear; // from this year on buying leads up to J
    enum class BreakEven { Found, AnyRent, Above } breakEven = BreakEven::Found;
    std::int64_t breakEvenRent = 0; // cents, whole euros
};

// The comparison, or why it cannot be computed (a loan never paid off within the years
// asked, or wealth beyond 10^15 €).
std::variant<RentBuyResult, PurchaseRefusal> CalcRentBuy(const PurchaseInputs &in);

struct RentBuyTexts {
    PurchaseTable grid;
    std::string label;
};
RentBuyTexts RentBuyResultTexts(const PurchaseInputs &in, const RentBuyResult &result,
                                bool thousandsOption);

// The buyer's loan schedule for the table window, and its summary text.
Schedule PurchaseSchedule(const PurchaseInputs &in, std::int64_t loanCents, LabelKind labels,
                          std::int32_t startMonth, std::int32_t startYear);
std::string PurchaseSummary(const PurchaseInputs &in, const PriceCosts &costs,
                            bool thousandsOption);

} // namespace tilgora
