#include "forms/mix/mixunit.h"

#include "core/messages.h"
#include "core/text.h"
#include "files/mixfile.h"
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

using namespace tilgora;
using platform::ShowMessage;
using platform::ToQ;
using platform::ToStd;

namespace {

const QString kFileFilter = QStringLiteral("gfz-Dateien (*.gfz)");
const QString kMarker = QStringLiteral("GF");

void Tell(const std::string &text) {
    ShowMessage({BoxKind::Information, text});
}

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

// Rows of texts into a grid; amounts and rates right-aligned, columns as wide as their
// widest text.
void FillGrid(QTableWidget *grid, const std::vector<std::vector<std::string>> &rows) {
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < grid->columnCount() && c < int(rows[std::size_t(r)].size()); ++c) {
            auto *cell = new QTableWidgetItem(ToQ(rows[std::size_t(r)][std::size_t(c)]));
            if (c > 0) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, cell);
        }
    grid->resizeColumnsToContents();
}

// Room for `rows` rows without scrolling down, and columns as wide as their headers.
void SetUpGrid(QTableWidget *grid, int rows) {
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeColumnsToContents();
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + rows * 20 +
                           grid->horizontalScrollBar()->sizeHint().height() +
                           2 * grid->frameWidth());
}

} // namespace

TMixForm::TMixForm(QWidget *parent) : ProducerDialog(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    // The results of six parts and their sum stay in view; the lists scroll, so that the
    // window fits a laptop's screen.
    SetUpGrid(PartGrid, 4);
    SetUpGrid(ResultGrid, kMaxParts + 1);
    SetUpGrid(ScenarioGrid, 4);
    ConnectHandlers();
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
    KeepEntryCommands(PartGrid, ChangeButton, RemoveButton);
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
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void TMixForm::FormActivate() {
    ShowResults(); // the main window's separator option may have changed meanwhile
    if (AmountEdit->text().isEmpty()) AmountEdit->setFocus();
}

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
    const PartKind kind = PartKind(KindBox->currentIndex());
    const std::pair<PartField, QLabel *> fields[] = {
        {PartField::Repayment, Label5}, {PartField::Term, Label6}, {PartField::FreeYears, Label7}};
    for (auto [field, label] : fields) {
        FieldEdit(field)->setEnabled(PartUses(kind, field));
        label->setEnabled(PartUses(kind, field));
    }
}

void TMixForm::MarkModified() {
    resultsCurrent_ = false;
    scheduleCurrent_ = false;
}

void TMixForm::ShowParts() {
    const int selected = SelectedRow(PartGrid);
    std::vector<std::vector<std::string>> rows;
    for (const PartFields &f : fields_)
        rows.push_back({ShortKind(f.kind), f.name, f.amount, f.rate, f.repayment, f.term,
                        f.freeYears, f.fixedYears, f.followRate});
    FillGrid(PartGrid, rows);
    if (selected >= 0 && selected < PartGrid->rowCount()) {
        const QSignalBlocker block(PartGrid);
        PartGrid->selectRow(selected);
    }
}

void TMixForm::PartGridSelect() {
    const int row = SelectedRow(PartGrid);
    if (row < 0 || std::size_t(row) >= fields_.size()) return;
    const PartFields &f = fields_[std::size_t(row)];
    KindBox->setCurrentIndex(int(f.kind));
    NameEdit->SetText(ToQ(f.name));
    const std::pair<PartField, const std::string *> texts[] = {
        {PartField::Amount, &f.amount},        {PartField::Rate, &f.rate},
        {PartField::Repayment, &f.repayment},  {PartField::Term, &f.term},
        {PartField::FreeYears, &f.freeYears},  {PartField::FixedYears, &f.fixedYears},
        {PartField::FollowRate, &f.followRate}};
    for (auto [field, text] : texts)
        FieldEdit(field)->SetText(ToQ(*text));
}

std::optional<LoanPart> TMixForm::EnteredPart(PartFields &f, std::size_t index) {
    f = {};
    f.kind = PartKind(KindBox->currentIndex());
    f.name = OneLine(ToStd(NameEdit->text()));
    const std::pair<PartField, std::string *> texts[] = {
        {PartField::Amount, &f.amount},        {PartField::Rate, &f.rate},
        {PartField::Repayment, &f.repayment},  {PartField::Term, &f.term},
        {PartField::FreeYears, &f.freeYears},  {PartField::FixedYears, &f.fixedYears},
        {PartField::FollowRate, &f.followRate}};
    for (auto [field, text] : texts)
        if (PartUses(f.kind, field)) *text = ToStd(FieldEdit(field)->text().trimmed());
    const auto checked = CheckPart(f, index);
    if (const auto *refusal = std::get_if<PartRefusal>(&checked)) {
        Tell(refusal->message);
        FieldEdit(refusal->field)->setFocus();
        return std::nullopt;
    }
    return std::get<LoanPart>(checked);
}

void TMixForm::AddButtonClick() {
    if (fields_.size() >= std::size_t(kMaxParts))
        return Tell("Die Finanzierung hat bereits " + GeneralNumberText(kMaxParts) +
                    " Bausteine; mehr sind nicht möglich.");
    PartFields f;
    const std::optional<LoanPart> part = EnteredPart(f, fields_.size());
    if (!part) return;
    fields_.push_back(f);
    parts_.push_back(*part);
    MarkModified();
    PartGrid->clearSelection();
    ShowParts();
    for (platform::TEdit *field :
         {NameEdit, AmountEdit, RateEdit, RepayEdit, TermEdit, FreeEdit, FixEdit, FollowEdit})
        field->Clear();
    NameEdit->setFocus();
}

