#include "forms/offer/offerunit.h"

#include "core/limits.h"
#include "core/messages.h"
#include "core/text.h"
#include "files/offerfile.h"
#include "files/textfile.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/settings.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"
#include "platform/desktop.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <algorithm>

using namespace tilgora;
using platform::ShowMessage;
using platform::ToQ;
using platform::ToStd;

namespace {

const QString kFileFilter = QStringLiteral("avg-Dateien (*.avg)");
const QString kMarker = QStringLiteral("AV");

void Tell(const std::string &text) {
    ShowMessage({BoxKind::Information, text});
}

bool Thousands() {
    return AppSettings().thousands;
}

// Fills a read-only grid; every column but the first holds numbers.
void FillGrid(QTableWidget *grid, const std::vector<std::vector<std::string>> &rows) {
    const QSignalBlocker block(grid);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
            auto *cell = new QTableWidgetItem(ToQ(rows[std::size_t(r)][std::size_t(c)]));
            if (c > 0) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, cell);
        }
}

// Columns as wide as their header, the amount columns as an amount at the bound, none
// narrower than what it shows; a long provider name is cut at 320 pixels.
void FitColumns(QTableWidget *grid, std::initializer_list<int> amountColumns) {
    const QFontMetrics cells(grid->font());
    const QFontMetrics header(grid->horizontalHeader()->font());
    const int amount = cells.horizontalAdvance(ToQ(FormatAmount(kMaxAmount, true))) + 16;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *h = grid->horizontalHeaderItem(c);
        int width = h ? header.horizontalAdvance(h->text()) + 24 : 0;
        if (std::find(amountColumns.begin(), amountColumns.end(), c) != amountColumns.end())
            width = std::max(width, amount);
        grid->resizeColumnToContents(c);
        const int shown = c == 0 ? std::min(grid->columnWidth(c), 320) : grid->columnWidth(c);
        grid->setColumnWidth(c, std::max({width, shown, c == 0 ? 120 : 0}));
    }
}

} // namespace

TOfferForm::TOfferForm(QWidget *parent) : ProducerDialog(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    SetUpGrids();
    // Set once here: a minimum that the layout changed on a shown window would be passed
    // to the platform on every fill of the grids.
    setMinimumSize(layout()->minimumSize());
    ConnectHandlers();
    RestoreWindowPosition(this, places::kOffer);
}

TOfferForm::~TOfferForm() {
    SaveWindowPosition(this, places::kOffer);
}

void TOfferForm::SetUpGrids() {
    OfferList->setHorizontalHeaderLabels({"Anbieter", "Sollzins (%)", "Tilgung (%)",
                                          "Auszahlung (%)", "Gebühren (€)", "Zinsbindung (Jahre)"});
    for (QTableWidget *grid : {OfferList, OfferGrid}) {
        grid->verticalHeader()->setVisible(false);
        grid->horizontalHeader()->setStretchLastSection(true);
        const int row = grid->fontMetrics().height() + 6;
        grid->verticalHeader()->setDefaultSectionSize(row);
        // Room for four offers before the grid scrolls.
        grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 4 * row + 4 +
                               grid->horizontalScrollBar()->sizeHint().height());
    }
    ShowResults();
}

void TOfferForm::ConnectHandlers() {
    using platform::On;
    On(OfferList, &QTableWidget::itemSelectionChanged, this, [this] { OfferListSelect(); });
    KeepEntryCommands(OfferList, ChangeButton, RemoveButton);
    for (platform::TEdit *field : {NeedEdit, CompareRateEdit})
        On(field, &platform::TEdit::Change, this, [this] { MarkModified(); });
    const std::pair<QPushButton *, void (TOfferForm::*)()> buttons[] = {
        {AddButton, &TOfferForm::AddButtonClick},
        {ChangeButton, &TOfferForm::ChangeButtonClick},
        {RemoveButton, &TOfferForm::RemoveButtonClick},
        {CalcButton, &TOfferForm::CalcButtonClick},
        {TableButton, &TOfferForm::TableButtonClick},
        {SaveButton, &TOfferForm::SaveButtonClick},
        {LoadButton, &TOfferForm::LoadButtonClick},
        {CloseButton, &ProducerDialog::CloseButtonClick},
    };
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void TOfferForm::FormActivate() {
    // The separator option may have changed meanwhile.
    ShowOffers();
    ShowResults();
    if (NeedEdit->text().isEmpty()) NeedEdit->setFocus();
}

void TOfferForm::MarkModified() {
    resultsCurrent_ = false;
    scheduleCurrent_ = false;
    ShowResults();
}

std::vector<std::string> TOfferForm::Names(const std::vector<Offer> &offers) const {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < offers.size(); ++k)
        names.push_back(OfferName(offers[k].typed.bank, k));
    return names;
}

