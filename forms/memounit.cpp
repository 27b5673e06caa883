/*
 * Gives a bare main window its object name and title.
 */
#include "memounit.h"

TMemoForm::TMemoForm(QWidget *parent) : platform::Form<QMainWindow>(parent) {
    setObjectName(QStringLiteral("TMemoForm"));
    setWindowTitle(QStringLiteral("Programmbeschreibung"));
}
