#pragma once
// The overview's chart: the remaining debt month by month, and per year a stacked bar of
// interest, repayment and special repayment. The one place that knows the chart module,
// so that moving to another one touches this unit only.

#include "core/schedulerow.h"
#include "core/yeartable.h"

#include <QWidget>
#include <memory>
#include <utility>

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
    void Show(std::shared_ptr<const tilgora::Schedule> schedule, const tilgora::YearTable &years,
              bool thousandsOption);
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
    std::shared_ptr<const tilgora::Schedule> schedule_ =
        std::make_shared<const tilgora::Schedule>();
    tilgora::YearTable years_;
    bool thousands_ = false;
    std::pair<double, double> debtRange_{0, 1};
    int debtTicks_ = 0;
    std::size_t yearEvery_ = 0;
};
