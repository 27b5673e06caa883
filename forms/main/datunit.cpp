/*
 * Runs the dialog for the start month and year, whose two editable combo boxes hold the state that
 * Month and Year parse on request. NoteStartDay has to run before the dialog is constructed to
 * have an effect, since FormCreate reads the noted day once.
 */
#include "forms/main/datunit.h"

#include "core/limits.h"
#include "core/numbers.h"
#include "platform/desktop.h"
#include "platform/text.h"

#include <optional>

using platform::ToStd;

namespace {
std::optional<QDate> g_startDay;
} // namespace

void TDatForm::NoteStartDay() {
    g_startDay = platform::desktop().Today();
}

TDatForm::TDatForm(QWidget *parent)
    : platform::Form<QDialog>(parent, platform::kFixedDialogWithMinimize) {
    setupUi(this);
    setFixedSize(width(), height());
    platform::On(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    platform::On(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    FormCreate();
}

void TDatForm::FormCreate() {
    ComboBox2->clear();
    // Without a noted day the present one is used.
    const QDate day = g_startDay.value_or(platform::desktop().Today());
    const int year = day.year();
    // Five years are offered: a start day in 2024 lists 2023 to 2027.
    for (int y = year - 1; y <= year + 3; ++y)
        ComboBox2->addItem(QString::number(y));
    // Index -1 also clears the edit text, so the month and year are written afterwards.
    ComboBox2->setCurrentIndex(-1);
    ComboBox1->setCurrentIndex(-1);
    ShowMonthAndYear(day);
}

void TDatForm::ShowMonthAndYear(const QDate &day) {
    ComboBox1->setEditText(platform::ToQ(tilgora::TwoDigits(day.month())));
    ComboBox2->setEditText(QString::number(day.year()));
}

std::int32_t TDatForm::Month() const {
    return tilgora::ParseWholeNumber(ToStd(MonthText()));
}

std::int32_t TDatForm::Year() const {
    return tilgora::ParseWholeNumber(ToStd(YearText()));
}

void TDatForm::FormActivate() {
    OKButton->setFocus();
}

bool TDatForm::CancelKey() {
    CancelButtonClick();
    return true;
}

// The year is checked before the month, and an empty box gets the focus instead of a replacement.
// With both empty the month box has the focus in the end, and accept needs both filled.
void TDatForm::OKButtonClick() {
    const QDate today = platform::desktop().Today();
    // An out-of-range entry is replaced by the current one and the dialog stays open.
    if (!ComboBox2->currentText().isEmpty()) {
        const int year = Year();
        if (!tilgora::StartYearInRange(year, tilgora::StartYearRule::Chosen, today.year())) {
            ComboBox2->setEditText(QString::number(today.year()));
            return;
        }
    } else {
        ComboBox2->setFocus();
    }
    if (!ComboBox1->currentText().isEmpty()) {
        const int month = Month();
        if (month < 1 || month > 12) {
            ComboBox1->setEditText(platform::ToQ(tilgora::TwoDigits(today.month())));
            return;
        }
    } else {
        ComboBox1->setFocus();
    }
    if (!ComboBox1->currentText().isEmpty() && !ComboBox2->currentText().isEmpty()) accept();
}

void TDatForm::CancelButtonClick() {
    // Cancelling sets today's month and year, not the entries from before the dialog was opened.
    ShowMonthAndYear(platform::desktop().Today());
    reject();
}
