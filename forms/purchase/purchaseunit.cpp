/*
 * Turns typed inputs into two independent results, a budget and a comparison of renting with
 * buying, and shows, copies or hands on what they give. The texts pass through Checked, which may
 * refuse them with a message, into a calculation whose result is kept together with its inputs.
 * Editing a field drops the results that depend on it. Tables, chart and summary are built from
 * the kept pairs, not from the fields, so they can be formatted again without calculating. The
 * buttons follow the same pairs, so each change of a result has to end in EnableCommands.
 */
#include "forms/purchase/purchaseunit.h"

#include "core/transfertax.h"
#include "files/purchasefile.h"
#include "files/tabletext.h"
#include "forms/kit/intakes.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/scheduletable.h"
#include "forms/kit/settings.h"
#include "forms/kit/tablecopy.h"
#include "forms/registry.h"
#include "platform/text.h"

#include <QHeaderView>

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

namespace {

const QString kFileFilter = QStringLiteral("kpl-Dateien (*.kpl)");

// Both tests rest on the order of the enumerators: Income to Value concern the budget alone, Rent
// and all after it the comparison alone, and a field in neither range concerns both. A new
// enumerator must go into the matching range, or its edits clear the wrong result.
bool IsBudgetField(PurchaseField field) {
    return field >= PurchaseField::Income && field <= PurchaseField::Value;
}
bool IsRentBuyField(PurchaseField field) {
    return field >= PurchaseField::Rent;
}

// Columns and header labels stay; only the cells and rows go.
void EmptyGrid(QTableWidget *grid) {
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(0);
}

// Cents become euros before formatting: 25000050 gives 250000.5.
QString Amount(std::int64_t cents) {
    return ToQ(FormatAmount(ext(cents) / 100.0L, AppSettings().thousands));
}

} // namespace

TPurchaseForm::TPurchaseForm(QWidget *parent)
    : ProducerDialog(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    // The items follow the order of the tax table, so an index of the box is also an index into
    // the table; LandBoxChange relies on this.
    for (const TransferTaxRate &rate : kTransferTaxRates)
        LandBox->addItem(QString::fromUtf8(rate.land));
    // The first item added to an empty box becomes its choice, so the choice is taken back here.
    // No handler is connected yet to react to it.
    LandBox->setCurrentIndex(-1);
    for (QTableWidget *grid : {HouseholdGrid, BudgetGrid, RentBuyGrid}) {
        SetUpListGrid(grid, 20);
        grid->resizeColumnsToContents();
    }
    HouseholdGrid->setMinimumHeight(HouseholdGrid->horizontalHeader()->sizeHint().height() +
                                    9 * 20 + 2 * HouseholdGrid->frameWidth() + 4);
    ConnectHandlers();
    EnableCommands();
    RestoreWindowPosition(this, places::kPurchase);
}

// The place is read here because the window still exists while this body runs; the base
// destructors come after it.
TPurchaseForm::~TPurchaseForm() {
    SaveWindowPosition(this, places::kPurchase);
}

void TPurchaseForm::ConnectHandlers() {
    using platform::On;
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k) {
        const auto field = PurchaseField(k);
        // Land is the one combo box. All other fields are cast to TEdit unchecked, so a field with
        // another kind of widget needs its own case here, in Texts and in SetTexts.
        if (field == PurchaseField::Land) continue;
        On(static_cast<platform::TEdit *>(FieldWidget(field)), &platform::TEdit::Change, this,
           [this, field] { InputChanged(field); });
    }
    On(LandBox, &QComboBox::currentIndexChanged, this, [this] { LandBoxChange(); });
    const std::pair<QPushButton *, void (TPurchaseForm::*)()> buttons[] = {
        {CalcButton, &TPurchaseForm::CalcButtonClick},
        {TableButton, &TPurchaseForm::TableButtonClick},
        {CopyButton, &TPurchaseForm::CopyButtonClick},
        {SaveButton, &TPurchaseForm::SaveButtonClick},
        {LoadButton, &TPurchaseForm::LoadButtonClick},
        {ToMainButton, &TPurchaseForm::ToMainButtonClick},
        {ToMixButton, &TPurchaseForm::ToMixButtonClick},
        {ToOfferButton, &TPurchaseForm::ToOfferButtonClick},
        {CloseButton, &ProducerDialog::CloseButtonClick},
    };
    // The handler is captured by value, as the array is gone when this method returns.
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void TPurchaseForm::FormActivate() {
    ShowResults(); // the main window's separator option may have changed meanwhile
}

