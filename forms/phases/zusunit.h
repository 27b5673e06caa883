#pragma once

#include "platform/edit.h"
#include "platform/form.h"
#include "ui_zusunit.h"

#include <QDialog>
#include <array>

// The special repayments of the multi-phase financing: one amount per phase, one mode.
class TZusForm : public platform::Form<QDialog>, public Ui::TZusForm {
    Q_OBJECT
  public:
    explicit TZusForm(QWidget *parent = nullptr);

    // Texts of the four amounts when the dialog became active; "Abbrechen" restores them.
    std::array<QString, 4> SavedBetrag;

    // 0 yearly, 1 at the end of each term, -1 before the first activation.
    int Mode() const;
    platform::TEdit *AmountField(int n) const;

    void ClearAmounts();
    void RadioGroup1Click();
    void OKButtonClick();
    void DelButtonClick();
    void CancelButtonClick();

  protected:
    void FormActivate() override;
    bool CancelKey() override {
        platform::Guard([this] { CancelButtonClick(); });
        return true;
    }

  private:
    void FormCreate();
};
