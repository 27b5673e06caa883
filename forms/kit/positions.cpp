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

StartPlacement Current() {
    const QWidget *main = MainLoan().MainWindow();
    const Settings &settings = AppSettings();
    return {settings.stored.exists && settings.rememberPositions, platform::desktop().ScreenSize(),
            QRect(platform::Left(main), platform::Top(main), platform::Width(main),
                  platform::Height(main))};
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
void Place(QWidget *window, Placement fallback, const StartPlacement &start) {
    const QRect &over = fallback == Placement::CentredOverMainWindow
                            ? start.main
                            : QRect(QPoint(0, 0), start.screen);
    platform::SetLeftTop(window, over.left() + (over.width() - platform::Width(window)) / 2,
                         over.top() + (over.height() - platform::Height(window)) / 2);
}
} // namespace

void RestoreWindowPosition(QWidget *window, const WindowPlace &place) {
    const Placement fallback = place.fallback;
    const StartPlacement start = g_start ? *g_start : Current();
    const files::StoredPlace *stored = AppSettings().stored.Place(place.Section());
    if (!start.restore || !stored) {
        Place(window, fallback, start);
        return;
    }
    // Each missing value takes the window's present one; every value is checked before
    // the platform computes the frame with it.
    const int left = stored->left.value_or(platform::Left(window));
    const int top = stored->top.value_or(platform::Top(window));
    const int width = std::clamp(stored->width.value_or(platform::Width(window)), 1,
                                 std::max(1, start.screen.width()));
    const int height = std::clamp(stored->height.value_or(platform::Height(window)), 1,
                                  std::max(1, start.screen.height()));
    platform::SetOuterSize(window, width, height);
    if (StoredCornerUsable(left, top, start.screen))
        platform::SetLeftTop(window, left, top);
    else
        Place(window, fallback, start);
}

bool StoredCornerUsable(int left, int top, QSize screen) {
    return left >= -screen.width() && left < screen.width() && top >= -screen.height() &&
           top < screen.height();
}

void SaveWindowPosition(const QWidget *window, const WindowPlace &place) {
    AppSettings().closedPlaces.push_back({place.Section(), platform::Left(window),
                                          platform::Top(window), platform::Width(window),
                                          platform::Height(window)});
}
