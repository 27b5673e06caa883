#pragma once

#include "forms/kit/loanstart.h"
#include "platform/form.h"
#include "ui_datunit.h"

#include <QDate>
#include <QDialog>
#include <cstdint>

// Start month and year of calendar labels in ComboBox1 (month) and ComboBox2 (year); the
// schedules read them whenever they are built.
class TDatForm : public platform::Form<QDialog>, public Ui::TDatForm, public LoanStartSource {
    Q_OBJECT
  public:
    explicit TDatForm(QWidget *parent = nullptr);
    // The day the program starts: the window, made when first needed, lists the years
    // and shows the month and year of that day, as if it had been made at start.
    static void NoteStartDay();

    QString MonthText() const override { return ComboBox1->currentText(); }
    QString YearText() const override { return ComboBox2->currentText(); }
    std::int32_t Month() const override;
    std::int32_t Year() const override;
    void SetStartDate(const QString &monthText, const QString &yearText) override {
        ComboBox2->setEditText(yearText);
        ComboBox1->setEditText(monthText);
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
