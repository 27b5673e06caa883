/*
 * Restores the dialog's window position on construction and stores it again under the same key on
 * destruction.
 */
#include "offerunit.h"

#include "positions.h"

TOfferForm::TOfferForm(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kWindowNoMaximize) {
    setupUi(this);
    RestoreWindowPosition(this, QStringLiteral("OfferPos"), Placement::CentredOverMainWindow);
}

TOfferForm::~TOfferForm() {
    SaveWindowPosition(this, QStringLiteral("OfferPos"));
}
