#include "forms/kit/loanchart.h"

#include "core/numbers.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

using namespace tilgora;

namespace {

QString Euro(ext value, bool thousands) {
    return QString::fromStdString(FormatAmount(value, thousands)) + QStringLiteral(" €");
}

QString EuroCents(std::int64_t cents, bool thousands) {
    return QString::fromStdString(FormatCents(cents, thousands)) + QStringLiteral(" €");
}

QChart *NewChart(const QString &title) {
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// Axis range and a tick count that gives round steps for the chart's width.
// An amount axis from 0 in round steps (1, 2 or 5 times a power of ten), its labels whole
// euros written as the program writes amounts (with or without thousands separators).
// Two to four steps: more leave the labels of a chart at the window's first size too
// little height, and the chart cuts them to "...".
void FillAmountAxis(QCategoryAxis *axis, double top, bool thousands) {
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    top = std::max(top, 1.0);
    const double raw = top / 3;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) {
            step = factor * power;
            break;
        }
    const int steps = int(std::floor(top / step)) + 1; // room above the highest value
    for (int k = 0; k <= steps; ++k) {
        std::string text = FormatAmount(ext(k) * ext(step), thousands);
        text.resize(text.size() - 3); // whole euros
        axis->append(QString::fromStdString(text), double(k) * step);
    }
    axis->setRange(0, double(steps) * step);
}

QCategoryAxis *AmountAxis(const QString &title) {
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(title);
    return axis;
}

void NiceAxis(QValueAxis *axis, double from, double to, int ticks) {
    axis->setRange(from, to > from ? to : from + 1);
    axis->setTickCount(ticks);
    axis->applyNiceNumbers();
}

// The calendar year and month of a row; a month counter not wrapped yet still counts.
double CalendarPosition(const MonthRow &row) {
    const std::int64_t months = std::int64_t(row.month) - 1;
    return double(row.year + months / 12) + double(months % 12) / 12.0;
}

} // namespace

LoanChart::LoanChart(QWidget *parent) : QWidget(parent) {
    // Side by side, so that each chart keeps the window's height for its amount axis and
    // its title whatever the key figures above take.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both charts are made once: every schedule replaces their points and labels, which
    // costs a fraction of building and laying out new charts.
    QChart *debt = NewChart(QStringLiteral("Restschuld"));
    line_ = new QLineSeries;
    line_->setName(QStringLiteral("Restschuld"));
    debt->addSeries(line_);
    debtX_ = new QValueAxis;
    debtX_->setLabelFormat(QStringLiteral("%.0f"));
    debtY_ = AmountAxis(QStringLiteral("Restschuld (€)"));
    debt->addAxis(debtX_, Qt::AlignBottom);
    debt->addAxis(debtY_, Qt::AlignLeft);
    line_->attachAxis(debtX_);
    line_->attachAxis(debtY_);
    connect(line_, &QLineSeries::hovered, this, [this](const QPointF &point, bool state) {
        if (!state || schedule_->rows.empty()) return QToolTip::hideText();
        const auto &r = schedule_->rows;
        const auto k =
            std::size_t(std::clamp(std::lround((point.x() - x0_) * 12.0), 0L, long(r.size() - 1)));
        const MonthRow &row = r[k];
        QToolTip::showText(QCursor::pos(),
                           QString::fromStdString(
                               TimeLabel(schedule_->labels, row.month, std::int32_t(row.year))) +
                               QStringLiteral("\nBetrag: ") + Euro(row.start, thousands_) +
                               QStringLiteral("\nMon. Rate: ") + Euro(row.instalment, thousands_) +
                               QStringLiteral("\nZinsrate: ") + Euro(row.interest, thousands_) +
                               QStringLiteral("\nTilg.rate: ") + Euro(row.repayment, thousands_) +
                               QStringLiteral("\nRestschuld: ") + Euro(row.remaining, thousands_));
    });
    connect(debt, &QChart::plotAreaChanged, this, [this] {
        FitDebtAxis();
        PlacePhaseLabels();
    });

    // Per year: interest, repayment and (where there are any) special repayments, stacked.
    // Each part is one area whose outline draws the bars of all years: one path per part
    // instead of a graphics item per bar, so a thousand years draw as fast as ten.
    QChart *yearChart = NewChart(QStringLiteral("Zinsen und Tilgung je Jahr"));
    const QString names[] = {QStringLiteral("Zinsen"), QStringLiteral("Tilgung"),
                             QStringLiteral("Sondertilgung")};
    const QColor colours[] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53),
                              QColor(0xf6, 0xa6, 0x25)};
    for (std::size_t part = 0; part < areas_.size(); ++part) {
        auto *area = new QAreaSeries(new QLineSeries(yearChart), new QLineSeries(yearChart));
        area->setName(names[part]);
        area->setBrush(colours[part]);
        area->setPen(QPen(colours[part].darker(115), 0.5));
        // The special repayments join the chart when a schedule has any.
        if (part < 2) yearChart->addSeries(area);
        areas_[part] = area;
    }
    // Bars stand at 0, 1, 2, …; a year label on a few of them keeps long schedules readable.
    yearX_ = new QCategoryAxis;
    yearX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    yearX_->setGridLineVisible(false);
    yearY_ = AmountAxis(QStringLiteral("Betrag je Jahr (€)"));
    yearChart->addAxis(yearX_, Qt::AlignBottom);
    yearChart->addAxis(yearY_, Qt::AlignLeft);
    for (QAreaSeries *area : areas_) {
        if (area != areas_[2]) {
            area->attachAxis(yearX_);
            area->attachAxis(yearY_);
        }
        connect(area, &QAreaSeries::hovered, this, [this](const QPointF &point, bool state) {
            const long index = std::lround(point.x());
            if (!state || index < 0 || std::size_t(index) >= years_.years.size())
                return QToolTip::hideText();
            const YearRow &y = years_.years[std::size_t(index)];
            QToolTip::showText(
                QCursor::pos(),
                QStringLiteral("Jahr ") + QString::number(y.year) +
                    QStringLiteral("\nAnfangsschuld: ") + EuroCents(y.start, thousands_) +
                    QStringLiteral("\nRaten: ") + EuroCents(y.instalments, thousands_) +
                    QStringLiteral("\nZinsen: ") + EuroCents(y.interest, thousands_) +
                    QStringLiteral("\nTilgung: ") + EuroCents(y.repayment, thousands_) +
                    QStringLiteral("\nSondertilgung: ") + EuroCents(y.special, thousands_) +
                    QStringLiteral("\nRestschuld: ") + EuroCents(y.end, thousands_));
        });
    }
    connect(yearChart, &QChart::plotAreaChanged, this, [this, yearChart] {
        FitYearAxis(yearX_, LabelsFitting(yearChart, yearX_, YearLabel()));
    });

    debtView_ = new QChartView(debt, this);
    yearView_ = new QChartView(yearChart, this);
    debtView_->setAccessibleName(QStringLiteral("Restschuld"));
    yearView_->setAccessibleName(QStringLiteral("Zinsen und Tilgung je Jahr"));
    for (QChartView *view : {debtView_, yearView_}) {
        view->setRenderHint(QPainter::Antialiasing);
        // The charts change whole with every schedule: a spatial index would only cost.
        view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
        view->setMinimumSize(240, 200);
        layout->addWidget(view);
    }
}

