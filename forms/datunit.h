#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TDatForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TDatForm(QWidget *parent = nullptr);

};
