#pragma once
// What the table window knows of a window whose schedule it shows, and the one value a
// producer fills it with.

#include "core/schedulerow.h"

#include <QString>
#include <memory>
#include <string>

class ScheduleProducer {
  public:
    virtual ~ScheduleProducer() = default;
    // Results and schedule are current with the inputs (both markers empty).
    virtual bool ScheduleCurrent() const = 0;
    // The text of "Berechnungsvorgaben", from the producer's inputs as they are now.
    virtual std::string SummaryText() const = 0;
};

// A schedule as the table window shows it. The table window and the overview read
// everything from here and nothing from other windows.
struct ScheduleView {
    QString caption;    // the table window's title
    QString marker;     // "Main", "SoTi", "ZB", ...
    QString timeHeader; // the time column's header
    // Shared, not copied: the grid, the overview and the signal all hold the same rows.
    std::shared_ptr<const tilgora::Schedule> schedule = std::make_shared<tilgora::Schedule>();
    // Asked whether it is still current and for the summary, each time either is needed.
    const ScheduleProducer *producer = nullptr;
    bool thousands = false;      // the separator option the amounts are shown with
    bool markBookedRows = false; // rows with a booked special repayment are marked

    // The producer's summary of its inputs now; empty without a producer. A special
    // repayment that is no number throws ConversionError.
    std::string Summary() const { return producer ? producer->SummaryText() : std::string(); }
};
