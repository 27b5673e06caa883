#pragma once
// The overview's chart: the remaining debt month by month, and per year a stacked bar of
// interest, repayment and special repayment. The one place that knows the chart module,
// so that moving to another one touches this unit only.

#include "core/schedulerow.h"
#include "core/yeartable.h"

#include <QWidget>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class QAbstractAxis;
class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QPainter;
class QValueAxis;

class LoanChart : public QWidget {
    Q_OBJECT
  public:
    explicit LoanChart(QWidget *parent = nullptr);
    ~LoanChart() override;

    // Replaces what the chart shows; amounts on the axes and in tooltips follow the
    // thousand-separator option.
    void Show(std::shared_ptr<const tilgora::Schedule> schedule, const tilgora::YearTable &years,
              bool thousandsOption);
    // Instead: named lines of amounts by year 1, 2, ... in one chart (no lines: empty).
    struct Line {
        QString name;
        std::vector<double> values; // euros
    };
    void ShowYearLines(const std::vector<Line> &lines);
    // The chart drawn into a rectangle of a printed page, at the page's resolution.
    void Paint(QPainter *painter, const QRectF &target);

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void FitTimeAxes();
    void PlacePhaseLabels();
    QString YearLabel() const;
    static int LabelsFitting(QChart *chart, QAbstractAxis *axis, const QString &widest);
    void FitYearAxis(QCategoryAxis *axis, int labels);
    void FitDebtAxis();

    QChartView *debtView_;
    QChartView *yearView_;
    QChartView *linesView_ = nullptr; // named lines by year, made when first asked for
    QLineSeries *line_;
    QValueAxis *debtX_;
    QCategoryAxis *debtY_;
    std::vector<QLineSeries *> marks_;
    // Interest, repayment, special repayment; the last only in the chart when there is any.
    std::array<QAreaSeries *, 3> areas_{};
    QCategoryAxis *yearX_;
    QCategoryAxis *yearY_;
    double x0_ = 0; // the first month's place on the time axis
    bool refitWhenShown_ = false;
    std::shared_ptr<const tilgora::Schedule> schedule_ =
        std::make_shared<const tilgora::Schedule>();
    tilgora::YearTable years_;
    bool thousands_ = false;
    std::pair<double, double> debtRange_{0, 1};
    int debtTicks_ = 0;
    std::size_t yearEvery_ = 0;
};
