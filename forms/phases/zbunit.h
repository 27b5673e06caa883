#pragma once

#include "forms/kit/marker.h"
#include "forms/kit/scheduleproducer.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "ui_zbunit.h"

#include <QDialog>
#include <QMenu>
#include <array>

// Financing over up to four consecutive fixed-rate phases.
class TZBForm : public platform::Form<QDialog>, public Ui::TZBForm, public ScheduleProducer {
    Q_OBJECT
  public:
    explicit TZBForm(QWidget *parent = nullptr);
    ~TZBForm() override;

    QMenu *PopupMenu1 = nullptr;
    // Terms are entered in months (true) or in years.
    bool ZBMonate = false;
    // The special repayments SotiBetrag1..4 as the last calculation read them; the
    // schedule uses these, not the dialog's fields.
    std::array<double, 4> SotiBetrag{};

    void CalcPhases();
    void ClearResults();
    void ClearAllFields();
    void MarkModified();

    void CalcButtonClick();
    void TableButtonClick();
    void ZusButtonClick();
    void InfoButtonClick();
    void ExportButtonClick();
    void ImportButtonClick();
    void AlleloeschenClick();
    void FelderloeschenClick();
    void SotiloeschenClick();
    void Jahre1Click();
    void Monate1Click();
    void Edit_AnfangsbetragClick();
    void CloseButtonClick();

    // The fields of phase n (0 to 3).
    platform::TEdit *RateField(int n) const;
    platform::TEdit *RepaymentField(int n) const;
    platform::TEdit *TermField(int n) const;
    platform::TEdit *StartField(int n) const;
    platform::TEdit *InstalmentField(int n) const;
    platform::TEdit *TotalTermField(int n) const;
    platform::TEdit *InterestField(int n) const;
    platform::TEdit *RemainingField(int n) const;
    QLabel *TermLabel(int n) const;

    bool SpecialsEntered() const { return specialsEntered_; }
    // For the per-phase special repayments: the amount and the first phase are entered;
    // the amount, dots stripped; how an imported file gave the amounts (IELabel).
    bool FirstPhaseEntered() const;
    double LoanAmount() const;
    QString ImportedSpecialsMode() const { return IELabel->text(); }
    void SetSpecialsEntered(bool entered);
    // The special repayment dialog was confirmed: with amounts (results and schedule
    // are then out of date) or with all of them empty.
    void AcceptSpecials(bool entered);
    void DropSpecials();

    bool ScheduleCurrent() const override;
    std::string SummaryText() const override;

  protected:
    void FormActivate() override;
    // Esc does not close this window.
    bool CancelKey() override { return true; }
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    void FormCreate();
    void ConnectHandlers();
    void SetTermUnit(bool months);
    void SwitchTermUnit(bool months);
    void FocusAmountIfEmpty();

    // Results out of date with the inputs (ZBLabel1), shown schedule out of date (ZBLabel2).
    OutOfDateMarker calcMarker_, scheduleMarker_;
    // Special repayments entered for the phases; the bold "Sondertilgung" button shows it.
    bool specialsEntered_ = false;
};
