/*
 * Sets the object name and the title "Nebenkosten" on construction.
 */
#include "bfinunit.h"

TBFinForm::TBFinForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TBFinForm"));
    setWindowTitle(QStringLiteral("Nebenkosten"));
}
