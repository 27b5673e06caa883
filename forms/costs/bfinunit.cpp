/*
 * Works out the total of a purchase from the price and its side costs, each side cost but the last
 * given as an amount or a percentage. A calculation turns the fields into inputs, computes, then
 * rewrites every field with formatted texts. derivedFrom_ remembers which amounts came from a
 * percentage, so that a later calculation can tell them from typed ones; the edit handlers keep it
 * in step with what the user types. Choosing a Land fills the transfer tax rate, and typing over
 * that tax drops the choice.
 */
#include "forms/costs/bfinunit.h"

#include "core/costs.h"
#include "core/limits.h"
#include "core/transfertax.h"
#include "forms/kit/fields.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/text.h"

using platform::ToQ;
using platform::ToStd;

TBFinForm::TBFinForm(QWidget *parent) : platform::Form<QDialog>(parent, platform::kFixedDialog) {
    setupUi(this);
    setFixedSize(width(), height());
    platform::On(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    platform::On(NewButton, &QPushButton::clicked, this, [this] { NewButtonClick(); });
    platform::On(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    // Items are added in table order, which is why LandBoxChange can use the box index directly as
    // the table index.
    for (const tilgora::TransferTaxRate &rate : tilgora::kTransferTaxRates) {
        LandBox->addItem(QString::fromUtf8(rate.land));
        LandBox->setItemData(LandBox->count() - 1, ToQ(tilgora::TransferTaxStand(rate)),
                             Qt::ToolTipRole);
    }
    ClearLand();
    // The activated signal comes from a user's choice alone, so setCurrentIndex in ClearLand does
    // not lead back into LandBoxChange.
    platform::On(LandBox, &QComboBox::activated, this,
                 [this] { LandBoxChange(LandBox->currentIndex()); });
    // Typed changes only: the program itself writes both fields from the Land's rate.
    for (platform::TEdit *field : {Edit4, Edit10})
        platform::On(field, &QLineEdit::textEdited, this, [this] { TransferTaxEdited(); });
    for (std::size_t k = 0; k < 3; ++k) {
        auto [amount, percent] = CostPairs()[k];
        // A typed amount is the user's own; a typed rate is what a derived amount follows.
        platform::On(amount, &QLineEdit::textEdited, this, [this, k] { derivedFrom_[k].reset(); });
        // A cost without a derived amount stays that way: a percentage typed beside a typed amount
        // does not turn that amount into a derived one.
        platform::On(percent, &QLineEdit::textEdited, this, [this, k, percent = percent] {
            if (derivedFrom_[k]) derivedFrom_[k] = ToStd(percent->text());
        });
    }
}

std::array<std::pair<platform::TEdit *, platform::TEdit *>, 3> TBFinForm::CostPairs() const {
    return {{{Edit2, Edit8}, {Edit3, Edit9}, {Edit4, Edit10}}};
}

void TBFinForm::TransferTaxEdited() {
    if (LandBox->currentIndex() >= 0) ClearLand();
}

void TBFinForm::ClearLand() {
    LandBox->setCurrentIndex(-1);
    // Before a choice: how current the table is.
    LandBox->setToolTip(ToQ(tilgora::TransferTaxStand(tilgora::NewestTransferTaxRate())));
    StandLabel->clear();
}

void TBFinForm::LandBoxChange(int index) {
    if (index < 0 || index >= int(tilgora::kTransferTaxRates.size())) return;
    const tilgora::TransferTaxRate &rate = tilgora::kTransferTaxRates[std::size_t(index)];
    LandBox->setToolTip(ToQ(tilgora::TransferTaxStand(rate)));
    StandLabel->setText(LandBox->toolTip());
    Edit10->SetText(ToQ(tilgora::FormatPercent(rate.percent, AppSettings().thousands)));
    // The amount belonged to the former rate. With it and its derivation gone, the next
    // calculation starts from the new percentage alone.
    Edit4->Clear();
    derivedFrom_[2].reset();
}

void TBFinForm::FormActivate() {
    if (Edit1->text().isEmpty()) Edit1->setFocus();
}

bool TBFinForm::CancelKey() {
    CancelButtonClick();
    return true;
}

void TBFinForm::ClearCostFields() {
    for (platform::TEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9, Edit10})
        field->Clear();
    // The derivations describe the shown amounts, so they must go whenever the fields are emptied.
    derivedFrom_ = {};
}

void TBFinForm::NewButtonClick() {
    ClearCostFields();
    ClearLand(); // its rate is gone with the fields
    Edit1->setFocus();
}

void TBFinForm::CancelButtonClick() {
    hide();
}

void TBFinForm::CalcButtonClick() {
    auto refuse = [this] {
        ClearCostFields();
        Edit1->setFocus();
    };
    if (Edit1->text().isEmpty()) return refuse();
    const double price = tilgora::ReadCostAmount(ToStd(Edit1->text()));
    if (tilgora::AmountOutOfRange(price)) return refuse();
    std::array<tilgora::CostFields, 3> inputs;
    for (std::size_t k = 0; k < 3; ++k) {
        auto [amount, percent] = CostPairs()[k];
        // The fields are rewritten with what CostInput returns, so a later refusal leaves these
        // texts on screen, not the ones first typed.
        const tilgora::CostFields input =
            tilgora::CostInput({{ToStd(amount->text()), ToStd(percent->text())}, derivedFrom_[k]});
        amount->SetText(ToQ(input.amount));
        percent->SetText(ToQ(input.percent));
    }
    // This comes after CostInput, which has to see an empty amount as empty and not as a 0 beside
    // a percentage.
    for (platform::TEdit *amount : {Edit2, Edit3, Edit4, Edit5})
        if (amount->text().isEmpty()) amount->SetText(QStringLiteral("0"));
    // Read again to include the zeros just filled in. The copies are also needed at the end, when
    // the fields already hold the results.
    for (std::size_t k = 0; k < 3; ++k)
        inputs[k] = {ToStd(CostPairs()[k].first->text()), ToStd(CostPairs()[k].second->text())};
    const tilgora::PurchaseCosts costs =
        tilgora::CalcPurchaseCosts(price, inputs[0], inputs[1], inputs[2], ToStd(Edit5->text()));
    // A negative index means nothing was refused. Index 1 with refusedPercent set leads to Edit9,
    // without it to Edit3; index 3, the other costs, has no percentage field.
    if (costs.refused >= 0) {
        platform::TEdit *const amounts[] = {Edit2, Edit3, Edit4, Edit5};
        platform::TEdit *const percents[] = {Edit8, Edit9, Edit10};
        const std::size_t k = std::size_t(costs.refused);
        return Refuse(costs.refusedPercent ? percents[k] : amounts[k]);
    }
    const tilgora::PurchaseCostTexts t =
        tilgora::FormatPurchaseCosts(costs, AppSettings().thousands);
    ClearCostFields();
    Edit1->SetText(ToQ(t.price));
    Edit2->SetText(ToQ(t.broker));
    Edit3->SetText(ToQ(t.notary));
    Edit4->SetText(ToQ(t.transferTax));
    Edit5->SetText(ToQ(t.other));
    Edit7->SetText(ToQ(t.sum));
    Edit8->SetText(ToQ(t.brokerPercent));
    Edit9->SetText(ToQ(t.notaryPercent));
    Edit10->SetText(ToQ(t.transferTaxPercent));
    // Must follow ClearCostFields, which resets these entries.
    for (std::size_t k = 0; k < 3; ++k)
        derivedFrom_[k] = tilgora::DerivedFrom(costs, int(k), inputs[k]);
}
