/*
 * Compares one loan under four payment intervals, a grid row each for 12, 4, 2 and 1 payments a
 * year, and exports the table. Two paths fill it: ActivateForm carries out a pending request
 * through CalcSettlement, and Laufzeitabfrage1Click asks for a number of years and uses
 * QuerySettlement. Both call ClearGrid first, which gives rows_ its size, then FillInputColumns
 * for columns 1 to 3 and ShowCells for columns 4 to 9. The grid holds the texts, rows_ the typed
 * cells for the export.
 */
#include "forms/compare/cmpunit2.h"

#include "forms/kit/fields.h"
#include "forms/kit/positions.h"
#include "platform/menu.h"

#include "core/compare.h"
#include "files/scheduleworkbook.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/settings.h"
#include "forms/kit/workbookexport.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/text.h"

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

namespace {

const char *const kHeaders[] = {"Betrag (€)",    "Zins p.a.",      "Tilgung p.a.",
                                "Rate (€)",      "Monatlich (€)",  "Laufzeit",
                                "Zinssumme (€)", "Tilg.summe (€)", "Restschuld (€)"};
// The labels, kPeriods and RowOf must keep the same order, or results would stand beside the wrong
// label.
const char *const kRowLabels[] = {"monatlich", "vierteljährlich", "halbjährlich", "jährlich"};
const std::int32_t kPeriods[] = {12, 4, 2, 1};
const int kWidths[] = {80, 80, 65, 67, 80, 80, 80, 80, 80, 80};
const QString kMarker = QStringLiteral("NeuRechn2");

// Row 0 is the header, so 12 gives row 1 and 4 gives row 2, labelled by kRowLabels[1]. Any value
// other than 12, 4 or 2 lands in row 4.
int RowOf(std::int32_t k) {
    return k == 12 ? 1 : k == 4 ? 2 : k == 2 ? 3 : 4;
}

// The main inputs as the settlement reads them: every field converted before any check,
// the amount always stripped of dots.
CheckedInputs ReadMainInputs() {
    return CheckAfterConverting(MainLoan().Inputs(), AmountRule::AlwaysStripped, true);
}

bool MainInputsEmpty() {
    return MainLoan().Inputs().AnyEmpty();
}

} // namespace

TCmpForm2::TCmpForm2(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    platform::SetMinimumOuterSize(this, 250, 145);
    StringGrid1->SetDesign(kWidths, 1, 1, 6, 18); // widening for amounts up to the bound

    using platform::On;
    On(Neuberechnen1, &QAction::triggered, this, [this] { Neuberechnen1Click(); });
    On(Laufzeitabfrage1, &QAction::triggered, this, [this] { Laufzeitabfrage1Click(); });
    On(FormClose, &QAction::triggered, this, [this] { FormCloseClick(); });
    On(XlsxExport3, &QAction::triggered, this, [this] { XlsxExport3Click(); });
    platform::AttachPopup(PopupMenu1, {this, StringGrid1});
    // Comes after setupUi, because it clears the grid that setupUi creates.
    FormCreate();
}

TCmpForm2::~TCmpForm2() {
    FormDestroy();
}

void TCmpForm2::FormCreate() {
    ClearGrid();
    RestoreWindowPosition(this, places::kSettlement);
}

void TCmpForm2::FormDestroy() {
    SaveWindowPosition(this, places::kSettlement);
}

void TCmpForm2::FormActivate() {
    ActivateForm();
}

// ActivateForm goes by the flag; the label's text only mirrors it.
void TCmpForm2::SetRecalculate(bool on) {
    recalculate_ = on;
    Label1->setText(on ? kMarker : QString());
}

// Sets the headings and the menu state, then computes if a request is pending. With empty or
// faulty inputs it returns early and the request stays for a later activation.
void TCmpForm2::ActivateForm() {
    for (int c = 1; c <= 9; ++c)
        StringGrid1->SetCell(c, 0, QString::fromUtf8(kHeaders[c - 1]));
    for (int row = 1; row <= 4; ++row)
        StringGrid1->SetCell(0, row, QString::fromUtf8(kRowLabels[row - 1]));
    StringGrid1->selectionModel()->clear();

    if (MainInputsEmpty()) {
        Neuberechnen1->setEnabled(false);
        Laufzeitabfrage1->setEnabled(false);
        return;
    }
    if (ReadMainInputs().fault != InputFault::None) {
        Neuberechnen1->setEnabled(false);
        Laufzeitabfrage1->setEnabled(false);
        return;
    }
    Neuberechnen1->setEnabled(true);
    // Enabled again only when this activation recomputes.
    Laufzeitabfrage1->setEnabled(false);
    if (recalculate_) {
        ClearGrid();
        Laufzeitabfrage1->setEnabled(true);
        SetRecalculate(false);
        FillInputColumns();
        for (std::int32_t k : kPeriods)
            CalcSettlement(k);
    }
}

