/*
 * Checks the inputs for a loan with a special repayment, starts the calculation and writes the
 * monthly schedule into the shared table window. Each edit of the three watched fields puts "mod"
 * into both marker labels. TableButtonClick does nothing while SLabel1 shows that marker, and
 * clears SLabel2 once its own checks have passed. The table carries the marker "SoTi", by which
 * CloseButtonClick recognises it.
 */
#include "sotierunit.h"

#include "fields.h"

#include "positions.h"

#include "core/extrarepayment.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "datunit.h"
#include "mainunit.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "registry.h"
#include "sotiunit.h"
#include "tableunit.h"

#include <array>
#include <climits>

using namespace tilgora;
using platform::ToQ;
using platform::ToStd;

namespace {

// TableButtonClick compares the label with this text, so setting and testing must share the
// constant.
const QString kModified = QStringLiteral("mod");

// Time label for 64-bit counters: a start year from a file may lie at the end of the
// 32-bit range, and the schedule counts on from there.
QString RowLabel(LabelKind kind, std::int64_t month, std::int64_t year) {
    // Years up to 2147483647 fit the 32-bit parameter of TimeLabel. From 2147483648 on the label
    // is joined here from month and year, and kind has no effect.
    if (year <= INT32_MAX) return ToQ(TimeLabel(kind, std::int32_t(month), std::int32_t(year)));
    return ToQ(TwoDigits(std::int32_t(month)) + " - " + GeneralNumberText(ext(year)));
}

} // namespace

TSotiErForm::TSotiErForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(406, 204);
    using platform::On;
    On(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    On(TableButton, &QPushButton::clicked, this, [this] { TableButtonClick(); });
    On(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    // Connected after setupUi, so the texts it puts into the fields do not count as edits.
    for (platform::TEdit *input : {Edit1, Edit8, Edit9})
        On(input, &platform::TEdit::Change, this, [this] { MarkModified(); });
    FormCreate();
}

void TSotiErForm::FormCreate() {
    RestoreWindowPosition(this, QStringLiteral("SFPos"), Placement::CentredOverMainWindow);
}

TSotiErForm::~TSotiErForm() {
    SaveWindowPosition(this, QStringLiteral("SFPos"));
}

// Goes through CloseButtonClick so that the cancel key also hides a table that belongs to this
// dialog.
bool TSotiErForm::CancelKey() {
    CloseButtonClick();
    return true;
}

void TSotiErForm::MarkModified() {
    SLabel1->setText(kModified);
    SLabel2->setText(kModified);
}

void TSotiErForm::CloseButtonClick() {
    hide();
    TTableForm *table = Forms().TableForm;
    // A schedule with another marker belongs to another calculation and stays open.
    if (table->Label1->text() == QStringLiteral("SoTi")) table->hide();
}

// Empty fields end the click silently, while a value out of range is refused with the field it
// came from. The checks run in order, so only the first bad field is reported.
void TSotiErForm::CalcButtonClick() {
    if (Edit1->text().isEmpty() || Edit8->text().isEmpty() || Edit9->text().isEmpty()) return;
    const double A = StrippedAmount(Edit7);
    const double S = StrippedAmount(Edit1);
    // The special repayment may not exceed 95 percent of the amount: for 100000, 90000 passes and
    // 96000 is refused. Zero is accepted.
    if (0.95L * A < S || S < 0) return Refuse(Edit1);
    const ext rate = FieldNumber(Edit8);
    if (RateOutOfRange(rate)) return Refuse(Edit8);
    const ext repaymentRate = FieldNumber(Edit9);
    // The repayment rate must be in range alone and together with the interest rate; either
    // failure is reported at Edit9.
    if (RepaymentOutOfRange(repaymentRate) || SumOutOfRange(rate, repaymentRate))
        return Refuse(Edit9);
    const TMainForm *m = Forms().MainForm;
    const int mode = m->Mode();
    // Modes 1 and 3 go on only when terms are counted in years.
    if (!m->UnitYears() && (mode == 1 || mode == 3))
        return platform::ShowMessage(MsgNeedTermInYears());
    const double r = double(FieldNumber(Edit8));
    const double t = double(FieldNumber(Edit9));
    const std::int32_t L = TSotiForm::TermLimit();
    Forms().SotiForm->CalcSpecialRepayment(A, r, t, S, L);
}

void TSotiErForm::TableButtonClick() {
    if (SLabel1->text() == kModified) return;
    if (Edit7->text().isEmpty() || Edit8->text().isEmpty() || Edit9->text().isEmpty()) return;
    const double A = StrippedAmount(Edit7);
    const double S = StrippedAmount(Edit1);
    if (AmountOutOfRange(A)) return;
    const ext rate = FieldNumber(Edit8);
    if (RateOutOfRange(rate)) return;
    const ext repaymentRate = FieldNumber(Edit9);
    if (SumOutOfRange(rate, repaymentRate) || RepaymentOutOfRange(repaymentRate)) return;

    TTableForm *table = Forms().TableForm;
    table->StringGrid1->SetRowSelectOptions();
    SLabel2->clear();

    const TMainForm *m = Forms().MainForm;
    const bool dateMode = m->CalendarLabels();
    std::int64_t month = 1, year = 0;
    // Stays empty without calendar labels; the labels then count from month 1 of year 0.
    std::optional<std::int32_t> startMonth;
    if (dateMode) {
        month = ParseWholeNumber(ToStd(Forms().DatForm->ComboBox1->currentText()));
        year = ParseWholeNumber(ToStd(Forms().DatForm->ComboBox2->currentText()));
        startMonth = std::int32_t(month);
    }
    const double r = double(FieldNumber(Edit8));
    const double t = double(FieldNumber(Edit9));
    const SpecialSchedule schedule = SpecialRepaymentSchedule(A, r, t, S, startMonth);

    const LabelKind kind = m->Menu1oTbeginn->isChecked() ? LabelKind::Elapsed : LabelKind::Calendar;
    const bool sep = m->Thousands();
    auto money = [sep](ext x) { return ToQ(FormatAmount(x, sep)); };
    // The instalment is the same in each row, so it is formatted once, outside the loop.
    const QString instalment = money(schedule.instalment);
    const int n = int(schedule.rows.size());
    table->BeginFill(n, QStringLiteral("Tilgungsverlauf mit Sondertilgung"), QStringLiteral("SoTi"),
                     QStringLiteral("Monat - Jahr"));
    for (int row = 1; row <= n; ++row) {
        const SpecialScheduleRow &s = schedule.rows[std::size_t(row - 1)];
        // The carry comes before the label is built: a start in month 11 of 2024 gives 11 and 12
        // of 2024, then 13 turns into month 1 of 2025.
        if (month > 12) {
            ++year;
            month = 1;
        }
        table->SetRow(row, {RowLabel(kind, month, year), money(s.balance), instalment,
                            money(CentRound(s.interest)), money(CentRound(s.repayment)),
                            money(CentRound(s.interestSum)), money(CentRound(s.repaymentSum)),
                            money(CentRound(s.remaining))});
        ++month;
    }
    table->EndFill();
}
