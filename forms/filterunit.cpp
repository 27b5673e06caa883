/*
 * Sets up an otherwise empty dialog with its name and title.
 */
#include "filterunit.h"

TFilterForm::TFilterForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TFilterForm"));
    setWindowTitle(QStringLiteral("Filter"));
}
