#pragma once
// The table window as the windows whose schedules it shows, and the overview, use it.

#include "forms/kit/scheduleproducer.h"

#include <functional>

class QObject;
class QWidget;

class ScheduleTable { // implemented by TTableForm
  public:
    // Shows this schedule in the grid (the rows selected whole) and brings the window to
    // the front; every listener of OnFilled hears the same view.
    virtual void Fill(ScheduleView view) = 0;
    // The window whose schedule is shown, or none.
    virtual const ScheduleProducer *ShownProducer() const = 0;
    virtual void HideTable() = 0;
    virtual void CloseTable() = 0;
    // Hooks of the overview, which the table window knows nothing of: its "Übersicht..."
    // command, and every schedule filled in; both end with `context`.
    virtual void OnOverviewCommand(QObject *context, std::function<void()> open) = 0;
    virtual void OnFilled(QObject *context, std::function<void(const ScheduleView &)> filled) = 0;

  protected:
    ~ScheduleTable() = default;
};

// A producer's window closes, and takes the table window with it while that shows the
// producer's schedule: hidden, or closed where the producer wants the table's own closing.
enum class TableEnd { Hide, Close };
void CloseWithTable(QWidget &window, const ScheduleProducer &producer,
                    TableEnd end = TableEnd::Hide);