void TMixForm::ChangeButtonClick() {
    const int row = SelectedRow(PartGrid);
    if (row < 0) return;
    PartFields f;
    const std::optional<LoanPart> part = EnteredPart(f, std::size_t(row));
    if (!part) return;
    fields_[std::size_t(row)] = f;
    parts_[std::size_t(row)] = *part;
    MarkModified();
    ShowParts();
}

void TMixForm::RemoveButtonClick() {
    const int row = SelectedRow(PartGrid);
    if (row < 0) return;
    fields_.erase(fields_.begin() + row);
    parts_.erase(parts_.begin() + row);
    MarkModified();
    PartGrid->clearSelection();
    ShowParts();
    if (row < PartGrid->rowCount()) PartGrid->selectRow(row);
}

std::optional<std::vector<double>> TMixForm::EnteredDeltas() {
    const auto parsed = ParseDeltas(ToStd(DeltaEdit->text()));
    if (const auto *refusal = std::get_if<std::string>(&parsed)) {
        Tell(*refusal);
        DeltaEdit->setFocus();
        return std::nullopt;
    }
    return std::get<std::vector<double>>(parsed);
}

void TMixForm::CalcButtonClick() {
    if (parts_.empty()) return Tell("Bitte mindestens einen Baustein hinzufügen.");
    const std::optional<std::vector<double>> deltas = EnteredDeltas();
    if (!deltas) return;
    if (const auto refusal = CheckScenarioRates(parts_, *deltas)) {
        DeltaEdit->setFocus();
        return Tell(*refusal);
    }
    Calculated c{parts_, *deltas, CalcMix(parts_), {}};
    c.scenarios = MixScenarios(c.parts, c.result, c.deltas);
    calculated_ = std::move(c);
    resultsCurrent_ = true;
    scheduleCurrent_ = false;
    ShowResults();
}

void TMixForm::ShowResults() {
    if (!calculated_) return;
    const Calculated &c = *calculated_;
    const MixTexts texts = MixResultTexts(c.parts, c.result, c.scenarios, AppSettings().thousands);
    FillGrid(ResultGrid, texts.results);
    FillGrid(ScenarioGrid, texts.scenarios);
    TotalLabel->setText(ToQ(texts.total));
}

void TMixForm::TableButtonClick() {
    if (!resultsCurrent_) CalcButtonClick();
    if (!resultsCurrent_ || !calculated_) return;
    const Calculated &c = *calculated_;
    const TMainForm *m = Forms().MainForm;
    const TMainForm::TimeColumn time = m->ScheduleTimeColumn();
    const MixTexts texts = MixResultTexts(c.parts, c.result, c.scenarios, AppSettings().thousands);
    TTableForm *table = Forms().TableForm;
    table->StringGrid1->SetRowSelectOptions();
    scheduleCurrent_ = true;
    table->Fill({.caption = QStringLiteral("Tilgungsverlauf der Gesamtfinanzierung"),
                 .marker = kMarker,
                 .timeHeader = time.header,
                 .schedule = std::make_shared<const Schedule>(MixSchedule(
                     c.parts, c.result, texts, time.labels, time.startMonth, time.startYear)),
                 .producer = this,
                 .thousands = AppSettings().thousands});
}

std::string TMixForm::SummaryText() const {
    if (!calculated_) return {};
    return MixSummary(calculated_->parts, calculated_->deltas, AppSettings().thousands);
}

void TMixForm::SaveButtonClick() {
    if (!EnteredDeltas()) return;
    const std::optional<QString> path = AskExportPath(
        QStringLiteral("Gesamtfinanzierung speichern"), kFileFilter, QStringLiteral(".gfz"));
    if (!path) return;
    files::MixFile file;
    if (!DeltaEdit->text().trimmed().isEmpty())
        for (const QString &delta : DeltaEdit->text().split(QLatin1Char(';')))
            file.deltas << delta.trimmed();
    file.parts = fields_;
    if (!files::WriteFileAtomically(*path, files::MixFileBytes(file)))
        ShowMessage(MsgNoFileAccess());
}

void TMixForm::SetParts(std::vector<PartFields> fields) {
    std::vector<LoanPart> parts;
    for (const PartFields &f : fields)
        parts.push_back(std::get<LoanPart>(CheckPart(f)));
    fields_ = std::move(fields);
    parts_ = std::move(parts);
}

void TMixForm::LoadButtonClick() {
    const std::optional<QString> path = platform::desktop().OpenFileName(
        {QStringLiteral("Gesamtfinanzierung laden"), kFileFilter, platform::ProgramFolder()});
    if (!path) return;
    const files::MixFileRead read = files::ReadMixFile(*path);
    if (read.outcome == files::MixFileOutcome::NoAccess) return ShowMessage(MsgNoFileAccess());
    if (read.outcome == files::MixFileOutcome::Incompatible)
        return ShowMessage({BoxKind::Error, files::IncompatibleText(read.error)});
    SetParts(read.file.parts);
    DeltaEdit->SetText(read.file.deltas.join(QLatin1Char(';')));
    MarkModified();
    PartGrid->clearSelection();
    ShowParts();
}
