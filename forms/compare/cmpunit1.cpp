/*
 * Fills a grid with loan calculations over a range of repayment rates and exports them as a
 * workbook. Amount and interest rate come from the main loan form and the range from the filter
 * form; both are read anew for each computation. SetRecalculate requests a computation and
 * ActivateForm carries it out once the inputs pass their checks. CalcComparison fills the grid
 * with texts and rows_ with the typed cells behind them, which the export uses.
 */
#include "forms/compare/cmpunit1.h"

#include "forms/kit/fields.h"
#include "forms/kit/positions.h"
#include "platform/menu.h"

#include "core/compare.h"
#include "files/scheduleworkbook.h"
#include "forms/compare/filterunit.h"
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

const char *const kHeaders[] = {"Betrag (€)",    "Zins p.a.", "Tilgung p.a.",
                                "Mon. Rate (€)", "Laufzeit",  "Zinssumme (€)"};
const int kWidths[] = {80, 66, 66, 80, 80, 80};
const QString kMarker = QStringLiteral("NeuRechn1");

} // namespace

TCmpForm1::TCmpForm1(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    platform::SetMinimumOuterSize(this, 250, 150);
    StringGrid1->SetDesign(kWidths, 0, 1, 102, 18); // widening for amounts up to the bound

    using platform::On;
    On(Neuberechnen1, &QAction::triggered, this, [this] { Neuberechnen1Click(); });
    On(Filter1, &QAction::triggered, this, [this] { Filter1Click(); });
    On(FormClose, &QAction::triggered, this, [this] { FormCloseClick(); });
    On(XlsxExport3, &QAction::triggered, this, [this] { XlsxExport3Click(); });
    platform::AttachPopup(PopupMenu1, {this, StringGrid1});
    FormCreate();
}

TCmpForm1::~TCmpForm1() {
    FormDestroy();
}

void TCmpForm1::FormCreate() {
    ClearGrid();
    RestoreWindowPosition(this, places::kComparison);
}

void TCmpForm1::FormDestroy() {
    SaveWindowPosition(this, places::kComparison);
}

// Only an activation with a request pending resets the filter range. The menu handlers call
// ActivateForm directly and so compute with the range that stands in the filter form.
void TCmpForm1::FormActivate() {
    if (recalculate_) ResetFilterDefaults();
    ActivateForm();
}

void TCmpForm1::SetRecalculate(bool on) {
    recalculate_ = on;
    Label1->setText(on ? kMarker : QString());
}

// The early returns leave recalculate_ set, so a request waits until an activation finds usable
// inputs.
void TCmpForm1::ActivateForm() {
    for (int c = 0; c < 6; ++c)
        StringGrid1->SetCell(c, 0, QString::fromUtf8(kHeaders[c]));
    StringGrid1->selectionModel()->clear();

    const MainInputs entered = MainLoan().Inputs();
    if (entered.AmountOrRateEmpty()) {
        Neuberechnen1->setEnabled(false);
        Filter1->setEnabled(false);
        return;
    }
    const CheckedInputs checked = CheckAfterConverting(entered, AmountRule::AlwaysStripped, false);
    const ext r = checked.rate;
    if (checked.fault != InputFault::None) {
        Neuberechnen1->setEnabled(false);
        Filter1->setEnabled(false);
        return;
    }
    Neuberechnen1->setEnabled(true);
    // Enabled again below only when this activation recomputes.
    Filter1->setEnabled(false);
    // The rate was lowered below what the range allows: back to the defaults, no computation.
    if (!FilterFitsRate(ToStd(Forms().FilterForm->Inputs().from), r)) {
        ResetFilterDefaults();
        return;
    }
    if (recalculate_) {
        ClearGrid();
        Filter1->setEnabled(true);
        // Cleared once the request is taken up, so that the next activation does not compute
        // again.
        SetRecalculate(false);
        CalcComparison();
    }
}

void TCmpForm1::ResetFilterDefaults() {
    const ext rate = MainLoan().Inputs().Rate();
    // The previous minimum goes into the new one. The range then covers ten rates in steps of 1: a
    // minimum of 2 gives 2 to 11.
    minRepayment_ = FilterMinRepaymentRate(rate, minRepayment_);
    TFilterForm *filter = Forms().FilterForm;
    filter->SetRange(
        {QString::number(minRepayment_), QString::number(minRepayment_ + 9), QStringLiteral("1")});
}

void TCmpForm1::Neuberechnen1Click() {
    SetRecalculate(true);
    ActivateForm();
}

void TCmpForm1::Filter1Click() {
    TFilterForm *filter = Forms().FilterForm;
    filter->winId(); // its frame is known only once the platform window exists
    platform::CentreOver(filter, this);
    platform::desktop().RunModal(filter);
    ReturnFromModal();
    // An empty filter field leaves the grid and rows_ as they are.
    if (filter->Inputs().AnyEmpty()) return;
    SetRecalculate(true);
    ActivateForm();
}

void TCmpForm1::FormCloseClick() {
    close();
}

void TCmpForm1::XlsxExport3Click() {
    ExportWorkbook({files::GridSheet("Tilgungsvergleich",
                                     {std::begin(kHeaders), std::end(kHeaders)}, rows_, false)},
                   windowTitle(), AppSettings().thousands);
}

// Empties the grid and rows_ together so that the export cannot hold rows no longer shown. The
// loop starts at row 1 and spares the header.
void TCmpForm1::ClearGrid() {
    rows_.clear();
    StringGrid1->BeginUpdate();
    for (int row = 1; row < StringGrid1->RowCount(); ++row)
        for (int c = 0; c < StringGrid1->ColCount(); ++c)
            StringGrid1->SetCell(c, row, QString());
    StringGrid1->EndUpdate();
}

void TCmpForm1::CalcComparison() {
    TFilterForm *filter = Forms().FilterForm;
    const TFilterForm::Range range = filter->Inputs();
    const double tmin = double(ParseNumber(ToStd(range.from)));
    const double tmax = double(ParseNumber(ToStd(range.to)));
    const double step = double(ParseNumber(ToStd(range.step)));
    const std::int32_t rows = ComparisonGridRows(tmin, tmax, step);
    // The new row count is set before clearing, because ClearGrid goes by the grid's current count
    // and must reach added rows too.
    StringGrid1->SetRowCount(rows);
    ClearGrid();

    const MainInputs entered = MainLoan().Inputs();
    const double P = entered.Amount(AmountRule::AlwaysStripped);
    const double r = double(entered.Rate());
    const bool sep = AppSettings().thousands;
    // The count includes the header row, so one result fewer is asked for. The namespace is needed
    // because the member of the same name hides the free function.
    const std::vector<ComparisonRow> results =
        tilgora::CalcComparison(P, r, tmin, tmax, step, rows - 1);
    StringGrid1->BeginUpdate();
    int row = 0;
    for (const ComparisonRow &result : results) {
        // Raised before use: the first result goes to grid row 1, below the header, and to
        // rows_[0].
        ++row;
        const auto cells = ComparisonRowCells(result, P, r);
        for (int c = 0; c < 6; ++c)
            StringGrid1->SetCell(c, row, ToQ(CellText(cells[std::size_t(c)], sep)));
        rows_.emplace_back(cells.begin(), cells.end());
    }
    StringGrid1->EndUpdate();
}
