/*
 * Closing a producer's window takes the table window along only while the table still shows that
 * producer's schedule.
 */
#include "forms/kit/scheduletable.h"

#include "forms/registry.h"

#include <QWidget>

void CloseWithTable(QWidget &window, const ScheduleProducer &producer, TableEnd end) {
    window.hide();
    ScheduleTable &table = TableWindow();
    if (table.ShownProducer() != &producer) return;
    if (end == TableEnd::Close)
        table.CloseTable();
    else
        table.HideTable();
}
