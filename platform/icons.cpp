/*
 * Draws one picture from several PNG renders of different size, choosing the render by the size
 * asked for and decoding it at its first use. A paint request is turned into device pixels, Index
 * picks the render, Decoded loads or reuses it, and pixmap shrinks and tints the result. ThemeIcon
 * comes before all this: the shipped renders serve only when the desktop theme lacks the name.
 */
#include "platform/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace platform {

namespace {

class ShippedIconEngine : public QIconEngine {
  public:
    explicit ShippedIconEngine(std::vector<std::pair<QSize, QString>> renders)
        : renders_(std::move(renders)), decoded_(renders_.size()) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto &render : renders_)
            sizes.append(render.first);
        return sizes;
    }
    // With 16 and 32 pixel renders, a request for 24 reports 24, shrunk from 32, while a request
    // for 64 reports 32, since nothing is enlarged here.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const QSize own = renders_[Index(size)].first;
        return own.width() <= size.width() && own.height() <= size.height()
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap = Decoded(Index(size));
        if (pixmap.width() > size.width() || pixmap.height() > size.height())
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Greyed or highlighted as the style draws a plain picture in that state.
        if ((mode == QIcon::Disabled || mode == QIcon::Selected) && QApplication::style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle is in logical pixels. At a ratio of 2 a 16-pixel item therefore asks for
        // 32 pixels and gets the sharper render, drawn into the same rectangle.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QIconEngine *clone() const override { return new ShippedIconEngine(*this); }
    QString key() const override { return QStringLiteral("ShippedIconEngine"); }

  private:
    // The smallest render at least as large as asked for, else the largest.
    std::size_t Index(const QSize &size) const {
        // The first match is the smallest one only because the list ascends. The list must not be
        // empty, or the fallback index below wraps around.
        for (std::size_t i = 0; i < renders_.size(); ++i)
            if (renders_[i].first.width() >= size.width() &&
                renders_[i].first.height() >= size.height())
                return i;
        return renders_.size() - 1;
    }
    QPixmap Decoded(std::size_t i) {
        // A render that can't be read stays null and is tried again at the next request.
        if (decoded_[i].isNull()) {
            QImageReader reader(renders_[i].second, "png");
            reader.setAutoDetectImageFormat(false);
            decoded_[i] = QPixmap::fromImage(reader.read());
        }
        return decoded_[i];
    }

    std::vector<std::pair<QSize, QString>> renders_; // ascending sizes
    std::vector<QPixmap> decoded_;
};

} // namespace

QIcon ShippedIcon(std::vector<std::pair<QSize, QString>> renders) {
    return QIcon(new ShippedIconEngine(std::move(renders)));
}

QIcon ThemeIcon(const QString &theme, const QString &file) {
    if (QIcon::hasThemeIcon(theme)) return QIcon::fromTheme(theme);
    QString twin = file;
    twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return ShippedIcon({{QSize(16, 16), file}, {QSize(32, 32), twin}});
}

} // namespace platform
