#pragma once

#include "platform/form.h"
#include "ui_datunit.h"

#include <QDate>
#include <QDialog>
#include <cstdint>

// Start month and year of calendar labels; the schedules read ComboBox1 (month)
// and ComboBox2 (year) whenever they are built.
class TDatForm : public platform::Form<QDialog>, public Ui::TDatForm {
    Q_OBJECT
  public:
    explicit TDatForm(QWidget *parent = nullptr);
    // The day the program starts: the window, made when first needed, lists the years
    // and shows the month and year of that day, as if it had been made at start.
    static void NoteStartDay();

    // The start month and year as entered; a text that is no whole number throws.
    std::int32_t StartMonth() const;
    std::int32_t StartYear() const;
    // The texts of an imported start date, taken as they are.
    void SetStartDate(const QString &month, const QString &year) {
        ComboBox2->setEditText(year);
        ComboBox1->setEditText(month);
    }

    void OKButtonClick();
    void CancelButtonClick();

  protected:
    void FormActivate() override;
    bool CancelKey() override;

  private:
    void FormCreate();
    void ShowMonthAndYear(const QDate &day);
};
