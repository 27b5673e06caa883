/*
 * Declares a QDialog that takes its activation handling from platform::Form.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TZusForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TZusForm(QWidget *parent = nullptr);

};
