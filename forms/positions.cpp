/*
 * Places a window from the numbers stored for its section, or by centring it when there are none
 * to use. At the end its place is only added to a list in the settings; nothing here writes the
 * file.
 */
#include "positions.h"

#include "mainunit.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "registry.h"
#include "settings.h"

files::IniFile SettingsFile() {
    return files::IniFile(AppSettings().Path());
}

namespace {
void Place(QWidget *window, Placement fallback) {
    if (fallback == Placement::CentredOverMainWindow)
        platform::CentreOver(window, Forms().MainForm);
    else
        platform::CentreOnScreen(window);
}
} // namespace

void RestoreWindowPosition(QWidget *window, const QString &section, Placement fallback) {
    const Settings &settings = AppSettings();
    const files::StoredPlace *stored = settings.stored.Place(section);
    // A section without a stored place gives null, so this test must come before the values are
    // read.
    if (!settings.stored.exists || !settings.rememberPositions || !stored) {
        Place(window, fallback);
        return;
    }
    // Applied one by one, each missing value taking the window's present one.
    const int left = stored->left.value_or(platform::Left(window));
    platform::SetLeftTop(window, left, platform::Top(window));
    // Read after the left edge is set, so a missing top is the one the window has after that move.
    const int top = stored->top.value_or(platform::Top(window));
    platform::SetLeftTop(window, left, top);
    const int width = stored->width.value_or(platform::Width(window));
    platform::SetOuterSize(window, width, platform::Height(window));
    const int height = stored->height.value_or(platform::Height(window));
    platform::SetOuterSize(window, width, height);
    const QSize screen = platform::desktop().ScreenSize();
    // On a screen 1920 wide a stored left of 1920 falls back, 1919 stays.
    if (left >= screen.width() || top >= screen.height()) Place(window, fallback);
}

void SaveWindowPosition(const QWidget *window, const QString &section) {
    AppSettings().closedPlaces.push_back({section, platform::Left(window), platform::Top(window),
                                          platform::Width(window), platform::Height(window)});
}
