/*
 * Holds the three range texts of the repayment comparison while the dialog is open. Activation
 * takes a copy of them, OK checks them and leaves them in the fields for the caller, and
 * cancelling writes the copy back. A refused OK keeps the dialog open.
 */
#include "forms/compare/filterunit.h"

#include "core/compare.h"
#include "forms/kit/mainloan.h"
#include "forms/registry.h"
#include "platform/text.h"

using namespace tilgora;
using platform::ToStd;

TFilterForm::TFilterForm(QWidget *parent)
    : platform::Form<QDialog>(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                          Qt::MSWindowsFixedSizeDialogHint) {
    setupUi(this);
    setFixedSize(size());
    using platform::On;
    On(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    On(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

void TFilterForm::FormActivate() {
    OKButton->setFocus();
    remembered_[0] = Edit1->text();
    remembered_[1] = Edit2->text();
    remembered_[2] = Edit3->text();
}

void TFilterForm::OKButtonClick() {
    // Empties just the faulty field, so the other two texts survive for the correction.
    auto refuse = [](platform::TEdit *field) {
        field->Clear();
        field->setFocus();
    };
    const ext rate = MainLoan().Inputs().Rate();
    // The kept minimum goes in and comes back updated, and the range check below must see the new
    // value.
    minRepayment_ = FilterMinRepaymentRate(rate, minRepayment_);
    switch (FilterRangeFault(minRepayment_, ToStd(Edit1->text()), ToStd(Edit2->text()),
                             ToStd(Edit3->text()))) {
    case FilterField::From:
        return refuse(Edit1);
    case FilterField::To:
        return refuse(Edit2);
    case FilterField::Step:
        return refuse(Edit3);
    case FilterField::None:
        break;
    }
    accept();
}

void TFilterForm::CancelButtonClick() {
    Edit1->SetText(remembered_[0]);
    Edit2->SetText(remembered_[1]);
    Edit3->SetText(remembered_[2]);
    reject();
}

// Esc is "Abbrechen"; the close box only closes, leaving the fields as they are.
bool TFilterForm::CancelKey() {
    CancelButtonClick();
    return true;
}
