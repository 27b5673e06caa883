#pragma once

#include "platform/form.h"
#include "ui_sotierunit.h"

#include <QDialog>

class TSotiErForm : public platform::Form<QDialog>, public Ui::TSotiErForm {
    Q_OBJECT
  public:
    explicit TSotiErForm(QWidget *parent = nullptr);
    ~TSotiErForm() override;

    void CalcButtonClick();
    void TableButtonClick();
    void CloseButtonClick();
    // An input field changed: the results and a shown schedule may no longer belong to it.
    void MarkModified();

  protected:
    bool CancelKey() override;

  private:
    void FormCreate();
};
