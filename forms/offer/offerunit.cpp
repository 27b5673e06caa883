/*
 * Collects bank offers in a list, compares them on request and shows the result in a second grid.
 * Entries pass from the fields through EnteredOffer into offers_. CalcButtonClick then copies the
 * need, the offers and the comparison into calculated_, and the result grid, the table window and
 * the summary read that copy, not the live list. A change to the need or the compare rate runs
 * through MarkModified, which takes the results off the grid until the next calculation. Grid rows
 * double as indexes into the offers, so both have to keep the same order.
 */
#include "forms/offer/offerunit.h"

#include "core/limits.h"
#include "core/messages.h"
#include "core/text.h"
#include "files/offerfile.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/settings.h"
#include "forms/kit/tablecopy.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/frozencolumn.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <algorithm>

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

namespace {

const QString kFileFilter = QStringLiteral("avg-Dateien (*.avg)");
const QString kMarker = QStringLiteral("AV");

// Read anew on each call, so a changed option shows at the next redraw.
bool Thousands() {
    return AppSettings().thousands;
}

// Columns as wide as their header, the amount columns as an amount at the bound, none
// narrower than what it shows; a long provider name is cut at 320 pixels.
void FitColumns(QTableWidget *grid, std::initializer_list<int> amountColumns) {
    const QFontMetrics cells(grid->font());
    const QFontMetrics header(grid->horizontalHeader()->font());
    // Measured with separators whatever the option is, so switching it cannot make this lower
    // bound too small.
    const int amount = cells.horizontalAdvance(ToQ(FormatAmount(kMaxAmount, true))) + 16;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *h = grid->horizontalHeaderItem(c);
        int width = h ? header.horizontalAdvance(h->text()) + 24 : 0;
        if (std::find(amountColumns.begin(), amountColumns.end(), c) != amountColumns.end())
            width = std::max(width, amount);
        // Sets the width to the contents first, because the next line reads it back through
        // columnWidth.
        grid->resizeColumnToContents(c);
        // Only column 0 is capped and has a floor: contents of 400 pixels become 320, and contents
        // of 50 under a short header become 120.
        const int shown = c == 0 ? std::min(grid->columnWidth(c), 320) : grid->columnWidth(c);
        grid->setColumnWidth(c, std::max({width, shown, c == 0 ? 120 : 0}));
    }
}

} // namespace

// The grids come before the minimum size because their own minimum heights enter the layout's. The
// handlers are connected only after the first fill, so that fill does not run them.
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
        // A font height of 15 gives rows of 21, so the minimum height below reserves 84 for the
        // four rows, plus 4, the header and the scroll bar.
        const int row = grid->fontMetrics().height() + 6;
        SetUpListGrid(grid, row);
        // Room for four offers before the grid scrolls.
        grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 4 * row + 4 +
                               grid->horizontalScrollBar()->sizeHint().height());
    }
    // The provider stays in view while the grid scrolls sideways to the rank.
    platform::KeepFirstColumnInView(OfferGrid);
    CopyWholeGridOnCtrlC(OfferGrid);
    // There is no calculation yet, so this gives the grid its headings and column widths without
    // rows.
    ShowResults();
}

