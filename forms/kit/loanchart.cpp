#include "forms/kit/loanchart.h"

#include "core/numbers.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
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
QCategoryAxis *AmountAxis(double top, bool thousands) {
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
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
    debtView_ = new QChartView(NewChart(QString()), this);
    yearView_ = new QChartView(NewChart(QString()), this);
    debtView_->setAccessibleName(QStringLiteral("Restschuld"));
    yearView_->setAccessibleName(QStringLiteral("Zinsen und Tilgung je Jahr"));
    for (QChartView *view : {debtView_, yearView_}) {
        view->setRenderHint(QPainter::Antialiasing);
        // The charts are rebuilt whole with every schedule: a spatial index would only cost.
        view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
        view->setMinimumSize(240, 200);
        layout->addWidget(view);
    }
}

void LoanChart::Show(std::shared_ptr<const Schedule> shown, const YearTable &years,
                     bool thousandsOption) {
    schedule_ = std::move(shown);
    const Schedule &schedule = *schedule_;
    years_ = years;
    thousands_ = thousandsOption;
    const bool calendar = schedule.labels == LabelKind::Calendar;
    const auto &rows = schedule.rows;
    const double x0 = calendar && !rows.empty() ? CalendarPosition(rows.front()) : 0.0;

    // Remaining debt: the balance at the start of each month, then the last month's end.
    QChart *debt = NewChart(QStringLiteral("Restschuld"));
    auto *line = new QLineSeries;
    line->setName(QStringLiteral("Restschuld"));
    QList<QPointF> points;
    points.reserve(qsizetype(rows.size() + 1));
    double top = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        points.append(QPointF(x0 + double(k) / 12.0, rows[k].start));
        top = std::max(top, rows[k].start);
    }
    // The end is what is really left: nothing after an overpaying last instalment or a
    // special repayment that paid the rest off.
    if (!rows.empty())
        points.append(QPointF(x0 + double(rows.size()) / 12.0, double(years.total.end) / 100));
    line->replace(points);
    debt->addSeries(line);
    auto *debtX = new QValueAxis;
    debtX->setTitleText(calendar ? QStringLiteral("Jahr") : QStringLiteral("Jahre"));
    debtX->setLabelFormat(QStringLiteral("%.0f"));
    auto *debtY = AmountAxis(top, thousandsOption);
    debtY->setTitleText(QStringLiteral("Restschuld (€)"));
    debt->addAxis(debtX, Qt::AlignBottom);
    debt->addAxis(debtY, Qt::AlignLeft);
    line->attachAxis(debtX);
    line->attachAxis(debtY);
    debtRange_ = {x0, x0 + double(rows.size()) / 12.0};
    debtTicks_ = 0;
    NiceAxis(debtX, debtRange_.first, debtRange_.second, 9);
    // Phase boundaries and the ends of fixed-rate periods: a dashed vertical line each
    // (phases are labelled below).
    std::vector<std::size_t> marks;
    if (schedule.phaseEnds.size() > 1)
        marks.assign(schedule.phaseEnds.begin(), schedule.phaseEnds.end() - 1);
    for (std::size_t end : schedule.rateEnds)
        if (end + 1 < rows.size()) marks.push_back(end);
    for (std::size_t end : marks) {
        const double x = x0 + double(end + 1) / 12.0;
        auto *mark = new QLineSeries;
        mark->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        mark->append(x, debtY->min());
        mark->append(x, debtY->max());
        debt->addSeries(mark);
        mark->attachAxis(debtX);
        mark->attachAxis(debtY);
        debt->legend()->markers(mark).front()->setVisible(false);
    }
    connect(line, &QLineSeries::hovered, this, [this, x0](const QPointF &point, bool state) {
        if (!state || schedule_->rows.empty()) return QToolTip::hideText();
        const auto &r = schedule_->rows;
        const auto k =
            std::size_t(std::clamp(std::lround((point.x() - x0) * 12.0), 0L, long(r.size() - 1)));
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
    QChart *oldDebt = debtView_->chart();
    debtView_->setChart(debt);
    delete oldDebt;
    connect(debt, &QChart::plotAreaChanged, this, [this] {
        FitDebtAxis();
        PlacePhaseLabels();
    });

    // Per year: interest, repayment and (where there are any) special repayments, stacked.
    // Each part is one area whose outline draws the bars of all years: one path per part
    // instead of a graphics item per bar, so a thousand years draw as fast as ten.
    QChart *yearChart = NewChart(QStringLiteral("Zinsen und Tilgung je Jahr"));
    bool anySpecial = false;
    for (const YearRow &y : years.years)
        anySpecial = anySpecial || y.special != 0;
    const int parts = anySpecial ? 3 : 2;
    const QString names[] = {QStringLiteral("Zinsen"), QStringLiteral("Tilgung"),
                             QStringLiteral("Sondertilgung")};
    const QColor colours[] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53),
                              QColor(0xf6, 0xa6, 0x25)};
    std::vector<QList<QPointF>> outlines(std::size_t(parts + 1));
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
        for (int part = 0; part <= parts; ++part) {
            QList<QPointF> &outline = outlines[std::size_t(part)];
            if (!touching || k == 0) outline << QPointF(left, 0);
            outline << QPointF(left, level) << QPointF(right, level);
            if (!touching || k + 1 == count) outline << QPointF(right, 0);
            if (part < parts) level += values[part];
        }
        highest = std::max(highest, level);
    }
    std::vector<QAreaSeries *> areas;
    for (int part = 0; part < parts; ++part) {
        auto *lower = new QLineSeries(yearChart);
        auto *upper = new QLineSeries(yearChart);
        lower->replace(outlines[std::size_t(part)]);
        upper->replace(outlines[std::size_t(part + 1)]);
        auto *area = new QAreaSeries(upper, lower);
        area->setName(names[part]);
        area->setBrush(colours[part]);
        area->setPen(QPen(colours[part].darker(115), 0.5));
        yearChart->addSeries(area);
        areas.push_back(area);
    }
    // Bars stand at 0, 1, 2, …; a year label on a few of them keeps long schedules readable.
    auto *yearX = new QCategoryAxis;
    yearX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    yearX->setRange(-0.5, double(std::max<std::size_t>(count, 1)) - 0.5);
    yearEvery_ = 0;
    FitYearAxis(yearX, 12);
    yearX->setTitleText(years.calendar ? QStringLiteral("Jahr")
                                       : QStringLiteral("Jahr der Laufzeit"));
    yearX->setGridLineVisible(false);
    auto *yearY = AmountAxis(highest, thousandsOption);
    yearY->setTitleText(QStringLiteral("Betrag je Jahr (€)"));
    yearChart->addAxis(yearX, Qt::AlignBottom);
    yearChart->addAxis(yearY, Qt::AlignLeft);
    for (QAreaSeries *area : areas) {
        area->attachAxis(yearX);
        area->attachAxis(yearY);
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
    QChart *oldYears = yearView_->chart();
    yearView_->setChart(yearChart);
    delete oldYears;
    connect(yearChart, &QChart::plotAreaChanged, this, [this, yearChart, yearX] {
        FitYearAxis(yearX, LabelsFitting(yearChart, yearX, YearLabel()));
    });
    PlacePhaseLabels();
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
    const bool calendar = schedule_->labels == LabelKind::Calendar;
    const double x0 =
        calendar && !schedule_->rows.empty() ? CalendarPosition(schedule_->rows.front()) : 0.0;
    QAbstractSeries *line = chart->series().front();
    std::size_t first = 0;
    for (std::size_t k = 0; k < schedule_->phaseEnds.size(); ++k) {
        const QPointF at = chart->mapToPosition(QPointF(x0 + double(first) / 12.0, 0), line);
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
