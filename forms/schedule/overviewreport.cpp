#include "forms/schedule/overviewreport.h"

#include "core/numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace tilgora;

namespace {

const char *const kScheduleHeaders[] = {"Betrag (€)",    "Mon. Rate (€)", "Zinsrate (€)",
                                        "Tilg.rate (€)", "Zinssumme (€)", "Tilg.summe (€)",
                                        "Restschuld (€)"};

// Title, key figures and chart, over as many pages as they need.
QString FrontHtml(const ReportContent &c) {
    QString html;
    html += QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 8pt;\">");
    html += QStringLiteral("<h2 style=\"font-size: 14pt;\">") + c.title.toHtmlEscaped() +
            QStringLiteral("</h2><p>Stand: ") + c.date.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<p style=\"font-size: 9pt;\">");
    for (const QString &line : c.keyFigures)
        html += line.toHtmlEscaped() + QStringLiteral("<br/>");
    html += QStringLiteral("<b>") + c.effectiveRate.toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!c.chart.isNull())
        html += QStringLiteral("<p><img src=\"report://chart\" width=\"%1\"/></p>").arg(640);
    html += QStringLiteral("</body></html>");
    return html;
}

template <std::size_t N> QStringList Texts(const std::array<std::string, N> &texts) {
    QStringList list;
    list.reserve(qsizetype(N));
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The glyphs of one font for the cells of a table, each character shaped once: a cell of
// such characters is laid out by adding their advances, and a row's cells are drawn as
// one glyph run, instead of shaping and drawing every cell on its own (a schedule of
// 12.500 months has 100.000 cells). A character that shapes differently next to one of
// its neighbours (kerning, a ligature, a mark), comes from another font or runs right to
// left makes its cells go the usual way; the pages look the same either way.
class CellGlyphs {
  public:
    CellGlyphs(const QFont &font, QPaintDevice &device) : font_(font, &device), device_(&device) {}

    // Every text the font will draw, before Prepare.
    void Learn(const QString &text) {
        char16_t previous = 0;
        for (const QChar c : text) {
            glyphs_.try_emplace(c.unicode());
            if (previous != 0) pairs_.try_emplace(Pair(previous, c.unicode()), false);
            previous = c.unicode();
        }
    }

    void Prepare() {
        // A digit first, so that the font's own glyphs set the run's font and the baseline,
        // not those of a fallback font for a character it lacks.
        Shape(QStringLiteral("0"));
        for (auto &[c, glyph] : glyphs_)
            glyph = Shape(QString(QChar(c)));
        for (auto &[pair, fits] : pairs_) {
            const Glyph &a = glyphs_[char16_t(pair >> 16)];
            const Glyph &b = glyphs_[char16_t(pair & 0xffff)];
            if (!a.fits || !b.fits) continue;
            const QString text =
                QString(QChar(char16_t(pair >> 16))) + QChar(char16_t(pair & 0xffff));
            QTextLayout layout(text, font_, device_);
            const std::optional<QGlyphRun> run = LaidOut(layout);
            fits = run && run->glyphIndexes() == QList<quint32>{a.index, b.index} &&
                   run->positions().at(1).x() - run->positions().at(0).x() == a.advance &&
                   layout.lineAt(0).horizontalAdvance() == a.advance + b.advance;
        }
    }

    // Whether the text is laid out here, and then its width.
    std::optional<double> Width(const QString &text) const {
        if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
        double width = 0;
        char16_t previous = 0;
        for (const QChar c : text) {
            const auto glyph = glyphs_.find(c.unicode());
            if (glyph == glyphs_.end() || !glyph->second.fits) return std::nullopt;
            if (previous != 0) {
                const auto pair = pairs_.find(Pair(previous, c.unicode()));
                if (pair == pairs_.end() || !pair->second) return std::nullopt;
            }
            width += glyph->second.advance;
            previous = c.unicode();
        }
        return width;
    }

    // Glyphs of a text laid out here, from the left end of its baseline at `x`.
    void Append(const QString &text, double x, double top, QList<quint32> &indexes,
                QList<QPointF> &positions) const {
        // Positions in 1/64 units, as the text engine keeps them, so that every glyph stands
        // exactly where a drawn text would put it.
        double at = Fixed(x);
        const double baseline = Fixed(top + offset_) + baseline_;
        for (const QChar c : text) {
            const Glyph &glyph = glyphs_.find(c.unicode())->second;
            indexes.append(glyph.index);
            positions.append(QPointF(at, baseline));
            at += glyph.advance;
        }
    }

    const QRawFont &RawFont() const { return raw_; }
    const QFont &Font() const { return font_; }

    // Where a drawn text stands in a cell of the given height: the same for every text laid
    // out here, as their glyphs share the font's ascent and descent.
    void NoteCellHeight(QPainter &painter, double height) {
        painter.save();
        painter.setFont(font_);
        for (const auto &[c, glyph] : glyphs_)
            if (glyph.fits) {
                const QRectF bounds =
                    painter.boundingRect(QRectF(0, 0, 1000, height),
                                         Qt::AlignLeft | Qt::AlignVCenter, QString(QChar(c)));
                offset_ = bounds.top();
                break;
            }
        painter.restore();
    }

  private:
    struct Glyph {
        bool fits = false;
        quint32 index = 0;
        double advance = 0;
    };

    static std::uint32_t Pair(char16_t a, char16_t b) { return std::uint32_t(a) << 16 | b; }

    // As the text engine takes a position: cut to 1/64.
    static double Fixed(double value) { return double(int(value * 64)) / 64; }

    // The text as one line, when it shapes into one run of this font.
    std::optional<QGlyphRun> LaidOut(QTextLayout &layout) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid()) return std::nullopt;
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || runs.front().isRightToLeft()) return std::nullopt;
        if (!raw_.isValid()) raw_ = runs.front().rawFont();
        if (!(runs.front().rawFont() == raw_)) return std::nullopt;
        return runs.front();
    }

    Glyph Shape(const QString &text) {
        const QChar c = text.front();
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c.isSpace() != (c == u' '))
            return {};
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return {};
        }
        QTextLayout layout(text, font_, device_);
        const std::optional<QGlyphRun> run = LaidOut(layout);
        if (!run || run->glyphIndexes().size() != 1 || run->positions().front().x() != 0) return {};
        const double baseline = run->positions().front().y();
        if (baseline_ < 0) baseline_ = baseline;
        if (baseline != baseline_) return {};
        return {true, run->glyphIndexes().front(), layout.lineAt(0).horizontalAdvance()};
    }

    QFont font_;
    QPaintDevice *device_;
    QRawFont raw_;
    std::unordered_map<char16_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, bool> pairs_;
    double baseline_ = -1; // below the line's top
    double offset_ = 0;    // of the line's top below the cell's
};