void TOfferForm::ConnectHandlers() {
    using platform::On;
    On(OfferList, &QTableWidget::itemSelectionChanged, this, [this] { OfferListSelect(); });
    SetUpEntryList(
        OfferList, ChangeButton, RemoveButton, [this] { MarkModified(); },
        [this] { ShowOffers(); });
    // These two are direct inputs of the calculation. The offer fields are left out because typing
    // in them changes nothing until Add or Change takes them into offers_.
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
    // The pointer is copied by an init capture: a structured binding cannot be captured by its
    // plain name before C++20, and the loop variable is gone when the click comes.
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

// The text goes in before Show, so an activation that follows finds the field filled and leaves
// the focus alone.
void TOfferForm::TakeNeededAmount(const QString &amount) {
    NeedEdit->SetText(amount);
    Show();
}

void TOfferForm::FormActivate() {
    // The separator option may have changed meanwhile.
    ShowOffers();
    // Formats the stored comparison again; nothing is recalculated.
    ShowResults();
    if (NeedEdit->text().isEmpty()) NeedEdit->setFocus();
}

// The results are outdated first because ShowResults reads that state; in the other order it would
// draw the grid from the state before the change. calculated_ itself is kept.
void TOfferForm::MarkModified() {
    ResultsOutdated();
    ShowResults();
}

// The position goes along with the typed name, so names[k] belongs to offers[k] only for the very
// list passed in.
std::vector<std::string> TOfferForm::Names(const std::vector<Offer> &offers) const {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < offers.size(); ++k)
        names.push_back(OfferName(offers[k].typed.bank, k));
    return names;
}

void TOfferForm::ShowOffers() {
    const bool sep = Thousands();
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> names = Names(offers_);
    for (std::size_t k = 0; k < offers_.size(); ++k) {
        const Offer &o = offers_[k];
        rows.push_back({names[k], GeneralNumberText(o.rate), GeneralNumberText(o.repayment),
                        GeneralNumberText(o.payout), FormatAmount(o.fee, sep),
                        std::to_string(o.fixYears)});
    }
    // The refill runs inside KeepSelection because it replaces the rows the user may have
    // selected.
    KeepSelection(OfferList, [&] {
        FillTextGrid(OfferList, rows);
        FitColumns(OfferList, {4});
    });
}

// Draws either the current comparison or an empty grid with headings. A stored calculation alone
// is not enough: resultsCurrent_ must hold too, otherwise c stays null and the label is cleared.
void TOfferForm::ShowResults() {
    const bool current = resultsCurrent_ && calculated_;
    // Remembered before the refill and set again at the end, if that row still exists.
    const int selected = SelectedRow(OfferGrid);
    const OfferComparison *c = current ? &calculated_->comparison : nullptr;
    QStringList header;
    // With a result the headings use its own months; without one they follow the shortest fixed
    // period of the offers entered so far.
    for (const std::string &title :
         OfferGridHeader(c ? std::optional<std::int32_t>(c->months) : ShortestFixedMonths(offers_)))
        header << ToQ(title);
    OfferGrid->setHorizontalHeaderLabels(header);
    std::vector<std::vector<std::string>> rows;
    if (c) {
        // Names come from the calculated copy, so they match the comparison's rows.
        const std::vector<std::string> names = Names(calculated_->offers);
        rows = CellTexts(OfferTable(*c, names).rows, Thousands());
        ResultLabel->setText(ToQ(OfferResultText(*c, names, Thousands())));
    } else {
        ResultLabel->clear();
    }
    FillTextGrid(OfferGrid, rows);
    if (c) {
        // The cheapest offer stands out.
        QFont bold = OfferGrid->font();
        bold.setBold(true);
        // Best() is an offer index used as a grid row, which holds as long as OfferTable keeps the
        // offers' order.
        const int best = int(c->Best());
        for (int col = 0; col < OfferGrid->columnCount(); ++col)
            OfferGrid->item(best, col)->setFont(bold);
    }
    // Runs after the bold font is set, because bold text is wider and the contents are measured
    // here.
    FitColumns(OfferGrid, {1, 2, 5, 6, 7, 8, 10});
    if (selected >= 0 && selected < OfferGrid->rowCount()) OfferGrid->selectRow(selected);
}

// Puts the texts back as they were typed, not the parsed numbers, so an unchanged offer can be
// entered again as it was.
void TOfferForm::OfferListSelect() {
    const int row = SelectedEntry();
    // No selection gives a negative row; the upper bound covers a grid that has more rows than
    // offers_.
    if (row < 0 || std::size_t(row) >= offers_.size()) return;
    const OfferTexts &t = offers_[std::size_t(row)].typed;
    BankEdit->SetText(ToQ(t.bank));
    RateEdit->SetText(ToQ(t.rate));
    RepayEdit->SetText(ToQ(t.repayment));
    PayoutEdit->SetText(ToQ(t.payout));
    FeeEdit->SetText(ToQ(t.fee));
    FixEdit->SetText(ToQ(t.fixYears));
}

