/*
 * Shows one repayment schedule in a grid window and lets the user jump to a month, copy, export
 * and read the producer's summary. Fill keeps the schedule and its producer, shows the window,
 * writes the text of each cell into the grid and emits Filled at the end. Copying and exporting
 * read those texts back from the grid, so they give what Fill and the activation wrote there.
 */
#include "tableunit.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "files/tabletext.h"
#include "files/textfile.h"
#include "memounit.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "positions.h"
#include "registry.h"
#include "settings.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenuBar>

namespace {

// Headers of columns 1 to 7, so column col uses index col - 1. The euro sign is why FormActivate
// converts them with fromUtf8.
const char *const kColumnHeaders[] = {"Betrag (€)",    "Mon. Rate (€)", "Zinsrate (€)",
                                      "Tilg.rate (€)", "Zinssumme (€)", "Tilg.summe (€)",
                                      "Restschuld (€)"};

} // namespace

TTableForm::TTableForm(QWidget *parent)
    : platform::Form<QMainWindow>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    platform::NameMenuItems(this);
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
        {Hilfe1, &TTableForm::Hilfe1Click},
    };
    // The init capture copies the handler, since items is gone when an action fires.
    for (auto [action, handler] : items)
        On(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    // The context menu belongs to the whole grid, its fixed row and column included.
    platform::AttachPopup(
        PopupMenu1, {StringGrid1, StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()});
}

void TTableForm::FormCreate() {
    ReturnToTop = true;
    RestoreWindowPosition(this, QStringLiteral("TabPos"), Placement::CentredOnScreen);
}

TTableForm::~TTableForm() {
    SaveWindowPosition(this, QStringLiteral("TabPos"));
}

// Fill empties the header cells, so each activation writes them again. The jump to the first month
// happens once per set ReturnToTop.
void TTableForm::FormActivate() {
    for (int col = 1; col <= 7; ++col)
        StringGrid1->SetCell(col, 0, QString::fromUtf8(kColumnHeaders[col - 1]));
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
    // Without a producer the answer is false, which disables both summary commands.
    return producer_ && producer_->ScheduleCurrent();
}

void TTableForm::Fill(const QString &caption, const QString &marker, const QString &timeHeader,
                      tilgora::Schedule schedule, ScheduleProducer *producer, bool markBookedRows) {
    // A fill that ended early must not leave the grid frozen.
    while (StringGrid1->Updating())
        StringGrid1->EndUpdate();
    const int months = int(schedule.rows.size());
    StringGrid1->SetRowSelectOptions();
    // Header, months and one blank row: 60 months give 62 rows, numbered 0 to 61.
    StringGrid1->SetRowCount(months + 2);
    StringGrid1->ClearCells();
    setWindowTitle(caption);
    Label1->setText(marker);
    StringGrid1->SetCell(0, 0, timeHeader);
    // The row count was taken before this move; from here on only schedule_ holds the rows.
    // Schedule and producer must be in place before Show, because the activation queries the
    // producer.
    schedule_ = std::move(schedule);
    producer_ = producer;
    // Showing activates the window; when it already is the active one, its activation
    // still has to write the headers that were just emptied.
    const bool wasActive = isVisible() && isActiveWindow();
    Show();
    if (wasActive) RunActivate();
    // Holds back grid updates during the loop, which for 360 months makes 2880 SetCell calls.
    StringGrid1->BeginUpdate();
    const bool sep = AppSettings().thousands;
    std::vector<bool> marked;
    // One flag per grid row, header and blank row included. Without marking the list stays empty,
    // and so it reaches SetMarkedRows.
    if (markBookedRows) marked.assign(std::size_t(months) + 2, false);
    for (int r = 0; r < months; ++r) {
        const tilgora::MonthRow &row = schedule_.rows[std::size_t(r)];
        const std::array<std::string, 8> texts = tilgora::RowTexts(schedule_.labels, row, sep);
        for (int col = 0; col < 8; ++col)
            StringGrid1->SetCell(col, r + 1, QString::fromLatin1(texts[std::size_t(col)]));
        if (markBookedRows && row.booked != 0) marked[std::size_t(r) + 1] = true;
    }
    StringGrid1->SetMarkedRows(std::move(marked));
    StringGrid1->EndUpdate();
    emit Filled();
}

int TTableForm::EndTopRow() const {
    // 62 rows with 18 visible give 46, but 14 rows give -2, so both callers handle values below 1.
    return StringGrid1->RowCount() - StringGrid1->VisibleRowCount() + 2;
}

void TTableForm::SelectRow(int row) {
    StringGrid1->SelectRow(row);
}

// An answer of 5 years becomes row 60. With 242 rows and 18 visible the limit is 226, so row 60
// becomes both the top row and the selected one.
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
    // This limit still admits the blank last row for scrolling; the later one keeps the selection
    // on a month.
    if (a >= rows) a = rows - 1;
    if (a < V)
        StringGrid1->SetTopRow(int(a));
    else
        StringGrid1->SetTopRow(V <= 0 ? 1 : V);
    if (a > rows - 2) a = rows - 2;
    SelectRow(int(a));
}

void TTableForm::Oben1Click() {
    StringGrid1->SetTopRow(1);
    SelectRow(1);
}

void TTableForm::Unten1Click() {
    const int V = EndTopRow();
    // A table shorter than the view needs no scrolling, but its last month is still selected.
    if (V > 0) StringGrid1->SetTopRow(V);
    SelectRow(StringGrid1->RowCount() - 2);
}

void TTableForm::Hilfe1Click() {
    Forms().MemoForm->Show();
}

void TTableForm::FormCloseClick() {
    hide();
    // Closing by command makes the next activation start at the first month again.
    ReturnToTop = true;
}

void TTableForm::Kopieren1Click() {
    platform::desktop().SetClipboardText(files::TableText(*StringGrid1, QLatin1Char('\t')));
    platform::ShowMessage(
        {tilgora::BoxKind::Information, "Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
}

void TTableForm::Exportieren1Click() {
    // The text is taken from the grid before the dialog opens; cancelling the dialog then writes
    // no file.
    const QByteArray bytes = files::CsvBytes(files::TableText(*StringGrid1, QLatin1Char(';')));
    const std::optional<QString> path = files::AskExportPath(
        QStringLiteral("csv-Export"), QStringLiteral("comma separated value (*.csv)"),
        QStringLiteral(".csv"));
    if (!path) return;
    if (!files::WriteFileAtomically(*path, bytes))
        platform::ShowMessage(tilgora::MsgNoFileAccess());
}

void TTableForm::Info1Click() {
    // The menu state is refreshed only on activation, so the click checks for a producer itself.
    if (!producer_) return;
    platform::BoxRequest box;
    box.kind = platform::BoxKind::Plain;
    box.caption = platform::ApplicationTitle();
    box.text = platform::ToQ(producer_->SummaryText());
    box.centreOver = frameGeometry();
    box.whiteBackground = true;
    platform::desktop().MessageBox(box);
}
