#include "overviewreport.h"

#include "core/numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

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

QString Html(const ReportContent &c) {
    QString html;
    html.reserve(int(c.schedule.rows.size()) * 420 + 20000);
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

    html += QStringLiteral("<h3 style=\"font-size: 11pt;\">Tilgungsverlauf</h3>") + TableStart();
    html += QStringLiteral("<thead><tr>");
    Cell(html, c.timeHeader.toHtmlEscaped(), false, true);
    for (const char *header : kScheduleHeaders)
        Cell(html, QString::fromUtf8(header), true, true);
    html += QStringLiteral("</tr></thead>");
    for (const MonthRow &row : c.schedule.rows) {
        const auto texts = RowTexts(c.schedule.labels, row, c.thousandsOption);
        html += QStringLiteral("<tr>");
        for (std::size_t k = 0; k < texts.size(); ++k)
            Cell(html, Escaped(texts[k]), k > 0);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace

void PrepareReportPage(QPagedPaintDevice &device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
}

int DrawReport(QPagedPaintDevice &device, const ReportContent &content,
               const std::function<bool(int, int)> &progress) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    if (!content.chart.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("report://chart")),
                             content.chart);
    document.setHtml(Html(content));

    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    QFont footFont(QStringLiteral("DejaVu Sans"));
    footFont.setPointSizeF(8);
    const double footHeight = QFontMetricsF(footFont, &device).height() * 2;
    const QSizeF body(page.width(), page.height() - footHeight);
    document.setPageSize(body);
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage()) return 0;
        painter.save();
        painter.translate(0, -p * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, p * body.height()), body));
        painter.restore();
        painter.setFont(footFont);
        painter.drawText(QRectF(0, body.height(), page.width(), footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
        if (progress && !progress(p + 1, pages)) return 0;
    }
    return pages;
}
