#pragma once

#include "core/repaymentplan.h"
#include "forms/kit/producerdialog.h"
#include "ui_planunit.h"

#include <QDialog>
#include <optional>
#include <vector>

// The main loan with a plan of special repayments: one-off and yearly amounts, an
// optional contract limit per year, the results beside the loan without the plan.
class TPlanForm : public ProducerDialog, public Ui::TPlanForm {
    Q_OBJECT
  public:
    explicit TPlanForm(QWidget *parent = nullptr);
    ~TPlanForm() override;

    void KindBoxChange();
    void AddButtonClick();
    void ChangeButtonClick();
    void RemoveButtonClick();
    void PlanGridSelect();
    void LimitEditChange();
    void CalcButtonClick();
    void TableButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();

    std::string SummaryText() const override;

    const std::vector<tilgora::PlanItem> &Items() const { return items_; }
    // The list row is marked: its entry is booked in a year over the limit.
    bool RowMarked(int row) const;

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    void ConnectHandlers();
    // The plan changed: results, marks and a shown schedule no longer belong to it.
    void MarkModified();
    void ClearResults();
    void ShowItems();
    // The limit check and the notes on entries below the plan; the window closes the
    // band when there are none.
    void ShowMessageText(const QString &text);
    void SetMarks(const std::vector<bool> &marks);
    // The entry in the fields, or nothing after a focus change or a message.
    std::optional<tilgora::PlanItem> EnteredItem();
    // The limit in percent: none when the field is empty; false after a message.
    bool ReadLimit(std::optional<double> &percent);
    // The start date of the main window's time column.
    static tilgora::StartDate StartOfLoan();
    static bool DateMode();

    std::vector<tilgora::PlanItem> items_;
    std::vector<bool> marks_;

    // What the last calculation used, for the table window and its summary.
    struct Calculated {
        double amount = 0, rate = 0, repayment = 0;
        std::vector<tilgora::PlanEntry> entries;
        std::vector<tilgora::PlanItem> items;
        std::optional<double> limit;
        tilgora::LabelKind labels = tilgora::LabelKind::Elapsed;
        tilgora::StartDate start;
    };
    std::optional<Calculated> calculated_;

    static constexpr int kMessageGap = 6;
    int designHeight_ = 0;
    int designBand_ = 0;
    std::vector<std::pair<QWidget *, int>> belowMessage_; // with their design tops
};
