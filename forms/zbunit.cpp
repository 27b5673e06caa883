/*
 * Builds a dialog that sets only its object name and title.
 */
#include "zbunit.h"

TZBForm::TZBForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TZBForm"));
    setWindowTitle(QStringLiteral("Berechnung mit Laufzeiten"));
}
