/*
 * Restores the dialog's window position on construction and stores it again under the same key on
 * destruction.
 */
#include "mixunit.h"

#include "positions.h"

TMixForm::TMixForm(QWidget *parent) : platform::Form<QDialog>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    RestoreWindowPosition(this, QStringLiteral("MixPos"), Placement::CentredOverMainWindow);
}

TMixForm::~TMixForm() {
    SaveWindowPosition(this, QStringLiteral("MixPos"));
}
