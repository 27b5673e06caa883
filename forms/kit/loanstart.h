#pragma once
// The start month and year of calendar labels, as the start-date dialog holds them.

#include <QString>
#include <cstdint>

class LoanStartSource { // implemented by TDatForm
  public:
    // The texts as entered, as the files carry them.
    virtual QString MonthText() const = 0;
    virtual QString YearText() const = 0;
    // The same as numbers; a text that is no whole number throws.
    virtual std::int32_t Month() const = 0;
    virtual std::int32_t Year() const = 0;
    // The texts of an imported start date, taken as they are.
    virtual void SetStartDate(const QString &monthText, const QString &yearText) = 0;

  protected:
    ~LoanStartSource() = default;
};
