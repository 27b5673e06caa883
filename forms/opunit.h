/*
 * Declares a dialog class derived from the platform's form base.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TOpForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TOpForm(QWidget *parent = nullptr);

};
