#include "opunit.h"

TOpForm::TOpForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TOpForm"));
    setWindowTitle(QStringLiteral("Voreinstellung"));
}