// A table drawn straight onto the pages, under its title and with its header row on every
// page: laying thousands of rows out as rich text takes seconds. The columns are as wide
// as their widest text in the whole table, the room left spread over them; the first is
// aligned left, the others right.
class ReportGrid {
  public:
    ReportGrid(QPaintDevice &device, const QString &title, QStringList headers,
               std::vector<QStringList> rows, bool boldLastRow, double width)
        : title_(title), headers_(std::move(headers)), rows_(std::move(rows)),
          boldLast_(boldLastRow), font_(QStringLiteral("DejaVu Sans")), titleFont_(font_) {
        font_.setPointSizeF(8);
        titleFont_.setPointSizeF(11);
        titleFont_.setBold(true);
        titleHeight_ = QFontMetricsF(titleFont_, &device).lineSpacing() * 1.8;
        widths_.assign(std::size_t(headers_.size()), 0);
        // Very large amounts may not fit at the normal size: the font shrinks until they do.
        for (int attempt = 0; attempt < 8; ++attempt) {
            Measure(device);
            double natural = 0;
            for (double w : widths_)
                natural += w;
            if (natural <= width) {
                for (double &w : widths_)
                    w += (width - natural) * w / natural;
                break;
            }
            font_.setPointSizeF(font_.pointSizeF() * width / natural * 0.98);
        }
        // Amounts too large even for the last size are drawn smaller than measured, and
        // their glyphs with them.
        if (normalGlyphs_->Font().pointSizeF() != font_.pointSizeF()) {
            normalGlyphs_ = std::make_shared<CellGlyphs>(font_, device);
            for (std::size_t k = 0; k < rows_.size(); ++k)
                if (!boldLast_ || k + 1 != rows_.size())
                    for (const QString &text : rows_[k])
                        normalGlyphs_->Learn(text);
            normalGlyphs_->Prepare();
        }
    }

