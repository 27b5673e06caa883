#include "datunit.h"

TDatForm::TDatForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TDatForm"));
    setWindowTitle(QStringLiteral("Tilgungsbeginn"));
}
