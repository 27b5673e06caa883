/*
 * Calculates the main loan twice, with and without a list of special repayments, and shows both
 * results and the savings. The entry fields feed items_, which the grid mirrors row by row; marks_
 * runs parallel to it and colours the rows over the limit. A calculation reads the main loan, the
 * limit and items_, and stores what it used in calculated_, from which the table window and the
 * summary are built. A change to the plan, the limit or the main loan's inputs makes the results
 * outdated and clears them.
 */
#include "forms/extra/planunit.h"

#include "forms/kit/fields.h"

#include "core/messages.h"
#include "files/planfile.h"
#include "forms/extra/sotiunit.h"
#include "forms/kit/loanstart.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/settings.h"
#include "forms/kit/tablecopy.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/text.h"

#include <QTableWidgetItem>
#include <algorithm>
#include <cmath>

using namespace tilgora;
using platform::ShowMessage;
using platform::ToQ;
using platform::ToStd;

namespace {

const QString kFileFilter = QStringLiteral("stp-Dateien (*.stp)");
const QColor kMarkColour(255, 205, 205);

} // namespace

TPlanForm::TPlanForm(QWidget *parent) : ProducerDialog(parent, platform::kFixedDialogWithMinimize) {
    setupUi(this);
    // The message band: what stands below it moves with its height.
    designHeight_ = height();
    // The distance from the top of the message label to the group box below it, so it includes the
    // gap between them.
    designBand_ = GroupBox2->y() - MessageLabel->y();
    for (QWidget *below : std::initializer_list<QWidget *>{GroupBox2, CalcButton, TableButton,
                                                           SaveButton, LoadButton, CloseButton})
        belowMessage_.emplace_back(below, below->y());
    setFixedSize(width(), height());
    SetUpListGrid(PlanGrid, 20);
    PlanGrid->setColumnWidth(0, 90);
    PlanGrid->setColumnWidth(1, 100);
    PlanGrid->setColumnWidth(2, 100);
    CopyWholeGridOnCtrlC(PlanGrid);
    ConnectHandlers();
    KindBoxChange();
    // Needs the design height, band and tops recorded above. It closes the empty band, so the
    // window starts shorter than designed.
    ShowMessageText({});
    FormCreate();
}

void TPlanForm::ClearResults() {
    for (platform::TEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit11, Edit12, Edit13,
                                   Edit14, Edit15, Edit21, Edit22})
        field->Clear();
    LoanLabel->clear();
}

TPlanForm::~TPlanForm() {
    SaveWindowPosition(this, places::kPlan);
}

void TPlanForm::FormCreate() {
    RestoreWindowPosition(this, places::kPlan);
}