void TCmpForm2::Neuberechnen1Click() {
    SetRecalculate(true);
    ActivateForm();
}

void TCmpForm2::Laufzeitabfrage1Click() {
    if (MainInputsEmpty()) return;
    const std::optional<QString> answer = platform::desktop().InputQuery(
        QStringLiteral("Laufzeitabfrage"), QStringLiteral("Laufzeit in Jahren:"), QString());
    // Runs before the answer is looked at, so it also happens after a cancelled query.
    ReturnFromModal();
    // A cancelled or empty answer returns before ClearGrid, so the earlier results stay.
    if (!answer || answer->isEmpty()) return;
    const std::int32_t years = ParseWholeNumber(ToStd(*answer));
    const CheckedInputs in = ReadMainInputs();
    ClearGrid();
    FillInputColumns();
    const bool sep = AppSettings().thousands;
    // The same number of years is applied to all four intervals.
    for (std::int32_t k : kPeriods) {
        const SettlementRun run =
            QuerySettlement(in.amount, double(in.rate), double(in.repayment), k, years);
        ShowCells(RowOf(k), SettlementRowCells(run, in.amount, true), sep);
    }
}

void TCmpForm2::XlsxExport3Click() {
    // rows_ has ten columns, the first with the row labels; the extra entry in front lines the
    // nine headings up with columns 1 to 9.
    std::vector<std::string> header{std::string()};
    header.insert(header.end(), std::begin(kHeaders), std::end(kHeaders));
    ExportWorkbook({files::GridSheet("Zinsverrechnung", header, rows_, false)}, windowTitle(),
                   AppSettings().thousands);
}

// Cell c goes to column 4 + c, so the six cells fill columns 4 to 9. rows_ has no header row: grid
// row 1 is rows_[0]. ClearGrid must have sized rows_ before.
void TCmpForm2::ShowCells(int row, const std::array<Cell, 6> &cells, bool thousands) {
    for (int c = 0; c < 6; ++c) {
        StringGrid1->SetCell(4 + c, row, ToQ(CellText(cells[std::size_t(c)], thousands)));
        rows_[std::size_t(row - 1)][std::size_t(4 + c)] = cells[std::size_t(c)];
    }
}

void TCmpForm2::FormCloseClick() {
    close();
}

// Rebuilds rows_ as 4 rows of 10 empty cells and puts the labels back into column 0. In the grid,
// the header row and the label column are left alone.
void TCmpForm2::ClearGrid() {
    rows_.assign(4, std::vector<Cell>(10));
    for (std::size_t row = 0; row < 4; ++row)
        rows_[row][0] = Cell(kRowLabels[row]);
    for (int row = 1; row <= 5; ++row)
        for (int c = 1; c <= 9; ++c)
            StringGrid1->SetCell(c, row, QString());
}

void TCmpForm2::FillInputColumns() {
    const MainInputs entered = MainLoan().Inputs();
    const double P = entered.Amount(AmountRule::AlwaysStripped);
    const bool sep = AppSettings().thousands;
    const Cell cells[] = {Cell::Amount(P), TypedRateCell(entered.rate),
                          TypedRateCell(entered.repayment)};
    // The inputs are the same for each interval, so they are repeated in all four rows: amount,
    // interest rate and repayment rate.
    for (int row = 1; row <= 4; ++row)
        for (int c = 1; c <= 3; ++c) {
            StringGrid1->SetCell(c, row, ToQ(CellText(cells[c - 1], sep)));
            rows_[std::size_t(row - 1)][std::size_t(c)] = cells[c - 1];
        }
}

void TCmpForm2::CalcSettlement(std::int32_t k) {
    const CheckedInputs in = ReadMainInputs();
    // The namespace picks the free function, which the member of the same name would otherwise
    // hide.
    const SettlementRun run =
        tilgora::CalcSettlement(in.amount, double(in.rate), double(in.repayment), k);
    ShowCells(RowOf(k), SettlementRowCells(run, in.amount, false), AppSettings().thousands);
}
