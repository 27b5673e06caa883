/*
 * Collects the loan parts of a financing, calculates them together with interest scenarios, and
 * shows, tabulates, saves or loads the outcome. The typed texts in fields_ and the checked loans
 * in parts_ run in parallel, so index i must mean the same part in both. A calculation stores its
 * own copy of parts, steps and results in calculated_; result lists, schedule and summary read
 * that copy, not the current entries. Changed entries make the results outdated, and the result
 * lists stay empty until the next calculation.
 */
#include "forms/mix/mixunit.h"

#include "core/messages.h"
#include "core/text.h"
#include "files/mixfile.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/settings.h"
#include "forms/kit/tablecopy.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <array>
#include <utility>

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

namespace {

const QString kFileFilter = QStringLiteral("gfz-Dateien (*.gfz)");
const QString kMarker = QStringLiteral("GF");

const char *ShortKind(PartKind kind) {
    switch (kind) {
    case PartKind::Annuity:
        return "Annuitätendarlehen";
    case PartKind::Promotional:
        return "Förderdarlehen";
    default:
        return "endfällig";
    }
}

// Each field's typed text but the name's, read through a const part or written.
template <class Fields> auto FieldTexts(Fields &f) {
    // For a const part decltype gives pointers to const strings, otherwise writable ones. The size
    // must match the list: with fewer than 7 entries the rest would be null pointers, which the
    // callers dereference.
    return std::array<std::pair<PartField, decltype(&f.amount)>, 7>{
        {{PartField::Amount, &f.amount},
         {PartField::Rate, &f.rate},
         {PartField::Repayment, &f.repayment},
         {PartField::Term, &f.term},
         {PartField::FreeYears, &f.freeYears},
         {PartField::FixedYears, &f.fixedYears},
         {PartField::FollowRate, &f.followRate}}};
}

} // namespace

// Amounts and rates right-aligned, columns as wide as their widest text.
void TMixForm::FillGrid(QTableWidget *grid, const std::vector<std::vector<std::string>> &rows) {
    {
        // Clearing also drops the selection, which would otherwise be signalled. The inner scope
        // ends the blocking before the new texts go in.
        const QSignalBlocker block(grid);
        grid->clearContents();
    }
    FillTextGrid(grid, rows);
    grid->resizeColumnsToContents();
}

// Room for `rows` rows without scrolling down, and columns as wide as their headers.
void TMixForm::SetUpGrid(QTableWidget *grid, int rows) {
    SetUpListGrid(grid, 20);
    grid->resizeColumnsToContents();
    // For 2 rows this is 2 * 20 = 40 pixels plus header, horizontal scroll bar and both frame
    // edges; the scroll bar is counted so that it does not take the room of a row.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + rows * 20 +
                           grid->horizontalScrollBar()->sizeHint().height() +
                           2 * grid->frameWidth());
}

TMixForm::TMixForm(QWidget *parent) : ProducerDialog(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    // The results of six parts and their sum stay in view; the lists scroll, so that the
    // window fits a laptop's screen.
    SetUpGrid(PartGrid, 2);
    SetUpGrid(ResultGrid, kMaxParts + 1);
    SetUpGrid(ScenarioGrid, 2);
    for (QTableWidget *grid : {ResultGrid, ScenarioGrid})
        CopyWholeGridOnCtrlC(grid);
    ConnectHandlers();
    // setupUi ran before any handler was connected, so the fields are matched to the initial kind
    // by a direct call.
    KindBoxChange();
    FormCreate();
}

TMixForm::~TMixForm() {
    SaveWindowPosition(this, places::kMix);
}

void TMixForm::FormCreate() {
    RestoreWindowPosition(this, places::kMix);
}

