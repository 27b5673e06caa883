#include "sotierunit.h"

TSotiErForm::TSotiErForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TSotiErForm"));
    setWindowTitle(QStringLiteral("Berechnung mit Sondertilgung"));
}
