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
    // The amount of phase n (0 to 3) as typed or imported.
    QString AmountText(int n) const { return AmountField(n)->text(); }
    void SetAmountText(int n, const QString &text) { AmountField(n)->SetText(text); }
    // The amount of phase n as a calculation takes it: 0 for an empty one and for one
    // beyond the bound (emptied); otherwise rewritten plainly. A text that is no number
    // throws.
    double TakeAmount(int n);
    // Amounts of zero are emptied; whether any amount remains.
    bool DropZeroAmounts();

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
    void EnableLastAmount();
};
