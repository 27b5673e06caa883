/*
 * Declares a dialog that adds only a constructor to its base.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TSotiForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TSotiForm(QWidget *parent = nullptr);

};
