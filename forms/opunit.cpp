#include "opunit.h"

#include "core/limits.h"
#include "core/numbers.h"
#include "mainunit.h"
#include "platform/radio.h"
#include "platform/text.h"
#include "registry.h"
#include "settings.h"

using platform::ToQ;
using platform::ToStd;

namespace {

// An amount shown in the main window, read with its dots removed whatever the
// option was, written back in the format of the option now set. An entry beyond the
// amount bound stays as typed; the calculation refuses it.
void Rewrite(platform::TEdit *field, bool separators) {
    const double value = double(tilgora::ParseNumber(tilgora::StripDots(ToStd(field->text()))));
    if (tilgora::AmountBeyondBound(value)) return;
    field->SetText(ToQ(tilgora::FormatAmount(value, separators)));
}

} // namespace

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
    // Should several flags be set, the last test wins; with none set, no radio button is chosen.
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
    RewriteAmounts();
    ApplyTimePreference();
    accept();
}

// A rewrite that changes Edit1 or Edit4 marks the inputs as changed; the results still
// belong to them, so the calculation marker is put back (the schedule stays out of date).
void TOpForm::RewriteAmounts() {
    TMainForm *m = Forms().MainForm;
    const bool separators = AppSettings().thousands;
    if (!m->Edit1->text().isEmpty()) {
        const QString calcMarker = m->MLabel1->text();
        const bool exchangeEnabled = m->Kopieren1->isEnabled();
        Rewrite(m->Edit1, separators);
        m->MLabel1->setText(calcMarker);
        m->Kopieren1->setEnabled(exchangeEnabled);
        m->Export1->setEnabled(exchangeEnabled);
    }
    if (m->CurrentMode() == tilgora::MainMode::InstalmentGiven && !m->Edit4->text().isEmpty()) {
        const QString calcMarker = m->MLabel1->text();
        Rewrite(m->Edit4, separators);
        m->MLabel1->setText(calcMarker);
    }
    if (!m->Edit5->text().isEmpty()) {
        for (platform::TEdit *result : {m->Edit5, m->Edit7, m->Edit8, m->Edit9})
            Rewrite(result, separators);
        if (!m->Edit10->text().isEmpty()) Rewrite(m->Edit10, separators);
    }
}

void TOpForm::ApplyTimePreference() {
    const int item = platform::RadioIndex(RadioGroup1);
    ChangeSettings([item](Settings &s) {
        s.preferDate = item == 0;
        s.preferElapsed = item == 1 || item == -1;
        s.preferLast = item == 2;
        // Choice 2 leaves calendarLabels as it was; 0 turns it on, 1 or no choice turns it off.
        if (item != 2) s.calendarLabels = item == 0;
    });
}
