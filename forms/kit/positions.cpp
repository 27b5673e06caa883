#include "forms/kit/positions.h"

#include "forms/kit/mainloan.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <QRect>
#include <algorithm>
#include <optional>

namespace {

struct StartPlacement {
    bool restore = false;
    QSize screen;
    QRect main; // Left, Top, Width, Height, not yet framed
};
std::optional<StartPlacement> g_start;

// Left, Top, Width and Height as one frame.
QRect OuterFrame(const QWidget *window) {
    return {platform::Left(window), platform::Top(window), platform::Width(window),
            platform::Height(window)};
}

StartPlacement Current() {
    const QWidget *main = MainLoan().MainWindow();
    const Settings &settings = AppSettings();
    return {settings.stored.exists && settings.rememberPositions, platform::desktop().ScreenSize(),
            OuterFrame(main)};
}
} // namespace

void NoteStartPlacement() {
    g_start = Current();
}

void ForgetStartPlacement() {
    g_start.reset();
}

namespace {
// As platform::CentreOver and CentreOnScreen did at start; the main window had no frame
// then, so a window without one is centred by its own size.
QPoint Centred(QSize size, Placement fallback, const StartPlacement &start) {
    const QRect &over = fallback == Placement::CentredOverMainWindow
                            ? start.main
                            : QRect(QPoint(0, 0), start.screen);
    return {over.left() + (over.width() - size.width()) / 2,
            over.top() + (over.height() - size.height()) / 2};
}

// Where a window stands once placed, from its place and size before: the outer size when
// a stored one is taken, and its corner.
struct Placed {
    std::optional<QSize> outer;
    QPoint corner;
};

Placed PlaceFor(const QString &section, Placement fallback, QRect present) {
    const StartPlacement start = g_start ? *g_start : Current();
    const files::StoredPlace *stored = AppSettings().stored.Place(section);
    if (!start.restore || !stored) return {std::nullopt, Centred(present.size(), fallback, start)};
    // Each missing value takes the window's present one; every value is checked before
    // the platform computes the frame with it.
    const int left = stored->left.value_or(present.left());
    const int top = stored->top.value_or(present.top());
    const QSize outer(
        std::clamp(stored->width.value_or(present.width()), 1, std::max(1, start.screen.width())),
        std::clamp(stored->height.value_or(present.height()), 1,
                   std::max(1, start.screen.height())));
    if (StoredCornerUsable(left, top, start.screen)) return {outer, QPoint(left, top)};
    return {outer, Centred(outer, fallback, start)};
}
} // namespace

void RestoreWindowPosition(QWidget *window, const WindowPlace &place) {
    const Placed placed = PlaceFor(place.Section(), place.fallback, OuterFrame(window));
    if (placed.outer) platform::SetOuterSize(window, placed.outer->width(), placed.outer->height());
    platform::SetLeftTop(window, placed.corner.x(), placed.corner.y());
}

void SaveUnmadeWindowPosition(const WindowPlace &place, QSize design) {
    // A new window stands in the top left corner until it is placed; unshown, it has no frame.
    const Placed placed = PlaceFor(place.Section(), place.fallback, QRect(QPoint(0, 0), design));
    const QSize size = placed.outer.value_or(design);
    AppSettings().closedPlaces.push_back(
        {place.Section(), placed.corner.x(), placed.corner.y(), size.width(), size.height()});
}

bool StoredCornerUsable(int left, int top, QSize screen) {
    return left >= -screen.width() && left < screen.width() && top >= -screen.height() &&
           top < screen.height();
}

void SaveWindowPosition(const QWidget *window, const WindowPlace &place) {
    const QRect frame = OuterFrame(window);
    AppSettings().closedPlaces.push_back(
        {place.Section(), frame.left(), frame.top(), frame.width(), frame.height()});
}