QWidget *TPurchaseForm::FieldWidget(PurchaseField field) const {
    // The names in the field table must match the object names in the form, since callers use the
    // pointer without a test.
    return findChild<QWidget *>(QLatin1String(FieldInfo(field).name));
}

PurchaseTexts TPurchaseForm::Texts() const {
    PurchaseTexts texts;
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k) {
        const auto field = PurchaseField(k);
        // A box without a choice gives an empty text.
        texts[k] = field == PurchaseField::Land
                       ? ToStd(LandBox->currentIndex() < 0 ? QString() : LandBox->currentText())
                       : ToStd(static_cast<platform::TEdit *>(FieldWidget(field))->text());
    }
    return texts;
}

void TPurchaseForm::SetTexts(const PurchaseTexts &texts) {
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k) {
        const auto field = PurchaseField(k);
        // A name the box does not know gives -1, which leaves it without a choice.
        if (field == PurchaseField::Land)
            LandBox->setCurrentIndex(LandBox->findText(ToQ(texts[k]), Qt::MatchExactly));
        else
            static_cast<platform::TEdit *>(FieldWidget(field))->SetText(ToQ(texts[k]));
    }
}

// The tests are negated so that a shared field clears both results, while a budget field spares
// the comparison and a comparison field spares the budget. The schedule is outdated in every case,
// as its further tables include the budget.
void TPurchaseForm::InputChanged(PurchaseField field) {
    scheduleCurrent_ = false;
    if (!IsRentBuyField(field)) ClearBudget();
    if (!IsBudgetField(field)) ClearRentBuy();
}

void TPurchaseForm::LandBoxChange() {
    const int land = LandBox->currentIndex();
    // Tested before the index becomes unsigned, where -1 would turn into a huge number.
    if (land < 0 || land >= int(kTransferTaxRates.size())) {
        StandLabel->clear();
    } else {
        const TransferTaxRate &rate = kTransferTaxRates[std::size_t(land)];
        StandLabel->setText(ToQ("Grunderwerbsteuer: " + GeneralNumberText(rate.percent) + " % (" +
                                TransferTaxStand(rate) + ")"));
    }
    // Also when the choice was emptied: results for the former Land no longer hold.
    InputChanged(PurchaseField::Land);
}

std::optional<PurchaseInputs> TPurchaseForm::Checked(PurchaseTab tab) {
    // Trimming works on a copy, so the fields keep their blanks on screen; a field of blanks alone
    // is checked as empty.
    PurchaseTexts texts = Texts();
    for (std::string &text : texts)
        text = ToStd(ToQ(text).trimmed());
    const auto checked = CheckPurchase(texts, tab);
    if (const auto *refusal = std::get_if<PurchaseRefusal>(&checked)) {
        TellUser(refusal->message);
        FieldWidget(refusal->field)->setFocus();
        return std::nullopt;
    }
    return std::get<PurchaseInputs>(checked);
}

// A refusal leaves an earlier budget in place. The namespace is spelled out in the call because
// this method hides the free function of the same name.
bool TPurchaseForm::CalcBudget() {
    const std::optional<PurchaseInputs> in = Checked(PurchaseTab::Budget);
    if (!in) return false;
    budget_ = Budget{*in, tilgora::CalcBudget(*in)};
    // The schedule may carry the former budget as a further table; the comparison itself is
    // untouched.
    scheduleCurrent_ = false;
    return true;
}

bool TPurchaseForm::CalcRentBuy() {
    const std::optional<PurchaseInputs> in = Checked(PurchaseTab::RentBuy);
    if (!in) return false;
    auto result = tilgora::CalcRentBuy(*in);
    // Inputs that passed the check can still be refused by the calculation. Nothing is stored
    // then.
    if (const auto *refusal = std::get_if<PurchaseRefusal>(&result)) {
        TellUser(refusal->message);
        FieldWidget(refusal->field)->setFocus();
        return false;
    }
    rentBuy_ = RentBuy{*in, std::get<RentBuyResult>(std::move(result))};
    ResultsCurrent();
    return true;
}

