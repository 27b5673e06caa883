/*
 * A dialog with one label, which the dialog deletes as its parent.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TCmpForm1 : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TCmpForm1(QWidget *parent = nullptr);
    QLabel *Label1 = new QLabel(this);
};
