#include "tableunit.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "core/summary.h"
#include "files/tabletext.h"
#include "files/textfile.h"
#include "mainunit.h"
#include "memounit.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/radio.h"
#include "platform/text.h"
#include "positions.h"
#include "registry.h"
#include "sotierunit.h"
#include "zbunit.h"
#include "zusunit.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenuBar>

namespace {

const char *const kColumnHeaders[] = {"Betrag (€)",    "Mon. Rate (€)", "Zinsrate (€)",
                                      "Tilg.rate (€)", "Zinssumme (€)", "Tilg.summe (€)",
                                      "Restschuld (€)"};

// Both markers of a producing window are empty; a window or marker that does not
// exist counts as out of date.
bool MarkersEmpty(const QObject *window, const char *first, const char *second) {
    if (!window) return false;
    const auto *a = window->findChild<const QLabel *>(QLatin1String(first));
    const auto *b = window->findChild<const QLabel *>(QLatin1String(second));
    return a && b && a->text().isEmpty() && b->text().isEmpty();
}

} // namespace

TTableForm::TTableForm(QWidget *parent) : platform::Form<QMainWindow>(parent) {
    setupUi(this);
    platform::NameMenuItems(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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
    const QString marker = Label1->text();
    const FormRegistry &forms = Forms();
    if (marker == QLatin1String("Main")) return MarkersEmpty(forms.MainForm, "MLabel1", "MLabel2");
    // The special repayment and multi-phase windows are found by their markers' names.
    if (marker == QLatin1String("SoTi"))
        return MarkersEmpty(forms.SotiErForm, "SLabel1", "SLabel2");
    if (marker == QLatin1String("ZB")) return MarkersEmpty(forms.ZBForm, "ZBLabel1", "ZBLabel2");
    return false;
}

void TTableForm::BeginFill(int months, const QString &caption, const QString &marker,
                           const QString &timeHeader) {
    // A fill that ended early (a failed conversion) must not leave the grid frozen.
    while (StringGrid1->Updating())
        StringGrid1->EndUpdate();
    StringGrid1->SetRowSelectOptions();
    StringGrid1->SetRowCount(months + 2);
    StringGrid1->ClearCells();
    setWindowTitle(caption);
    Label1->setText(marker);
    StringGrid1->SetCell(0, 0, timeHeader);
    // Showing activates the window; when it already is the active one, its activation
    // still has to write the headers that were just emptied.
    const bool wasActive = isVisible() && isActiveWindow();
    Show();
    if (wasActive) RunActivate();
    StringGrid1->BeginUpdate();
}

void TTableForm::SetRow(int row, const std::array<QString, 8> &cells) {
    for (int col = 0; col < 8; ++col)
        StringGrid1->SetCell(col, row, cells[std::size_t(col)]);
}

void TTableForm::EndFill() {
    StringGrid1->EndUpdate();
}

int TTableForm::EndTopRow() const {
    return StringGrid1->RowCount() - StringGrid1->VisibleRowCount() + 2;
}

void TTableForm::SelectRow(int row) {
    StringGrid1->SelectRow(row);
}

void TTableForm::Gehezu1Click() {
    const bool years = Forms().MainForm->UnitYears();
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
    Forms().MemoForm->Show();
}

void TTableForm::FormCloseClick() {
    hide();
    ReturnToTop = true;
}

void TTableForm::Kopieren1Click() {
    platform::desktop().SetClipboardText(files::TableText(*StringGrid1, QLatin1Char('\t')));
    platform::ShowMessage(
        {tilgora::BoxKind::Information, "Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
}

void TTableForm::Exportieren1Click() {
    const QByteArray bytes = files::CsvBytes(files::TableText(*StringGrid1, QLatin1Char(';')));
    const std::optional<QString> path = files::AskExportPath(
        QStringLiteral("csv-Export"), QStringLiteral("comma separated value (*.csv)"),
        QStringLiteral(".csv"));
    if (!path) return;
    if (!files::WriteFileAtomically(*path, bytes))
        platform::ShowMessage(tilgora::MsgNoFileAccess());
}

// The summary of the inputs behind the schedule is built elsewhere.
namespace {

std::string Text(const QLineEdit *field) {
    return platform::ToStd(field->text());
}

std::string PhaseSummaryText() {
    const TZBForm *zb = Forms().ZBForm;
    const TZusForm *zus = Forms().ZusForm;
    tilgora::PhaseSummaryFields f;
    f.amount = Text(zb->Edit1);
    const QLineEdit *terms[] = {zb->Edit12, zb->Edit22, zb->Edit32, zb->Edit42};
    const QLineEdit *rates[] = {zb->Edit10, zb->Edit20, zb->Edit30, zb->Edit40};
    const QLineEdit *repayments[] = {zb->Edit11, zb->Edit21, zb->Edit31, zb->Edit41};
    const QLineEdit *remaining[] = {zb->Edit16, zb->Edit26, zb->Edit36, zb->Edit46};
    const QLineEdit *special[] = {zus->Edit1, zus->Edit2, zus->Edit3, zus->Edit4};
    for (std::size_t k = 0; k < 4; ++k) {
        f.term[k] = Text(terms[k]);
        f.rate[k] = Text(rates[k]);
        f.repayment[k] = Text(repayments[k]);
        f.remaining[k] = Text(remaining[k]);
        f.special[k] = Text(special[k]);
    }
    f.startAmounts = {Text(zb->Edit52), Text(zb->Edit53), Text(zb->Edit54)};
    f.termCaption = platform::ToStd(zb->Label12->text());
    const int kind = platform::RadioIndex(zus->RadioGroup1);
    f.specialKind = kind == 0   ? tilgora::PhaseSpecialKind::Yearly
                    : kind == 1 ? tilgora::PhaseSpecialKind::EndOfTerm
                                : tilgora::PhaseSpecialKind::None;
    return tilgora::PhaseSummary(f);
}

} // namespace

void TTableForm::Info1Click() {
    const QString marker = Label1->text();
    std::string text;
    if (marker == QLatin1String("Main")) {
        const TMainForm *m = Forms().MainForm;
        text = tilgora::MainSummary(Text(m->Edit1), Text(m->Edit2), Text(m->Edit3));
    } else if (marker == QLatin1String("SoTi")) {
        const TSotiErForm *s = Forms().SotiErForm;
        text = tilgora::SpecialRepaymentSummary(Text(s->Edit7), Text(s->Edit8), Text(s->Edit9),
                                                Text(s->Edit1));
    } else if (marker == QLatin1String("ZB")) {
        text = PhaseSummaryText();
    } else {
        return;
    }
    platform::BoxRequest box;
    box.kind = platform::BoxKind::Plain;
    box.caption = platform::ApplicationTitle();
    box.text = platform::ToQ(text);
    box.centreOver = frameGeometry();
    box.whiteBackground = true;
    platform::desktop().MessageBox(box);
}