void TPurchaseForm::CalcButtonClick() {
    // Only the visible tab is calculated, but showing redraws the other tab's kept result as well.
    // After a refusal the display stays as it was.
    if (PlanTabs->currentWidget() == BudgetTab ? CalcBudget() : CalcRentBuy()) ShowResults();
}

void TPurchaseForm::ClearBudget() {
    // Reset first, because EnableCommands below reads it to disable the hand-over buttons.
    budget_.reset();
    EmptyGrid(HouseholdGrid);
    EmptyGrid(BudgetGrid);
    // "Ihr Kaufpreis" heads a column only beside a result for that price.
    BudgetGrid->setColumnCount(2);
    BudgetLabel->clear();
    EnableCommands();
}

void TPurchaseForm::ClearRentBuy() {
    rentBuy_.reset();
    // ScheduleCurrent needs this flag, so dropping the comparison also outdates the schedule;
    // dropping a budget does not touch it.
    resultsCurrent_ = false;
    EmptyGrid(RentBuyGrid);
    RentBuyLabel->clear();
    RentBuyChart->ShowYearLines({});
    EnableCommands();
}

// A table into a grid with its header; amounts right-aligned, columns as wide as their
// widest text.
void TPurchaseForm::FillGrid(QTableWidget *grid, const PurchaseTable &table, bool thousands) {
    const QSignalBlocker block(grid);
    grid->clearContents();
    // A table without a header keeps the grid's present columns and labels. Otherwise the columns
    // are set first, as labels beyond the column count are ignored.
    if (!table.header.empty()) {
        grid->setColumnCount(int(table.header.size()));
        QStringList header;
        for (const std::string &text : table.header)
            header << ToQ(text);
        grid->setHorizontalHeaderLabels(header);
    }
    FillTextGrid(grid, PurchaseCellTexts(table.rows, thousands));
    grid->resizeColumnsToContents();
}

void TPurchaseForm::ShowResults() {
    const bool thousands = AppSettings().thousands;
    // A missing result is skipped here, not emptied: ClearBudget and ClearRentBuy have already
    // done that.
    if (budget_) {
        const BudgetTexts t = BudgetResultTexts(budget_->in, budget_->result, thousands);
        FillGrid(HouseholdGrid, t.household, thousands);
        // A budget can have household rows but no budget rows; emptying removes those of an
        // earlier result.
        if (t.budget.rows.empty())
            EmptyGrid(BudgetGrid);
        else
            FillGrid(BudgetGrid, t.budget, thousands);
        BudgetLabel->setText(ToQ(t.label));
    }
    if (rentBuy_) {
        const RentBuyTexts t = RentBuyResultTexts(rentBuy_->in, rentBuy_->result, thousands);
        FillGrid(RentBuyGrid, t.grid, thousands);
        RentBuyLabel->setText(ToQ(t.label));
        LoanChart::Line buyer{QStringLiteral("Vermögen Käufer"), {}};
        LoanChart::Line renter{QStringLiteral("Vermögen Mieter"), {}};
        for (const RentBuyYear &year : rentBuy_->result.years) {
            // The chart takes euros: 12345 cents become 123.45.
            buyer.values.push_back(double(year.buyer) / 100);
            renter.values.push_back(double(year.renter) / 100);
        }
        RentBuyChart->ShowYearLines({buyer, renter});
    }
    EnableCommands();
}

// Nothing comes back without a budget or when the budget offers no loan. EnableCommands and the
// three hand-over handlers all ask here, so buttons and handlers agree.
std::optional<QString> TPurchaseForm::HandOverAmount() const {
    if (!budget_) return std::nullopt;
    const std::optional<std::int64_t> loan = budget_->result.HandOverLoan();
    if (!loan) return std::nullopt;
    return Amount(*loan);
}

void TPurchaseForm::EnableCommands() {
    const bool handOver = HandOverAmount().has_value();
    for (QPushButton *button : {ToMainButton, ToMixButton, ToOfferButton})
        button->setEnabled(handOver);
    CopyButton->setEnabled(rentBuy_.has_value());
}

void TPurchaseForm::ToMainButtonClick() {
    const std::optional<QString> amount = HandOverAmount();
    if (!amount) return;
    // An amount implies a kept budget, so it needs no test of its own. Rate and repayment come
    // from the inputs that led to this loan.
    MainIntake().TakeLoan(*amount, ToQ(GeneralNumberText(budget_->in.rate)),
                          ToQ(GeneralNumberText(budget_->in.repayment)));
}

