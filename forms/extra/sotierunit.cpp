/*
 * Shows the results of a special repayment calculation and lets the user change the inputs,
 * recalculate and open the schedule. CalcButtonClick checks the fields and hands the values to
 * SotiForm, which calculates and calls ShowResults back on this window. TableButtonClick builds
 * the schedule from the field texts, but only while the results are current. Two markers carry
 * that state: an input change sets both to modified, a calculation clears the first and a new
 * schedule the second.
 */
#include "forms/extra/sotierunit.h"

#include "forms/kit/fields.h"
#include "forms/kit/marker.h"

#include "forms/kit/positions.h"

#include "core/extrarepayment.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/summary.h"
#include "forms/extra/sotiunit.h"
#include "forms/kit/loanstart.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/scheduletable.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/text.h"

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

TSotiErForm::TSotiErForm(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kFixedDialog) {
    setupUi(this);
    setFixedSize(406, 204);
    calcMarker_.Attach(SLabel1);
    scheduleMarker_.Attach(SLabel2);
    using platform::On;
    On(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    On(TableButton, &QPushButton::clicked, this, [this] { TableButtonClick(); });
    On(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    // Only the special repayment (Edit1), the rate (Edit8) and the repayment rate (Edit9) count as
    // inputs; a change of the amount in Edit7 marks nothing.
    for (platform::TEdit *input : {Edit1, Edit8, Edit9})
        On(input, &platform::TEdit::Change, this, [this] { MarkModified(); });
    FormCreate();
}

void TSotiErForm::FormCreate() {
    RestoreWindowPosition(this, places::kSpecial);
}

TSotiErForm::~TSotiErForm() {
    // Saved under the same key that FormCreate restores from; the two have to stay alike.
    SaveWindowPosition(this, places::kSpecial);
}

bool TSotiErForm::CancelKey() {
    CloseButtonClick();
    return true;
}

void TSotiErForm::MarkModified() {
    calcMarker_.SetModified();
    scheduleMarker_.SetModified();
}

void TSotiErForm::ResultsWritten() {
    calcMarker_.SetCurrent();
}

void TSotiErForm::CloseButtonClick() {
    CloseWithTable(*this, *this);
}

void TSotiErForm::CalcButtonClick() {
    if (Edit1->text().isEmpty() || Edit8->text().isEmpty() || Edit9->text().isEmpty()) return;
    const double A = StrippedAmount(Edit7);
    const double S = StrippedAmount(Edit1);
    // The checks run in the order Edit1, Edit8, Edit9, and the first one that fails empties its
    // field and ends the click.
    if (LoanShareOutOfRange(S, A, 0)) return Refuse(Edit1);
    const ext rate = FieldNumber(Edit8);
    if (RateOutOfRange(rate)) return Refuse(Edit8);
    const ext repaymentRate = FieldNumber(Edit9);
    // The rate has passed its own check by now, so a sum out of range is put down to the repayment
    // rate and empties Edit9.
    if (RepaymentOutOfRange(repaymentRate) || SumOutOfRange(rate, repaymentRate))
        return Refuse(Edit9);
    const MainLoanSource &m = MainLoan();
    // The limit below counts whole years, so a term entered in the main window while the unit is
    // not years ends in a message instead of a calculation.
    if (!AppSettings().unitYears && m.CurrentMode().IsTermEntered())
        return platform::ShowMessage(MsgNeedTermInYears());
    const std::int32_t L = TSotiForm::TermLimit();
    // The call comes back through ShowResults and rewrites all nine fields, which is why the
    // inputs are read into locals first.
    Forms().SotiForm->CalcSpecialRepayment(A, double(rate), double(repaymentRate), S, L);
}

void TSotiErForm::TableButtonClick() {
    // After a changed input the button does nothing until a calculation has made the results
    // current again.
    if (calcMarker_.IsModified()) return;
    if (Edit7->text().isEmpty() || Edit8->text().isEmpty() || Edit9->text().isEmpty()) return;
    const double A = StrippedAmount(Edit7);
    const double S = StrippedAmount(Edit1);
    // Unlike in CalcButtonClick, a failed check here leaves the field's text and the focus alone.
    if (AmountOutOfRange(A)) return;
    const ext rate = FieldNumber(Edit8);
    if (RateOutOfRange(rate)) return;
    const ext repaymentRate = FieldNumber(Edit9);
    if (SumOutOfRange(rate, repaymentRate) || RepaymentOutOfRange(repaymentRate)) return;

    ScheduleTable &table = TableWindow();
    scheduleMarker_.SetCurrent();

    const bool dateMode = AppSettings().calendarLabels;
    std::int64_t year = 0;
    // Stays empty without calendar labels, and the year stays 0; the loan start is asked only in
    // date mode.
    std::optional<std::int32_t> startMonth;
    if (dateMode) {
        startMonth = LoanStart().Month();
        year = LoanStart().Year();
    }
    const double r = double(FieldNumber(Edit8));
    const double t = double(FieldNumber(Edit9));
    // The schedule is handed over as a shared pointer to const, so it can outlive this method and
    // is not changed through it.
    table.Fill({.caption = QStringLiteral("Tilgungsverlauf mit Sondertilgung"),
                .marker = QStringLiteral("SoTi"),
                .timeHeader = ToQ(TimeColumnOf(dateMode, false, TimeHeaderStyle::Loan).header),
                .schedule = std::make_shared<const Schedule>(
                    SpecialRepaymentSchedule(A, r, t, S, startMonth, year)),
                .producer = this,
                .thousands = AppSettings().thousands});
}

bool TSotiErForm::ScheduleCurrent() const {
    // Right after a recalculation only the first marker is current, so this stays false until
    // TableButtonClick has filled the table again.
    return calcMarker_.IsCurrent() && scheduleMarker_.IsCurrent();
}

std::string TSotiErForm::SummaryText() const {
    return SpecialRepaymentSummary(ToStd(Edit7->text()), ToStd(Edit8->text()), ToStd(Edit9->text()),
                                   ToStd(Edit1->text()));
}

void TSotiErForm::ClearResults() {
    for (platform::TEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        field->Clear();
}

void TSotiErForm::ShowResults(double amount, double rate, double repayment, double special,
                              const SpecialRepaymentResult &result) {
    const bool sep = AppSettings().thousands;
    auto money = [sep](ext x) { return ToQ(FormatAmount(x, sep)); };
    ClearResults();
    Edit3->SetText(ToQ(TermText(result.months, result.years)));
    Edit1->SetText(money(special));
    Edit2->SetText(money(result.instalment));
    Edit4->SetText(money(CentRound(result.interestSum)));
    Edit5->SetText(money(CentRound(result.repaymentSum)));
    Edit6->SetText(money(CentRound(result.remaining)));
    Edit7->SetText(money(CentRound(amount)));
    // Percentages are written without the thousands option because FieldNumber reads them back
    // with their dots in place. Amounts may carry separators, since StrippedAmount turns 12.500,00
    // into 12500,00 before parsing.
    Edit8->SetText(ToQ(GeneralNumberText(rate)));
    Edit9->SetText(ToQ(GeneralNumberText(repayment)));
    // The writes above marked the fields modified; the results are current, a shown
    // schedule is not.
    ResultsWritten();
}
