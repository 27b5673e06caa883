#include "app/icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>
#include <vector>

static void InitIconResources() {
    Q_INIT_RESOURCE(tilgora);
}

namespace {

// Decodes a render only when a size of it is asked for: offscreen and on Wayland no window
// ever asks, and X11 asks once the first window is shown, not before it can be drawn.
class RenderIconEngine : public QIconEngine {
  public:
    explicit RenderIconEngine(std::vector<std::pair<QSize, QString>> renders)
        : renders_(std::move(renders)), pixmaps_(renders_.size()) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto &render : renders_)
            sizes.append(render.first);
        return sizes;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        return Render(size).first.scaled(size, Qt::KeepAspectRatio);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        QPixmap pixmap = Decoded(size);
        return pixmap.size() == size
                   ? pixmap
                   : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QIconEngine *clone() const override { return new RenderIconEngine(*this); }
    QString key() const override { return QStringLiteral("RenderIconEngine"); }

  private:
    // The smallest render at least as large as asked for, else the largest.
    std::size_t Index(const QSize &size) const {
        std::size_t best = renders_.size() - 1;
        for (std::size_t i = renders_.size(); i-- > 0;)
            if (renders_[i].first.width() >= size.width() &&
                renders_[i].first.height() >= size.height())
                best = i;
        return best;
    }
    const std::pair<QSize, QString> &Render(const QSize &size) const {
        return renders_[Index(size)];
    }
    QPixmap Decoded(const QSize &size) {
        const std::size_t i = Index(size);
        if (pixmaps_[i].isNull()) pixmaps_[i].load(renders_[i].second);
        return pixmaps_[i];
    }

    std::vector<std::pair<QSize, QString>> renders_; // ascending sizes
    std::vector<QPixmap> pixmaps_;
};

} // namespace

namespace app {

QIcon ApplicationIcon() {
    InitIconResources();
    return QIcon(
        new RenderIconEngine({{QSize(48, 48), QStringLiteral(":/icons/tilgora-48.png")},
                              {QSize(256, 256), QStringLiteral(":/icons/tilgora-256.png")}}));
}

} // namespace app
