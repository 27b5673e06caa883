#pragma once
// The printed report of a schedule, A4 portrait: title, date, key figures, effective rate,
// chart, yearly table, the full monthly schedule and the producer's further tables, each
// table with its header on every page it continues on; after the first page a running
// header (title and the loan's key line), and "Seite x von y" at the foot of every page.
// One drawing routine for the print preview and the PDF file.

#include "core/schedulerow.h"
#include "core/yeartable.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

struct ReportContent {
    QString title; // the table window's caption
    QString date;  // dd.MM.yyyy
    QStringList keyFigures;
    QString keyLine; // the sums, repeated at the head of every later page
    QString effectiveRate;
    QImage chart; // drawn above the yearly table; none when null
    tilgora::YearTable years;
    std::shared_ptr<const tilgora::Schedule> schedule = std::make_shared<const tilgora::Schedule>();
    QString timeHeader; // header of the schedule's time column, as in the table window
    bool thousandsOption = false;
};

// Page size, orientation and margins every report uses.
void PrepareReportPage(QPagedPaintDevice &device);

// Lays the report out for the device and draws every page. `progress` is told the pages
// drawn and the pages in all; it answers false to stop (the report is then incomplete).
// Returns the number of pages, or 0 when stopped.
int DrawReport(QPagedPaintDevice &device, const ReportContent &content,
               const std::function<bool(int done, int total)> &progress = {});
