#pragma once

#include "platform/form.h"
#include "ui_bfinunit.h"

#include <QDialog>
#include <array>
#include <optional>
#include <string>

// Purchase price plus broker fee, notary fee and transfer tax (amounts or percentages)
// and other costs. Reads nothing from the main window but the separator option.
class TBFinForm : public platform::Form<QDialog>, public Ui::TBFinForm {
    Q_OBJECT
  public:
    explicit TBFinForm(QWidget *parent = nullptr);

    void CalcButtonClick();
    void NewButtonClick();
    void CancelButtonClick();
    void ClearCostFields();
    // No Land chosen, as at start.
    void ClearLand();
    // A Land was chosen: its transfer tax rate replaces the transfer tax fields.
    void LandBoxChange(int index);
    // The user typed another rate or tax amount: it is no longer the chosen Land's.
    void TransferTaxEdited();

  protected:
    void FormActivate() override;
    bool CancelKey() override;

  private:
    // Broker, notary and transfer tax: the amount and percentage fields.
    std::array<std::pair<platform::TEdit *, platform::TEdit *>, 3> CostPairs() const;
    // Per cost: the typed percentage its shown amount was derived from.
    std::array<std::optional<std::string>, 3> derivedFrom_;
};