void TOfferForm::ShowOffers() {
    const bool sep = Thousands();
    const int selected = SelectedOffer();
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> names = Names(offers_);
    for (std::size_t k = 0; k < offers_.size(); ++k) {
        const Offer &o = offers_[k];
        rows.push_back({names[k], GeneralNumberText(o.rate), GeneralNumberText(o.repayment),
                        GeneralNumberText(o.payout), FormatAmount(o.fee, sep),
                        std::to_string(o.fixYears)});
    }
    FillGrid(OfferList, rows);
    FitColumns(OfferList, {4});
    if (selected >= 0 && selected < OfferList->rowCount()) {
        const QSignalBlocker block(OfferList);
        OfferList->selectRow(selected);
    }
}

void TOfferForm::ShowResults() {
    const bool current = resultsCurrent_ && calculated_;
    const int selected = SelectedRow(OfferGrid);
    const OfferComparison *c = current ? &calculated_->comparison : nullptr;
    QStringList header;
    for (const std::string &title : OfferGridHeader(c ? c->months : 0))
        header << ToQ(title);
    if (!c) header.replaceInStrings(QStringLiteral(" 0 Mon."), QStringLiteral(" N Mon."));
    OfferGrid->setHorizontalHeaderLabels(header);
    std::vector<std::vector<std::string>> rows;
    if (c) {
        const std::vector<std::string> names = Names(calculated_->offers);
        for (std::size_t k = 0; k < c->rows.size(); ++k)
            rows.push_back(OfferRowTexts(c->rows[k], names[k], Thousands()));
        ResultLabel->setText(ToQ(OfferResultText(*c, names, Thousands())));
    } else {
        ResultLabel->clear();
    }
    FillGrid(OfferGrid, rows);
    if (c) {
        // The cheapest offer stands out.
        QFont bold = OfferGrid->font();
        bold.setBold(true);
        const int best = int(c->Best());
        for (int col = 0; col < OfferGrid->columnCount(); ++col)
            OfferGrid->item(best, col)->setFont(bold);
    }
    FitColumns(OfferGrid, {1, 2, 5, 6, 7, 8, 10});
    if (selected >= 0 && selected < OfferGrid->rowCount()) OfferGrid->selectRow(selected);
}

int TOfferForm::SelectedOffer() const {
    return SelectedRow(OfferList);
}

void TOfferForm::OfferListSelect() {
    const int row = SelectedOffer();
    if (row < 0 || std::size_t(row) >= offers_.size()) return;
    const OfferTexts &t = offers_[std::size_t(row)].typed;
    BankEdit->SetText(ToQ(t.bank));
    RateEdit->SetText(ToQ(t.rate));
    RepayEdit->SetText(ToQ(t.repayment));
    PayoutEdit->SetText(ToQ(t.payout));
    FeeEdit->SetText(ToQ(t.fee));
    FixEdit->SetText(ToQ(t.fixYears));
}

std::optional<Offer> TOfferForm::EnteredOffer(std::size_t index) {
    const OfferTexts typed{OneLine(ToStd(BankEdit->text())), ToStd(RateEdit->text()),
                           ToStd(RepayEdit->text()),         ToStd(PayoutEdit->text()),
                           ToStd(FeeEdit->text()),           ToStd(FixEdit->text())};
    const OfferCheck check = CheckOffer(typed, index);
    if (check.offer) return check.offer;
    Tell(check.refusal);
    const std::pair<OfferField, platform::TEdit *> fields[] = {{OfferField::Rate, RateEdit},
                                                               {OfferField::Repayment, RepayEdit},
                                                               {OfferField::Payout, PayoutEdit},
                                                               {OfferField::Fee, FeeEdit},
                                                               {OfferField::FixYears, FixEdit}};
    for (auto [field, edit] : fields)
        if (field == check.field) edit->setFocus();
    return std::nullopt;
}

void TOfferForm::ClearEntry() {
    for (platform::TEdit *field : {BankEdit, RateEdit, RepayEdit, FixEdit})
        field->Clear();
    PayoutEdit->SetText(QStringLiteral("100"));
    FeeEdit->SetText(QStringLiteral("0"));
    BankEdit->setFocus();
}

void TOfferForm::AddButtonClick() {
    if (offers_.size() >= kMaxOffers)
        return Tell("Es sind bereits " + std::to_string(kMaxOffers) +
                    " Angebote erfasst; mehr sind nicht möglich.");
    const std::optional<Offer> offer = EnteredOffer(offers_.size());
    if (!offer) return;
    offers_.push_back(*offer);
    OfferList->clearSelection();
    MarkModified();
    ShowOffers();
    ClearEntry();
}

