#pragma once
// The four ways the main loan is calculated, by what the user enters besides amount
// and rate.

namespace tilgora {

class MainMode {
  public:
    enum Kind {
        None = -1,           // no mode chosen yet
        TotalTerm = 0,       // "Gesamtlaufzeit": repayment rate given, the term is found
        TermGiven = 1,       // "Laufzeitvorgabe": term given, the repayment rate is found
        InstalmentGiven = 2, // "Zahlungsvorgabe": instalment given, the rate is found
        TermQuery = 3,       // "Laufzeitabfrage": repayment rate and a term for the remaining debt
    };

    constexpr MainMode(Kind kind = None) : kind_(kind) {}
    // The mode of a choice's index; anything but the four is no mode.
    static constexpr MainMode FromIndex(int index) {
        return index >= TotalTerm && index <= TermQuery ? MainMode(Kind(index)) : MainMode();
    }

    constexpr Kind kind() const { return kind_; }
    constexpr int Index() const { return kind_; }
    constexpr bool operator==(Kind other) const { return kind_ == other; }

    // The repayment rate field is an input (otherwise the calculation writes it).
    constexpr bool IsRepaymentEntered() const { return kind_ == TotalTerm || kind_ == TermQuery; }
    // The term field holds a term (otherwise nothing or an instalment).
    constexpr bool IsTermEntered() const { return kind_ == TermGiven || kind_ == TermQuery; }

  private:
    Kind kind_;
};

} // namespace tilgora
