/*
 * Edits the four special repayments and the choice of when they are paid. The edit fields and the
 * radio group are the storage itself: TZBForm reads them while this dialog is closed and sets them
 * on import. Activation saves the texts and applies an imported mode, OK checks the amounts and
 * reports to TZBForm, and Cancel writes the saved texts back. TZBForm recalculates once the dialog
 * has closed, so the fields must be final by then.
 */
#include "forms/phases/zusunit.h"

#include "core/limits.h"
#include "core/numbers.h"
#include "forms/kit/fields.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/radio.h"
#include "platform/text.h"

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

TZusForm::TZusForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setupUi(this);
    setFixedSize(336, 198);
    platform::On(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    platform::On(DelButton, &QPushButton::clicked, this, [this] { DelButtonClick(); });
    platform::On(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    platform::OnRadioClick(RadioGroup1, this, [this] { RadioGroup1Click(); });
    FormCreate();
}

void TZusForm::FormCreate() {
    ClearAmounts();
}

// 0 stands for yearly repayments and 1 for repayments at the end of a term; a negative value means
// that nothing is chosen yet.
int TZusForm::Mode() const {
    return platform::RadioIndex(RadioGroup1);
}

platform::TEdit *TZusForm::AmountField(int n) const {
    platform::TEdit *const fields[] = {Edit1, Edit2, Edit3, Edit4};
    return fields[n];
}

void TZusForm::ClearAmounts() {
    for (int n = 0; n < 4; ++n)
        AmountField(n)->Clear();
}

// Gives the calculation a number in each case: a blank field counts as 0, and an amount beyond the
// bound is cleared and counts as 0 too. An accepted amount is written back in plain form, so text
// and value agree.
double TZusForm::TakeAmount(int n) {
    platform::TEdit *field = AmountField(n);
    if (field->text().isEmpty()) {
        field->Clear();
        return 0;
    }
    const double amount = StoredNumber(field);
    if (AmountBeyondBound(amount)) {
        field->Clear();
        return 0;
    }
    field->SetText(ToQ(FormatPlainAmount(amount)));
    return amount;
}

// With "0,00", "500,00", blank and "0,00", the first and last fields are emptied and the result is
// true. With zeros alone, the four end up blank and it is false.
bool TZusForm::DropZeroAmounts() {
    bool entered = false;
    for (int n = 0; n < 4; ++n) {
        platform::TEdit *field = AmountField(n);
        if (!field->text().isEmpty() && StoredNumber(field) == 0) field->Clear();
        entered = entered || !field->text().isEmpty();
    }
    return entered;
}

void TZusForm::FormActivate() {
    // Saved before anything below fills in zeros or clears the fourth amount, so that Cancel can
    // undo those changes as well.
    for (int n = 0; n < 4; ++n)
        SavedBetrag[std::size_t(n)] = AmountField(n)->text();
    const QString imported = Forms().ZBForm->ImportedSpecialsMode();
    if (imported == QLatin1String("jst")) platform::SetRadioIndex(RadioGroup1, 0);
    if (imported == QLatin1String("tlz")) platform::SetRadioIndex(RadioGroup1, 1);
    if (Mode() < 0) platform::SetRadioIndex(RadioGroup1, 0);
    // Needs the final mode from above, and must run before the zeros are filled in: at end of term
    // the fourth field is disabled and therefore stays blank.
    EnableLastAmount();
    bool anyAmount = false;
    for (int n = 0; n < 4; ++n)
        anyAmount = anyAmount || !AmountField(n)->text().isEmpty();
    if (anyAmount) {
        for (int n = 0; n < 4; ++n) {
            platform::TEdit *field = AmountField(n);
            if (field->text().isEmpty() && field->isEnabled())
                field->SetText(QStringLiteral("0,00"));
        }
    }
    if (Edit1->text().isEmpty())
        Edit1->setFocus();
    else
        OKButton->setFocus();
}

// Amounts paid after each term: after the fourth there is no loan left to pay into.
void TZusForm::EnableLastAmount() {
    const bool endOfTerm = Mode() == 1;
    Edit4->setEnabled(!endOfTerm);
    Label4->setEnabled(!endOfTerm);
    // Switching back to yearly does not bring this amount back; Cancel does, if it was there on
    // activation.
    if (endOfTerm) Edit4->Clear();
}

void TZusForm::RadioGroup1Click() {
    const bool endOfTerm = Mode() == 1;
    QLabel *const labels[] = {Label1, Label2, Label3, Label4};
    for (int n = 0; n < 4; ++n)
        labels[n]->setText((endOfTerm ? QStringLiteral("Betrag nach Laufz. %1 (€)")
                                      : QStringLiteral("Betrag zu Laufzeit %1 (€)"))
                               .arg(n + 1));
    EnableLastAmount();
    if (Edit1->text().isEmpty()) Edit1->setFocus();
}

// Blank fields mean no special repayments and need no further input. Otherwise the first phase
// must be entered, because the amounts are checked against the loan. A refused amount is cleared
// and focused, and the dialog stays open.
void TZusForm::OKButtonClick() {
    TZBForm *zb = Forms().ZBForm;
    bool allEmpty = true;
    for (int n = 0; n < 4; ++n)
        allEmpty = allEmpty && AmountField(n)->text().isEmpty();
    if (allEmpty) {
        zb->DropSpecials();
        accept();
        return;
    }
    if (!zb->FirstPhaseEntered()) {
        platform::ShowMessage({BoxKind::Information,
                               "Für die Berechnung sind noch Vorgaben im Fenster "
                               "\"Berechnung mit Laufzeiten\" erforderlich."});
        return;
    }
    const double K = zb->LoanAmount();
    bool allZero = true;
    for (int n = 0; n < 4; ++n) {
        platform::TEdit *field = AmountField(n);
        if (field->text().isEmpty()) continue;
        const ext v = ParseNumber(ToStd(field->text()));
        if (LoanShareOutOfRange(v, K, 0) || AmountBeyondBound(v)) {
            field->Clear();
            field->setFocus();
            return;
        }
        field->SetText(ToQ(FormatPlainAmount(v)));
        allZero = allZero && v == 0;
    }
    for (int n = 0; n < 4; ++n)
        if (AmountField(n)->text().isEmpty()) AmountField(n)->SetText(QStringLiteral("0,00"));
    // Zeros alone are accepted but do not count as entered. TZBForm is told before accept() ends
    // the modal run, as it recalculates straight afterwards.
    zb->AcceptSpecials(!allZero);
    accept();
}

// Nothing reaches TZBForm yet: OK confirms the deletion and Cancel restores the saved amounts.
void TZusForm::DelButtonClick() {
    ClearAmounts();
    Edit1->setFocus();
}

// The texts go back before reject(), since the calculation after closing reads these fields.
void TZusForm::CancelButtonClick() {
    for (int n = 0; n < 4; ++n)
        AmountField(n)->SetText(SavedBetrag[std::size_t(n)]);
    reject();
}
