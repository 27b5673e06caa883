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
    for (const tilgora::TransferTaxRate &rate : tilgora::kTransferTaxRates) {
        LandBox->addItem(QString::fromUtf8(rate.land));
        LandBox->setItemData(LandBox->count() - 1, ToQ(tilgora::TransferTaxStand(rate)),
                             Qt::ToolTipRole);
    }
    ClearLand();
    platform::On(LandBox, &QComboBox::activated, this,
                 [this] { LandBoxChange(LandBox->currentIndex()); });
    // Typed changes only: the program itself writes both fields from the Land's rate.
    for (platform::TEdit *field : {Edit4, Edit10})
        platform::On(field, &QLineEdit::textEdited, this, [this] { TransferTaxEdited(); });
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
    Edit4->Clear();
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
    // An amount wins over its percentage.
    const std::pair<platform::TEdit *, platform::TEdit *> pairs[] = {
        {Edit2, Edit8}, {Edit3, Edit9}, {Edit4, Edit10}};
    for (auto [amount, percent] : pairs)
        if (!amount->text().isEmpty()) percent->Clear();
    for (platform::TEdit *amount : {Edit2, Edit3, Edit4, Edit5})
        if (amount->text().isEmpty()) amount->SetText(QStringLiteral("0"));
    auto fields = [](platform::TEdit *amount, platform::TEdit *percent) {
        return tilgora::CostFields{ToStd(amount->text()), ToStd(percent->text())};
    };
    const tilgora::PurchaseCosts costs =
        tilgora::CalcPurchaseCosts(price, fields(Edit2, Edit8), fields(Edit3, Edit9),
                                   fields(Edit4, Edit10), ToStd(Edit5->text()));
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
}
