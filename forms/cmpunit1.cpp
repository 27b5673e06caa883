/*
 * Names and titles the dialog; the class definition creates its label.
 */
#include "cmpunit1.h"

TCmpForm1::TCmpForm1(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TCmpForm1"));
    setWindowTitle(QStringLiteral("Tilgungsvergleich"));
}