LoanChart::~LoanChart() {
    // Out of the chart, the special repayments belong to no one else.
    if (!yearView_->chart()->series().contains(areas_[2])) delete areas_[2];
}

void LoanChart::Show(std::shared_ptr<const Schedule> given, const YearTable &years,
                     bool thousandsOption) {
    schedule_ = std::move(given);
    const Schedule &schedule = *schedule_;
    years_ = years;
    thousands_ = thousandsOption;
    if (linesView_) linesView_->hide();
    debtView_->show();
    yearView_->show();
    const bool calendar = schedule.labels == LabelKind::Calendar;
    const auto &rows = schedule.rows;
    x0_ = calendar && !rows.empty() ? CalendarPosition(rows.front()) : 0.0;

    // Remaining debt: the balance at the start of each month, then the last month's end.
    QChart *debt = debtView_->chart();
    QList<QPointF> points;
    points.reserve(qsizetype(rows.size() + 1));
    double top = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        points.append(QPointF(x0_ + double(k) / 12.0, rows[k].start));
        top = std::max(top, rows[k].start);
    }
    // The end is what is really left: nothing after an overpaying last instalment or a
    // special repayment that paid the rest off.
    if (!rows.empty())
        points.append(QPointF(x0_ + double(rows.size()) / 12.0, double(years.total.end) / 100));
    // Every change of an axis lays out all points of the series on it again: the points
    // come last, once the axes are done.
    line_->clear();
    for (QAreaSeries *area : areas_) {
        area->lowerSeries()->clear();
        area->upperSeries()->clear();
    }
    debtX_->setTitleText(calendar ? QStringLiteral("Jahr") : QStringLiteral("Jahre"));
    FillAmountAxis(debtY_, top, thousandsOption);
    debtRange_ = {x0_, x0_ + double(rows.size()) / 12.0};
    debtTicks_ = 0;
    NiceAxis(debtX_, debtRange_.first, debtRange_.second, 9);
    // Phase boundaries and the ends of fixed-rate periods: a dashed vertical line each
    // (phases are labelled below).
    std::vector<std::size_t> ends;
    if (schedule.phaseEnds.size() > 1)
        ends.assign(schedule.phaseEnds.begin(), schedule.phaseEnds.end() - 1);
    for (std::size_t end : schedule.rateEnds)
        if (end + 1 < rows.size()) ends.push_back(end);
    while (marks_.size() > ends.size()) {
        debt->removeSeries(marks_.back());
        delete marks_.back();
        marks_.pop_back();
    }
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const double x = x0_ + double(ends[k] + 1) / 12.0;
        const QList<QPointF> mark{QPointF(x, debtY_->min()), QPointF(x, debtY_->max())};
        if (k < marks_.size()) {
            marks_[k]->replace(mark);
            continue;
        }
        auto *series = new QLineSeries;
        series->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        series->append(mark);
        debt->addSeries(series);
        series->attachAxis(debtX_);
        series->attachAxis(debtY_);
        debt->legend()->markers(series).front()->setVisible(false);
        marks_.push_back(series);
    }

    bool anySpecial = false;
    for (const YearRow &y : years.years)
        anySpecial = anySpecial || y.special != 0;
    const std::size_t parts = anySpecial ? 3 : 2;
    std::vector<QList<QPointF>> outlines(parts + 1);
    double highest = 0;
    // Beyond a hundred years the bars are narrower than the gaps are worth, and an outline
    // that drops to zero between thousands of bars takes seconds to fill: the bars then
    // stand side by side and the outline steps from one to the next.
    const std::size_t count = years.years.size();
    const bool touching = count > 100;
    const double half = touching ? 0.5 : 0.4;
    for (std::size_t k = 0; k < count; ++k) {
        const YearRow &y = years.years[k];
        const double values[] = {double(y.interest) / 100, double(y.repayment) / 100,
                                 double(y.special) / 100};
        const double left = double(k) - half, right = double(k) + half;
        double level = 0;
        for (std::size_t part = 0; part <= parts; ++part) {
            QList<QPointF> &outline = outlines[part];
            if (!touching || k == 0) outline << QPointF(left, 0);
            outline << QPointF(left, level) << QPointF(right, level);
            if (!touching || k + 1 == count) outline << QPointF(right, 0);
            if (part < parts) level += values[part];
        }
        highest = std::max(highest, level);
    }
    QChart *yearChart = yearView_->chart();
    QAreaSeries *special = areas_[2];
    const bool shown = yearChart->series().contains(special);
    if (anySpecial && !shown) {
        yearChart->addSeries(special);
        special->attachAxis(yearX_);
        special->attachAxis(yearY_);
    } else if (!anySpecial && shown) {
        yearChart->removeSeries(special);
    }
    yearX_->setRange(-0.5, double(std::max<std::size_t>(count, 1)) - 0.5);
    yearEvery_ = 0;
    FitYearAxis(yearX_, 12);
    yearX_->setTitleText(years.calendar ? QStringLiteral("Jahr")
                                        : QStringLiteral("Jahr der Laufzeit"));
    FillAmountAxis(yearY_, highest, thousandsOption);
    // Laid out with the new labels, a plot area that keeps its size says nothing: the time
    // axes are fitted to it, as a new chart fits them at its first layout (and again
    // whenever the plot area changes); a hidden chart is fitted when it is shown.
    refitWhenShown_ = !isVisible();
    if (!refitWhenShown_) FitTimeAxes();
    line_->replace(points);
    for (std::size_t part = 0; part < parts; ++part) {
        areas_[part]->lowerSeries()->replace(outlines[part]);
        areas_[part]->upperSeries()->replace(outlines[part + 1]);
    }
}

