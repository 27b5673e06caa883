/*
 * Gives the special repayment dialog its object name and title.
 */
#include "sotiunit.h"

TSotiForm::TSotiForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TSotiForm"));
    setWindowTitle(QStringLiteral("Sondertilgung"));
}