    std::size_t RowCount() const { return rows_.size(); }
    double RowHeight() const { return rowHeight_; }

    // How many rows fit into the height under the header row (and the title).
    std::size_t RowsFitting(double height, bool withTitle) const {
        const double room = height - rowHeight_ - (withTitle ? titleHeight_ : 0);
        return room < rowHeight_ ? 0 : std::size_t(room / rowHeight_);
    }
    double Height(std::size_t rows, bool withTitle) const {
        return (withTitle ? titleHeight_ : 0) + double(rows + 1) * rowHeight_;
    }

    void Draw(QPainter &painter, double top, std::size_t first, std::size_t count, bool withTitle) {
        // Glyph runs are text in a PDF; a print preview records them as outlines, which
        // takes far longer than the texts themselves.
        runs_ = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
        if (!cellHeightNoted_) {
            normalGlyphs_->NoteCellHeight(painter, rowHeight_);
            boldGlyphs_->NoteCellHeight(painter, rowHeight_);
            cellHeightNoted_ = true;
        }
        double y = top;
        if (withTitle) {
            painter.setFont(titleFont_);
            painter.drawText(QRectF(0, y, Width(), titleHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                             title_);
            y += titleHeight_;
        }
        painter.setFont(bold_);
        DrawRow(painter, y, headers_, *boldGlyphs_);
        Flush(painter, *boldGlyphs_);
        painter.setFont(font_);
        for (std::size_t k = first; k < first + count; ++k) {
            y += rowHeight_;
            if (boldLast_ && k + 1 == rows_.size()) {
                Flush(painter, *normalGlyphs_);
                painter.setFont(bold_);
                DrawRow(painter, y, rows_[k], *boldGlyphs_);
                Flush(painter, *boldGlyphs_);
            } else {
                DrawRow(painter, y, rows_[k], *normalGlyphs_);
            }
        }
        Flush(painter, *normalGlyphs_);
    }

  private:
    void Measure(QPaintDevice &device) {
        bold_ = font_;
        bold_.setBold(true);
        normalGlyphs_ = std::make_shared<CellGlyphs>(font_, device);
        boldGlyphs_ = std::make_shared<CellGlyphs>(bold_, device);
        cellHeightNoted_ = false;
        for (const QString &header : headers_)
            boldGlyphs_->Learn(header);
        for (std::size_t k = 0; k < rows_.size(); ++k)
            for (const QString &text : rows_[k])
                (boldLast_ && k + 1 == rows_.size() ? *boldGlyphs_ : *normalGlyphs_).Learn(text);
        normalGlyphs_->Prepare();
        boldGlyphs_->Prepare();
        const QFontMetricsF normal(font_, &device), heading(bold_, &device);
        const auto advance = [&](const QString &text, bool bold) {
            const std::optional<double> w = (bold ? boldGlyphs_ : normalGlyphs_)->Width(text);
            return w ? *w : (bold ? heading : normal).horizontalAdvance(text);
        };
        padding_ = normal.height() * 0.2;
        rowHeight_ = std::max(normal.height(), heading.height()) + padding_;
        for (std::size_t col = 0; col < widths_.size(); ++col) {
            const qsizetype c = qsizetype(col);
            // The widest text is among the longest: digits are all alike wide.
            qsizetype longest = 0;
            for (const QStringList &row : rows_)
                longest = std::max(longest, row[c].size());
            double w = heading.horizontalAdvance(headers_[c]);
            for (std::size_t k = 0; k < rows_.size(); ++k)
                if (rows_[k][c].size() == longest) {
                    const bool bold = boldLast_ && k + 1 == rows_.size();
                    w = std::max(w, advance(rows_[k][c], bold));
                }
            if (boldLast_ && !rows_.empty()) w = std::max(w, advance(rows_.back()[c], true));
            widths_[col] = w + 2 * padding_;
        }
    }

    double Width() const {
        double sum = 0;
        for (double w : widths_)
            sum += w;
        return sum;
    }

    // The row's cells of the glyphs' font join the pending glyph run; the others are drawn
    // at once, after what is pending.
    void DrawRow(QPainter &painter, double y, const QStringList &texts, const CellGlyphs &glyphs) {
        double x = 0;
        for (std::size_t col = 0; col < widths_.size(); ++col) {
            const QRectF cell(x + padding_, y, widths_[col] - 2 * padding_, rowHeight_);
            const QString &text = texts[qsizetype(col)];
            const std::optional<double> width = runs_ ? glyphs.Width(text) : std::nullopt;
            if (width) {
                const double left = col == 0 ? cell.x() : cell.x() + (cell.width() - *width);
                glyphs.Append(text, left, cell.y(), indexes_, positions_);
            } else {
                Flush(painter, glyphs);
                painter.drawText(
                    cell, (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
            }
            x += widths_[col];
        }
    }

    void Flush(QPainter &painter, const CellGlyphs &glyphs) {
        if (indexes_.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(glyphs.RawFont());
        run.setGlyphIndexes(indexes_);
        run.setPositions(positions_);
        painter.drawGlyphRun(QPointF(0, 0), run);
        indexes_.clear();
        positions_.clear();
    }

    QString title_;
    QStringList headers_;
    std::vector<QStringList> rows_;
    bool boldLast_;
    QFont font_, bold_, titleFont_;
    std::vector<double> widths_;
    double padding_ = 0, rowHeight_ = 0, titleHeight_ = 0;
    // Shared, so that a grid can be copied; a grid draws its parts one after another.
    std::shared_ptr<CellGlyphs> normalGlyphs_, boldGlyphs_;
    bool cellHeightNoted_ = false;
    bool runs_ = false; // the cells of the glyphs drawn as glyph runs
    QList<quint32> indexes_;
    QList<QPointF> positions_;
};

ReportGrid YearGrid(QPaintDevice &device, const ReportContent &c, double width) {
    std::vector<QStringList> rows;
    rows.reserve(c.years.years.size() + 1);
    for (const YearRow &y : c.years.years)
        rows.push_back(Texts(YearRowTexts(y, c.thousandsOption)));
    rows.push_back(Texts(YearTotalTexts(c.years, c.thousandsOption)));
    return ReportGrid(device, QStringLiteral("Jahre"), Texts(YearTableHeaders()), std::move(rows),
                      true, width);
}

ReportGrid ScheduleGrid(QPaintDevice &device, const ReportContent &c, double width) {
    QStringList headers{c.timeHeader};
    for (const char *header : kScheduleHeaders)
        headers << QString::fromUtf8(header);
    std::vector<QStringList> rows;
    rows.reserve(c.schedule->rows.size());
    for (const MonthRow &row : c.schedule->rows)
        rows.push_back(Texts(RowTexts(c.schedule->labels, row, c.thousandsOption)));
    return ReportGrid(device, QStringLiteral("Tilgungsverlauf"), std::move(headers),
                      std::move(rows), false, width);
}

// A producer's further table. Rows are cut or filled to the header's columns, so that any
// table draws; a table without columns is left out.
std::optional<ReportGrid> AppendixGrid(QPaintDevice &device, const Schedule::Table &table,
                                       bool thousandsOption, double width) {
    std::size_t columns = table.header.size();
    if (columns == 0)
        for (const auto &row : table.rows)
            columns = std::max(columns, row.size());
    if (columns == 0) return std::nullopt;
    auto texts = [columns](const std::vector<std::string> &cells) {
        QStringList list;
        for (std::size_t k = 0; k < columns; ++k)
            list << (k < cells.size() ? QString::fromStdString(cells[k]) : QString());
        return list;
    };
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size());
    for (const auto &row : CellTexts(table.rows, thousandsOption))
        rows.push_back(texts(row));
    return ReportGrid(device, QString::fromStdString(table.title), texts(table.header),
                      std::move(rows), false, width);
}

// Rows of a grid on one page, from the given height down.
struct GridPart {
    int page;
    double top;
    ReportGrid *grid;
    std::size_t first, count;
    bool title;
};

// Where grids go on the pages: each page's body runs from `top` (below the running header
// after the first page) to `bottom`.
struct PageBody {
    double firstTop; // on the first page
    double top;      // on every later page
    double bottom;
};

// Places the grid's rows from (page, top) on, a page after another, and moves (page, top)
// below them. The title goes with at least `leading` rows, and no row is left alone on a
// page.
void Flow(ReportGrid &grid, const PageBody &body, std::size_t leading, int &page, double &top,
          std::vector<GridPart> &parts) {
    const std::size_t rows = grid.RowCount();
    for (std::size_t first = 0; first < rows;) {
        const bool title = first == 0;
        const std::size_t wanted = std::min<std::size_t>(title ? leading : 1, rows - first);
        std::size_t count = grid.RowsFitting(body.bottom - top, title);
        if (count < wanted) {
            ++page;
            top = body.top;
            count = std::max<std::size_t>(1, grid.RowsFitting(body.bottom - top, title));
        }
        count = std::min(count, rows - first);
        if (rows - first - count == 1 && count > 1) --count;
        parts.push_back({page, top, &grid, first, count, title});
        top += grid.Height(count, title);
        first += count;
    }
}

// The front part's height on its last page.
double FrontEnd(const QTextDocument &front, double pageHeight) {
    const QRectF last = front.documentLayout()->blockBoundingRect(front.lastBlock());
    const double bottom = last.bottom();
    return bottom - std::floor(bottom / pageHeight) * pageHeight;
}

// The front part, paginated by the document.
std::unique_ptr<QTextDocument> FrontDocument(QPagedPaintDevice &device, const ReportContent &c,
                                             const QSizeF &page) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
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

int DrawReport(QPagedPaintDevice &device, const ReportContent &content,
               const std::function<bool(int, int)> &progress) {
    const QRectF page(0, 0, device.width(), device.height());
    QFont footFont(QStringLiteral("DejaVu Sans"));
    footFont.setPointSizeF(8);
    const double footHeight = QFontMetricsF(footFont, &device).height() * 2;
    QFont headFont = footFont, headTitleFont = footFont;
    headTitleFont.setBold(true);
    const QFontMetricsF headMetrics(headFont, &device);
    const double headLine = headMetrics.height();
    // After the first page: the title and the loan's key line, a rule and some room.
    const double headHeight = headLine * 3;
    const double bodyHeight = page.height() - footHeight;

    // The front part keeps the same height on every page, so that it leaves room for the
    // running header after the first.
    const QSizeF frontPage(page.width(), bodyHeight - headHeight);
    const auto front = FrontDocument(device, content, frontPage);
    const int frontPages = front->pageCount();

    // The yearly table under the front part; the monthly schedule follows it where its
    // header and five rows still fit; each further table on a page of its own.
    ReportGrid years = YearGrid(device, content, page.width());
    ReportGrid schedule = ScheduleGrid(device, content, page.width());
    std::vector<ReportGrid> appendix;
    appendix.reserve(content.schedule->appendix.size());
    for (const Schedule::Table &table : content.schedule->appendix)
        if (auto grid = AppendixGrid(device, table, content.thousandsOption, page.width()))
            appendix.push_back(*grid);
    const PageBody body{0, headHeight, bodyHeight};
    std::vector<GridPart> parts;
    int at = frontPages - 1;
    const double frontTop = at > 0 ? headHeight : 0;
    double top = frontTop + FrontEnd(*front, frontPage.height()) + years.RowHeight();
    Flow(years, body, 2, at, top, parts);
    top += schedule.RowHeight();
    Flow(schedule, body, 5, at, top, parts);
    for (ReportGrid &grid : appendix) {
        ++at;
        top = body.top;
        Flow(grid, body, 2, at, top, parts);
    }

    const int pages = parts.empty() ? frontPages : parts.back().page + 1;
    QPainter painter(&device);
    auto part = parts.cbegin();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage()) return 0;
        if (p > 0) {
            const QRectF line(0, 0, page.width(), headLine);
            painter.setFont(headTitleFont);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, content.title);
            painter.setFont(headFont);
            painter.drawText(line.translated(0, headLine), Qt::AlignLeft | Qt::AlignVCenter,
                             headMetrics.elidedText(content.keyLine, Qt::ElideRight, line.width()));
            painter.drawLine(QPointF(0, headLine * 2.3), QPointF(page.width(), headLine * 2.3));
        }
        if (p < frontPages) {
            painter.save();
            const double offset = p > 0 ? headHeight : 0;
            painter.translate(0, offset - p * frontPage.height());
            front->drawContents(&painter, QRectF(QPointF(0, p * frontPage.height()), frontPage));
            painter.restore();
        }
        for (; part != parts.cend() && part->page == p; ++part)
            part->grid->Draw(painter, part->top, part->first, part->count, part->title);
        painter.setFont(footFont);
        painter.drawText(QRectF(0, bodyHeight, page.width(), footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
        if (progress && !progress(p + 1, pages)) return 0;
    }
    return pages;
}
