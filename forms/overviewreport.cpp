#include "overviewreport.h"

#include "core/numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>
#include <memory>
#include <vector>

using namespace tilgora;

namespace {

const char *const kScheduleHeaders[] = {"Betrag (€)",    "Mon. Rate (€)", "Zinsrate (€)",
                                        "Tilg.rate (€)", "Zinssumme (€)", "Tilg.summe (€)",
                                        "Restschuld (€)"};

QString Escaped(const std::string &text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

void Cell(QString &html, const QString &text, bool right, bool header = false) {
    html += header ? QStringLiteral("<th") : QStringLiteral("<td");
    if (right) html += QStringLiteral(" align=\"right\"");
    html += QLatin1Char('>');
    html += text;
    html += header ? QStringLiteral("</th>") : QStringLiteral("</td>");
}

QString TableStart() {
    return QStringLiteral("<table width=\"100%\" border=\"0.5\" cellspacing=\"0\" "
                          "cellpadding=\"2\" style=\"border-collapse: collapse;\">");
}

// Title, key figures, chart and the yearly table, over as many pages as they need.
QString FrontHtml(const ReportContent &c) {
    QString html;
    html.reserve(int(c.years.years.size()) * 400 + 20000);
    html += QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 8pt;\">");
    html += QStringLiteral("<h2 style=\"font-size: 14pt;\">") + c.title.toHtmlEscaped() +
            QStringLiteral("</h2><p>Stand: ") + c.date.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<p style=\"font-size: 9pt;\">");
    for (const QString &line : c.keyFigures)
        html += line.toHtmlEscaped() + QStringLiteral("<br/>");
    html += QStringLiteral("<b>") + c.effectiveRate.toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!c.chart.isNull())
        html += QStringLiteral("<p><img src=\"report://chart\" width=\"%1\"/></p>").arg(640);

    html += QStringLiteral("<h3 style=\"font-size: 11pt;\">Jahre</h3>") + TableStart();
    html += QStringLiteral("<thead><tr>");
    const auto yearHeaders = YearTableHeaders();
    for (std::size_t k = 0; k < yearHeaders.size(); ++k)
        Cell(html, Escaped(yearHeaders[k]), k > 0, true);
    html += QStringLiteral("</tr></thead>");
    auto yearRow = [&](const std::array<std::string, 7> &texts, bool bold) {
        html += QStringLiteral("<tr>");
        for (std::size_t k = 0; k < texts.size(); ++k)
            Cell(html,
                 bold ? QStringLiteral("<b>") + Escaped(texts[k]) + QStringLiteral("</b>")
                      : Escaped(texts[k]),
                 k > 0);
        html += QStringLiteral("</tr>");
    };
    for (const YearRow &y : c.years.years)
        yearRow(YearRowTexts(y, c.thousandsOption), false);
    yearRow(YearTotalTexts(c.years, c.thousandsOption), true);
    html += QStringLiteral("</table>");

    html += QStringLiteral("</body></html>");
    return html;
}

// One page of the monthly schedule: rows [first, first + count), under the header row.
QString ScheduleHtml(const ReportContent &c, std::size_t first, std::size_t count) {
    QString html;
    html.reserve(int(count) * 420 + 2000);
    html += QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 8pt;\">");
    if (first == 0) html += QStringLiteral("<h3 style=\"font-size: 11pt;\">Tilgungsverlauf</h3>");
    html += TableStart() + QStringLiteral("<thead><tr>");
    Cell(html, c.timeHeader.toHtmlEscaped(), false, true);
    for (const char *header : kScheduleHeaders)
        Cell(html, QString::fromUtf8(header), true, true);
    html += QStringLiteral("</tr></thead>");
    for (std::size_t k = first; k < first + count; ++k) {
        const auto texts = RowTexts(c.schedule.labels, c.schedule.rows[k], c.thousandsOption);
        html += QStringLiteral("<tr>");
        for (std::size_t col = 0; col < texts.size(); ++col)
            Cell(html, Escaped(texts[col]), col > 0);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

std::unique_ptr<QTextDocument> NewDocument(QPagedPaintDevice &device, const QString &html,
                                           const QSizeF &page, bool paginated) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    if (paginated)
        document->setPageSize(page);
    else
        document->setTextWidth(page.width());
    document->setHtml(html);
    return document;
}

} // namespace

void PrepareReportPage(QPagedPaintDevice &device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
}

int DrawReport(QPagedPaintDevice &device, const ReportContent &content,
               const std::function<bool(int, int)> &progress) {
    const QRectF page(0, 0, device.width(), device.height());
    QFont footFont(QStringLiteral("DejaVu Sans"));
    footFont.setPointSizeF(8);
    const double footHeight = QFontMetricsF(footFont, &device).height() * 2;
    const QSizeF body(page.width(), page.height() - footHeight);

    // The front part is paginated by the document, which repeats the yearly table's header.
    const auto front = NewDocument(device, FrontHtml(content), body, true);
    if (!content.chart.isNull()) {
        front->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("report://chart")),
                           content.chart);
        front->setHtml(FrontHtml(content));
    }
    const int frontPages = front->pageCount();

    // The monthly schedule goes page by page, each page a table of its own under the
    // header row: laying out one table of thousands of rows across pages takes minutes.
    std::vector<std::unique_ptr<QTextDocument>> schedulePages;
    const std::size_t rows = content.schedule.rows.size();
    std::size_t perPage = 60;
    for (std::size_t first = 0; first < rows;) {
        std::size_t count = std::min(perPage, rows - first);
        auto document = NewDocument(device, ScheduleHtml(content, first, count), body, false);
        for (int attempt = 0;
             attempt < 20 && document->size().height() > body.height() && count > 1; ++attempt) {
            // Rows of one height: scale the count to the space, then one less until it fits.
            const auto scaled =
                std::size_t(double(count) * body.height() / document->size().height());
            count = std::max<std::size_t>(1, std::min(count - 1, scaled));
            document = NewDocument(device, ScheduleHtml(content, first, count), body, false);
        }
        perPage = count;
        first += count;
        schedulePages.push_back(std::move(document));
        // Building and drawing each count half of the work.
        const int expected =
            frontPages + int(schedulePages.size() + (rows - first + perPage - 1) / perPage);
        if (progress && !progress(int(schedulePages.size()), 2 * expected)) return 0;
    }

    const int pages = frontPages + int(schedulePages.size());
    QPainter painter(&device);
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage()) return 0;
        painter.save();
        if (p < frontPages) {
            painter.translate(0, -p * body.height());
            front->drawContents(&painter, QRectF(QPointF(0, p * body.height()), body));
        } else {
            schedulePages[std::size_t(p - frontPages)]->drawContents(&painter,
                                                                     QRectF(QPointF(0, 0), body));
        }
        painter.restore();
        painter.setFont(footFont);
        painter.drawText(QRectF(0, body.height(), page.width(), footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
        if (progress && !progress(pages + p + 1, 2 * pages)) return 0;
    }
    return pages;
}
