/*
 * Asks for a special repayment and runs the calculation with the loan entered in the main window.
 * BerechnenClick checks the main inputs, then its own field, fills and shows the result window and
 * hides this one. The result window calls CalcSpecialRepayment and TermLimit again for its
 * recalculation, so neither may depend on this window's Edit1.
 */
#include "forms/extra/sotiunit.h"

#include "forms/kit/fields.h"

#include "core/extrarepayment.h"
#include "core/limits.h"
#include "core/numbers.h"
#include "forms/extra/sotierunit.h"
#include "forms/kit/loanstart.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/text.h"

#include <QShowEvent>

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

TSotiForm::TSotiForm(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kFixedDialogWithMinimize) {
    setupUi(this);
    setFixedSize(276, 79);
    using platform::On;
    On(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    On(Beenden, &QPushButton::clicked, this, [this] { BeendenClick(); });
}

void TSotiForm::FormActivate() {
    Edit1->Clear();
    Edit1->setFocus();
}

bool TSotiForm::CancelKey() {
    BeendenClick();
    return true;
}

void TSotiForm::showEvent(QShowEvent *event) {
    // A spontaneous show event comes from the window system, for example on restoring a minimised
    // window; centring then would undo a move by the user.
    if (!event->spontaneous() && Forms().MainForm)
        platform::CentreOver(this, MainLoan().MainWindow());
    platform::Form<QDialog>::showEvent(event);
}

void TSotiForm::BeendenClick() {
    hide();
}

void TSotiForm::BerechnenClick() {
    if (Edit1->text().isEmpty()) {
        Edit1->setFocus();
        return;
    }
    const MainInputs entered = MainLoan().Inputs();
    if (entered.AnyEmpty()) return;
    const CheckedInputs checked = CheckInFieldOrder(entered, AmountRule::AlwaysStripped, true);
    if (checked.fault != InputFault::None) return;
    const double A = checked.amount;

    const double S = StrippedAmount(Edit1);
    if (LoanShareOutOfRange(S, A, 0)) {
        Edit1->Clear();
        Edit1->setFocus();
        return;
    }
    Edit1->SetText(ToQ(FormatPlainAmount(S)));
    // The results are written before the window is shown, so it opens already filled.
    CalcSpecialRepayment(A, double(checked.rate), double(checked.repayment), S, TermLimit());
    Forms().SotiErForm->Show();
    BeendenClick();
}

std::int32_t TSotiForm::TermLimit() {
    const MainLoanSource &m = MainLoan();
    // Mode and term are read from the main window at each call, so a recalculation follows changes
    // made there in the meantime.
    return SpecialRepaymentTermLimit(m.CurrentMode(), m.Inputs().term);
}

void TSotiForm::CalcSpecialRepayment(double amount, double rate, double repayment, double special,
                                     std::int32_t termYears) {
    // Left empty, it tells the calculation that no calendar month applies.
    std::optional<std::int32_t> startMonth;
    if (AppSettings().calendarLabels) startMonth = LoanStart().Month();
    const SpecialRepaymentResult result =
        tilgora::CalcSpecialRepayment(amount, rate, repayment, special, termYears, startMonth);
    Forms().SotiErForm->ShowResults(amount, rate, repayment, special, result);
}
