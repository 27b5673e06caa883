#pragma once

#include "core/schedulerow.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "ui_cmpunit2.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

// The main loan with interest settled monthly, quarterly, half-yearly and yearly.
// Recomputes when it is activated with its marker Label1 set to "NeuRechn2".
class TCmpForm2 : public platform::Form<QDialog>, public Ui::TCmpForm2 {
    Q_OBJECT
  public:
    explicit TCmpForm2(QWidget *parent = nullptr);
    ~TCmpForm2() override;

    // Menu state and, with the marker set, the recomputation.
    void ActivateForm();
    // Recompute at the next activation; the marker Label1 shows it.
    void SetRecalculate(bool on);
    void Neuberechnen1Click();
    void Laufzeitabfrage1Click();
    void FormCloseClick();
    void XlsxExport3Click();

  protected:
    void FormActivate() override;
    bool CancelKey() override { return true; } // Esc does not close this window

  private:
    bool recalculate_ = false;
    // The rows shown below the header, as computed.
    std::vector<std::vector<tilgora::Cell>> rows_;
    void FormCreate();
    void FormDestroy();
    void ClearGrid();
    void FillInputColumns();
    void CalcSettlement(std::int32_t k);
    // Columns 4 to 9 of a row (1 to 4), shown and kept.
    void ShowCells(int row, const std::array<tilgora::Cell, 6> &cells, bool thousands);
};
