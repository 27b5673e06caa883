/*
 * Shows the application settings in the options dialog on activation and writes the choices back
 * only on OK. OK stores the separator option first and then has the main window rewrite its
 * amounts, because that rewrite uses the separator format now set. Cancel and the cancel key
 * change no setting.
 */
#include "forms/main/opunit.h"

#include "forms/kit/mainloan.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/radio.h"

TOpForm::TOpForm(QWidget *parent) : platform::Form<QDialog>(parent, platform::kFixedDialog) {
    setupUi(this);
    setFixedSize(width(), height());
    // The captions have to fit the given control widths.
    for (QWidget *control : findChildren<QWidget *>()) {
        QFont narrow = control->font();
        narrow.setLetterSpacing(QFont::PercentageSpacing, 97);
        control->setFont(narrow);
    }
    platform::On(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    platform::On(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

void TOpForm::FormActivate() {
    const Settings &s = AppSettings();
    separatorsBefore_ = s.thousands;
    CheckBox1->setChecked(separatorsBefore_);
    // With several flags set the last test wins; with none, the index stays -1.
    int item = -1;
    if (s.preferDate) item = 0;
    if (s.preferElapsed) item = 1;
    if (s.preferLast) item = 2;
    platform::SetRadioIndex(RadioGroup1, item);
    OKButton->setFocus();
}

bool TOpForm::CancelKey() {
    CancelButtonClick();
    return true;
}

void TOpForm::CancelButtonClick() {
    CheckBox1->setChecked(separatorsBefore_);
    reject();
}

void TOpForm::OKButtonClick() {
    ChangeSettings([on = CheckBox1->isChecked()](Settings &s) { s.thousands = on; });
    MainLoan().RewriteAmounts();
    ApplyTimePreference();
    accept();
}

void TOpForm::ApplyTimePreference() {
    const int item = platform::RadioIndex(RadioGroup1);
    ChangeSettings([item](Settings &s) {
        s.preferDate = item == 0;
        s.preferElapsed = item == 1 || item == -1;
        s.preferLast = item == 2;
        // Item 2 leaves calendarLabels as it was; item 0 turns it on, 1 and -1 turn it off.
        if (item != 2) s.calendarLabels = item == 0;
    });
}
