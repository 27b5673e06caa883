/*
 * Paints a loan report onto a paged device in two parts. The front part is built as HTML and
 * paginated by a QTextDocument, while ScheduleGrid paints the monthly schedule directly.
 * DrawReport lays out both parts before it paints anything, because each footer prints the total
 * number of pages. PrepareReportPage has to run before it, since all widths and heights are taken
 * from the device.
 */
#include "overviewreport.h"

#include "core/numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace tilgora;

namespace {

// Seven headings for eight columns: the time heading comes from the content and is put in front.
// The order has to match the texts from RowTexts.
const char *const kScheduleHeaders[] = {"Betrag (€)",    "Mon. Rate (€)", "Zinsrate (€)",
                                        "Tilg.rate (€)", "Zinssumme (€)", "Tilg.summe (€)",
                                        "Restschuld (€)"};

QString Escaped(const std::string &text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// The text goes in as HTML, so callers escape it first; that is what lets the total row add its
// bold tags.
void Cell(QString &html, const QString &text, bool right, bool header = false) {
    html += header ? QStringLiteral("<th") : QStringLiteral("<td");
    if (right) html += QStringLiteral(" align=\"right\"");
    html += QLatin1Char('>');
    html += text;
    html += header ? QStringLiteral("</th>") : QStringLiteral("</td>");
}

// The caller has to write the closing tag.
QString TableStart() {
    return QStringLiteral("<table width=\"100%\" border=\"0.5\" cellspacing=\"0\" "
                          "cellpadding=\"2\" style=\"border-collapse: collapse;\">");
}

// Title, key figures, chart and the yearly table, over as many pages as they need.
QString FrontHtml(const ReportContent &c) {
    QString html;
    // Only an estimate to save reallocations: 30 years reserve 32000 characters.
    html.reserve(int(c.years.years.size()) * 400 + 20000);
    html += QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 8pt;\">");
    html += QStringLiteral("<h2 style=\"font-size: 14pt;\">") + c.title.toHtmlEscaped() +
            QStringLiteral("</h2><p>Stand: ") + c.date.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<p style=\"font-size: 9pt;\">");
    for (const QString &line : c.keyFigures)
        html += line.toHtmlEscaped() + QStringLiteral("<br/>");
    html += QStringLiteral("<b>") + c.effectiveRate.toHtmlEscaped() + QStringLiteral("</b></p>");
    // The address is just a key and must equal the one under which FrontDocument adds the picture.
    if (!c.chart.isNull())
        html += QStringLiteral("<p><img src=\"report://chart\" width=\"%1\"/></p>").arg(640);

    html += QStringLiteral("<h3 style=\"font-size: 11pt;\">Jahre</h3>") + TableStart();
    // The heading row has to stand in thead, as the document repeats only such rows on a new page.
    html += QStringLiteral("<thead><tr>");
    const auto yearHeaders = YearTableHeaders();
    for (std::size_t k = 0; k < yearHeaders.size(); ++k)
        Cell(html, Escaped(yearHeaders[k]), k > 0, true);
    html += QStringLiteral("</tr></thead>");
    // Expects seven texts in the order of the headings; the first is left-aligned, the others
    // right-aligned.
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

// The monthly schedule as a plain grid drawn straight onto the page: laying thousands of
// rows out as rich text takes seconds. Every page shows the header row; the columns are
// as wide as their widest text in the whole schedule, the room left spread over them.
class ScheduleGrid {
  public:
    // Settles font size, column widths and row height once, so pages can be counted before any is
    // drawn. The content is held by reference and must outlive the grid.
    ScheduleGrid(QPaintDevice &device, const ReportContent &c, double width)
        : content_(c), font_(QStringLiteral("DejaVu Sans")), titleFont_(font_) {
        font_.setPointSizeF(8);
        titleFont_.setPointSizeF(11);
        titleFont_.setBold(true);
        headers_ << c.timeHeader;
        for (const char *header : kScheduleHeaders)
            headers_ << QString::fromUtf8(header);
        std::array<std::size_t, 8> longest{};
        std::array<std::size_t, 8> where{};
        // Finds for each column the row with the longest text. Length stands in for width here, so
        // each attempt below measures one text per column and not the whole schedule; among equals
        // the first row stays.
        for (std::size_t k = 0; k < c.schedule.rows.size(); ++k) {
            const auto texts = Texts(k);
            for (std::size_t col = 0; col < texts.size(); ++col)
                if (texts[col].size() > longest[col]) {
                    longest[col] = texts[col].size();
                    where[col] = k;
                }
        }
        // Very large amounts may not fit at the normal size: the font shrinks until they do.
        for (int attempt = 0; attempt < 8; ++attempt) {
            // Repeated after each change of font, because padding and row height depend on it too.
            Measure(device, where);
            double natural = 0;
            for (double w : widths_)
                natural += w;
            if (natural <= width || c.schedule.rows.empty()) {
                // Spreads the spare room in proportion: with 700 available and 500 needed, a
                // column of 50 gains 200 * 50 / 500 = 20 and becomes 70, and the sum is exactly
                // 700.
                for (double &w : widths_)
                    w += (width - natural) * w / natural;
                break;
            }
            // At 8 points, with 1000 needed and 800 available, the next size is 8 * 0.8 * 0.98 =
            // 6.272. The extra 2 percent absorbs widths that do not scale exactly with the font.
            font_.setPointSizeF(font_.pointSizeF() * width / natural * 0.98);
        }
        titleHeight_ = QFontMetricsF(titleFont_, &device).lineSpacing() * 1.8;
    }

