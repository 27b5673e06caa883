#pragma once
// Values one window hands another: each is taken in by the receiving window, as its own
// commands would take them, never by writing its fields from outside.

#include <QString>

class MainLoanIntake { // implemented by TMainForm
  public:
    // Sets mode 0 "Gesamtlaufzeit", Edit1/Edit2/Edit3 to these texts, runs "Berechnen" as if
    // the user had clicked it, and activates the main window.
    virtual void TakeLoan(const QString &amount, const QString &rate, const QString &repayment) = 0;

  protected:
    ~MainLoanIntake() = default;
};

class MixPartIntake { // implemented by TMixForm
  public:
    struct AnnuityPart {
        QString name, amount, rate, repayment, fixedYears, followRate;
    };
    // Shows the combined financing with this one "Annuitätendarlehen" part; when it already
    // holds parts it first asks "Die vorhandenen Bausteine ersetzen?" (Yes/No); on No it is
    // shown unchanged. Returns whether the part was taken.
    virtual bool TakeAnnuityPart(const AnnuityPart &part) = 0;

  protected:
    ~MixPartIntake() = default;
};

class OfferAmountIntake { // implemented by TOfferForm
  public:
    // Shows the offer comparison with its "benötigte Auszahlung" set to this text.
    virtual void TakeNeededAmount(const QString &amount) = 0;

  protected:
    ~OfferAmountIntake() = default;
};
