#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TDatForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TDatForm(QWidget *parent = nullptr);
    // Start month and year of calendar labels.
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;

};
