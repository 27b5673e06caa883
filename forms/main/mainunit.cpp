/*
 * Drives the main window: it reads the loan's inputs by mode, computes the loan, shows the results
 * and hands a schedule to the table window. A calculation runs through ReadCalcInputs, ComputeLoan
 * and WriteCalcResults; TableButtonClick then builds the schedule, provided no input has changed
 * since. Two markers carry that state: calcMarker_ for the results and scheduleMarker_ for the
 * schedule, and EditChange puts both out of date. Options live in AppSettings, with the menu items
 * kept in step by a mirror that construction sets and FormDestroy removes. Other windows are
 * reached through Forms().
 */
#include "forms/main/mainunit.h"

#include "forms/kit/fields.h"

#include "core/annuity.h"
#include "core/limits.h"
#include "core/maininputs.h"
#include "core/messages.h"
#include "core/schedule.h"
#include "core/summary.h"
#include "files/maininput.h"
#include "files/textfile.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/help/about.h"
#include "forms/help/memounit.h"
#include "forms/kit/marker.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/scheduletable.h"
#include "forms/kit/settings.h"
#include "forms/main/datunit.h"
#include "forms/main/opunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/phases/zbunit.h"
#include "forms/purchase/purchaseunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"
#include "platform/desktop.h"
#include "platform/icons.h"
#include "platform/locations.h"
#include "platform/menu.h"
#include "platform/radio.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QDir>

using namespace tilgora;
using platform::Plain;
using platform::ShowMessage;
using platform::ToQ;
using platform::ToStd;