void TPurchaseForm::ToMixButtonClick() {
    const std::optional<QString> amount = HandOverAmount();
    if (!amount) return;
    // The last two texts are taken from the fields as typed, the others from the kept budget.
    MixIntake().TakeAnnuityPart(
        {QStringLiteral("Bankdarlehen"), *amount, ToQ(GeneralNumberText(budget_->in.rate)),
         ToQ(GeneralNumberText(budget_->in.repayment)), FixEdit->text(), FollowEdit->text()});
}

void TPurchaseForm::ToOfferButtonClick() {
    const std::optional<QString> amount = HandOverAmount();
    if (amount) OfferIntake().TakeNeededAmount(*amount);
}

void TPurchaseForm::TableButtonClick() {
    // A kept comparison is used again. If a new one is refused, the user has already been told
    // why.
    if (!rentBuy_ && !CalcRentBuy()) return;
    ShowResults();
    const RentBuy &r = *rentBuy_;
    // With nothing to borrow there is no schedule to build; the results are on screen by now.
    if (r.result.costs.need == 0)
        return TellUser(
            "Kein Darlehen: Kaufpreis und Nebenkosten sind aus dem Eigenkapital bezahlt.");
    const bool thousands = AppSettings().thousands;
    const MainLoanSource::TimeColumn time = MainLoan().ScheduleTimeColumn();
    Schedule schedule =
        PurchaseSchedule(r.in, r.result.costs.need, time.labels, time.startMonth, time.startYear);
    // The budget is optional here, and its second table is left out when it has no rows. The order
    // of appending is the order in which the tables follow the schedule.
    if (budget_) {
        const BudgetTexts t = BudgetResultTexts(budget_->in, budget_->result, thousands);
        schedule.appendix.push_back({"Haushalt", t.household.header, t.household.rows, "Haushalt"});
        if (!t.budget.rows.empty())
            schedule.appendix.push_back({"Budget", t.budget.header, t.budget.rows, "Budget"});
    }
    const RentBuyTexts t = RentBuyResultTexts(r.in, r.result, thousands);
    schedule.appendix.push_back(
        {"Mieten oder kaufen", t.grid.header, t.grid.rows, "Mieten oder kaufen"});
    // The schedule is moved into a shared constant object, so it is handed on without copying its
    // rows and the local one must not be used afterwards.
    ShowInTable({.caption = QStringLiteral("Tilgungsverlauf: Kaufplan"),
                 .marker = QStringLiteral("KP"),
                 .timeHeader = time.header,
                 .schedule = std::make_shared<const Schedule>(std::move(schedule))});
}

std::string TPurchaseForm::SummaryText() const {
    // A budget alone gives no summary.
    if (!rentBuy_) return {};
    return PurchaseSummary(rentBuy_->in, rentBuy_->result.costs, AppSettings().thousands);
}

void TPurchaseForm::CopyButtonClick() {
    if (!rentBuy_) return;
    const bool thousands = AppSettings().thousands;
    // Formatted anew from the kept result, so the copy follows the separator option as it is now.
    const RentBuyTexts t = RentBuyResultTexts(rentBuy_->in, rentBuy_->result, thousands);
    files::TableTextWriter text('\t');
    for (const std::string &cell : t.grid.header)
        text.Cell(cell);
    text.EndLine();
    for (const auto &row : PurchaseCellTexts(t.grid.rows, thousands)) {
        for (const std::string &cell : row)
            text.Cell(cell);
        text.EndLine();
    }
    CopyTable(text);
}

void TPurchaseForm::SaveButtonClick() {
    // The texts are saved unchecked, so an unfinished plan can be stored too.
    ExportFile(QStringLiteral("Kaufplan speichern"), kFileFilter, QStringLiteral(".kpl"),
               files::PurchaseFileBytes(Texts()));
}

void TPurchaseForm::LoadButtonClick() {
    const std::optional<files::PurchaseFileRead> read =
        LoadFile(QStringLiteral("Kaufplan laden"), kFileFilter, &files::ReadPurchaseFile);
    // Without a file read, fields and results stay as they are.
    if (!read) return;
    SetTexts(read->texts);
    // Cleared outright, since a box set to the choice it already has reports no change. Loading
    // calculates nothing.
    ClearBudget();
    ClearRentBuy();
}
