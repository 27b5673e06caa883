#pragma once

#include "platform/edit.h"
#include "platform/form.h"
#include "ui_filterunit.h"

#include <QDialog>
#include <cstdint>

// The range of repayment rates of the repayment comparison; shown modally.
class TFilterForm : public platform::Form<QDialog>, public Ui::TFilterForm {
    Q_OBJECT
  public:
    explicit TFilterForm(QWidget *parent = nullptr);

    // The range as entered: lowest and highest repayment rate and the step.
    struct Range {
        QString from, to, step;
        bool AnyEmpty() const { return from.isEmpty() || to.isEmpty() || step.isEmpty(); }
    };
    Range Inputs() const { return {Edit1->text(), Edit2->text(), Edit3->text()}; }
    void SetRange(const Range &range) {
        Edit1->SetText(range.from);
        Edit2->SetText(range.to);
        Edit3->SetText(range.step);
    }

    void OKButtonClick();
    void CancelButtonClick();

  protected:
    void FormActivate() override;
    bool CancelKey() override;

  private:
    // The three texts as they were at activation; "Abbrechen" puts them back.
    QString remembered_[3];
    // This dialog's own copy of the lowest minimum repayment rate.
    std::int32_t minRepayment_ = 0;
};
