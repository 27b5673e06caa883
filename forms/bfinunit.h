/*
 * A QDialog-based form whose only addition is its constructor.
 */
#pragma once

#include "platform/form.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>

class TBFinForm : public platform::Form<QDialog> {
    Q_OBJECT
  public:
    explicit TBFinForm(QWidget *parent = nullptr);

};
