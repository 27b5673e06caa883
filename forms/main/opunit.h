#pragma once

#include "platform/form.h"
#include "ui_opunit.h"

#include <QDialog>

namespace platform {
class TEdit;
}

// The options dialog: thousand separators (the amounts already shown are rewritten)
// and the time-column preference. Created for each opening.
class TOpForm : public platform::Form<QDialog>, public Ui::TOpForm {
    Q_OBJECT
  public:
    explicit TOpForm(QWidget *parent = nullptr);

    void OKButtonClick();
    void CancelButtonClick();

  protected:
    void FormActivate() override;
    bool CancelKey() override;

  private:
    void ApplyTimePreference();

    // The option as it was when the dialog became active.
    bool separatorsBefore_ = false;
};
