/*
 * Builds a dialog that sets only its object name and title.
 */
#include "zusunit.h"

TZusForm::TZusForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TZusForm"));
    setWindowTitle(QStringLiteral("Sondertilgungsbeträge"));
}
