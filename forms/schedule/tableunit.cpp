/*
 * Shows one repayment schedule at a time in a grid window, with commands to jump to a month, copy,
 * export and read the summary of the inputs. Fill keeps the ScheduleView it is given, shows the
 * window, hands the grid a cell source that formats amounts on demand, and emits Filled last.
 * Activation writes the headers of columns 1 to 7 and enables the summary commands only while the
 * producer's schedule is current. Copying and exporting read the kept view, not the grid.
 */
#include "forms/schedule/tableunit.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "files/scheduleworkbook.h"
#include "files/tabletext.h"
#include "files/textfile.h"
#include "forms/kit/helpwindow.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/settings.h"
#include "forms/kit/workbookexport.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QMenuBar>

namespace {

// The cells of the schedule shown, formatted when the grid asks for them.
class ScheduleCells final : public platform::CellSource {
  public:
    // Shares the schedule: the grid may ask for cells while the window is destroyed.
    ScheduleCells(std::shared_ptr<const tilgora::Schedule> schedule, bool thousands)
        : owner_(std::move(schedule)), schedule_(*owner_), thousands_(thousands) {
        // One pass here spares WidestCandidates a scan of the rows. Both arrays are indexed by
        // column, with slot 0 unused, and start at zero: amounts from 200 to 900 leave 0 as the
        // lowest and 900 as the highest.
        for (const tilgora::MonthRow &row : schedule_.rows)
            for (int col = 1; col <= 7; ++col) {
                const tilgora::ext value = tilgora::CellAmount(row, col);
                lowest_[std::size_t(col)] = std::min(lowest_[std::size_t(col)], value);
                highest_[std::size_t(col)] = std::max(highest_[std::size_t(col)], value);
            }
    }

    // Grid row 1 is schedule index 0. With 360 months, row 360 reads index 359, and the blank row
    // 361 gets empty text.
    QString Text(int col, int row) const override {
        const std::size_t k = std::size_t(row) - 1;
        if (row < 1 || k >= schedule_.rows.size() || col > 7) return {};
        const tilgora::MonthRow &month = schedule_.rows[k];
        return QString::fromLatin1(
            col == 0 ? tilgora::RowLabel(schedule_.labels, month.month, month.year)
                     : tilgora::FormatAmount(tilgora::CellAmount(month, col), thousands_));
    }

    // Digits are equally wide: the most digits, a sign, the most separators are the widest
    // text, and the largest and the most negative value have them. Time labels grow with
    // the rows.
    std::vector<QString> WidestCandidates(int col) const override {
        if (schedule_.rows.empty() || col > 7) return {};
        if (col == 0) return {Text(0, 1), Text(0, int(schedule_.rows.size()))};
        return {QString::fromLatin1(tilgora::FormatAmount(lowest_[std::size_t(col)], thousands_)),
                QString::fromLatin1(tilgora::FormatAmount(highest_[std::size_t(col)], thousands_))};
    }

  private:
    // Has to stay declared before schedule_: members are initialised in declaration order, and the
    // reference is bound through this pointer.
    std::shared_ptr<const tilgora::Schedule> owner_;
    const tilgora::Schedule &schedule_;
    bool thousands_;
    std::array<tilgora::ext, 8> lowest_{}, highest_{};
};

} // namespace

TTableForm::TTableForm(QWidget *parent)
    : platform::Form<QMainWindow>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    platform::NameMenuItems(this);
    StringGrid1->SetWidenToTexts(true); // amounts up to the bound
    resize(684, 347 + menuBar()->sizeHint().height());
    ConnectHandlers();
    FormCreate();
}