void TOfferForm::ChangeButtonClick() {
    const int row = SelectedOffer();
    if (row < 0) return;
    const std::optional<Offer> offer = EnteredOffer(std::size_t(row));
    if (!offer) return;
    offers_[std::size_t(row)] = *offer;
    MarkModified();
    ShowOffers();
}

void TOfferForm::RemoveButtonClick() {
    const int row = SelectedOffer();
    if (row < 0) return;
    offers_.erase(offers_.begin() + row);
    OfferList->clearSelection();
    MarkModified();
    ShowOffers();
    if (row < OfferList->rowCount()) OfferList->selectRow(row);
}

void TOfferForm::CalcButtonClick() {
    const AmountCheck need = CheckNeed(ToStd(NeedEdit->text()));
    if (!need.value) {
        Tell(need.refusal);
        return NeedEdit->setFocus();
    }
    const AmountCheck compare = CheckCompareRate(ToStd(CompareRateEdit->text()));
    if (!compare.refusal.empty()) {
        Tell(compare.refusal);
        return CompareRateEdit->setFocus();
    }
    OfferComparison comparison = CompareOffers(*need.value, compare.value, offers_);
    if (!comparison.refusal.empty()) {
        Tell(comparison.refusal);
        if (!offers_.empty()) CompareRateEdit->setFocus();
        return;
    }
    calculated_ = Calculated{*need.value, offers_, std::move(comparison)};
    resultsCurrent_ = true;
    scheduleCurrent_ = false;
    ShowResults();
}

void TOfferForm::TableButtonClick() {
    if (!resultsCurrent_) CalcButtonClick();
    if (!resultsCurrent_ || !calculated_) return;
    Calculated &c = *calculated_;
    const int selected = SelectedRow(OfferGrid);
    c.shown = selected >= 0 ? std::size_t(selected) : c.comparison.Best();
    const TMainForm::TimeColumn time = Forms().MainForm->ScheduleTimeColumn();
    scheduleCurrent_ = true;
    Forms().TableForm->Fill({.caption = ToQ("Tilgungsverlauf: " + Names(c.offers)[c.shown]),
                             .marker = kMarker,
                             .timeHeader = time.header,
                             .schedule = std::make_shared<const Schedule>(
                                 OfferSchedule(c.need, c.offers[c.shown], c.comparison.compareRate,
                                               time.labels, time.startMonth, time.startYear)),
                             .producer = this,
                             .thousands = AppSettings().thousands});
}

std::string TOfferForm::SummaryText() const {
    if (!calculated_) return {};
    const Calculated &c = *calculated_;
    return OfferSummary(c.need, c.comparison.compareRate, c.offers[c.shown],
                        Names(c.offers)[c.shown], Thousands());
}

void TOfferForm::SaveButtonClick() {
    files::OfferFile file{ToStd(NeedEdit->text()), ToStd(CompareRateEdit->text()), {}};
    // What is saved must load again.
    const std::pair<platform::TEdit *, AmountCheck> amounts[] = {
        {NeedEdit, QString::fromStdString(file.need).trimmed().isEmpty() ? AmountCheck{0.0, {}}
                                                                         : CheckNeed(file.need)},
        {CompareRateEdit, CheckCompareRate(file.compareRate)}};
    for (const auto &[field, check] : amounts)
        if (!check.refusal.empty()) {
            Tell(check.refusal);
            return field->setFocus();
        }
    for (const Offer &o : offers_)
        file.offers.push_back(o.typed);
    const std::optional<QString> path = AskExportPath(QStringLiteral("Angebotsvergleich speichern"),
                                                      kFileFilter, QStringLiteral(".avg"));
    if (!path) return;
    if (!files::WriteFileAtomically(*path, files::OfferFileBytes(file)))
        ShowMessage(MsgNoFileAccess());
}

void TOfferForm::LoadButtonClick() {
    const std::optional<QString> path = platform::desktop().OpenFileName(
        {QStringLiteral("Angebotsvergleich laden"), kFileFilter, platform::ProgramFolder()});
    if (!path) return;
    const files::OfferFileRead read = files::ReadOfferFile(*path);
    if (read.outcome == files::OfferFileOutcome::NoAccess) return ShowMessage(MsgNoFileAccess());
    if (read.outcome == files::OfferFileOutcome::Incompatible)
        return ShowMessage({BoxKind::Error, read.message});
    std::vector<Offer> offers;
    for (const OfferTexts &typed : read.file.offers)
        offers.push_back(*CheckOffer(typed, offers.size()).offer); // checked by the reader
    offers_ = std::move(offers);
    OfferList->clearSelection();
    NeedEdit->SetText(ToQ(read.file.need));
    CompareRateEdit->SetText(ToQ(read.file.compareRate));
    MarkModified();
    ShowOffers();
}