void TPlanForm::ConnectHandlers() {
    using platform::On;
    On(KindBox, &QComboBox::currentIndexChanged, this, [this] { KindBoxChange(); });
    On(PlanGrid, &QTableWidget::itemSelectionChanged, this, [this] { PlanGridSelect(); });
    SetUpEntryList(
        PlanGrid, ChangeButton, RemoveButton, [this] { MarkModified(); }, [this] { ShowItems(); });
    On(LimitEdit, &platform::TEdit::Change, this, [this] { LimitEditChange(); });
    // The results are the main loan's with this plan.
    MainLoan().OnInputsChanged(this, [this] { MarkModified(); });
    const std::pair<QPushButton *, void (TPlanForm::*)()> buttons[] = {
        {AddButton, &TPlanForm::AddButtonClick},
        {ChangeButton, &TPlanForm::ChangeButtonClick},
        {RemoveButton, &TPlanForm::RemoveButtonClick},
        {CalcButton, &TPlanForm::CalcButtonClick},
        {TableButton, &TPlanForm::TableButtonClick},
        {SaveButton, &TPlanForm::SaveButtonClick},
        {LoadButton, &TPlanForm::LoadButtonClick},
        {CloseButton, &ProducerDialog::CloseButtonClick},
    };
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void TPlanForm::FormActivate() {
    // The main window's time column and separator option may have changed meanwhile.
    const QString form = DateMode() ? QStringLiteral("MM.JJJJ") : QStringLiteral("Nr.");
    for (platform::TEdit *month : {FirstEdit, LastEdit})
        month->setPlaceholderText(form);
    ShowItems();
    if (FirstEdit->text().isEmpty()) FirstEdit->setFocus();
}

bool TPlanForm::DateMode() {
    return AppSettings().calendarLabels;
}

StartDate TPlanForm::StartOfLoan() {
    const LoanStartSource &dates = LoanStart();
    return {dates.Month(), dates.Year()};
}

// A one-off entry has no last month. Emptying the field as well as disabling it keeps a leftover
// text from reaching EnteredItem.
void TPlanForm::KindBoxChange() {
    const bool yearly = KindBox->currentIndex() == 1;
    LastEdit->setEnabled(yearly);
    Label3->setEnabled(yearly);
    if (!yearly) LastEdit->Clear();
}

void TPlanForm::MarkModified() {
    ResultsOutdated();
    // This drops the marks but does not repaint the cells; the colours go with the next SetMarks
    // or ShowItems.
    marks_.clear();
    ShowMessageText({});
    ClearResults();
}

void TPlanForm::ShowMessageText(const QString &text) {
    MessageLabel->setText(text);
    // The band below the plan is as tall as its text, and gone when there is none.
    const int band = text.isEmpty() ? 0 : MessageLabel->heightForWidth(MessageLabel->width());
    MessageLabel->setVisible(band > 0);
    MessageLabel->resize(MessageLabel->width(), band);
    // With a design band of 40, a text 26 high gives 26 + 6 - 40 = -8, so the widgets and the
    // lower window edge move up by 8; no text gives -40. The shift is applied to the recorded
    // tops, not the present ones, so repeated calls do not add up.
    const int shift = (band > 0 ? band + kMessageGap : 0) - designBand_;
    for (const auto &[widget, top] : belowMessage_)
        widget->move(widget->x(), top + shift);
    setFixedSize(width(), designHeight_ + shift);
}

void TPlanForm::LimitEditChange() {
    MarkModified();
    SetMarks({});
}

// Rows beyond the end of marks_ count as unmarked, so an empty vector means no marks at all.
bool TPlanForm::RowMarked(int row) const {
    return row >= 0 && std::size_t(row) < marks_.size() && marks_[std::size_t(row)];
}

void TPlanForm::ShowItems() {
    const bool sep = AppSettings().thousands;
    std::vector<std::vector<std::string>> rows;
    for (const PlanItem &item : items_)
        rows.push_back({PlanKindText(item.kind), PlanMonthText(item.first),
                        item.last ? PlanMonthText(*item.last) : std::string(),
                        FormatAmount(item.amount, sep)});
    KeepSelection(PlanGrid, [&] {
        // Refilling the grid would otherwise report selection changes, and PlanGridSelect would
        // overwrite what the user is typing in the entry fields.
        const QSignalBlocker block(PlanGrid);
        FillTextGrid(PlanGrid, rows, 3);
        // Passes marks_ to itself: the assignment changes nothing, and the loop colours the
        // refilled cells.
        SetMarks(marks_);
    });
}

void TPlanForm::SetMarks(const std::vector<bool> &marks) {
    marks_ = marks;
    for (int row = 0; row < PlanGrid->rowCount(); ++row) {
        const bool marked = RowMarked(row);
        for (int col = 0; col < PlanGrid->columnCount(); ++col) {
            QTableWidgetItem *cell = PlanGrid->item(row, col);
            if (!cell) continue;
            cell->setBackground(marked ? QBrush(kMarkColour) : QBrush());
            cell->setToolTip(marked ? QStringLiteral("Grenze überschritten") : QString());
        }
    }
}

void TPlanForm::PlanGridSelect() {
    const int row = SelectedRow(PlanGrid);
    if (row < 0 || std::size_t(row) >= items_.size()) return;
    const PlanItem &item = items_[std::size_t(row)];
    // Index 1 is yearly and 0 one-off, the same mapping that EnteredItem uses in the other
    // direction.
    KindBox->setCurrentIndex(item.kind == PlanKind::Yearly ? 1 : 0);
    FirstEdit->SetText(ToQ(PlanMonthText(item.first)));
    LastEdit->SetText(item.last ? ToQ(PlanMonthText(*item.last)) : QString());
    AmountEdit->SetText(ToQ(FormatAmount(item.amount, AppSettings().thousands)));
}

std::optional<PlanItem> TPlanForm::EnteredItem() {
    const bool dateMode = DateMode();
    const PlanInput input{KindBox->currentIndex() == 1 ? PlanKind::Yearly : PlanKind::Once,
                          ToStd(FirstEdit->text()), ToStd(LastEdit->text()),
                          ToStd(AmountEdit->text())};
    const PlanInputCheck check =
        CheckPlanInput(input, dateMode, dateMode ? StartOfLoan() : StartDate{});
    if (!check.item) {
        TellUser(check.refusal);
        // The order must match the values of check.field, which is used as the index.
        platform::TEdit *const fields[] = {FirstEdit, LastEdit, AmountEdit};
        fields[int(check.field)]->setFocus();
    }
    return check.item;
}

void TPlanForm::AddButtonClick() {
    if (items_.size() >= std::size_t(kMaxPlanEntries))
        return TellUser("Der Plan hat bereits " + GeneralNumberText(kMaxPlanEntries) +
                        " Einträge; mehr sind nicht möglich.");
    const std::optional<PlanItem> item = EnteredItem();
    if (!item) return;
    items_.push_back(*item);
    EntriesReplaced();
    // Fields are emptied after a successful add, while a refused entry stays for correction. The
    // kind is kept, so several entries of one kind can follow each other.
    for (platform::TEdit *field : {FirstEdit, LastEdit, AmountEdit})
        field->Clear();
    FirstEdit->setFocus();
}

void TPlanForm::ChangeButtonClick() {
    const int row = SelectedEntry();
    if (row < 0) return;
    const std::optional<PlanItem> item = EnteredItem();
    if (!item) return;
    // Replaced in place, so the entry keeps its row.
    items_[std::size_t(row)] = *item;
    EntryChanged();
}

void TPlanForm::RemoveButtonClick() {
    RemoveSelectedEntry(items_);
}

// An empty field succeeds with no limit, a valid one succeeds with its value, and anything else
// gives a message and false. The reset at the start ensures that a failure never leaves an earlier
// limit in the caller's variable.
bool TPlanForm::ReadLimit(std::optional<double> &percent) {
    percent.reset();
    const std::string text = ToStd(LimitEdit->text());
    if (QString::fromStdString(text).trimmed().isEmpty()) return true;
    // As the plan file writes it, so that a saved limit loads back the same; the range is
    // also that of the value kept, which a tiny typed value may have lost.
    std::optional<double> kept;
    try {
        const ext value = ParseNumber(text);
        if (value > 0 && value <= 100) kept = double(ParseNumber(GeneralNumberText(value)));
    } catch (const ConversionError &) {
    }
    if (!kept || !files::PlanLimitInRange(*kept)) {
        TellUser("Die Grenze „" + text + "“ ist kein Prozentsatz über 0 bis 100.");
        LimitEdit->setFocus();
        return false;
    }
    percent = kept;
    return true;
}

// All checks come before the first result field is written, and the values are gathered in a local
// object. A refusal therefore leaves calculated_ as the last successful calculation set it.
void TPlanForm::CalcButtonClick() {
    const MainLoanSource &m = MainLoan();
    const MainInputs entered = m.Inputs();
    if (entered.AnyEmpty()) return ShowMessage(MsgNeedAmountRateRepayment());
    const CheckedInputs checked = CheckInFieldOrder(entered, AmountRule::AlwaysStripped, true);
    if (const std::optional<Message> message = FaultMessage(checked.fault))
        return ShowMessage(*message);
    const double A = checked.amount;
    const MainMode mode = m.CurrentMode();
    if (!AppSettings().unitYears && mode.IsTermEntered()) return ShowMessage(MsgNeedTermInYears());
    std::optional<double> limit;
    if (!ReadLimit(limit)) return;

    Calculated c;
    c.amount = A;
    c.rate = double(checked.rate);
    c.repayment = double(checked.repayment);
    c.items = items_;
    c.limit = limit;
    const bool dateMode = DateMode();
    c.labels = TimeColumnOf(AppSettings().calendarLabels, false, TimeHeaderStyle::Loan).labels;
    // Months given as month and year count from the start date, whichever labels are on.
    const bool anyCalendar = std::any_of(items_.begin(), items_.end(),
                                         [](const PlanItem &i) { return i.first.calendar; });
    if (dateMode || anyCalendar) c.start = StartOfLoan();
    for (std::size_t k = 0; k < items_.size(); ++k) {
        // One loan entry is added per item, so index k means the same entry in items_, c.entries
        // and the grid rows. The limit check relies on this for its marks.
        const PlanEntry entry = ToLoanMonths(items_[k], c.start);
        if (entry.first < 1) {
            // Selecting the row also runs PlanGridSelect when the selection changes, which puts
            // the entry into the fields ready to be changed.
            PlanGrid->selectRow(int(k));
            return TellUser("Der Eintrag „" + PlanItemText(items_[k], AppSettings().thousands) +
                            "“ liegt vor dem Tilgungsbeginn; bitte ändern oder entfernen.");
        }
        c.entries.push_back(entry);
    }
    const std::int32_t L = TSotiForm::TermLimit();
    const PlanResult with = CalcSpecialRepaymentPlan(A, c.rate, c.repayment, c.entries, L);
    // Same loan and same term limit but no entries, so the differences between the two results
    // come from the plan alone.
    const PlanResult without = CalcSpecialRepaymentPlan(A, c.rate, c.repayment, {}, L);

    const bool sep = AppSettings().thousands;
    auto money = [sep](ext x) { return ToQ(FormatAmount(x, sep)); };
    auto write = [&](platform::TEdit *const fields[5], const SpecialRepaymentResult &r) {
        fields[0]->SetText(money(r.instalment));
        fields[1]->SetText(ToQ(TermText(r.months, r.years)));
        fields[2]->SetText(money(CentRound(r.interestSum)));
        fields[3]->SetText(money(CentRound(r.repaymentSum)));
        fields[4]->SetText(money(CentRound(r.remaining)));
    };
    platform::TEdit *const withFields[5] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    platform::TEdit *const withoutFields[5] = {Edit11, Edit12, Edit13, Edit14, Edit15};
    write(withFields, with.loan);
    write(withoutFields, without.loan);
    // Uses the calculated results, not the texts rounded to cents for display.
    const PlanSavings saved = SavingsOfPlan(with.loan, without.loan);
    Edit21->SetText(ToQ(TermText(saved.months, saved.years)));
    Edit22->SetText(money(saved.interest));
    LoanLabel->setText(ToQ(PlanLoanText(A, c.rate, c.repayment, sep)));

    ShowItems(); // in the present amount format
    QString message;
    if (limit) {
        // Follows the date mode and not c.start, which may also be set because an entry was typed
        // as month and year while the labels are plain numbers.
        const std::optional<StartDate> calendar =
            dateMode ? std::optional<StartDate>(c.start) : std::nullopt;
        const PlanLimitCheck check = CheckPlanLimit(c.entries, with.booked, A, *limit, calendar);
        // Comes after ShowItems, which has just repainted the previous marks.
        SetMarks(check.entryOver);
        message = ToQ(PlanLimitText(check, dateMode, sep));
    } else {
        SetMarks({});
    }
    const QString notes = ToQ(PlanNotesText(with.notes, c.items, c.start, sep));
    if (!notes.isEmpty()) message += (message.isEmpty() ? QString() : QStringLiteral("\n")) + notes;
    ShowMessageText(message);
    // Moved last, because the messages above still read c.
    calculated_ = std::move(c);
    ResultsCurrent();
}

void TPlanForm::TableButtonClick() {
    // The second test covers a recalculation that was refused before anything had ever been
    // calculated.
    if (!CurrentForTable([this] { CalcButtonClick(); }) || !calculated_) return;
    const Calculated &c = *calculated_;
    ShowInTable({.caption = QStringLiteral("Tilgungsverlauf mit Sondertilgungsplan"),
                 .marker = QStringLiteral("Plan"),
                 .timeHeader = ToQ(TimeHeader(c.labels, TimeHeaderStyle::Loan)),
                 .schedule = std::make_shared<const Schedule>(SpecialRepaymentPlanSchedule(
                     c.amount, c.rate, c.repayment, c.entries, c.labels, c.start)),
                 .markBookedRows = true});
}

// Describes the last calculation, not the present fields or list; just the separator option is
// read anew.
std::string TPlanForm::SummaryText() const {
    if (!calculated_) return {};
    const Calculated &c = *calculated_;
    const bool sep = AppSettings().thousands;
    std::vector<std::string> entries;
    for (const PlanItem &item : c.items)
        entries.push_back(PlanItemText(item, sep));
    return PlanSummary(FormatAmount(CentRound(c.amount), sep), GeneralNumberText(c.rate),
                       GeneralNumberText(c.repayment), entries,
                       c.limit ? GeneralNumberText(*c.limit) : std::string());
}

// Saves the list and limit as they stand, with no calculation needed. An invalid limit stops the
// saving.
void TPlanForm::SaveButtonClick() {
    std::optional<double> limit;
    if (!ReadLimit(limit)) return;
    ExportFile(QStringLiteral("Sondertilgungsplan speichern"), kFileFilter, QStringLiteral(".stp"),
               files::PlanFileBytes({items_, limit}));
}

void TPlanForm::LoadButtonClick() {
    const std::optional<files::PlanFileRead> read =
        LoadFile(QStringLiteral("Sondertilgungsplan laden"), kFileFilter, &files::ReadPlanFile);
    // Without a plan that was read, the present list and limit stay untouched.
    if (!read) return;
    items_ = read->plan.items;
    // A file without a limit empties the field, so the former plan's limit does not carry over to
    // the loaded one.
    LimitEdit->SetText(read->plan.limit ? ToQ(GeneralNumberText(*read->plan.limit)) : QString());
    EntriesReplaced();
}