    // How many rows fit under the header row (and the title on the first page).
    std::size_t RowsPerPage(double height, bool withTitle) const {
        // For a height of 1000, rows of 20 and a title of 40 this gives 940 / 20 = 47 rows, and 49
        // on pages without the title.
        const double room = height - rowHeight_ - (withTitle ? titleHeight_ : 0);
        // At least one row, because the paging loop in DrawReport would never advance on a count
        // of 0.
        return std::max<std::size_t>(1, std::size_t(room / rowHeight_));
    }

    // Draws relative to the painter's origin and expects first + count to stay within the
    // schedule, which the page list from DrawReport ensures.
    void DrawPage(QPainter &painter, std::size_t first, std::size_t count, bool withTitle) const {
        double y = 0;
        if (withTitle) {
            painter.setFont(titleFont_);
            painter.drawText(QRectF(0, 0, Width(), titleHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Tilgungsverlauf"));
            y = titleHeight_;
        }
        painter.setFont(bold_);
        DrawRow(painter, y, [this](std::size_t col) { return headers_[qsizetype(col)]; });
        painter.setFont(font_);
        for (std::size_t k = first; k < first + count; ++k) {
            // Moved down before drawing, since the heading row already occupies the current
            // position.
            y += rowHeight_;
            const auto texts = Texts(k);
            DrawRow(painter, y,
                    [&texts](std::size_t col) { return QString::fromStdString(texts[col]); });
        }
    }

  private:
    std::array<std::string, 8> Texts(std::size_t k) const {
        return RowTexts(content_.schedule.labels, content_.schedule.rows[k],
                        content_.thousandsOption);
    }

    // Derives bold font, padding, row height and column widths from the present font_, so it must
    // run again whenever that changes. With a text height of 10 in both fonts the padding is 2,
    // the row height 12, and each column is its widest text plus 4.
    void Measure(QPaintDevice &device, const std::array<std::size_t, 8> &widest) {
        bold_ = font_;
        bold_.setBold(true);
        const QFontMetricsF normal(font_, &device), heading(bold_, &device);
        padding_ = normal.height() * 0.2;
        rowHeight_ = std::max(normal.height(), heading.height()) + padding_;
        for (std::size_t col = 0; col < widths_.size(); ++col) {
            double w = heading.horizontalAdvance(headers_[qsizetype(col)]);
            // Without rows the indexes in widest point at nothing, so the headings alone set the
            // widths.
            if (!content_.schedule.rows.empty())
                w = std::max(
                    w, normal.horizontalAdvance(QString::fromStdString(Texts(widest[col])[col])));
            widths_[col] = w + 2 * padding_;
        }
    }

    double Width() const {
        double sum = 0;
        for (double w : widths_)
            sum += w;
        return sum;
    }

    // Uses the font the caller has set and asks text for each column's string, so headings and
    // data rows share one layout.
    template <class Text> void DrawRow(QPainter &painter, double y, const Text &text) const {
        double x = 0;
        for (std::size_t col = 0; col < widths_.size(); ++col) {
            // Inset on both sides by the padding that Measure added: a column of 70 with padding 2
            // leaves 66 for the text.
            const QRectF cell(x + padding_, y, widths_[col] - 2 * padding_, rowHeight_);
            painter.drawText(cell, (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             text(col));
            x += widths_[col];
        }
    }

    const ReportContent &content_;
    QFont font_, bold_, titleFont_;
    QStringList headers_;
    std::array<double, 8> widths_{};
    double padding_ = 0, rowHeight_ = 0, titleHeight_ = 0;
};

// The front part, paginated by the document, which repeats the yearly table's header.
std::unique_ptr<QTextDocument> FrontDocument(QPagedPaintDevice &device, const ReportContent &c,
                                             const QSizeF &page) {
    auto document = std::make_unique<QTextDocument>();
    // Set before the content, so that point sizes are laid out in the device's resolution and
    // match what is painted.
    document->documentLayout()->setPaintDevice(&device);
    // The page layout of the device already supplies the margins.
    document->setDocumentMargin(0);
    document->setPageSize(page);
    // The chart first, so that the text is laid out once, with the picture in place.
    if (!c.chart.isNull())
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("report://chart")),
                              c.chart);
    document->setHtml(FrontHtml(c));
    return document;
}

} // namespace

void PrepareReportPage(QPagedPaintDevice &device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
}

// Returns the number of pages, or 0 when the device cannot start a page or the callback asks to
// stop; pages painted by then are not taken back.
int DrawReport(QPagedPaintDevice &device, const ReportContent &content,
               const std::function<bool(int, int)> &progress) {
    const QRectF page(0, 0, device.width(), device.height());
    QFont footFont(QStringLiteral("DejaVu Sans"));
    footFont.setPointSizeF(8);
    // Two text lines are kept for the footer, and both parts of the report are laid out in the
    // height that remains.
    const double footHeight = QFontMetricsF(footFont, &device).height() * 2;
    const QSizeF body(page.width(), page.height() - footHeight);

    const auto front = FrontDocument(device, content, body);
    const int frontPages = front->pageCount();

    // The monthly schedule, page by page under its header row.
    const ScheduleGrid grid(device, content, body.width());
    std::vector<std::pair<std::size_t, std::size_t>> schedulePages; // first row, row count
    const std::size_t rows = content.schedule.rows.size();
    // Splits the rows into page ranges: 100 rows with room for 47 on the first page and 49 on the
    // others give (0, 47), (47, 49) and (96, 4). No rows give no schedule pages.
    for (std::size_t first = 0; first < rows;) {
        const std::size_t count =
            std::min(grid.RowsPerPage(body.height(), first == 0), rows - first);
        schedulePages.emplace_back(first, count);
        first += count;
    }

    const int pages = frontPages + int(schedulePages.size());
    QPainter painter(&device);
    for (int p = 0; p < pages; ++p) {
        // The painter already opened the first page, so a new one is started only from the second
        // on.
        if (p > 0 && !device.newPage()) return 0;
        painter.save();
        if (p < frontPages) {
            // The document is one tall strip. For p = 1 and a body height of 1000 the painter
            // moves up by 1000 and draws the strip from 1000 to 2000, which lands at the top of
            // the page.
            painter.translate(0, -p * body.height());
            front->drawContents(&painter, QRectF(QPointF(0, p * body.height()), body));
        } else {
            const auto [first, count] = schedulePages[std::size_t(p - frontPages)];
            // The title condition must be the same as in the row count above, or the rows would
            // not fit the page.
            grid.DrawPage(painter, first, count, first == 0);
        }
        // Undoes the shift, so the footer is placed in page coordinates.
        painter.restore();
        painter.setFont(footFont);
        painter.drawText(QRectF(0, body.height(), page.width(), footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
        // An empty callback is skipped; otherwise it gets the pages finished so far and the total.
        if (progress && !progress(p + 1, pages)) return 0;
    }
    return pages;
}
