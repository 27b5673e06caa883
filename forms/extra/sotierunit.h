#pragma once

#include "core/extrarepayment.h"
#include "forms/kit/marker.h"
#include "forms/kit/scheduleproducer.h"
#include "platform/form.h"
#include "ui_sotierunit.h"

#include <QDialog>

class TSotiErForm : public platform::Form<QDialog>,
                    public Ui::TSotiErForm,
                    public ScheduleProducer {
    Q_OBJECT
  public:
    explicit TSotiErForm(QWidget *parent = nullptr);
    ~TSotiErForm() override;

    void CalcButtonClick();
    void TableButtonClick();
    void CloseButtonClick();
    // An input field changed: the results and a shown schedule may no longer belong to it.
    void MarkModified();
    // The results of a calculation for these inputs, into Edit1 to Edit9.
    void ShowResults(double amount, double rate, double repayment, double special,
                     const tilgora::SpecialRepaymentResult &result);

    bool ScheduleCurrent() const override;
    std::string SummaryText() const override;

  protected:
    bool CancelKey() override;

  private:
    void FormCreate();
    // Empties Edit1 to Edit9, in this order.
    void ClearResults();
    // The results were written for the inputs shown (a shown schedule stays out of date).
    void ResultsWritten();

    // Results out of date with the inputs (SLabel1), shown schedule out of date (SLabel2).
    OutOfDateMarker calcMarker_, scheduleMarker_;
};
