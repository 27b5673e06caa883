/*
 * Sets object name and title; the label already exists by then.
 */
#include "cmpunit2.h"

TCmpForm2::TCmpForm2(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TCmpForm2"));
    setWindowTitle(QStringLiteral("Zinsverrechnung"));
}
