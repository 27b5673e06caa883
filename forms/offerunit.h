/*
 * Declares a dialog that joins the generated layout with the platform's form base.
 */
#pragma once

#include "platform/form.h"
#include "ui_offerunit.h"

#include <QDialog>

class TOfferForm : public platform::Form<QDialog>, public Ui::TOfferForm {
    Q_OBJECT
  public:
    explicit TOfferForm(QWidget *parent = nullptr);
    ~TOfferForm() override;
};
