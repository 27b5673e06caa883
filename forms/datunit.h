#pragma once

#include "platform/form.h"
#include "ui_datunit.h"

#include <QDialog>

// Start month and year of calendar labels; the schedules read ComboBox1 (month)
// and ComboBox2 (year) whenever they are built.
class TDatForm : public platform::Form<QDialog>, public Ui::TDatForm {
    Q_OBJECT
  public:
    explicit TDatForm(QWidget *parent = nullptr);

    void OKButtonClick();
    void CancelButtonClick();

  protected:
    void FormActivate() override;
    bool CancelKey() override;

  private:
    void FormCreate();
    void ShowCurrentMonthAndYear();
};
