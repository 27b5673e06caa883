#pragma once

#include "core/schedulerow.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "ui_cmpunit1.h"

#include <QDialog>
#include <cstdint>
#include <vector>

// Complete calculations over a range of repayment rates. Recomputes when it is
// activated with its marker Label1 set to "NeuRechn1".
class TCmpForm1 : public platform::Form<QDialog>, public Ui::TCmpForm1 {
    Q_OBJECT
  public:
    explicit TCmpForm1(QWidget *parent = nullptr);
    ~TCmpForm1() override;

    // Menu state and, with the marker set, the recomputation.
    void ActivateForm();
    // Recompute at the next activation; the marker Label1 shows it.
    void SetRecalculate(bool on);
    void Neuberechnen1Click();
    void Filter1Click();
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
    void ResetFilterDefaults();
    void CalcComparison();
    void ClearGrid();

    // This window's own copy of the lowest minimum repayment rate.
    std::int32_t minRepayment_ = 0;
};
