/*
 * Declares a main window that adds only its constructor to the form base.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TMemoForm : public platform::Form<QMainWindow> {
    Q_OBJECT
  public:
    explicit TMemoForm(QWidget *parent = nullptr);

};
