#include "forms/kit/positions.h"

#include "forms/kit/mainloan.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <QRect>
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

void RestoreWindowPosition(QWidget *window, const QString &section, Placement fallback) {
    const StartPlacement start = g_start ? *g_start : Current();
    const files::StoredPlace *stored = AppSettings().stored.Place(section);
    if (!start.restore || !stored) {
        Place(window, fallback, start);
        return;
    }
    // Applied one by one, each missing value taking the window's present one.
    const int left = stored->left.value_or(platform::Left(window));
    platform::SetLeftTop(window, left, platform::Top(window));
    const int top = stored->top.value_or(platform::Top(window));
    platform::SetLeftTop(window, left, top);
    const int width = stored->width.value_or(platform::Width(window));
    platform::SetOuterSize(window, width, platform::Height(window));
    const int height = stored->height.value_or(platform::Height(window));
    platform::SetOuterSize(window, width, height);
    if (left >= start.screen.width() || top >= start.screen.height())
        Place(window, fallback, start);
}

void SaveWindowPosition(const QWidget *window, const QString &section) {
    AppSettings().closedPlaces.push_back({section, platform::Left(window), platform::Top(window),
                                          platform::Width(window), platform::Height(window)});
}
