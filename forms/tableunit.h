#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TTableForm : public platform::Form<QMainWindow> {
    Q_OBJECT
  public:
    explicit TTableForm(QWidget *parent = nullptr);

};