void TMixForm::ConnectHandlers() {
    using platform::On;
    On(KindBox, &QComboBox::currentIndexChanged, this, [this] { KindBoxChange(); });
    On(PartGrid, &QTableWidget::itemSelectionChanged, this, [this] { PartGridSelect(); });
    SetUpEntryList(
        PartGrid, ChangeButton, RemoveButton, [this] { MarkModified(); }, [this] { ShowParts(); });
    On(DeltaEdit, &platform::TEdit::Change, this, [this] { MarkModified(); });
    const std::pair<QPushButton *, void (TMixForm::*)()> buttons[] = {
        {AddButton, &TMixForm::AddButtonClick},
        {ChangeButton, &TMixForm::ChangeButtonClick},
        {RemoveButton, &TMixForm::RemoveButtonClick},
        {CalcButton, &TMixForm::CalcButtonClick},
        {TableButton, &TMixForm::TableButtonClick},
        {SaveButton, &TMixForm::SaveButtonClick},
        {LoadButton, &TMixForm::LoadButtonClick},
        {CloseButton, &ProducerDialog::CloseButtonClick},
    };
    // The lambda keeps its own copy of the member pointer, since the array and the loop variables
    // are gone when a click arrives.
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void TMixForm::FormActivate() {
    ShowResults(); // the main window's separator option may have changed meanwhile
    // Only an empty amount draws the focus, so returning to a half-filled entry does not move the
    // cursor.
    if (AmountEdit->text().isEmpty()) AmountEdit->setFocus();
}

// A field without a case of its own ends at FollowEdit, so a new PartField needs its case here.
platform::TEdit *TMixForm::FieldEdit(PartField field) const {
    switch (field) {
    case PartField::Amount:
        return AmountEdit;
    case PartField::Rate:
        return RateEdit;
    case PartField::Repayment:
        return RepayEdit;
    case PartField::Term:
        return TermEdit;
    case PartField::FreeYears:
        return FreeEdit;
    case PartField::FixedYears:
        return FixEdit;
    default:
        return FollowEdit;
    }
}

void TMixForm::KindBoxChange() {
    // The index is cast straight to PartKind, so the items of KindBox must stand in the order of
    // the enumerators; PartGridSelect relies on the same order in reverse.
    const PartKind kind = PartKind(KindBox->currentIndex());
    const std::pair<PartField, QLabel *> fields[] = {
        {PartField::Repayment, Label5}, {PartField::Term, Label6}, {PartField::FreeYears, Label7}};
    // Only the enabled state changes. Text left in a disabled field stays visible, but EnteredPart
    // passes over it.
    for (auto [field, label] : fields) {
        FieldEdit(field)->setEnabled(PartUses(kind, field));
        label->setEnabled(PartUses(kind, field));
    }
}

void TMixForm::MarkModified() {
    // The state has to change first, because ShowResults decides by it whether to empty the lists.
    ResultsOutdated();
    ShowResults();
}

void TMixForm::ShowParts() {
    std::vector<std::vector<std::string>> rows;
    // Rows follow the order of fields_, because PartGridSelect uses the grid row as the index into
    // it.
    for (const PartFields &f : fields_)
        rows.push_back({ShortKind(f.kind), f.name, f.amount, f.rate, f.repayment, f.term,
                        f.freeYears, f.fixedYears, f.followRate});
    // Refilling clears the selection, hence the wrapper around it.
    KeepSelection(PartGrid, [&] { FillGrid(PartGrid, rows); });
}

void TMixForm::PartGridSelect() {
    const int row = SelectedRow(PartGrid);
    if (row < 0 || std::size_t(row) >= fields_.size()) return;
    const PartFields &f = fields_[std::size_t(row)];
    // The kind is set first; a changed index runs KindBoxChange, so the fields are enabled to suit
    // before their texts arrive.
    KindBox->setCurrentIndex(int(f.kind));
    NameEdit->SetText(ToQ(f.name));
    for (auto [field, text] : FieldTexts(f))
        FieldEdit(field)->SetText(ToQ(*text));
}

// Reads the entry fields into f and checks them. A refusal is reported here, with the focus put on
// the field concerned, so callers just stop on an empty result and must not store f then. The
// index is the part's place in the list: the current size when adding, the selected row when
// changing.
std::optional<LoanPart> TMixForm::EnteredPart(PartFields &f, std::size_t index) {
    f = {};
    f.kind = PartKind(KindBox->currentIndex());
    f.name = OneLine(ToStd(NameEdit->text()));
    // Fields that the kind does not use stay empty in f, so leftover text reaches neither the
    // check nor the stored part.
    for (auto [field, text] : FieldTexts(f))
        if (PartUses(f.kind, field)) *text = ToStd(FieldEdit(field)->text().trimmed());
    const auto checked = CheckPart(f, index);
    if (const auto *refusal = std::get_if<PartRefusal>(&checked)) {
        TellUser(refusal->message);
        FieldEdit(refusal->field)->setFocus();
        return std::nullopt;
    }
    return std::get<LoanPart>(checked);
}

void TMixForm::AddButtonClick() {
    if (fields_.size() >= std::size_t(kMaxParts))
        return TellUser("Die Finanzierung hat bereits " + GeneralNumberText(kMaxParts) +
                        " Bausteine; mehr sind nicht möglich.");
    PartFields f;
    const std::optional<LoanPart> part = EnteredPart(f, fields_.size());
    if (!part) return;
    fields_.push_back(f);
    parts_.push_back(*part);
    EntriesReplaced();
    // The kind stays chosen for the next part. A refused entry has returned before this point and
    // keeps its texts for correction.
    for (platform::TEdit *field :
         {NameEdit, AmountEdit, RateEdit, RepayEdit, TermEdit, FreeEdit, FixEdit, FollowEdit})
        field->Clear();
    NameEdit->setFocus();
}

void TMixForm::ChangeButtonClick() {
    const int row = SelectedEntry();
    if (row < 0) return;
    PartFields f;
    const std::optional<LoanPart> part = EnteredPart(f, std::size_t(row));
    if (!part) return;
    fields_[std::size_t(row)] = f;
    parts_[std::size_t(row)] = *part;
    EntryChanged();
}

// Replaces the whole list by one annuity part given as texts. The check precedes the question, so
// nobody is asked to give up existing parts for one that is refused. After a refusal or a "no"
// both lists are unchanged and the result is false.
bool TMixForm::TakeAnnuityPart(const AnnuityPart &part) {
    PartFields f;
    f.kind = PartKind::Annuity;
    f.name = ToStd(part.name);
    f.amount = ToStd(part.amount.trimmed());
    f.rate = ToStd(part.rate.trimmed());
    f.repayment = ToStd(part.repayment.trimmed());
    f.fixedYears = ToStd(part.fixedYears.trimmed());
    f.followRate = ToStd(part.followRate.trimmed());
    const auto checked = CheckPart(f);
    // The window is shown whatever the check says, and before the message or question comes up.
    Show();
    if (const auto *refusal = std::get_if<PartRefusal>(&checked)) {
        TellUser(refusal->message);
        return false;
    }
    if (!fields_.empty()) {
        platform::BoxRequest question;
        question.kind = BoxKind::Warning;
        question.caption = QString::fromUtf8(BoxCaption(BoxKind::Warning));
        question.text = QStringLiteral("Die vorhandenen Bausteine ersetzen?");
        question.yesNo = true;
        if (!platform::desktop().MessageBox(question)) return false;
    }
    fields_ = {f};
    parts_ = {std::get<LoanPart>(checked)};
    EntriesReplaced();
    return true;
}

void TMixForm::RemoveButtonClick() {
    // Both vectors are handed over, as they must lose the same entry.
    RemoveSelectedEntry(fields_, parts_);
}

std::optional<std::vector<double>> TMixForm::EnteredDeltas() {
    const auto parsed = ParseDeltas(ToStd(DeltaEdit->text()));
    if (const auto *refusal = std::get_if<std::string>(&parsed)) {
        TellUser(*refusal);
        DeltaEdit->setFocus();
        return std::nullopt;
    }
    return std::get<std::vector<double>>(parsed);
}

void TMixForm::CalcButtonClick() {
    if (parts_.empty()) return TellUser("Bitte mindestens einen Baustein hinzufügen.");
    const std::optional<std::vector<double>> deltas = EnteredDeltas();
    if (!deltas) return;
    // Steps that parse can still be refused in combination with the rates of the parts. Up to here
    // nothing is stored, so each refusal leaves the previous calculation in place.
    if (const auto refusal = CheckScenarioRates(parts_, *deltas)) {
        DeltaEdit->setFocus();
        return TellUser(*refusal);
    }
    // The scenarios start empty because they are derived from the result that CalcMix puts into
    // the same object.
    Calculated c{parts_, *deltas, CalcMix(parts_), {}};
    c.scenarios = MixScenarios(c.parts, c.result, c.deltas);
    calculated_ = std::move(c);
    ResultsCurrent();
    ShowResults();
}

void TMixForm::ShowResults() {
    // Results stand only beside the parts and steps they were computed from.
    if (!resultsCurrent_ || !calculated_) {
        FillGrid(ResultGrid, {});
        FillGrid(ScenarioGrid, {});
        TotalLabel->clear();
        return;
    }
    const Calculated &c = *calculated_;
    const bool thousands = AppSettings().thousands;
    // The texts are made anew from the stored numbers on each call, so a changed separator option
    // shows without another calculation.
    const MixTexts texts = MixResultTexts(c.parts, c.result, c.scenarios, thousands);
    FillGrid(ResultGrid, CellTexts(texts.results, thousands));
    FillGrid(ScenarioGrid, CellTexts(texts.scenarios, thousands));
    TotalLabel->setText(ToQ(texts.total));
}

void TMixForm::TableButtonClick() {
    // The calculation passed in can stop at a refusal before the first result exists, hence the
    // additional test of calculated_.
    if (!CurrentForTable([this] { CalcButtonClick(); }) || !calculated_) return;
    const Calculated &c = *calculated_;
    const MainLoanSource &m = MainLoan();
    const MainLoanSource::TimeColumn time = m.ScheduleTimeColumn();
    const MixTexts texts = MixResultTexts(c.parts, c.result, c.scenarios, AppSettings().thousands);
    ShowInTable({.caption = QStringLiteral("Tilgungsverlauf der Gesamtfinanzierung"),
                 .marker = kMarker,
                 .timeHeader = time.header,
                 .schedule = std::make_shared<const Schedule>(MixSchedule(
                     c.parts, c.result, texts, time.labels, time.startMonth, time.startYear))});
}

// Describes the last calculation even if entries have changed since; empty before the first one.
std::string TMixForm::SummaryText() const {
    if (!calculated_) return {};
    return MixSummary(calculated_->parts, calculated_->deltas, AppSettings().thousands);
}

void TMixForm::SaveButtonClick() {
    // The steps must parse, but the file gets them as typed: "0,5; 1" is split into "0,5" and "1".
    // A blank field is left out beforehand, because split would turn it into one empty step.
    if (!EnteredDeltas()) return;
    files::MixFile file;
    if (!DeltaEdit->text().trimmed().isEmpty())
        for (const QString &delta : DeltaEdit->text().split(QLatin1Char(';')))
            file.deltas << delta.trimmed();
    file.parts = fields_;
    ExportFile(QStringLiteral("Gesamtfinanzierung speichern"), kFileFilter, QStringLiteral(".gfz"),
               files::MixFileBytes(file));
}

// Requires parts that pass CheckPart: std::get throws on a refusal. The loans are built in a local
// vector first, so in that case both members keep their old contents.
void TMixForm::SetParts(std::vector<PartFields> fields) {
    std::vector<LoanPart> parts;
    for (const PartFields &f : fields)
        parts.push_back(std::get<LoanPart>(CheckPart(f)));
    fields_ = std::move(fields);
    parts_ = std::move(parts);
}

void TMixForm::LoadButtonClick() {
    const std::optional<files::MixFileRead> read =
        LoadFile(QStringLiteral("Gesamtfinanzierung laden"), kFileFilter, &files::ReadMixFile);
    if (!read) return;
    SetParts(read->file.parts);
    // Joined with the separator that SaveButtonClick splits at.
    DeltaEdit->SetText(read->file.deltas.join(QLatin1Char(';')));
    // Comes last, when parts and steps both hold the loaded state.
    EntriesReplaced();
}
