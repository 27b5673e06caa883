/*
 * Declares a dialog whose own code is just a constructor.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TFilterForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TFilterForm(QWidget *parent = nullptr);

};
