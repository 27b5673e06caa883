/*
 * Shows a loan schedule as an overview window with key figures, effective rate, chart and yearly
 * table, and sends the same content to print, PDF, workbook and clipboard. A fill of the table
 * window arrives through TableFilled, which parks it; ShowPending later hands it to ShowShared,
 * which replaces the shown state and refreshes every widget. Print and PDF do not read that state
 * while drawing: Report copies it into a ReportContent first, which DrawReport lays out. The
 * schedule itself is held by a shared pointer to const, so window, chart and report use one copy.
 */
#include "forms/schedule/overviewunit.h"

#include "core/effectiverate.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/summary.h"
#include "files/scheduleworkbook.h"
#include "files/tabletext.h"
#include "files/textfile.h"
#include "forms/kit/positions.h"
#include "forms/kit/savedialog.h"
#include "forms/kit/scheduleproducer.h"
#include "forms/kit/scheduletable.h"
#include "forms/kit/settings.h"
#include "forms/kit/tablecopy.h"
#include "forms/kit/workbookexport.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/guard.h"
#include "platform/menu.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>

using namespace tilgora;

namespace {

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

// The producer's summary of its inputs, one line each, as the overview words it.
QStringList SummaryLines(const QString &summary, const Schedule &schedule) {
    // Splits only at CR LF and drops blank lines, so "a\r\n\r\nb" gives two lines, each worded by
    // OverviewSummaryLine with the schedule at hand.
    QStringList lines;
    for (const QString &line : summary.split(QStringLiteral("\r\n"))) {
        const QString text = line.trimmed();
        if (!text.isEmpty()) lines << Q(OverviewSummaryLine(text.toStdString(), schedule));
    }
    return lines;
}

// The chart as an image for the report, at twice the size it is laid out in.
QImage ChartImage(LoanChart *chart) {
    QImage image(1800, 1320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->Paint(&painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// Draws the report, with a progress dialog once it takes longer than half a second.
int DrawWithProgress(QPagedPaintDevice &device, const ReportContent &content, QWidget *parent) {
    // The range 0 to 1 only serves until the first callback, because the page count is known only
    // once DrawReport has laid the report out.
    QProgressDialog dialog(QStringLiteral("Bericht wird erstellt..."), QStringLiteral("Abbrechen"),
                           0, 1, parent);
    dialog.setWindowTitle(platform::ApplicationTitle());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    // Without this the dialog would hide itself on reaching its maximum; it now stays until it
    // goes out of scope here.
    dialog.setAutoClose(false);
    dialog.setValue(0);
    return DrawReport(device, content, [&dialog](int done, int total) {
        // The maximum goes first, so that the page number set next lies within the range. For a
        // window-modal dialog setValue also processes events, which is how a click on "Abbrechen"
        // gets noticed; the false answer then makes DrawReport return 0.
        dialog.setMaximum(total);
        dialog.setValue(done);
        return !dialog.wasCanceled();
    });
}

} // namespace

TOverviewForm::TOverviewForm(QWidget *parent) : platform::Form<QMainWindow>(parent) {
    // Must come first: it creates the actions, grid and labels that the following calls use.
    setupUi(this);
    platform::NameMenuItems(this);
    ConnectHandlers();
    FormCreate();
}

TOverviewForm::~TOverviewForm() {
    SaveWindowPosition(this, places::kOverview);
}

void TOverviewForm::ConnectHandlers() {
    using platform::On;
    On(Drucken1, &QAction::triggered, this, [this] { Drucken1Click(); });
    On(PdfExport1, &QAction::triggered, this, [this] { PdfExport1Click(); });
    On(XlsxExport2, &QAction::triggered, this, [this] { XlsxExport2Click(); });
    On(Kopieren1, &QAction::triggered, this, [this] { Kopieren1Click(); });
    // Closing from the menu only hides the window, so it keeps its schedule and goes on receiving
    // fills.
    On(Schliessen1, &QAction::triggered, this, [this] { hide(); });
    // The table window offers the overview in its own menu; the overview connects itself,
    // so that the table window needs to know nothing of it.
    if (Forms().TableForm.get()) {
        TableWindow().OnOverviewCommand(this, [this] { Show(); });
        TableWindow().OnFilled(this, [this](const ScheduleView &view) {
            platform::Guard([&] { TableFilled(view); });
        });
    }
}

void TOverviewForm::FormCreate() {
    QFont bold = EffRateLabel->font();
    bold.setBold(true);
    EffRateLabel->setFont(bold);
    YearGrid->SetRowSelectOptions();
    for (int col = 1; col < YearGrid->ColCount(); ++col)
        YearGrid->SetColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    YearGrid->SetHeaderAlignedToColumns(true);
    // Lets eventFilter see the grid's own resize and show events, which the form would not receive
    // otherwise.
    YearGrid->installEventFilter(this);
    YearGrid->SetColWidth(0, 70);
    YearGrid->SetColWidth(1, 130);
    YearGrid->SetColWidth(5, 130);
    YearGrid->SetColWidth(6, 120);
    // Row 0 of the grid is the header row; FillYearGrid therefore starts writing at row 1.
    const auto headers = YearTableHeaders();
    for (std::size_t k = 0; k < headers.size(); ++k)
        YearGrid->SetCell(int(k), 0, Q(headers[k]));
    // Nothing can be exported yet; ShowShared enables these as soon as a schedule has rows.
    for (QAction *action : {Drucken1, PdfExport1, XlsxExport2, Kopieren1})
        action->setEnabled(false);
    RestoreWindowPosition(this, places::kOverview);
}

void TOverviewForm::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They need neither a refill nor a new fit, since fills reach a visible window
    // directly.
    if (!event->spontaneous()) {
        ShowPending();
        FitToScreen();
    }
    platform::Form<QMainWindow>::showEvent(event);
}

void TOverviewForm::FitToScreen() {
    QRect room(QPoint(0, 0), platform::desktop().ScreenSize());
    if (const QScreen *screen = this->screen())
        room = room.intersected(screen->availableGeometry());
    if (room.isEmpty()) return;
    const int width = std::min(platform::Width(this), room.width());
    const int height = std::min(platform::Height(this), room.height());
    // A window whose size already fits is left where it is; only one that has to shrink is also
    // moved.
    if (width == platform::Width(this) && height == platform::Height(this)) return;
    platform::SetOuterSize(this, width, height);
    // QRect::right() is left + width - 1, hence the + 1. With a room from 0 to 1279 and a window
    // 1000 wide, the left edge may lie between 0 and 280. The sizes were cut to the room above, so
    // the lower bound of each clamp never exceeds the upper one.
    platform::SetLeftTop(this,
                         std::clamp(platform::Left(this), room.left(), room.right() + 1 - width),
                         std::clamp(platform::Top(this), room.top(), room.bottom() + 1 - height));
}

void TOverviewForm::ShowSchedule(const QString &caption, const QString &timeHeader,
                                 const Schedule &schedule, const QString &summary,
                                 bool thousandsOption) {
    // Copies the caller's schedule once, so the window does not depend on how long the original
    // lives.
    ShowShared(caption, timeHeader, std::make_shared<const Schedule>(schedule), summary,
               thousandsOption);
}

void TOverviewForm::ShowShared(const QString &caption, const QString &timeHeader,
                               std::shared_ptr<const Schedule> schedule, const QString &summary,
                               bool thousandsOption) {
    caption_ = caption;
    timeHeader_ = timeHeader;
    // The parameter is empty after the move, so everything below reads schedule_. The yearly table
    // is grouped from it next, because the figures, the grid and the chart all need years_.
    schedule_ = std::move(schedule);
    thousands_ = thousandsOption;
    years_ = GroupYears(*schedule_);

    keyFigures_ = SummaryLines(summary, *schedule_);
    const auto months = std::int32_t(std::min<std::size_t>(schedule_->rows.size(), INT32_MAX));
    const std::vector<RunFigure> figures = RunFigures(*schedule_, years_);
    if (!figures.empty()) {
        auto text = [this](const RunFigure &figure) {
            const bool euro = figure.value.kind == Cell::Kind::Money;
            return Q(figure.label + ": " + CellText(figure.value, thousands_) + (euro ? " €" : ""));
        };
        // The term on a line of its own, the sums on the next.
        QStringList sums;
        // Skips the first figure, the term; starting at begin() + 1 is valid only because the list
        // was checked for being empty.
        for (auto it = figures.begin() + 1; it != figures.end(); ++it)
            sums << text(*it);
        // The sums must stay the last line: Report takes keyFigures_.back() as the line repeated
        // on later pages.
        keyFigures_ << text(figures.front()) << sums.join(QStringLiteral(", "));
    }
    KeyFiguresLabel->setText(keyFigures_.join(QLatin1Char('\n')));
    EffRateLabel->setText(Q(ScheduleRateText(*schedule_)));
    FillYearGrid();
    Chart->Show(schedule_, years_, thousands_);
    for (QAction *action : {Drucken1, PdfExport1, XlsxExport2, Kopieren1})
        action->setEnabled(months > 0);
}

void TOverviewForm::FillYearGrid() {
    // One row more for the header and one for the total. Three years give 5 rows: header in row 0,
    // years in rows 1 to 3, and row ends at 4, where the total goes.
    const int rows = int(years_.years.size()) + 2;
    YearGrid->BeginUpdate();
    YearGrid->SetRowCount(rows);
    int row = 1;
    for (const YearRow &y : years_.years) {
        const auto texts = YearRowTexts(y, thousands_);
        for (std::size_t col = 0; col < texts.size(); ++col)
            YearGrid->SetCell(int(col), row, Q(texts[col]));
        ++row;
    }
    const auto total = YearTotalTexts(years_, thousands_);
    for (std::size_t col = 0; col < total.size(); ++col)
        YearGrid->SetCell(int(col), row, Q(total[col]));
    YearGrid->EndUpdate();
    FitYearGridHeight();
}

void TOverviewForm::FitYearGridHeight() {
    // No taller than its rows: the empty rest of a grid draws the fixed column on down.
    QHeaderView *columns = YearGrid->horizontalHeader();
    // The horizontal scroll bar appears when header, columns and frame are wider than the grid;
    // its height must then be added, or it would cover the last row.
    const bool scrolls =
        YearGrid->verticalHeader()->width() + columns->length() + 2 * YearGrid->frameWidth() >
        YearGrid->width();
    YearGrid->setMaximumHeight(
        columns->height() + YearGrid->verticalHeader()->length() + 2 * YearGrid->frameWidth() +
        (scrolls ? YearGrid->horizontalScrollBar()->sizeHint().height() : 0));
}

bool TOverviewForm::eventFilter(QObject *watched, QEvent *event) {
    // The width decides whether the scroll bar is needed, so the height limit is worked out again
    // on each resize. The event is still passed on, not swallowed.
    if (watched == YearGrid && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        FitYearGridHeight();
    return platform::Form<QMainWindow>::eventFilter(watched, event);
}

void TOverviewForm::TableFilled(const ScheduleView &view) {
    // The summary belongs to the inputs of this fill; they may change before it is shown.
    pendingSummary_.clear();
    try {
        pendingSummary_ = QString::fromStdString(view.Summary());
    } catch (const ConversionError &) {
        // A special repayment that is no number: the table's summary reports it when
        // asked; the overview shows the schedule without the inputs.
    }
    // A later fill replaces one not yet shown, so a hidden window does the work of grouping and
    // drawing only for the latest.
    pending_ = view;
    if (isVisible()) ShowPending();
}

void TOverviewForm::ShowPending() {
    if (!pending_) return;
    const ScheduleView view = std::move(*pending_);
    // Moving the view out leaves pending_ set, so it is reset explicitly; otherwise the next call
    // would show an emptied view.
    pending_.reset();
    ShowShared(view.caption, view.timeHeader, view.schedule, pendingSummary_, view.thousands);
}

ReportContent TOverviewForm::Report() const {
    ReportContent content;
    content.title = caption_;
    content.date = platform::desktop().Today().toString(QStringLiteral("dd.MM.yyyy"));
    content.keyFigures = keyFigures_;
    // Without rows the last key figure line could be one of the inputs rather than the sums, so
    // the running header then gets no key line.
    if (!keyFigures_.isEmpty() && !schedule_->rows.empty()) content.keyLine = keyFigures_.back();
    content.effectiveRate = EffRateLabel->text();
    content.chart = ChartImage(Chart);
    content.years = years_;
    content.schedule = schedule_;
    content.timeHeader = timeHeader_;
    content.thousandsOption = thousands_;
    return content;
}

bool TOverviewForm::WritePdf(const QString &path) {
    // Brings in a fill that arrived while the window was hidden, so the report matches the latest
    // table.
    ShowPending();
    const ReportContent content = Report();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The inner block ends the writer's life before the buffer is read, because QPdfWriter
        // completes the document only when it finishes painting and is destroyed.
        QPdfWriter writer(&buffer);
        writer.setTitle(content.title);
        writer.setCreator(QStringLiteral("Tilgora"));
        PrepareReportPage(writer);
        pages = DrawWithProgress(writer, content, this);
    }
    // Zero pages means the user cancelled. The PDF has so far existed only in memory, so a file
    // already at the path stays untouched.
    if (pages == 0) return false;
    return files::WriteFileAtomically(path, buffer.data());
}

void TOverviewForm::PdfExport1Click() {
    if (schedule_->rows.empty()) return;
    ExportTo(QStringLiteral("PDF-Export"), QStringLiteral("PDF-Dokument (*.pdf)"),
             QStringLiteral(".pdf"), [this](const QString &path) { return WritePdf(path); });
}

void TOverviewForm::XlsxExport2Click() {
    ShowPending();
    if (schedule_->rows.empty()) return;
    ExportWorkbook(files::OverviewSheets(caption_, timeHeader_, *schedule_, years_), caption_,
                   thousands_);
}

void TOverviewForm::Drucken1Click() {
    if (schedule_->rows.empty()) return;
    // Declared before the preview and so destroyed after it: the paint handler below holds it by
    // reference and may run several times, as the preview asks for its pages again.
    const ReportContent content = Report();
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPage(printer);
    printer.setDocName(content.title);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    // Only what works here: no page setup (the report is always A4 portrait).
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction *action : preview.findChildren<QAction *>())
        if (action->text() == pageSetup || action->text() == QLatin1String("Page setup"))
            action->setVisible(false);
    // No progress dialog here: its event processing would let the preview paint pages that
    // are still being recorded.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&content](QPrinter *target) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        DrawReport(*target, content);
        QApplication::restoreOverrideCursor();
    });
    platform::desktop().RunModal(&preview);
}

void TOverviewForm::Kopieren1Click() {
    // Only the yearly table is copied, with tabs between the columns so that a spreadsheet puts
    // each value in its own cell.
    CopyTable(files::YearText(years_, thousands_, '\t'));
}
