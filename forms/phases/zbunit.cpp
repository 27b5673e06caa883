/*
 * Calculates a loan over consecutive phases, using the window's edit fields both as input and as
 * result store. CalcPhases reads and corrects the texts, takes the special repayments from the
 * TZusForm dialog and lets RunPhases write results back through callbacks. TableButtonClick reads
 * the same fields again to build the schedule, and refuses while calcMarker_ says the results no
 * longer match the inputs. An input change marks both markers out of date; a calculation renews
 * the first, a schedule the second. Export and import carry the inputs, not the results, through a
 * one-line text file.
 */
#include "forms/phases/zbunit.h"

#include "forms/kit/fields.h"
#include "forms/kit/marker.h"

#include "forms/kit/positions.h"

#include "core/limits.h"
#include "core/numbers.h"
#include "core/phases.h"
#include "core/summary.h"
#include "files/phasefile.h"
#include "files/textfile.h"
#include "forms/kit/loanstart.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/scheduletable.h"
#include "forms/kit/settings.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/locations.h"
#include "platform/text.h"

#include <QContextMenuEvent>

using namespace tilgora;
using platform::TEdit;
using platform::ToQ;
using platform::ToStd;

namespace {

// Phases count from 0 in code and from 1 on screen: TermCaption(0, true) gives "Laufzeit 1
// (Monate)".
QString TermCaption(int n, bool months) {
    return (months ? QStringLiteral("Laufzeit %1 (Monate)") : QStringLiteral("Laufzeit %1 (Jahre)"))
        .arg(n + 1);
}

bool HasText(const TEdit *field) {
    return !field->text().isEmpty();
}

// A negative index, meaning that no radio button is chosen, falls into the default branch, so a
// calculation run before any choice still gets a defined mode.
SpecialMode ModeOf(const TZusForm *dialog) {
    switch (dialog->Mode()) {
    case 0:
        return SpecialMode::Yearly;
    case 1:
        return SpecialMode::EndOfTerm;
    default:
        return SpecialMode::None;
    }
}

} // namespace

// Saving here works because the QWidget base is destroyed after this body, so the geometry can
// still be read. The key must match the one FormCreate restores from.
TZBForm::~TZBForm() {
    SaveWindowPosition(this, places::kPhases);
}

// The markers are attached and the menu is built before ConnectHandlers and FormCreate, because
// FormCreate clears input fields whose Change handlers use the markers.
TZBForm::TZBForm(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kFixedDialogWithMinimize) {
    setupUi(this);
    setFixedSize(605, 416);
    calcMarker_.Attach(ZBLabel1);
    scheduleMarker_.Attach(ZBLabel2);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Felderloeschen);
    PopupMenu1->addAction(Sotiloeschen);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Jahre1);
    PopupMenu1->addAction(Monate1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Edit_Anfangsbetrag);
    // The window's menu serves every control, the edit fields included.
    for (QWidget *child : findChildren<QWidget *>())
        child->setContextMenuPolicy(Qt::NoContextMenu);
    // Click focus keeps the result fields out of the Tab order while their text can still be
    // selected with the mouse. Edit_AnfangsbetragClick changes this for the start amounts of
    // phases 2 to 4.
    for (int n = 0; n < 4; ++n) {
        for (TEdit *result : {StartField(n), InstalmentField(n), TotalTermField(n),
                              InterestField(n), RemainingField(n)})
            result->setFocusPolicy(Qt::ClickFocus);
    }
    // The bold caption needs the button's full width.
    ZusButton->setStyleSheet(QStringLiteral("padding-left: 1px; padding-right: 1px;"));
    ConnectHandlers();
    FormCreate();
}

