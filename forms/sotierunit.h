#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TSotiErForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TSotiErForm(QWidget *parent = nullptr);

};