namespace {

// The program's title, shown as the caption after the first activation.
constexpr char32_t kTitle[] = {U'\x68', U'\x75', U'\x7a', U'\x6c', U'\x6e', U'\x70', U'\x57'};

// The message shown when the readme is missing, in four parts.
constexpr char32_t kReadme1[] = {U'\x6e', U'\x67', U'\x7b', U'\x64', U'\x4f',
                                 U'\x25', U'\x67', U'\x70', U'\x47'};
constexpr char32_t kReadme2[] = {U'\x6f', U'\x78', U'\x79', U'\x6a', U'\x35', U'\x68',
                                 U'\x78', U'\x69', U'\x63', U'\x6c', U'\x75'};
constexpr char32_t kReadme3[] = {
    U'\x30', U'\x75', U'\x68', U'\x6f', U'\x73', U'\x77', U'\x6d', U'\x68', U'\x72',
    U'\x25', U'\x76', U'\x6f', U'\x66', U'\x74', U'\x73', U'\x22', U'\x7a', U'\x6c',
    U'\x79', U'\x6d', U'\x65', U'\x70', U'\x68', U'\x85', U'\x77', U'\x67', U'\x7d',
    U'\x76', U'\x7f', U'\x6e', U'\x67', U'\x69', U'\x75', U'\x4c', U'\x25', U'\x6f',
    U'\x70', U'\x23', U'\x70', U'\x69', U'\x74', U'\x7c', U'\x7a'};
constexpr char32_t kReadme4[] = {
    U'\x35', U'\x67', U'\x7d', U'\x6e', U'\x79', U'\x27', U'\x77', U'\x70', U'\x79',
    U'\x74', U'\x68', U'\x77', U'\x7e', U'\x6a', U'\x69', U'\x27', U'\x64', U'\x7d',
    U'\x74', U'\x69', U'\x73', U'\x6c', U'\x5f', U'\x25', U'\x6f', U'\x6c', U'\x67',
    U'\x2b', U'\x78', U'\x77', U'\x68', U'\x23', U'\x37', U'\x78', U'\x6b', U'\x75',
    U'\x6b', U'\x6e', U'\x6e', U'\x67', U'\x81', U'\x75', U'\x70', U'\x5b', U'\x22',
    U'\x7a', U'\x64', U'\x6f', U'\x25', U'\x70', U'\x70', U'\x23', U'\x7f', U'\x77',
    U'\xf8', U'\x6f', U'\x68', U'\x72', U'\x25', U'\x67', U'\x70', U'\x56'};

// An amount shown in the main window, read with its dots removed whatever the
// option was, written back in the format of the option now set. An entry beyond the
// amount bound stays as typed; the calculation refuses it.
void Rewrite(platform::TEdit *field, bool separators) {
    // Dots are dropped before parsing, so "1.500" is read as 1500 even when the option has just
    // been switched off.
    const double value = double(tilgora::ParseNumber(tilgora::StripDots(ToStd(field->text()))));
    if (tilgora::AmountBeyondBound(value)) return;
    field->SetText(ToQ(tilgora::FormatAmount(value, separators)));
}

QString TermCaption(bool years) {
    return years ? QStringLiteral("Laufzeit (Jahre)") : QStringLiteral("Laufzeit (Monate)");
}

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : platform::Form<QMainWindow>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    platform::NameMenuItems(this);
    // The form file names the submenus; their menu actions are kept because hiding a submenu or
    // giving it an icon goes through its action.
    Einstellungen1 = menuEinstellungen1->menuAction();
    Trennzeichen1 = menuTrennzeichen1->menuAction();
    Position1 = menuPosition1->menuAction();
    ilgungsgbeginn1 = menuilgungsgbeginn1->menuAction();
    Ansicht1 = menuAnsicht1->menuAction();
    Extras1 = menuExtras1->menuAction();
    MenuTilbeginn = menuMenuTilbeginn->menuAction();
    Vergleich1 = menuVergleich1->menuAction();
    Hilfe1 = menuHilfe1->menuAction();
    Trennzeichen1->setVisible(false);
    Position1->setVisible(false);
    ilgungsgbeginn1->setVisible(false);
    // The result fields take the focus by mouse only, so the Tab key passes them by.
    for (QLineEdit *result : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        result->setFocusPolicy(Qt::ClickFocus);
    // The window's height includes the menu bar, whose height depends on style and font, so it is
    // added to the fixed 243.
    setFixedSize(440, 243 + menuBar()->sizeHint().height());
    // Both markers are attached before the handlers are connected, since EditChange sets them as
    // soon as an input changes.
    calcMarker_.Attach(MLabel1);
    scheduleMarker_.Attach(MLabel2);
    SetPictures();
    // This comes before FormCreate, which already changes a setting and needs the mirror for the
    // menu items to follow.
    ConnectSettingsItems();
    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::SetPictures() {
    // One name serves twice: "go-down" is the theme icon's name and also gives the path
    // ":/icons/actions/go-down.png".
    const auto picture = [](const char *theme) {
        return platform::ThemeIcon(QString::fromLatin1(theme),
                                   QStringLiteral(":/icons/actions/%1.png").arg(theme));
    };
    const std::pair<QAction *, const char *> items[] = {{MenuTilbeginn, "x-office-calendar"},
                                                        {Vergleich1, "view-sort-ascending"},
                                                        {Nebenkosten1, "user-home"},
                                                        {Sondertilgung1, "go-down"},
                                                        {Laufzeiten1, "appointment-soon"},
                                                        {Kopieren1, "edit-copy"},
                                                        {Export1, "document-save-as"},
                                                        {Import1, "document-open"},
                                                        {Neu1, "document-new"}};
    for (auto [item, theme] : items)
        item->setIcon(picture(theme));
    const std::pair<QPushButton *, const char *> buttons[] = {
        {CalcButton, "accessories-calculator"},
        {TableButton, "x-office-spreadsheet"},
        {ExitButton, "application-exit"}};
    for (auto [button, theme] : buttons)
        button->setIcon(picture(theme));
}

void TMainForm::ConnectHandlers() {
    using platform::On;
    On(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    On(TableButton, &QPushButton::clicked, this, [this] { TableButtonClick(); });
    On(ExitButton, &QPushButton::clicked, this, [this] { close(); });
    // Only the four input fields report changes. Edit5 to Edit10 are not connected, so writing or
    // clearing results never marks the inputs as modified.
    for (platform::TEdit *input : {Edit1, Edit2, Edit3, Edit4}) {
        On(input, &platform::TEdit::Change, this, [this] { EditChange(); });
        On(input, &QLineEdit::returnPressed, this, [this] { CalcButtonClick(); });
    }
    platform::OnRadioClick(RadioGroup1, this, [this] { RadioGroup1Click(); });
    const std::pair<QAction *, void (TMainForm::*)()> items[] = {
        {LaufzeitJahre, &TMainForm::LaufzeitJahreClick},
        {LaufzeitMonate, &TMainForm::LaufzeitMonateClick},
        {Optionen1, &TMainForm::Optionen1Click},
        {Menu1mTbeginn, &TMainForm::Menu1mTbeginnClick},
        {Menu1oTbeginn, &TMainForm::Menu1oTbeginnClick},
        {Vordergrund, &TMainForm::VordergrundClick},
        {Tilgungsvergleich1, &TMainForm::Tilgungsvergleich1Click},
        {Zinsverrechnung1, &TMainForm::Zinsverrechnung1Click},
        {Sondertilgung1, &TMainForm::Sondertilgung1Click},
        {Nebenkosten1, &TMainForm::Nebenkosten1Click},
        {Laufzeiten1, &TMainForm::Laufzeiten1Click},
        {Kopieren1, &TMainForm::Kopieren1Click},
        {Export1, &TMainForm::Export1Click},
        {Import1, &TMainForm::Import1Click},
        {Neu1, &TMainForm::Neu1Click},
        {HelpMemo, &TMainForm::HelpMemoClick},
        {Menu1Readme, &TMainForm::Menu1ReadmeClick},
        {Menu1About, &TMainForm::Menu1AboutClick},
        {Sondertilgungsplan1, &TMainForm::Sondertilgungsplan1Click},
        {Gesamtfinanzierung1, &TMainForm::Gesamtfinanzierung1Click},
        {Angebotsvergleich1, &TMainForm::Angebotsvergleich1Click},
        {Kaufplan1, &TMainForm::Kaufplan1Click},
        {Uebersicht2, &TMainForm::Uebersicht2Click},
    };
    // The member pointer is copied into the lambda, because the local table is gone by the time an
    // item is picked.
    for (auto [action, handler] : items)
        On(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}

void TMainForm::FormCreate() {
    firstActivation_ = true;
    // The working directory is taken once, here; ReadSettings derives the settings folder from it,
    // so this line has to come first.
    programDirectory_ = QDir::currentPath();
    SetDurationUnit(true);
    Kopieren1->setEnabled(false);
    Export1->setEnabled(false);
    ReadSettings();
}

void TMainForm::ReadSettings() {
    Settings &settings = AppSettings();
    settings.Load(platform::SettingsFolder(programDirectory_));
    MirrorSettings();
    // The centred position is set first because it serves two cases: it stays when no stored place
    // is used, and it supplies a coordinate the file lacks. With Left = 200 stored and no Top, the
    // window goes to 200 and the centred top.
    platform::CentreOnScreen(this);
    const files::StoredPlace *stored = settings.stored.Place(places::kMain.Section());
    if (settings.stored.exists && settings.rememberPositions && stored) {
        const int left = stored->left.value_or(platform::Left(this));
        const int top = stored->top.value_or(platform::Top(this));
        const QSize screen = platform::desktop().ScreenSize();
        // A corner that fails the test for the present screen is ignored and the window stays
        // centred.
        if (StoredCornerUsable(left, top, screen)) platform::SetLeftTop(this, left, top);
    }
}

// The settings items show the settings; picking one changes them.
void TMainForm::MirrorSettings() {
    // A change of an item's check state fires its toggled handler, which writes the setting again.
    // The value written is the one just read from that setting, so mirroring does not alter it or
    // start a loop.
    const Settings &s = AppSettings();
    Menu1Tzeichen->setChecked(s.thousands);
    Menu1mTbeginn->setChecked(s.calendarLabels);
    Menu1oTbeginn->setChecked(!s.calendarLabels);
    Menu1Datum1->setChecked(s.preferDate);
    Menu1Zeitdauer1->setChecked(s.preferElapsed);
    Menu1LetzteEinstellung1->setChecked(s.preferLast);
    PositionenMerken->setChecked(s.rememberPositions);
    LaufzeitJahre->setChecked(s.unitYears);
    LaufzeitMonate->setChecked(!s.unitYears);
    Vordergrund->setChecked(s.stayOnTop);
}

void TMainForm::ConnectSettingsItems() {
    // Each item is tied to the field it switches. The handlers write to AppSettings directly, not
    // through ChangeSettings, because the item already shows the new state and needs no mirroring.
    const std::pair<QAction *, bool Settings::*> items[] = {
        {Menu1Tzeichen, &Settings::thousands},
        {Menu1mTbeginn, &Settings::calendarLabels},
        {Menu1Datum1, &Settings::preferDate},
        {Menu1Zeitdauer1, &Settings::preferElapsed},
        {Menu1LetzteEinstellung1, &Settings::preferLast},
        {PositionenMerken, &Settings::rememberPositions},
        {LaufzeitJahre, &Settings::unitYears},
        {Vordergrund, &Settings::stayOnTop},
    };
    for (auto [action, field] : items)
        connect(action, &QAction::toggled, this,
                [field = field](bool checked) { AppSettings().*field = checked; });
    // The second item of each pair stands for the opposite value.
    connect(Menu1oTbeginn, &QAction::toggled, this,
            [](bool checked) { AppSettings().calendarLabels = !checked; });
    connect(LaufzeitMonate, &QAction::toggled, this,
            [](bool checked) { AppSettings().unitYears = !checked; });
    // The function holds this window's pointer, so it must be removed before the window is gone;
    // FormDestroy does that.
    SetSettingsMirror([this] { MirrorSettings(); });
}

void TMainForm::FormDestroy() {
    // The mirror goes first: a later ChangeSettings would otherwise call into a destroyed window.
    SetSettingsMirror({});
    // Into the screen first; that is also where the window ends.
    const QSize screen = platform::desktop().ScreenSize();
    int left = platform::Left(this), top = platform::Top(this);
    // The position is moved inside the screen before it is saved. With a screen 1920 wide and a
    // window 440 wide, a left edge of 1600 becomes 1480, and one of -30 becomes 0.
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left > screen.width() - platform::Width(this))
        left = screen.width() - platform::Width(this);
    if (top > screen.height() - platform::Height(this))
        top = screen.height() - platform::Height(this);
    platform::SetLeftTop(this, left, top);
    // The other windows have noted their places by now; the main window goes last.
    AppSettings().Save(left, top);
}

void TMainForm::FormActivate() {
    // Coming back to the main window takes back the recalculation that Tilgungsvergleich1Click and
    // Zinsverrechnung1Click switch on before they show these windows.
    if (Forms().CmpForm1) Forms().CmpForm1->SetRecalculate(false);
    if (Forms().CmpForm2) Forms().CmpForm2->SetRecalculate(false);
    // The title and the starting mode are set at the first activation only; later ones must not
    // touch the mode, since choosing one clears the results.
    if (firstActivation_) {
        setWindowTitle(Plain(kTitle));
        SetMode(0);
        firstActivation_ = false;
    }
}

void TMainForm::closeEvent(QCloseEvent *event) {
    // Closing is accepted without a question and merely announced through Closed. The settings are
    // not written here but when the window is destroyed.
    event->accept();
    emit Closed();
}

int TMainForm::Mode() const {
    return platform::RadioIndex(RadioGroup1);
}

MainMode TMainForm::CurrentMode() const {
    return MainMode::FromIndex(Mode());
}

void TMainForm::SetMode(int index) {
    platform::SetRadioIndex(RadioGroup1, index);
}

void TMainForm::SetDurationUnit(bool years) {
    // The change goes through ChangeSettings so that the pair of menu items follows even when the
    // call did not come from the menu.
    ChangeSettings([years](Settings &s) { s.unitYears = years; });
}

void TMainForm::SetCalendarLabels(bool calendar) {
    ChangeSettings([calendar](Settings &s) { s.calendarLabels = calendar; });
}

void TMainForm::ClearResults() {
    for (platform::TEdit *result : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        result->Clear();
}

void TMainForm::EnableRepaymentField(bool enabled) {
    Label3->setEnabled(enabled);
    Edit3->setEnabled(enabled);
}

// Runs for texts set by code as well as for typing. Methods that write into Edit1 to Edit4
// therefore set or restore the calculation marker afterwards, as WriteCalcResults and
// RewriteAmounts do.
void TMainForm::EditChange() {
    calcMarker_.SetModified();
    scheduleMarker_.SetModified();
    Kopieren1->setEnabled(false);
    Export1->setEnabled(false);
    emit InputsChanged();
}

void TMainForm::TakeLoan(const QString &amount, const QString &rate, const QString &repayment) {
    // Activated first: the first activation chooses the mode and would clear the results.
    Show();
    // The mode comes before the texts, because RadioGroup1Click empties Edit4 and, in modes that
    // find the repayment rate, Edit3 as well.
    SetMode(0);
    Edit1->SetText(amount);
    Edit2->SetText(rate);
    Edit3->SetText(repayment);
    CalcButtonClick();
}

// Each stage hands its values to the next, and an empty value ends the calculation. ReadCalcInputs
// has cleared the result fields by then, so a stopped calculation leaves no results on show.
void TMainForm::CalcButtonClick() {
    const std::optional<CalcInputs> in = ReadCalcInputs();
    if (!in) return;
    const std::optional<LoanRun> run = ComputeLoan(*in);
    if (!run) return;
    WriteCalcResults(*run, *in);
}

// The inputs by the mode, checked in field order; an entry that fails is refused (with a
// message where the checks give one). Amounts are written back in the chosen format.
std::optional<TMainForm::CalcInputs> TMainForm::ReadCalcInputs() {
    // Old results go before anything is checked, so a refused entry never stands beside results of
    // earlier inputs. With Edit5 empty, TableButtonClick does not build a schedule either.
    ClearResults();
    CalcInputs in;
    in.mode = CurrentMode();
    const bool sep = Thousands();
    // The mode decides which third field is required: the repayment rate in Edit3 where it is
    // entered, else Edit4. The first empty one gets the focus, without a message.
    for (platform::TEdit *field : {Edit1, Edit2, in.mode.IsRepaymentEntered() ? Edit3 : Edit4}) {
        if (field->text().isEmpty()) {
            field->setFocus();
            return std::nullopt;
        }
    }
    // This mode needs the repayment rate and the term; the loop above has asked for only one of
    // them.
    if (in.mode == MainMode::TermQuery && Edit4->text().isEmpty()) {
        Edit4->setFocus();
        return std::nullopt;
    }
    auto refuse = [](platform::TEdit *field) {
        Refuse(field);
        return std::nullopt;
    };
    // The texts are taken once, before any amount is written back, so the later steps parse what
    // the user entered and not the reformatted fields.
    const MainInputs entered = Inputs();
    in.P = entered.Amount(AmountRule::ByOption);
    if (AmountOutOfRange(in.P)) return refuse(Edit1);
    Edit1->SetText(ToQ(FormatAmount(in.P, sep)));
    in.Z = double(entered.Rate());
    if (RateOutOfRange(in.Z)) {
        ShowMessage(MsgRateOutOfRange());
        return refuse(Edit2);
    }
    if (in.mode.IsRepaymentEntered()) {
        in.T = double(entered.Repayment());
        if (RepaymentOutOfRange(in.T)) {
            ShowMessage(MsgRepaymentOutOfRange());
            return refuse(Edit3);
        }
        // Both rates passed their own limits, but their sum has one too. The fault is put on
        // Edit3, as the interest rate has already been accepted.
        if (SumOutOfRange(in.Z, in.T)) {
            ShowMessage(MsgSumOutOfRange());
            return refuse(Edit3);
        }
    } else if (in.mode == MainMode::TermGiven) {
        // A term has to be at least 1; whether it counts years or months is settled later, when
        // ComputeLoan passes the unit on.
        in.N = ParseWholeNumber(entered.term);
        if (in.N < 1) return refuse(Edit4);
    } else {
        // Edit4 holds the monthly instalment in this mode, so the text named term is read as an
        // amount, by the separator option.
        in.R = double(ReadAmountField(entered.term, sep));
        if (LoanShareOutOfRange(in.R, in.P, 0.01L)) return refuse(Edit4);
        Edit4->SetText(ToQ(FormatAmount(in.R, sep)));
    }
    return in;
}

// Runs the loan by the mode. A search for the repayment rate shows its passes in Edit3;
// a rate found outside the limits empties the fields and ends the calculation.
std::optional<LoanRun> TMainForm::ComputeLoan(const CalcInputs &in) {
    const bool years = UnitYears();
    // Ends a search that found no usable rate: both fields are emptied, the repayment field is
    // disabled and Edit4 is ready for a new entry. The empty return keeps WriteCalcResults from
    // running.
    auto rejectFoundRate = [this]() -> std::optional<LoanRun> {
        Edit3->Clear();
        Edit4->Clear();
        EnableRepaymentField(false);
        Edit4->setFocus();
        return std::nullopt;
    };
    switch (in.mode.kind()) {
    case MainMode::TotalTerm:
        return RunToEnd(in.P, in.Z, Instalment(in.Z, in.T, in.P), years);
    case MainMode::TermGiven: {
        // The parsed number is written back, so the field shows the term the search works with.
        Edit4->SetText(ToQ(GeneralNumberText(in.N)));
        RateSearch search = SearchRepaymentRate(in.P, in.Z, in.N, years);
        // Each pass overwrites the one before, so the last rate stays in Edit3.
        for (ext shown : search.passRates) {
            EnableRepaymentField(true);
            Edit3->SetText(ToQ(GeneralNumberText(shown)));
        }
        // The limit is tested on the text in Edit3, not on the search's internal number. That text
        // is also what the schedule and the export read later.
        const ext found = ParseNumber(ToStd(Edit3->text()));
        if (RepaymentOutOfRange(found)) return rejectFoundRate();
        return search.run;
    }
    case MainMode::InstalmentGiven: {
        const double T = ImpliedRepaymentRate(in.R, in.P, in.Z);
        // The rate is tested before it is shown. A double of 0.1 is not below 0.1L, so a rate of
        // exactly 0.1 is accepted.
        if (T < 0.1L) return rejectFoundRate();
        Edit3->SetText(ToQ(GeneralNumberText(ShownRate(T))));
        // The run uses the instalment as entered, not one worked back from the rate just put into
        // Edit3.
        LoanRun run = RunToEnd(in.P, in.Z, in.R, years);
        EnableRepaymentField(true);
        return run;
    }
    default: {
        // CalcInputs carries no term in this mode, since ReadCalcInputs fills N only for
        // TermGiven; it is therefore read from the field here.
        const std::int32_t N = ParseWholeNumber(ToStd(Edit4->text()));
        return QueryTerm(in.P, in.Z, Instalment(in.Z, in.T, in.P), N, years);
    }
    }
}

// The results into Edit5 to Edit10; the calculation marker is emptied, and the exchange
// commands are enabled only for a repayment rate that passes the input limits.
void TMainForm::WriteCalcResults(const LoanRun &run, const CalcInputs &in) {
    const bool query = in.mode == MainMode::TermQuery;
    const MainResultTexts texts = FormatMainResults(run, in.P, query, Thousands());
    Edit5->SetText(ToQ(texts.instalment));
    Edit6->SetText(ToQ(texts.term));
    Edit7->SetText(ToQ(texts.interestSum));
    Edit8->SetText(ToQ(texts.repaymentSum));
    Edit9->SetText(ToQ(texts.total));
    if (query)
        Edit10->SetText(ToQ(texts.remaining));
    else
        Edit10->Clear();
    if (in.mode == MainMode::TotalTerm) Edit4->Clear();

    // This has to follow the last write to an input field. Writing Edit1, Edit3 or Edit4 can run
    // EditChange, and clearing Edit4 just above would otherwise mark the fresh results as out of
    // date.
    calcMarker_.SetCurrent();
    // A rate found by the calculation has not been through the sum check in ReadCalcInputs, so the
    // shown rate is tested again. On a fault the results stay visible, but the method returns
    // before enabling copy and export.
    const ext shownRepayment = ParseNumber(ToStd(Edit3->text()));
    if (RepaymentOutOfRange(shownRepayment)) {
        ShowMessage(MsgRepaymentOutOfRange());
        return;
    }
    if (SumOutOfRange(ParseNumber(ToStd(Edit2->text())), shownRepayment)) {
        ShowMessage(MsgSumOutOfRange());
        return;
    }
    Kopieren1->setEnabled(true);
    Export1->setEnabled(true);
}

void TMainForm::RadioGroup1Click() {
    ClearResults();
    const MainMode mode = CurrentMode();
    const bool repaymentGiven = mode.IsRepaymentEntered();
    const bool termOrInstalment = !(mode == MainMode::TotalTerm);
    // In the other modes Edit3 is an output: it is emptied, disabled and made read-only until a
    // calculation fills it.
    if (!repaymentGiven) Edit3->Clear();
    EnableRepaymentField(repaymentGiven);
    Edit3->setReadOnly(!repaymentGiven);
    // Edit4 is emptied on every mode change because its meaning changes with the mode; a term left
    // there could be taken for an instalment.
    Edit4->Clear();
    Edit4->setEnabled(termOrInstalment);
    Label4->setEnabled(termOrInstalment);
    Label4->setText(mode == MainMode::InstalmentGiven ? QStringLiteral("Monatliche Rate (€)")
                                                      : TermCaption(UnitYears()));
    Edit10->setEnabled(mode == MainMode::TermQuery);
    Label10->setEnabled(mode == MainMode::TermQuery);
    // The focus goes to an input that is still missing. Edit4 has just been emptied, so in the
    // last case the loop finds a field at the latest there.
    switch (mode.kind()) {
    case MainMode::TotalTerm:
        if (Edit1->text().isEmpty()) Edit1->setFocus();
        break;
    case MainMode::TermGiven:
    case MainMode::InstalmentGiven:
        (Edit1->text().isEmpty() ? Edit1 : Edit4)->setFocus();
        break;
    default:
        for (platform::TEdit *field : {Edit1, Edit3, Edit4}) {
            if (field->text().isEmpty()) {
                field->setFocus();
                break;
            }
        }
    }
}

void TMainForm::LaufzeitJahreClick() {
    SwitchDurationUnit(true);
}

void TMainForm::LaufzeitMonateClick() {
    SwitchDurationUnit(false);
}

void TMainForm::SwitchDurationUnit(bool years) {
    SetDurationUnit(years);
    const MainMode mode = CurrentMode();
    if (mode == MainMode::TotalTerm) Label4->setText(TermCaption(years));
    // Where a term is entered, the number is dropped with the unit: a 10 meant as years would
    // otherwise count as 10 months. Where Edit4 holds an instalment, neither the label nor the
    // entry changes.
    if (mode.IsTermEntered()) {
        Label4->setText(TermCaption(years));
        Edit4->Clear();
        Edit4->setFocus();
        ClearResults();
    }
}

// A rewrite that changes Edit1 or Edit4 marks the inputs as changed; the results still
// belong to them, so the calculation marker is put back (the schedule stays out of date).
void TMainForm::OnInputsChanged(QObject *context, std::function<void()> changed) {
    // With `context` as the receiver, the connection ends when that object is destroyed, so the
    // function is not called for a listener that is gone.
    connect(this, &TMainForm::InputsChanged, context,
            [changed = std::move(changed)] { changed(); });
}

void TMainForm::RewriteAmounts() {
    const bool separators = AppSettings().thousands;
    if (!Edit1->text().isEmpty()) {
        // The marker and the state of the exchange commands are saved first, because the rewrite
        // can run EditChange, which changes both although the amount has kept its value.
        const OutOfDateMarker::State calc = calcMarker_.state();
        const bool exchangeEnabled = Kopieren1->isEnabled();
        Rewrite(Edit1, separators);
        calcMarker_.Restore(calc);
        Kopieren1->setEnabled(exchangeEnabled);
        Export1->setEnabled(exchangeEnabled);
    }
    // Edit4 is an amount only in this mode; in the others it holds a term, which must not be
    // formatted as money.
    if (CurrentMode() == MainMode::InstalmentGiven && !Edit4->text().isEmpty()) {
        const OutOfDateMarker::State calc = calcMarker_.state();
        Rewrite(Edit4, separators);
        calcMarker_.Restore(calc);
    }
    // A filled Edit5 means that results are on show. Edit6 is left out of the loop because it
    // holds the term text, and Edit10 is filled only by a term query.
    if (!Edit5->text().isEmpty()) {
        for (platform::TEdit *result : {Edit5, Edit7, Edit8, Edit9})
            Rewrite(result, separators);
        if (!Edit10->text().isEmpty()) Rewrite(Edit10, separators);
    }
}

void TMainForm::Optionen1Click() {
    auto *dialog = new TOpForm(this);
    platform::CentreOver(dialog, this);
    // The dialog is made for each opening and deleted once the modal run has returned.
    platform::desktop().RunModal(dialog);
    delete dialog;
}

void TMainForm::Menu1mTbeginnClick() {
    // The dialog's outcome plays no part: calendar labels are switched on after a cancel too, and
    // TDatForm has then put today's month and year into its boxes.
    TDatForm *dialog = Forms().DatForm;
    if (dialog) {
        platform::CentreOver(dialog, this);
        platform::desktop().RunModal(dialog);
    }
    SetCalendarLabels(true);
}

void TMainForm::Menu1oTbeginnClick() {
    SetCalendarLabels(false);
}

void TMainForm::VordergrundClick() {
    // Changing a window flag makes Qt hide the window, so its visibility is noted before and
    // restored after. A window that was hidden stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, Vordergrund->isChecked());
    if (visible) show();
}

// The checks of the commands that take the main inputs into another window: the amount
// stripped of dots whatever the option says, a message for the first value out of range.
bool TMainForm::CheckForOtherWindow(bool withRepayment) {
    // Without `withRepayment` the repayment rate is left out of the check, since the repayment
    // comparison asks only for amount and rate.
    const CheckedInputs c = CheckInFieldOrder(Inputs(), AmountRule::AlwaysStripped, withRepayment);
    if (const std::optional<Message> message = FaultMessage(c.fault)) {
        ShowMessage(*message);
        return false;
    }
    return true;
}

void TMainForm::Tilgungsvergleich1Click() {
    if (Inputs().AmountOrRateEmpty()) return ShowMessage(MsgNeedAmountAndRate());
    if (!CheckForOtherWindow(false)) return;
    // Switched on before the window is shown; FormActivate switches it off when the main window is
    // active again.
    Forms().CmpForm1->SetRecalculate(true);
    Forms().CmpForm1->Show();
}

// Empty main inputs or out-of-range values end the command with a message.
bool TMainForm::CheckMainInputs() {
    if (Inputs().AnyEmpty()) {
        ShowMessage(MsgNeedAmountRateRepayment());
        return false;
    }
    return CheckForOtherWindow(true);
}

void TMainForm::Zinsverrechnung1Click() {
    if (!CheckMainInputs()) return;
    Forms().CmpForm2->SetRecalculate(true);
    Forms().CmpForm2->Show();
}

void TMainForm::Sondertilgung1Click() {
    if (!CheckMainInputs()) return;
    // A term entered in months is refused here; in modes without an entered term the unit does not
    // matter.
    if (!UnitYears() && CurrentMode().IsTermEntered()) return ShowMessage(MsgNeedTermInYears());
    Forms().SotiForm->Show();
}

// Opened after the same checks as "Sondertilgung...".
void TMainForm::Sondertilgungsplan1Click() {
    if (!CheckMainInputs()) return;
    if (!UnitYears() && CurrentMode().IsTermEntered()) return ShowMessage(MsgNeedTermInYears());
    Forms().PlanForm->Show();
}

// Both windows take their own inputs; the main inputs play no part.
void TMainForm::Gesamtfinanzierung1Click() {
    Forms().MixForm->Show();
}

void TMainForm::Angebotsvergleich1Click() {
    Forms().OfferForm->Show();
}

void TMainForm::Kaufplan1Click() {
    Forms().PurchaseForm->Show();
}

void TMainForm::Uebersicht2Click() {
    // The overview needs a schedule, and that needs current results, so this is settled before the
    // table is built.
    if (!calcMarker_.IsCurrent())
        return ShowMessage({BoxKind::Information, "Bitte zuerst berechnen."});
    TableButtonClick();
    // TableButtonClick can return without filling the table, for example on an input out of range.
    // The marker tells whether a current schedule is there to show.
    if (scheduleMarker_.IsCurrent()) Forms().OverviewForm->Show();
}

void TMainForm::Nebenkosten1Click() {
    platform::CentreOver(Forms().BFinForm, this);
    Forms().BFinForm->Show();
}

void TMainForm::Laufzeiten1Click() {
    Forms().ZBForm->Show();
}

void TMainForm::TableButtonClick() {
    const bool repaymentGiven = CurrentMode().IsRepaymentEntered();
    // Edit3 is needed in every mode, because a found repayment rate also feeds the schedule, and
    // an empty Edit5 means that nothing has been calculated. The focus goes to Edit4 instead of
    // Edit3 where the rate is not entered by hand.
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty() || Edit3->text().isEmpty() ||
        Edit5->text().isEmpty()) {
        for (platform::TEdit *field : {Edit1, Edit2, repaymentGiven ? Edit3 : Edit4}) {
            if (field->text().isEmpty()) {
                field->setFocus();
                break;
            }
        }
        return;
    }
    // An input was changed after the last calculation, so inputs and results no longer belong
    // together; the command does nothing until the next calculation.
    if (calcMarker_.IsModified()) return;
    // The repayment rate is checked here as well, since one found by the calculation may break the
    // sum limit even though its results are shown.
    const CheckedInputs checked = CheckInFieldOrder(Inputs(), AmountRule::ByOption, true);
    if (checked.fault != InputFault::None) return;

    ScheduleTable &table = TableWindow();
    scheduleMarker_.SetCurrent();
    const TimeColumn time = ScheduleTimeColumn();
    MainScheduleInput in;
    in.amount = checked.amount;
    in.startMonth = time.startMonth;
    in.startYear = time.startYear;
    in.rate = double(checked.rate);
    in.repayment = double(checked.repayment);
    in.labels = time.labels;
    Schedule schedule = MainSchedule(in);
    // Only a term query ends its schedule view by a given term, so the queried months go along
    // with the rows.
    if (CurrentMode() == MainMode::TermQuery) schedule.fixedMonths = QueriedMonths();
    // With this window as producer, the table can later ask ScheduleCurrent and SummaryText, which
    // answer from the markers and fields as they are at that moment.
    table.Fill({.caption = QStringLiteral("Tilgungsverlauf"),
                .marker = QStringLiteral("Main"),
                .timeHeader = time.header,
                .schedule = std::make_shared<const Schedule>(std::move(schedule)),
                .producer = this,
                .thousands = AppSettings().thousands});
}

TMainForm::TimeColumn TMainForm::ScheduleTimeColumn() const {
    TimeColumn time;
    // The start month and year are read only for calendar labels; for elapsed time they keep the
    // defaults of TimeColumn.
    if (Menu1mTbeginn->isChecked()) {
        time.startMonth = LoanStart().Month();
        time.startYear = LoanStart().Year();
    }
    const TimeColumnLabels column =
        TimeColumnOf(!Menu1oTbeginn->isChecked(), !UnitYears(), TimeHeaderStyle::Loan);
    time.labels = column.labels;
    time.header = ToQ(column.header);
    return time;
}

// The term of "Laufzeitabfrage" in months (at least one, as the calculation makes one);
// 0 when the field holds no term.
std::size_t TMainForm::QueriedMonths() const {
    try {
        // The 64-bit type keeps the multiplication in range: 200000000 years would give 2400000000
        // months, too many for 32 bits. An entry of 10 years gives 120, and 0 gives 1.
        const std::int64_t entered = ParseWholeNumber(ToStd(Edit4->text()));
        return std::size_t(std::max<std::int64_t>(1, UnitYears() ? entered * 12 : entered));
    } catch (const ConversionError &) {
        // Text that is no whole number counts as no term, so the schedule can still be built.
        return 0;
    }
}

bool TMainForm::ScheduleCurrent() const {
    // Both markers are needed: after RewriteAmounts the results can be current again while the
    // schedule is still out of date.
    return calcMarker_.IsCurrent() && scheduleMarker_.IsCurrent();
}

MainInputs TMainForm::Inputs() const {
    // The texts go over unparsed, together with the separator option, so that each check can
    // choose how the amount is read.
    MainInputs in;
    in.amount = ToStd(Edit1->text());
    in.rate = ToStd(Edit2->text());
    in.repayment = ToStd(Edit3->text());
    in.term = ToStd(Edit4->text());
    in.thousands = Thousands();
    return in;
}

std::string TMainForm::SummaryText() const {
    return MainSummary(ToStd(Edit1->text()), ToStd(Edit2->text()), ToStd(Edit3->text()));
}

QString TMainForm::MainInputLine() const {
    // Copy and export both take their text from here, so the clipboard and the file carry the same
    // line of inputs.
    return files::MainInputLine(Edit1->text(), Edit2->text(), Edit3->text());
}

void TMainForm::Kopieren1Click() {
    if (Edit1->text().isEmpty()) return Edit1->setFocus();
    platform::desktop().SetClipboardText(MainInputLine());
    ShowMessage({BoxKind::Information, "Die Vorgabewerte wurden in die Zwischenablage kopiert."});
}

void TMainForm::Export1Click() {
    if (Edit1->text().isEmpty()) return Edit1->setFocus();
    if (Edit2->text().isEmpty() || Edit3->text().isEmpty()) return;
    const QString line = MainInputLine();
    ExportFile(QStringLiteral("Exportieren"), QStringLiteral("dat-Dateien (*.dat)"),
               QStringLiteral(".dat"), files::MainInputFileBytes(line));
}

void TMainForm::Import1Click() {
    const std::optional<QString> path = platform::desktop().OpenFileName(
        {QStringLiteral("Importieren"), QStringLiteral("dat-Dateien (*.dat)"),
         platform::FileDialogFolder()});
    // A cancelled file dialog leaves all fields as they were, because they are cleared only after
    // this point.
    if (!path) return;
    Neu1Click();
    // The length limit of Edit1 goes along to the reader, and the fields are filled only when it
    // returns inputs.
    const files::MainInputFile file = files::ReadMainInputFile(*path, Edit1->maxLength());
    if (file.inputs) {
        Edit1->SetText(file.inputs->amount);
        Edit2->SetText(file.inputs->rate);
        Edit3->SetText(file.inputs->repayment);
    }
    // An empty file is treated like one that was read: no message, and the focus on the calculate
    // button. The calculation itself is left to the user.
    switch (file.outcome) {
    case files::MainInputOutcome::Read:
    case files::MainInputOutcome::Empty:
        CalcButton->setFocus();
        break;
    case files::MainInputOutcome::Incompatible:
        ShowMessage(MsgFormatIncompatible());
        break;
    case files::MainInputOutcome::NoAccess:
        ShowMessage(MsgNoFileAccess());
        break;
    }
}

void TMainForm::Neu1Click() {
    for (platform::TEdit *field :
         {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        field->Clear();
    Edit1->setFocus();
    SetMode(0);
}

void TMainForm::HelpMemoClick() {
    Forms().MemoForm->Show();
}

void TMainForm::Menu1ReadmeClick() {
    const QString path = platform::ReadmePath(Forms().MainForm->ProgramDirectory());
    // An empty path means that there is no readme to open, and the message box below takes its
    // place.
    if (!path.isEmpty()) return platform::desktop().OpenDocument(path);
    platform::BoxRequest box;
    box.kind = BoxKind::Information;
    box.caption = QString::fromUtf8(BoxCaption(BoxKind::Information));
    box.text = Plain(kReadme1) + QLatin1Char(' ') + Plain(kReadme2) + QLatin1Char(' ') +
               Plain(kReadme3) + QStringLiteral("\r\n\r\n") + Plain(kReadme4);
    // The box is placed from the window's centre: with a left edge of 100 and a width of 440 it
    // starts at 100 + 220 - 183 = 137.
    box.topLeft = QPoint(platform::Left(this) + platform::Width(this) / 2 - 183,
                         platform::Top(this) + platform::Height(this) / 2 - 80);
    platform::desktop().MessageBox(box);
}

void TMainForm::Menu1AboutClick() {
    auto *box = new TAboutForm(this);
    platform::CentreOver(box, this);
    platform::desktop().RunModal(box);
    delete box;
}
