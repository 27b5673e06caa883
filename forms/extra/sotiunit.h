#pragma once

#include "platform/form.h"
#include "ui_sotiunit.h"

#include <QDialog>
#include <cstdint>

namespace tilgora {
struct SpecialRepaymentResult;
}

class TSotiForm : public platform::Form<QDialog>, public Ui::TSotiForm {
    Q_OBJECT
  public:
    explicit TSotiForm(QWidget *parent = nullptr);

    void BerechnenClick();
    void BeendenClick();

    // Runs the special repayment calculation of the main loan on these values and
    // writes the results into the result window (also its recalculation).
    void CalcSpecialRepayment(double amount, double rate, double repayment, double special,
                              std::int32_t termYears);
    // The term limit in whole years by the main window's mode.
    static std::int32_t TermLimit();

  protected:
    void FormActivate() override;
    bool CancelKey() override;
    void showEvent(QShowEvent *event) override;
};
