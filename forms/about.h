/*
 * A dialog on the platform's form base that adds only a constructor.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TAboutForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TAboutForm(QWidget *parent = nullptr);

};