// Checks the fields as one offer and changes no list, so callers can drop out on an empty result
// with offers_ intact. After a refusal the focus moves to the field it concerns.
std::optional<Offer> TOfferForm::EnteredOffer(std::size_t index) {
    const OfferTexts typed{OneLine(ToStd(BankEdit->text())), ToStd(RateEdit->text()),
                           ToStd(RepayEdit->text()),         ToStd(PayoutEdit->text()),
                           ToStd(FeeEdit->text()),           ToStd(FixEdit->text())};
    const OfferCheck check = CheckOffer(typed, index);
    if (check.offer) return check.offer;
    TellUser(check.refusal);
    const std::pair<OfferField, platform::TEdit *> fields[] = {{OfferField::Rate, RateEdit},
                                                               {OfferField::Repayment, RepayEdit},
                                                               {OfferField::Payout, PayoutEdit},
                                                               {OfferField::Fee, FeeEdit},
                                                               {OfferField::FixYears, FixEdit}};
    // A refusal for a field that has no entry in this table leaves the focus where it was.
    for (auto [field, edit] : fields)
        if (field == check.field) edit->setFocus();
    return std::nullopt;
}

void TOfferForm::ClearEntry() {
    for (platform::TEdit *field : {BankEdit, RateEdit, RepayEdit, FixEdit})
        field->Clear();
    // Payout and fee get usual values instead of blanks, so an offer without discount or fee needs
    // no typing there.
    PayoutEdit->SetText(QStringLiteral("100"));
    FeeEdit->SetText(QStringLiteral("0"));
    BankEdit->setFocus();
}

void TOfferForm::AddButtonClick() {
    // Tested before the fields are read, so a full list is reported ahead of any mistake in the
    // entry.
    if (offers_.size() >= kMaxOffers)
        return TellUser("Es sind bereits " + std::to_string(kMaxOffers) +
                        " Angebote erfasst; mehr sind nicht möglich.");
    // The size is the position the new offer will take.
    const std::optional<Offer> offer = EnteredOffer(offers_.size());
    if (!offer) return;
    offers_.push_back(*offer);
    EntriesReplaced();
    // Reached only after success; a refused entry stays in the fields for correction.
    ClearEntry();
}

void TOfferForm::ChangeButtonClick() {
    const int row = SelectedEntry();
    if (row < 0) return;
    // Checked under its own row number, since the offer keeps its place in the list.
    const std::optional<Offer> offer = EnteredOffer(std::size_t(row));
    if (!offer) return;
    offers_[std::size_t(row)] = *offer;
    EntryChanged();
}

void TOfferForm::RemoveButtonClick() {
    RemoveSelectedEntry(offers_);
}

// Every refusal returns before calculated_ is assigned, so a failed attempt leaves the previous
// calculation stored.
void TOfferForm::CalcButtonClick() {
    const AmountCheck need = CheckNeed(ToStd(NeedEdit->text()));
    if (!need.value) {
        TellUser(need.refusal);
        return NeedEdit->setFocus();
    }
    const AmountCheck compare = CheckCompareRate(ToStd(CompareRateEdit->text()));
    // Judged by the refusal and not by the value, unlike the need: the value is handed on as an
    // optional and may be absent.
    if (!compare.refusal.empty()) {
        TellUser(compare.refusal);
        return CompareRateEdit->setFocus();
    }
    OfferComparison comparison = CompareOffers(*need.value, compare.value, offers_);
    if (!comparison.refusal.empty()) {
        TellUser(comparison.refusal);
        // Without offers the compare rate is not what needs correcting, so the focus stays.
        if (!offers_.empty()) CompareRateEdit->setFocus();
        return;
    }
    // The offers are copied so that later edits of the list cannot alter this result. shown starts
    // at 0 again.
    calculated_ = Calculated{*need.value, offers_, std::move(comparison)};
    ResultsCurrent();
    ShowResults();
}

