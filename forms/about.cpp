/*
 * Gives the dialog its object name and its German title.
 */
#include "about.h"

TAboutForm::TAboutForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TAboutForm"));
    setWindowTitle(QStringLiteral("Informationen"));
}