void TTableForm::ConnectHandlers() {
    using platform::On;
    const std::pair<QAction *, void (TTableForm::*)()> items[] = {
        {Kopieren1, &TTableForm::Kopieren1Click}, {Exportieren1, &TTableForm::Exportieren1Click},
        {Gehezu1, &TTableForm::Gehezu1Click},     {Gehezu2, &TTableForm::Gehezu1Click},
        {NachOben1, &TTableForm::Oben1Click},     {Nachoben2, &TTableForm::Oben1Click},
        {NachUnten1, &TTableForm::Unten1Click},   {Nachunten2, &TTableForm::Unten1Click},
        {FormClose, &TTableForm::FormCloseClick}, {MenuClose, &TTableForm::FormCloseClick},
        {Info1, &TTableForm::Info1Click},         {Vorgaben1, &TTableForm::Info1Click},
        {Hilfe1, &TTableForm::Hilfe1Click},       {XlsxExport1, &TTableForm::XlsxExport1Click},
    };
    // The handler is copied into the lambda because items ends with this function; the init
    // capture is needed since a C++17 lambda cannot capture a structured binding by name.
    for (auto [action, handler] : items)
        On(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    // The context menu belongs to the whole grid, its fixed row and column included.
    platform::AttachPopup(
        PopupMenu1, {StringGrid1, StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()});
}

void TTableForm::FormCreate() {
    ReturnToTop = true;
    RestoreWindowPosition(this, places::kTable);
}

TTableForm::~TTableForm() {
    SaveWindowPosition(this, places::kTable);
}

// Column 0 is left out because Fill writes its header, so header index 0 belongs to column 1.
// ReturnToTop is used up here: later activations keep the scroll position until something sets it
// again.
void TTableForm::FormActivate() {
    for (int col = 1; col <= 7; ++col)
        StringGrid1->SetCell(col, 0, files::ScheduleHeaders()[std::size_t(col - 1)]);
    StringGrid1->setFocus();
    if (ReturnToTop) {
        StringGrid1->SetTopRow(1);
        SelectRow(1);
        ReturnToTop = false;
    }
    const bool current = ProducerCurrent();
    Info1->setEnabled(current);
    Vorgaben1->setEnabled(current);
}

bool TTableForm::ProducerCurrent() const {
    return view_.producer && view_.producer->ScheduleCurrent();
}

void TTableForm::Fill(ScheduleView view) {
    // A fill that ended early must not leave the grid frozen.
    while (StringGrid1->Updating())
        StringGrid1->EndUpdate();
    // ShownSchedule and ShownText dereference the pointer without a check, so a view without a
    // schedule gets an empty one.
    if (!view.schedule) view.schedule = std::make_shared<const tilgora::Schedule>();
    // Must happen before the window is shown, because the activation asks view_.producer whether
    // its schedule is current.
    view_ = std::move(view);
    const tilgora::Schedule &schedule = *view_.schedule;
    const int months = int(schedule.rows.size());
    StringGrid1->SetRowSelectOptions();
    // One header row, one row per month and one blank row at the end: 360 months give 362 rows,
    // with the last month in row 360.
    StringGrid1->SetRowCount(months + 2);
    StringGrid1->ClearCells();
    setWindowTitle(view_.caption);
    Label1->setText(view_.marker);
    StringGrid1->SetCell(0, 0, view_.timeHeader);
    // Showing activates the window; when it already is the active one, its activation
    // still has to write the headers that were just emptied.
    const bool wasActive = isVisible() && isActiveWindow();
    Show();
    if (wasActive) RunActivate();
    StringGrid1->BeginUpdate();
    StringGrid1->SetCellSource(std::make_shared<ScheduleCells>(view_.schedule, view_.thousands), 1,
                               months);
    // The flags are indexed by grid row, so month index r sets flag r + 1; the header and the
    // blank row stay unmarked.
    if (view_.markBookedRows) {
        std::vector<bool> marked(std::size_t(months) + 2, false);
        for (int r = 0; r < months; ++r)
            marked[std::size_t(r) + 1] = schedule.rows[std::size_t(r)].booked != 0;
        StringGrid1->SetMarkedRows(std::move(marked));
    } else {
        StringGrid1->SetMarkedRows({});
    }
    StringGrid1->EndUpdate();
    emit Filled(view_);
}

void TTableForm::OnOverviewCommand(QObject *context, std::function<void()> open) {
    platform::On(Uebersicht1, &QAction::triggered, context, [open = std::move(open)] { open(); });
}

// The connection ends when context is destroyed, so the callback may use that object. The view
// arrives by reference to the one this window keeps.
void TTableForm::OnFilled(QObject *context, std::function<void(const ScheduleView &)> filled) {
    connect(this, &TTableForm::Filled, context,
            [filled = std::move(filled)](const ScheduleView &view) { filled(view); });
}

files::TableTextWriter TTableForm::ShownText(char separator) const {
    return files::ScheduleText(*view_.schedule, view_.timeHeader, view_.thousands, separator);
}

// With 362 rows and 20 visible this gives 344. A short table gives zero or less, as 14 rows with
// 20 visible give -4, so callers must check before scrolling to it.
int TTableForm::EndTopRow() const {
    return StringGrid1->RowCount() - StringGrid1->VisibleRowCount() + 2;
}

void TTableForm::SelectRow(int row) {
    StringGrid1->SelectRow(row);
}

// An answer of 30 years becomes 360 months. In a schedule of 120 months that is cut to row 121;
// with 20 visible rows the top row becomes 104 and row 120, the last month, is selected.
void TTableForm::Gehezu1Click() {
    const bool years = AppSettings().unitYears;
    const QString prompt =
        years ? QStringLiteral("Laufzeit in Jahren:") : QStringLiteral("Laufzeit in Monaten:");
    const std::optional<QString> answer =
        platform::desktop().InputQuery(QStringLiteral("Gehe zu Zeile"), prompt, QString());
    if (!answer || answer->isEmpty()) return;
    // Years are counted in months without overflow; the clamping brings any number in range.
    std::int64_t a = tilgora::ParseWholeNumber(platform::ToStd(*answer));
    if (years) a *= 12;
    const int rows = StringGrid1->RowCount(), V = EndTopRow();
    if (a < 1) a = 1;
    if (a >= rows) a = rows - 1;
    if (a < V)
        StringGrid1->SetTopRow(int(a));
    else
        StringGrid1->SetTopRow(V <= 0 ? 1 : V);
    // The blank last row may count for scrolling but is not to be selected.
    if (a > rows - 2) a = rows - 2;
    SelectRow(int(a));
}

void TTableForm::Oben1Click() {
    StringGrid1->SetTopRow(1);
    SelectRow(1);
}

void TTableForm::Unten1Click() {
    const int V = EndTopRow();
    if (V > 0) StringGrid1->SetTopRow(V);
    SelectRow(StringGrid1->RowCount() - 2);
}

void TTableForm::Hilfe1Click() {
    Help().ShowHelp();
}

// Unlike HideTable and CloseTable, this also makes the next activation start at the first month.
void TTableForm::FormCloseClick() {
    hide();
    ReturnToTop = true;
}

void TTableForm::Kopieren1Click() {
    platform::desktop().SetClipboardText(ShownText('\t').Text());
    platform::ShowMessage(
        {tilgora::BoxKind::Information, "Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
}

void TTableForm::Exportieren1Click() {
    ExportFile(QStringLiteral("csv-Export"), QStringLiteral("comma separated value (*.csv)"),
               QStringLiteral(".csv"), ShownText(';').CsvBytes());
}

void TTableForm::XlsxExport1Click() {
    ExportWorkbook(
        {files::MonthSheet("Tilgungsverlauf", view_.caption, view_.timeHeader, ShownSchedule())},
        view_.caption, view_.thousands);
}

// The summary is asked for at the click, not taken from the time of the fill. The producer is
// tested again because the menu items are enabled or disabled only on activation.
void TTableForm::Info1Click() {
    if (!view_.producer) return;
    platform::BoxRequest box;
    box.kind = platform::BoxKind::Plain;
    box.caption = platform::ApplicationTitle();
    box.text = platform::ToQ(view_.Summary());
    box.centreOver = frameGeometry();
    box.whiteBackground = true;
    platform::desktop().MessageBox(box);
}
