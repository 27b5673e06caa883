/*
 * Fills the labels of the about box from character arrays that platform::Plain turns into readable
 * text. The constructor does this once, after setupUi has created the labels, and both the OK
 * button and the cancel key end in OKButtonClick. The arrays have no terminating zero, so their
 * length must come from the array type.
 */
#include "forms/help/about.h"

#include "platform/text.h"

#include <iterator>

namespace {

// The texts are kept scrambled in the program file.
// program name
constexpr char32_t kProgramName[] = {U'\x68', U'\x75', U'\x7a', U'\x6c', U'\x6e', U'\x70', U'\x57'};
// version
constexpr char32_t kVersion[] = {U'\x38', U'\x31', U'\x3b', U'\x33', U'\x35', U'\x35', U'\x38'};
// first description line
constexpr char32_t kDescription1[] = {
    U'\x70', U'\x6c', U'\x6b', U'\x70', U'\x71', U'\x74', U'\x68', U'\x67', U'\x79', U'\x6a',
    U'\x76', U'\xeb', U'\x77', U'\x74', U'\x7a', U'\x70', U'\x75', U'\x44', U'\x2b', U'\x77',
    U'\xfe', U'\x6d', U'\x23', U'\x7d', U'\x6a', U'\x70', U'\x6f', U'\x66', U'\x70', U'\x77',
    U'\x75', U'\x6e', U'\x71', U'\x80', U'\x6c', U'\x6e', U'\x70', U'\x57'};
// second description line
constexpr char32_t kDescription2[] = {
    U'\x75', U'\x68', U'\x73', U'\x68', U'\x6b', U'\x6c', U'\x6f', U'\x72', U'\x77', U'\x67',
    U'\x5d', U'\x23', U'\x6f', U'\x73', U'\x77', U'\x27', U'\x6a', U'\x79', U'\x7a', U'\x69',
    U'\x73', U'\x6c', U'\x7f', U'\x77', U'\x67', U'\x6b', U'\x71', U'\x7a', U'\x58', U'\x22',
    U'\x33', U'\x71', U'\x6c', U'\x71', U'\x72', U'\x7a', U'\x6a', U'\x79', U'\x7a', U'\x69',
    U'\x73', U'\x6c', U'\x5f', U'\x25', U'\x76', U'\x70', U'\x70'};
// rights notice
constexpr char32_t kRights[] = {
    U'\x39', U'\x73', U'\x67', U'\x7b', U'\x6f', U'\x6c', U'\x6d', U'\x67', U'\x69',
    U'\x75', U'\x7a', U'\x7b', U'\x22', U'\x6c', U'\x77', U'\x73', U'\x68', U'\x67',
    U'\x59', U'\x23', U'\x70', U'\x71', U'\x6e', U'\x48', U'\x23', U'\x39', U'\x72',
    U'\x63', U'\x6c', U'\x57', U'\x38', U'\x66', U'\x74', U'\x76', U'\x6a', U'\x77',
    U'\x6e', U'\x56', U'\x27', U'\x37', U'\x3d', U'\x35', U'\x34', U'\x27', U'\xac'};

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : platform::Form<QDialog>(parent, platform::kFixedDialog) {
    setupUi(this);
    // Fixes the size that setupUi has just given the dialog, so this has to come after it.
    setFixedSize(width(), height());
    platform::On(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    ShowTexts();
}

void TAboutForm::ShowTexts() {
    // Name and version are converted separately and joined by a plain space, which must not go
    // through the conversion itself.
    Label1->setText(platform::Plain(kProgramName) + QLatin1Char(' ') + platform::Plain(kVersion));
    Label2->setText(platform::Plain(kDescription1));
    Label3->setText(platform::Plain(kDescription2));
    Label4->setText(platform::Plain(kRights));
}

bool TAboutForm::CancelKey() {
    // Cancelling takes the same way as OK, so the dialog reports Accepted in both cases.
    OKButtonClick();
    return true;
}

void TAboutForm::OKButtonClick() {
    accept();
}
