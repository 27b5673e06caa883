#include "tableunit.h"

TTableForm::TTableForm(QWidget *parent) : platform::Form<QMainWindow>(parent) {
    setObjectName(QStringLiteral("TTableForm"));
    setWindowTitle(QStringLiteral("Tilgungsverlauf"));
}
