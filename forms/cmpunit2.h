/*
 * A dialog form with a single label, created as its child widget.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TCmpForm2 : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TCmpForm2(QWidget *parent = nullptr);
    QLabel *Label1 = new QLabel(this);
};
