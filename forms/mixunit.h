/*
 * Declares a dialog that joins the generated layout with the platform's form base.
 */
#pragma once

#include "platform/form.h"
#include "ui_mixunit.h"

#include <QDialog>

class TMixForm : public platform::Form<QDialog>, public Ui::TMixForm {
    Q_OBJECT
  public:
    explicit TMixForm(QWidget *parent = nullptr);
    ~TMixForm() override;
};
