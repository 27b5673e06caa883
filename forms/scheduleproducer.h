#pragma once
// What the table window knows of a window whose schedule it shows.

#include <string>

class ScheduleProducer {
  public:
    virtual ~ScheduleProducer() = default;
    // Results and schedule are current with the inputs (both markers empty).
    virtual bool ScheduleCurrent() const = 0;
    // The text of "Berechnungsvorgaben".
    virtual std::string SummaryText() const = 0;
};