void TOfferForm::TableButtonClick() {
    // calculated_ is tested as well because the calculation passed in can end in a refusal and
    // store nothing.
    if (!CurrentForTable([this] { CalcButtonClick(); }) || !calculated_) return;
    // The reference is taken only now, since the calculation above can replace calculated_.
    Calculated &c = *calculated_;
    const int selected = SelectedRow(OfferGrid);
    // The selected row wins, otherwise the cheapest offer: with row 2 selected, offers[2] is
    // shown. The choice is stored because SummaryText describes the same offer.
    c.shown = selected >= 0 ? std::size_t(selected) : c.comparison.Best();
    const MainLoanSource::TimeColumn time = MainLoan().ScheduleTimeColumn();
    auto schedule = std::make_shared<Schedule>(OfferSchedule(c.need, c.offers[c.shown],
                                                             c.comparison.compareRate, time.labels,
                                                             time.startMonth, time.startYear));
    const std::vector<std::string> names = Names(c.offers);
    // The comparison of all offers follows the schedule of the one shown.
    schedule->appendix.push_back(OfferTable(c.comparison, names));
    ShowInTable({.caption = ToQ("Tilgungsverlauf: " + names[c.shown]),
                 .marker = kMarker,
                 .timeHeader = time.header,
                 .schedule = std::move(schedule)});
}

// Empty before the first calculation; afterwards it describes the offer in shown, with the need
// and rate of that calculation and not the present field texts.
std::string TOfferForm::SummaryText() const {
    if (!calculated_) return {};
    const Calculated &c = *calculated_;
    return OfferSummary(c.need, c.comparison.compareRate, c.offers[c.shown],
                        Names(c.offers)[c.shown], Thousands());
}

// Saves the typed texts, not parsed values. An empty or blank need is let through by a made-up
// passing check, so a list can be saved before the need is known; any other need must pass
// CheckNeed.
void TOfferForm::SaveButtonClick() {
    files::OfferFile file{ToStd(NeedEdit->text()), ToStd(CompareRateEdit->text()), {}};
    // What is saved must load again.
    const std::pair<platform::TEdit *, AmountCheck> amounts[] = {
        {NeedEdit, QString::fromStdString(file.need).trimmed().isEmpty() ? AmountCheck{0.0, {}}
                                                                         : CheckNeed(file.need)},
        {CompareRateEdit, CheckCompareRate(file.compareRate)}};
    // Stops at the first refusal, the need before the compare rate, and writes no file.
    for (const auto &[field, check] : amounts)
        if (!check.refusal.empty()) {
            TellUser(check.refusal);
            return field->setFocus();
        }
    for (const Offer &o : offers_)
        file.offers.push_back(o.typed);
    ExportFile(QStringLiteral("Angebotsvergleich speichern"), kFileFilter, QStringLiteral(".avg"),
               files::OfferFileBytes(file));
}

void TOfferForm::LoadButtonClick() {
    const std::optional<files::OfferFileRead> read =
        LoadFile(QStringLiteral("Angebotsvergleich laden"), kFileFilter, &files::ReadOfferFile);
    if (!read) return;
    // Built aside and moved into offers_ at the end, so the form keeps its old list until all
    // offers are converted.
    std::vector<Offer> offers;
    // The growing size gives each offer its position: 0, 1, 2 and so on.
    for (const OfferTexts &typed : read->file.offers)
        offers.push_back(*CheckOffer(typed, offers.size()).offer); // checked by the reader
    offers_ = std::move(offers);
    NeedEdit->SetText(ToQ(read->file.need));
    CompareRateEdit->SetText(ToQ(read->file.compareRate));
    // Comes last, when the list and both fields hold the loaded state.
    EntriesReplaced();
}
