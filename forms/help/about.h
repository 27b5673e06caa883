#pragma once

#include "platform/form.h"
#include "ui_about.h"

#include <QDialog>

// The about box: program name and version, two description lines and the rights
// notice. Created for each opening.
class TAboutForm : public platform::Form<QDialog>, public Ui::TAboutForm {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget *parent = nullptr);

    void OKButtonClick();

  protected:
    bool CancelKey() override;

  private:
    void ShowTexts();
};