void TZBForm::ConnectHandlers() {
    using platform::On;
    const std::pair<QPushButton *, void (TZBForm::*)()> buttons[] = {
        {CalcButton, &TZBForm::CalcButtonClick},     {TableButton, &TZBForm::TableButtonClick},
        {ZusButton, &TZBForm::ZusButtonClick},       {InfoButton, &TZBForm::InfoButtonClick},
        {ExportButton, &TZBForm::ExportButtonClick}, {ImportButton, &TZBForm::ImportButtonClick},
        {NeuButton, &TZBForm::AlleloeschenClick},    {CloseButton, &TZBForm::CloseButtonClick},
    };
    // The lambda takes its own copy of the member pointer, since the table is a local array that
    // is gone when a click arrives.
    for (auto [button, handler] : buttons)
        On(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    const std::pair<QAction *, void (TZBForm::*)()> items[] = {
        {Felderloeschen, &TZBForm::FelderloeschenClick},
        {Sotiloeschen, &TZBForm::SotiloeschenClick},
        {Jahre1, &TZBForm::Jahre1Click},
        {Monate1, &TZBForm::Monate1Click},
        {Edit_Anfangsbetrag, &TZBForm::Edit_AnfangsbetragClick},
    };
    for (auto [action, handler] : items)
        On(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    // Just the amount and the three inputs of each phase are connected. CalcPhases also writes the
    // start and result fields; if those were connected too, showing a result would at once mark it
    // out of date.
    On(Edit1, &TEdit::Change, this, [this] { MarkModified(); });
    for (int n = 0; n < 4; ++n)
        for (TEdit *input : {RateField(n), RepaymentField(n), TermField(n)})
            On(input, &TEdit::Change, this, [this] { MarkModified(); });
}

void TZBForm::FormCreate() {
    ClearAllFields();
    // Goes through SetTermUnit rather than relying on the default of ZBMonate, so that the flag,
    // the menu ticks and the four captions start out in agreement.
    SetTermUnit(false);
    IELabel->clear();
    RestoreWindowPosition(this, places::kPhases);
}

void TZBForm::FormActivate() {
    FocusAmountIfEmpty();
}

void TZBForm::contextMenuEvent(QContextMenuEvent *event) {
    PopupMenu1->popup(event->globalPos());
}

// Neither this getter nor the ones below check n; an index outside 0 to 3 would read past the
// local array.
TEdit *TZBForm::RateField(int n) const {
    TEdit *const f[] = {Edit10, Edit20, Edit30, Edit40};
    return f[n];
}
TEdit *TZBForm::RepaymentField(int n) const {
    TEdit *const f[] = {Edit11, Edit21, Edit31, Edit41};
    return f[n];
}
TEdit *TZBForm::TermField(int n) const {
    TEdit *const f[] = {Edit12, Edit22, Edit32, Edit42};
    return f[n];
}
TEdit *TZBForm::StartField(int n) const {
    TEdit *const f[] = {Edit51, Edit52, Edit53, Edit54};
    return f[n];
}
TEdit *TZBForm::InstalmentField(int n) const {
    TEdit *const f[] = {Edit13, Edit23, Edit33, Edit43};
    return f[n];
}
TEdit *TZBForm::TotalTermField(int n) const {
    TEdit *const f[] = {Edit14, Edit24, Edit34, Edit44};
    return f[n];
}
TEdit *TZBForm::InterestField(int n) const {
    TEdit *const f[] = {Edit15, Edit25, Edit35, Edit45};
    return f[n];
}
TEdit *TZBForm::RemainingField(int n) const {
    TEdit *const f[] = {Edit16, Edit26, Edit36, Edit46};
    return f[n];
}
QLabel *TZBForm::TermLabel(int n) const {
    QLabel *const l[] = {Label12, Label22, Label32, Label42};
    return l[n];
}

// The flag and the bold button caption are set together here, so callers should not change either
// one alone.
void TZBForm::SetSpecialsEntered(bool entered) {
    specialsEntered_ = entered;
    QFont font = ZusButton->font();
    font.setBold(entered);
    ZusButton->setFont(font);
}

void TZBForm::FocusAmountIfEmpty() {
    if (!HasText(Edit1)) Edit1->setFocus();
}

// A changed input makes the schedule stale as well as the results, so both markers are set.
// Recalculating renews calcMarker_ alone; the schedule stays marked until it is built again.
void TZBForm::MarkModified() {
    calcMarker_.SetModified();
    scheduleMarker_.SetModified();
}

// Clearing IELabel ends the effect of an earlier import. If its text stayed, the dialog's next
// activation would put the imported mode back over the one the user has just confirmed.
void TZBForm::AcceptSpecials(bool entered) {
    SetSpecialsEntered(entered);
    MarkModified();
    IELabel->clear();
}

// Leaves the markers alone; ZusButtonClick recalculates after the dialog closes in any case.
void TZBForm::DropSpecials() {
    SetSpecialsEntered(false);
    IELabel->clear();
}

// Tests for text only. Whether the values are in range is decided in CalcPhases.
bool TZBForm::FirstPhaseEntered() const {
    for (const TEdit *needed : {Edit1, Edit10, Edit11, Edit12})
        if (needed->text().isEmpty()) return false;
    return true;
}

double TZBForm::LoanAmount() const {
    return StrippedAmount(Edit1);
}

// Both markers are needed: after a changed rate and a new calculation the results are current, but
// the schedule on show still has the old rate.
bool TZBForm::ScheduleCurrent() const {
    return calcMarker_.IsCurrent() && scheduleMarker_.IsCurrent();
}

// Passes on the texts as displayed, without parsing or recalculating, so the summary matches the
// window. The special repayments come from the dialog's fields, not from SotiBetrag.
std::string TZBForm::SummaryText() const {
    const TZusForm *zus = Forms().ZusForm;
    PhaseSummaryFields f;
    f.amount = ToStd(Edit1->text());
    for (int k = 0; k < 4; ++k) {
        const std::size_t n = std::size_t(k);
        f.term[n] = ToStd(TermField(k)->text());
        f.rate[n] = ToStd(RateField(k)->text());
        f.repayment[n] = ToStd(RepaymentField(k)->text());
        f.remaining[n] = ToStd(RemainingField(k)->text());
        f.special[n] = ToStd(zus->AmountText(k));
    }
    // The first phase is left out, as its start is the loan amount already given in f.amount.
    f.startAmounts = {ToStd(Edit52->text()), ToStd(Edit53->text()), ToStd(Edit54->text())};
    f.termCaption = ToStd(Label12->text());
    const int kind = zus->Mode();
    f.specialKind = kind == 0   ? PhaseSpecialKind::Yearly
                    : kind == 1 ? PhaseSpecialKind::EndOfTerm
                                : PhaseSpecialKind::None;
    return PhaseSummary(f);
}

// Start amounts of phases 2 to 4 count as results while the program computes them, but as inputs
// once the menu item makes them editable; then they must survive a recalculation.
void TZBForm::ClearResults() {
    for (int n = 0; n < 4; ++n)
        for (TEdit *result :
             {InstalmentField(n), TotalTermField(n), InterestField(n), RemainingField(n)})
            result->Clear();
    Edit51->Clear();
    if (!Edit_Anfangsbetrag->isChecked())
        for (int n = 1; n < 4; ++n)
            StartField(n)->Clear();
}

// Unlike ClearResults, this also empties editable start amounts. The term unit and the dialog's
// special repayments are kept.
void TZBForm::ClearAllFields() {
    Edit1->Clear();
    for (int n = 0; n < 4; ++n)
        for (TEdit *field : {RateField(n), RepaymentField(n), TermField(n), InstalmentField(n),
                             TotalTermField(n), InterestField(n), RemainingField(n), StartField(n)})
            field->Clear();
}

// Works in a fixed order: correct the inputs, clear the old results, stop if the first phase is
// incomplete, then calculate. An unacceptable entry is emptied without a message, so the blank
// field shows the user what was refused.
void TZBForm::CalcPhases() {
    TZusForm *dialog = Forms().ZusForm;
    const bool sep = AppSettings().thousands;
    if (!HasText(Edit1)) {
        Edit1->setFocus();
        return;
    }
    const double K = StrippedAmount(Edit1);
    if (AmountOutOfRange(K)) {
        Edit1->Clear();
        Edit1->setFocus();
        return;
    }
    // Writes the amount back in standard form, with thousands separators if the settings ask for
    // them. LoanAmount and the schedule strip these again when reading.
    Edit1->SetText(ToQ(FormatAmount(K, sep)));

    PhaseSetup setup;
    setup.amount = K;
    for (int n = 0; n < 4; ++n) {
        TEdit *rate = RateField(n), *repayment = RepaymentField(n), *term = TermField(n);
        PhaseTerms &phase = setup.phases[std::size_t(n)];
        // A refused number stays in phase.rate although its field is cleared. This does no harm
        // because phase.given below looks at the fields, after the clearing.
        if (HasText(rate)) {
            phase.rate = StoredNumber(rate);
            if (PhaseRateOutOfRange(phase.rate)) rate->Clear();
        }
        if (HasText(repayment)) {
            phase.repayment = StoredNumber(repayment);
            if (PhaseRepaymentOutOfRange(phase.repayment)) repayment->Clear();
        }
        // Rate and repayment can each be acceptable and still fail together; the repayment is then
        // the one given up.
        if (PhaseSumOutOfRange(phase.rate, phase.repayment)) repayment->Clear();
        // PhaseTermMonths stores the term in phase.months, reading the number as months or years
        // according to ZBMonate, and returns false for a term it refuses.
        if (HasText(term) &&
            !PhaseTermMonths(ParseWholeNumber(ToStd(term->text())), ZBMonate, phase.months))
            term->Clear();
        // Keeps the amounts for TableButtonClick, so that the schedule uses what this calculation
        // used even if the dialog's fields change later. TakeAmount may also correct the dialog's
        // text.
        SotiBetrag[std::size_t(n)] = dialog->TakeAmount(n);
        setup.special[std::size_t(n)] = SotiBetrag[std::size_t(n)];
        // Must follow the checks above: a phase counts as given only if all three fields still
        // hold text after them. With rate and repayment filled but the term refused, it is false.
        phase.given = HasText(rate) && HasText(repayment) && HasText(term);
    }
    // Comes before the completeness check, so an early return leaves no old results beside inputs
    // that no longer produce them.
    ClearResults();

    for (TEdit *needed : {Edit12, Edit11, Edit10, Edit1})
        if (!HasText(needed)) return;
    // Set after the inputs have been rewritten, since a Change signal from that rewriting would
    // mark the results out of date again.
    calcMarker_.SetCurrent();
    setup.mode = ModeOf(dialog);
    setup.dateMode = AppSettings().calendarLabels;
    // The starting month is passed on just for yearly repayments with calendar labels; otherwise
    // the setup keeps its default.
    if (setup.mode == SpecialMode::Yearly && setup.dateMode) setup.startMonth = LoanStart().Month();
    setup.editableStarts = Edit_Anfangsbetrag->isChecked();
    // ClearResults has already run, so these texts are blank unless the start amounts are editable
    // and the user entered some.
    for (int n = 1; n < 4; ++n)
        setup.startTexts[std::size_t(n)] = ToStd(StartField(n)->text());

    PhaseEvents events;
    events.startCleared = [this](int n) { StartField(n)->Clear(); };
    // Fills the row of the phase just finished. Rows of phases that are never reported stay blank,
    // because ClearResults emptied them beforehand.
    events.phaseDone = [this, sep](const PhaseResult &r) {
        const PhaseTexts texts = FormatPhase(r, ZBMonate, sep);
        StartField(r.phase)->SetText(ToQ(texts.start));
        InstalmentField(r.phase)->SetText(ToQ(texts.instalment));
        TotalTermField(r.phase)->SetText(ToQ(texts.term));
        InterestField(r.phase)->SetText(ToQ(texts.interestSum));
        RemainingField(r.phase)->SetText(ToQ(texts.remaining));
    };
    RunPhases(setup, events);
}

void TZBForm::CalcButtonClick() {
    CalcPhases();
}

// Checks the inputs once more but, unlike CalcPhases, corrects nothing: a value out of range just
// ends the call, with the fields and any open table unchanged.
void TZBForm::TableButtonClick() {
    if (!HasText(Edit1)) {
        Edit1->setFocus();
        return;
    }
    // Edit13 is the first phase's instalment, which is a result; a blank there means that no
    // calculation has succeeded yet.
    for (TEdit *needed : {Edit1, Edit10, Edit11, Edit12, Edit13})
        if (!HasText(needed)) return;
    if (calcMarker_.IsModified()) return;
    const double K = StrippedAmount(Edit1);
    if (AmountOutOfRange(K)) return;

    PhaseScheduleSetup schedule;
    PhaseSetup &setup = schedule.run;
    setup.amount = K;
    for (int n = 0; n < 4; ++n) {
        // A half-filled phase is skipped, not refused. It keeps the default terms and is left out
        // of the schedule by the included flag below.
        if (!HasText(RateField(n)) || !HasText(RepaymentField(n))) continue;
        PhaseTerms &phase = setup.phases[std::size_t(n)];
        phase.rate = StoredNumber(RateField(n));
        phase.repayment = StoredNumber(RepaymentField(n));
        if (PhaseRateOutOfRange(phase.rate) || PhaseRepaymentOutOfRange(phase.repayment) ||
            PhaseSumOutOfRange(phase.rate, phase.repayment))
            return;
    }
    for (int n = 0; n < 4; ++n) {
        if (!HasText(TermField(n))) continue;
        PhaseTerms &phase = setup.phases[std::size_t(n)];
        if (!PhaseTermMonths(ParseWholeNumber(ToStd(TermField(n)->text())), ZBMonate, phase.months))
            return;
    }

    ScheduleTable &table = TableWindow();
    scheduleMarker_.SetCurrent();
    const bool dateMode = AppSettings().calendarLabels;
    // Without calendar labels the schedule counts from month 1 of year 0 instead of using the
    // loan's start date.
    std::int32_t month = 1, year = 0;
    if (dateMode) {
        month = LoanStart().Month();
        year = LoanStart().Year();
    }
    for (int n = 0; n < 4; ++n) {
        // Requiring the instalment as well drops phases that have inputs but were given no result
        // by the calculation.
        schedule.included[std::size_t(n)] = HasText(RateField(n)) && HasText(RepaymentField(n)) &&
                                            HasText(TermField(n)) && HasText(InstalmentField(n));
        // Taken from the last calculation. Reading the dialog here could give a schedule that
        // disagrees with the results on screen.
        setup.special[std::size_t(n)] = SotiBetrag[std::size_t(n)];
        setup.startTexts[std::size_t(n)] = ToStd(StartField(n)->text());
    }
    setup.mode = ModeOf(Forms().ZusForm);
    setup.dateMode = dateMode;
    setup.startMonth = month;
    setup.editableStarts = Edit_Anfangsbetrag->isChecked();
    const TimeColumnLabels column = TimeColumnOf(dateMode, ZBMonate, TimeHeaderStyle::Phases);
    schedule.labels = column.labels;
    schedule.startYear = year;

    PhaseSchedule built = BuildPhaseSchedule(schedule);
    built.phaseTermsInMonths = ZBMonate;
    // A negative value means that no start amount was refused; otherwise it is the index of the
    // phase whose start is cleared, and the table is not filled.
    if (built.refusedStart >= 0) {
        StartField(built.refusedStart)->Clear();
        return;
    }

    const QString caption = SpecialsEntered()
                                ? QStringLiteral("Tilgungsverlauf mit Laufzeiten und Sondertilgung")
                                : QStringLiteral("Tilgungsverlauf mit Laufzeiten");
    // The Schedule part is moved out of built into a shared constant object for the table, so
    // built must be complete by now and must not be used afterwards.
    table.Fill({.caption = caption,
                .marker = QStringLiteral("ZB"),
                .timeHeader = ToQ(column.header),
                .schedule = std::make_shared<const Schedule>(static_cast<Schedule &&>(built)),
                .producer = this,
                .thousands = AppSettings().thousands});
}

// Recalculates after OK and Cancel alike. OK has marked the results out of date by then, and
// Cancel has put the previous amounts back into the dialog's fields.
void TZBForm::ZusButtonClick() {
    TZusForm *dialog = Forms().ZusForm;
    // Done before opening, so the bold caption is right even if the dialog is cancelled. Fields
    // holding just zero are emptied here; the dialog's activation fills them again if another
    // amount remains.
    SetSpecialsEntered(dialog->DropZeroAmounts());
    platform::CentreOver(dialog, this);
    platform::desktop().RunModal(dialog);
    FocusAmountIfEmpty();
    CalcPhases();
}

void TZBForm::InfoButtonClick() {
    platform::BoxRequest box;
    box.kind = BoxKind::Information;
    box.caption = QString::fromUtf8(BoxCaption(BoxKind::Information));
    box.text = QStringLiteral("Laufzeiten mit Anschlussfinanzierung.");
    // The box is placed by offset from the window's centre: with a left edge of 100 and a width of
    // 605, x is 100 + 302 - 183 = 219.
    box.topLeft = QPoint(platform::Left(this) + platform::Width(this) / 2 - 183,
                         platform::Top(this) + platform::Height(this) / 2 - 64);
    platform::desktop().MessageBox(box);
    FocusAmountIfEmpty();
}

// Resets the special repayments along with the fields, in contrast to FelderloeschenClick, which
// leaves the dialog's amounts and the bold caption as they are.
void TZBForm::AlleloeschenClick() {
    ClearAllFields();
    Edit1->setFocus();
    SetSpecialsEntered(false);
    Forms().ZusForm->ClearAmounts();
    MarkModified();
    IELabel->clear();
}

void TZBForm::FelderloeschenClick() {
    ClearAllFields();
    Edit1->setFocus();
}

// The shown results include the removed repayments, so they are recalculated at once if there is
// an amount to calculate with.
void TZBForm::SotiloeschenClick() {
    SetSpecialsEntered(false);
    Forms().ZusForm->ClearAmounts();
    MarkModified();
    IELabel->clear();
    if (HasText(Edit1))
        CalcPhases();
    else
        Edit1->setFocus();
}

// Leaves the term fields alone, which the import relies on. Ticking the actions by setChecked does
// not emit triggered, so the click handlers are not entered again.
void TZBForm::SetTermUnit(bool months) {
    Jahre1->setChecked(!months);
    Monate1->setChecked(months);
    ZBMonate = months;
    for (int n = 0; n < 4; ++n)
        TermLabel(n)->setText(TermCaption(n, months));
}

// Entered terms are cleared because the same digits would change meaning: 10 years would silently
// become 10 months.
void TZBForm::SwitchTermUnit(bool months) {
    SetTermUnit(months);
    for (int n = 0; n < 4; ++n)
        TermField(n)->Clear();
    (HasText(Edit1) ? Edit12 : Edit1)->setFocus();
}

void TZBForm::Jahre1Click() {
    SwitchTermUnit(false);
}

void TZBForm::Monate1Click() {
    SwitchTermUnit(true);
}

// The loop starts at phase 2, since the first phase starts with the loan amount. Editable fields
// join the Tab order; the others go back to click focus.
void TZBForm::Edit_AnfangsbetragClick() {
    const bool editable = Edit_Anfangsbetrag->isChecked();
    for (int n = 1; n < 4; ++n) {
        StartField(n)->setReadOnly(!editable);
        StartField(n)->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TZBForm::CloseButtonClick() {
    CloseWithTable(*this, *this, TableEnd::Close);
}

namespace {
const QString kDataTitleExport = QStringLiteral("Exportieren");
const QString kDataTitleImport = QStringLiteral("Importieren");
const QString kDataFilter = QStringLiteral("dta-Dateien (*.dta)");
} // namespace

// Needs the amount and a complete first phase, but checks no ranges and writes the texts as they
// stand. Later phases may be blank.
void TZBForm::ExportButtonClick() {
    if (!HasText(Edit1)) {
        Edit1->setFocus();
        return;
    }
    for (TEdit *needed : {Edit10, Edit11, Edit12})
        if (!HasText(needed)) return;
    const LoanStartSource &dates = LoanStart();
    const TZusForm *dialog = Forms().ZusForm;
    files::PhaseFileRecord record;
    // Without calendar labels both date fields stay empty, which the import takes as a sign to
    // switch the labels off.
    if (AppSettings().calendarLabels) {
        record.startYear = dates.YearText();
        record.startMonth = dates.MonthText();
    }
    record.amount = Edit1->text();
    for (int n = 0; n < 4; ++n)
        record.phases[std::size_t(n)] = {RateField(n)->text(), RepaymentField(n)->text(),
                                         TermField(n)->text()};
    record.termsInMonths = ZBMonate;
    record.special = dialog->Mode() == 0 ? files::PhaseFileRecord::Special::Yearly
                                         : files::PhaseFileRecord::Special::EndOfTerm;
    for (int n = 0; n < 4; ++n)
        record.specials[std::size_t(n)] = dialog->AmountText(n);
    const std::optional<QString> line = files::PhaseFileLine(record);
    if (!line) {
        // The file has no quoting: such a field would shift every field after it.
        platform::ShowMessage({BoxKind::Error, "Ein Eingabefeld enthält das Zeichen \";\" oder "
                                               "einen Zeilenumbruch.\r\nDie Daten wurden nicht "
                                               "exportiert."});
        return;
    }
    ExportFile(kDataTitleExport, kDataFilter, QStringLiteral(".dta"),
               files::ToAnsi(*line + QStringLiteral("\r\n")));
}

// Cancelling the file dialog changes nothing, but once a file is chosen the window is emptied
// before reading, so an unreadable file leaves blank fields. Nothing is calculated here; the
// results stay blank until the next calculation.
void TZBForm::ImportButtonClick() {
    const std::optional<QString> path = platform::desktop().OpenFileName(
        {kDataTitleImport, kDataFilter, platform::FileDialogFolder()});
    if (!path) {
        FocusAmountIfEmpty();
        return;
    }
    IELabel->clear();
    ClearAllFields();
    // Only the first line counts; the file has no more.
    const std::optional<QStringList> lines = files::ReadLines(*path, 1);
    if (!lines) return platform::ShowMessage(MsgNoFileAccess());
    if (lines->isEmpty()) return;
    const std::optional<files::PhaseFileRecord> record = files::ReadPhaseFileRecord(lines->front());
    if (!record) return platform::ShowMessage(MsgFormatIncompatible());
    const files::PhaseFileRecord &r = *record;
    TZusForm *dialog = Forms().ZusForm;
    try {
        bool dateValid = false;
        // A start date counts only if both parts are present and in range. Month "13" makes
        // dateValid false: the labels are switched off and the stored start date is not touched.
        if (!r.startYear.isEmpty() && !r.startMonth.isEmpty()) {
            const std::int32_t month = ParseWholeNumber(ToStd(r.startMonth));
            dateValid =
                month >= 1 && month <= 12 &&
                StartYearInRange(ParseWholeNumber(ToStd(r.startYear)), StartYearRule::Imported, 0);
        }
        ChangeSettings([dateValid](Settings &s) { s.calendarLabels = dateValid; });
        if (dateValid) {
            LoanStart().SetStartDate(r.startMonth, r.startYear);
        }
        Edit1->SetText(r.amount);
        for (int n = 0; n < 4; ++n) {
            const files::PhaseFileRecord::Phase &phase = r.phases[std::size_t(n)];
            RateField(n)->SetText(phase.rate);
            RepaymentField(n)->SetText(phase.repayment);
            TermField(n)->SetText(phase.term);
        }
        // SetTermUnit, not SwitchTermUnit, which would clear the terms just loaded.
        SetTermUnit(r.termsInMonths);
        const QString yearly = QStringLiteral("jst");
        // IELabel hands the mode to the dialog, whose activation compares it with these same two
        // strings. A change to one must be made in both places.
        if (r.special == files::PhaseFileRecord::Special::Yearly) {
            IELabel->setText(yearly);
        } else if (r.special == files::PhaseFileRecord::Special::EndOfTerm) {
            IELabel->setText(QStringLiteral("tlz"));
        } else {
            SetSpecialsEntered(false);
            IELabel->setText(yearly);
            dialog->ClearAmounts();
            return;
        }
        bool allEmpty = true;
        for (int n = 0; n < 4; ++n) {
            const QString &amount = r.specials[std::size_t(n)];
            dialog->SetAmountText(n, amount);
            allEmpty = allEmpty && amount.isEmpty();
        }
        // Stops at the first amount that is not zero, and is skipped if there are no amounts. A
        // number that cannot be converted ends in the catch below, with the fields already filled.
        bool allZero = true;
        for (int n = 0; n < 4 && allZero && !allEmpty; ++n)
            allZero = ParseNumber(ToStd(r.specials[std::size_t(n)])) == 0;
        // Amounts that are all blank or all zero have no effect, so the import ends with the
        // button not bold and the mode text set to yearly.
        if (allEmpty || allZero) {
            SetSpecialsEntered(false);
            IELabel->setText(yearly);
            return;
        }
    } catch (const ConversionError &) {
        return platform::ShowMessage(MsgNoFileAccess());
    }
    // IELabel and the amounts must be in place by now, because the activation reads both. Without
    // that call, a calculation made before the dialog is opened would use the previous radio
    // choice.
    SetSpecialsEntered(true);
    // The dialog's activation takes the imported mode over.
    dialog->RunActivate();
}
