#pragma once
// The overview's chart: the remaining debt month by month, and per year a stacked bar of
// interest, repayment and special repayment. The one place that knows the chart module,
// so that moving to another one touches this unit only.

#include "core/schedulerow.h"
#include "core/yeartable.h"

#include <QWidget>
#include <utility>
#include <vector>

class QAbstractAxis;
class QCategoryAxis;
class QChart;
class QChartView;
class QPainter;

class LoanChart : public QWidget {
    Q_OBJECT
  public:
    explicit LoanChart(QWidget *parent = nullptr);

    // Replaces what the chart shows; amounts on the axes and in tooltips follow the
    // thousand-separator option.
    void Show(const tilgora::Schedule &schedule, const tilgora::YearTable &years,
              bool thousandsOption);
    // Instead: named lines of amounts by year 1, 2, ... in one chart (no lines: empty).
    struct Line {
        QString name;
        std::vector<double> values; // euros
    };
    void ShowYearLines(const std::vector<Line> &lines);
    // The chart drawn into a rectangle of a printed page, at the page's resolution.
    void Paint(QPainter *painter, const QRectF &target);

  private:
    void PlacePhaseLabels();
    QString YearLabel() const;
    static int LabelsFitting(QChart *chart, QAbstractAxis *axis, const QString &widest);
    void FitYearAxis(QCategoryAxis *axis, int labels);
    void FitDebtAxis();

    QChartView *debtView_;
    QChartView *yearView_;
    tilgora::Schedule schedule_;
    tilgora::YearTable years_;
    bool thousands_ = false;
    std::pair<double, double> debtRange_{0, 1};
    int debtTicks_ = 0;
    std::size_t yearEvery_ = 0;
};
