#pragma once

#include "core/offers.h"
#include "forms/kit/intakes.h"
#include "forms/kit/producerdialog.h"
#include "ui_offerunit.h"

#include <QDialog>
#include <optional>
#include <vector>

// Bank offers side by side at equal payout and equal instalment, ranked by what it costs
// to be free of each loan when the shortest fixed-rate period ends.
class TOfferForm : public ProducerDialog, public Ui::TOfferForm, public OfferAmountIntake {
    Q_OBJECT
  public:
    explicit TOfferForm(QWidget *parent = nullptr);
    ~TOfferForm() override;

    void AddButtonClick();
    void ChangeButtonClick();
    void RemoveButtonClick();
    void OfferListSelect();
    void CalcButtonClick();
    void TableButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();

    std::string SummaryText() const override;
    void TakeNeededAmount(const QString &amount) override;

    const std::vector<tilgora::Offer> &Offers() const { return offers_; }

  protected:
    void FormActivate() override;

  private:
    void ConnectHandlers();
    void SetUpGrids();
    // Inputs changed: results and a shown schedule no longer belong to them.
    void MarkModified();
    void ShowOffers();
    void ShowResults();
    // The offer in the fields for list position `index`, or nothing after a message.
    std::optional<tilgora::Offer> EnteredOffer(std::size_t index);
    void ClearEntry();
    std::vector<std::string> Names(const std::vector<tilgora::Offer> &offers) const;

    std::vector<tilgora::Offer> offers_;

    // What the last calculation used and found.
    struct Calculated {
        double need = 0;
        std::vector<tilgora::Offer> offers;
        tilgora::OfferComparison comparison;
        std::size_t shown = 0; // the offer whose schedule the table window got last
    };
    std::optional<Calculated> calculated_;
};
