#pragma once

#include "core/purchase.h"
#include "forms/kit/producerdialog.h"
#include "ui_purchaseunit.h"

#include <QDialog>
#include <optional>

// Before any loan is compared: the highest instalment, loan and price a household can
// afford ("Budget"), and whether buying beats renting over the years ("Mieten oder
// kaufen"); the loan found is handed on to the main window, the combined financing or the
// offer comparison.
class TPurchaseForm : public ProducerDialog, public Ui::TPurchaseForm {
    Q_OBJECT
  public:
    explicit TPurchaseForm(QWidget *parent = nullptr);
    ~TPurchaseForm() override;

    void CalcButtonClick();
    void TableButtonClick();
    void CopyButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();
    void ToMainButtonClick();
    void ToMixButtonClick();
    void ToOfferButtonClick();

    std::string SummaryText() const override;

    // The inputs as typed, the Land by its name.
    tilgora::PurchaseTexts Texts() const;

  protected:
    void FormActivate() override;

  private:
    void ConnectHandlers();
    QWidget *FieldWidget(tilgora::PurchaseField field) const;
    void SetTexts(const tilgora::PurchaseTexts &texts);
    void InputChanged(tilgora::PurchaseField field);
    void LandBoxChange();
    // The checked inputs of the tab, or nothing after a message.
    std::optional<tilgora::PurchaseInputs> Checked(tilgora::PurchaseTab tab);
    bool CalcBudget();
    bool CalcRentBuy();
    void ClearBudget();
    void ClearRentBuy();
    static void FillGrid(QTableWidget *grid, const tilgora::PurchaseTable &table, bool thousands);
    void ShowResults();
    void EnableCommands();
    // The budget's loan for the hand-over, formatted; nothing when there is none to hand.
    std::optional<QString> HandOverAmount() const;

    struct Budget {
        tilgora::PurchaseInputs in;
        tilgora::BudgetResult result;
    };
    struct RentBuy {
        tilgora::PurchaseInputs in;
        tilgora::RentBuyResult result;
    };
    std::optional<Budget> budget_;
    std::optional<RentBuy> rentBuy_;
};