void LoanChart::FitTimeAxes() {
    for (QChartView *view : {debtView_, yearView_})
        if (QGraphicsLayout *layout = view->chart()->layout()) layout->activate();
    if (debtView_->chart()->plotArea().width() > 0) {
        FitDebtAxis();
        PlacePhaseLabels();
    }
    QChart *yearChart = yearView_->chart();
    if (yearChart->plotArea().width() > 0)
        FitYearAxis(yearX_, LabelsFitting(yearChart, yearX_, YearLabel()));
}

void LoanChart::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (refitWhenShown_) {
        refitWhenShown_ = false;
        FitTimeAxes();
    }
}

void LoanChart::ShowYearLines(const std::vector<Line> &lines) {
    QChart *chart = NewChart(QString());
    auto *x = new QValueAxis;
    x->setTitleText(QStringLiteral("Jahre"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto *y = new QValueAxis;
    y->setTitleText(QStringLiteral("€"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double low = 0, high = 1;
    std::size_t years = 1;
    for (const Line &line : lines) {
        auto *series = new QLineSeries;
        series->setName(line.name);
        for (std::size_t k = 0; k < line.values.size(); ++k) {
            series->append(double(k + 1), line.values[k]);
            low = std::min(low, line.values[k]);
            high = std::max(high, line.values[k]);
        }
        years = std::max(years, line.values.size());
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    NiceAxis(x, 1, double(years), std::clamp(int(years), 2, 11));
    NiceAxis(y, low, high, 5);
    // A view of its own, so that the loan charts and their kept series stay as they are.
    if (!linesView_) {
        linesView_ = new QChartView(chart, this);
        linesView_->setRenderHint(QPainter::Antialiasing);
        linesView_->setMinimumSize(240, 200);
        layout()->addWidget(linesView_);
    } else {
        QChart *old = linesView_->chart();
        linesView_->setChart(chart);
        delete old;
    }
    debtView_->hide();
    yearView_->hide();
    linesView_->show();
}

// The widest text of the time axes: labels are digits, all alike wide.
QString LoanChart::YearLabel() const {
    std::int64_t widest = 0;
    for (const YearRow &y : years_.years)
        widest = std::max(widest, std::abs(y.year));
    return QString::number(widest) + QStringLiteral("0");
}

// How many labels of that width stand side by side in the chart's plot area with a gap.
int LoanChart::LabelsFitting(QChart *chart, QAbstractAxis *axis, const QString &widest) {
    const double width = QFontMetricsF(axis->labelsFont()).horizontalAdvance(widest);
    return std::max(1, int(chart->plotArea().width() / (width * 1.6)));
}

// A year label on every few bars, as many as fit without being cut.
void LoanChart::FitYearAxis(QCategoryAxis *axis, int labels) {
    const std::size_t count = years_.years.size();
    const std::size_t room = std::size_t(std::max(1, labels));
    const std::size_t every = std::max<std::size_t>(1, (count + room - 1) / room);
    if (every == yearEvery_) return;
    yearEvery_ = every;
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    for (std::size_t k = 0; k < count; k += every)
        axis->append(QString::number(years_.years[k].year), double(k));
}

// Ticks on the debt chart's time axis, as many as fit without their labels being cut.
void LoanChart::FitDebtAxis() {
    QChart *chart = debtView_->chart();
    const auto axes = chart->axes(Qt::Horizontal);
    auto *axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.front());
    if (!axis) return;
    const QString widest = QString::number(std::llround(std::max(std::fabs(debtRange_.first),
                                                                 std::fabs(debtRange_.second)))) +
                           QStringLiteral("0");
    const int ticks = std::clamp(LabelsFitting(chart, axis, widest) + 1, 2, 9);
    if (ticks == debtTicks_) return;
    debtTicks_ = ticks;
    NiceAxis(axis, debtRange_.first, debtRange_.second, ticks);
    // Round steps may need a tick more than asked for.
    for (int fewer = ticks - 1; axis->tickCount() > ticks && fewer >= 2; --fewer)
        NiceAxis(axis, debtRange_.first, debtRange_.second, fewer);
}

void LoanChart::PlacePhaseLabels() {
    QChart *chart = debtView_->chart();
    for (QGraphicsItem *item : chart->childItems())
        if (item->data(0).toString() == QLatin1String("phase")) delete item;
    if (schedule_->phaseEnds.size() < 2 || chart->series().isEmpty()) return;
    QAbstractSeries *line = chart->series().front();
    std::size_t first = 0;
    for (std::size_t k = 0; k < schedule_->phaseEnds.size(); ++k) {
        const QPointF at = chart->mapToPosition(QPointF(x0_ + double(first) / 12.0, 0), line);
        auto *label = new QGraphicsSimpleTextItem(QStringLiteral("Laufzeit %1").arg(k + 1), chart);
        label->setData(0, QStringLiteral("phase"));
        // Near the axis, where the falling debt leaves room.
        label->setPos(at.x() + 3, chart->plotArea().bottom() - label->boundingRect().height() - 2);
        first = schedule_->phaseEnds[k] + 1;
    }
}

void LoanChart::Paint(QPainter *painter, const QRectF &target) {
    // Each chart laid out at a readable size of its own, then scaled into its half.
    const QSizeF size(900, 330);
    const double half = target.height() / 2;
    int part = 0;
    for (QChartView *view : {debtView_, yearView_}) {
        QChart *chart = view->chart();
        const QRectF old = chart->geometry();
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        PlacePhaseLabels();
        view->scene()->render(
            painter, QRectF(target.left(), target.top() + part * half, target.width(), half),
            QRectF(QPointF(0, 0), size), Qt::KeepAspectRatio);
        chart->setGeometry(old);
        ++part;
    }
    PlacePhaseLabels();
}
