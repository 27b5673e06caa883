#pragma once

#include "core/schedulerow.h"
#include "core/yeartable.h"
#include "forms/kit/scheduleproducer.h"
#include "forms/schedule/overviewreport.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "ui_overviewunit.h"

#include <QMainWindow>
#include <memory>
#include <optional>

// The overview of the schedule the table window shows: key figures, effective annual rate,
// chart, yearly table, and the printed or PDF report of it all.
class TOverviewForm : public platform::Form<QMainWindow>, public Ui::TOverviewForm {
    Q_OBJECT
  public:
    explicit TOverviewForm(QWidget *parent = nullptr);
    ~TOverviewForm() override;

    // Shows a schedule as the table window shows it: its caption (the report's title),
    // the header of its time column, its rows and the summary of its inputs.
    void ShowSchedule(const QString &caption, const QString &timeHeader,
                      const tilgora::Schedule &schedule, const QString &summary,
                      bool thousandsOption);
    // The table window was filled with `view`. Built when the overview is shown, or at
    // once while it is visible; a hidden overview only keeps the view.
    void TableFilled(const ScheduleView &view);

    // Everything the report shows of the schedule shown now.
    ReportContent Report() const;
    // Writes the report as PDF; false when it could not be written (or was stopped).
    bool WritePdf(const QString &path);

    void Drucken1Click();
    void PdfExport1Click();
    void XlsxExport2Click();
    void Kopieren1Click();

  protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void FormCreate();
    // Never larger than the screen's free area (a large scale factor on a small screen).
    void FitToScreen();
    void ConnectHandlers();
    void FillYearGrid();
    void FitYearGridHeight();
    // Shows the schedule of the last fill, if it is not shown yet.
    void ShowPending();
    // Shows the schedule without copying it: the chart and the report share it.
    void ShowShared(const QString &caption, const QString &timeHeader,
                    std::shared_ptr<const tilgora::Schedule> schedule, const QString &summary,
                    bool thousandsOption);

    QString caption_;
    QString timeHeader_;
    std::shared_ptr<const tilgora::Schedule> schedule_ =
        std::make_shared<const tilgora::Schedule>();
    tilgora::YearTable years_;
    QStringList keyFigures_;
    bool thousands_ = false;
    // The last fill not shown yet, with the producer's summary as it was at the fill.
    std::optional<ScheduleView> pending_;
    QString pendingSummary_;
};
