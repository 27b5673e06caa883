#include "positions.h"

#include "mainunit.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "registry.h"

#include <QRect>
#include <optional>

namespace {
QString g_settingsDirectory;

struct StartPlacement {
    bool restore = false;
    QSize screen;
    QRect main; // Left, Top, Width, Height, not yet framed
};
std::optional<StartPlacement> g_start;

StartPlacement Current() {
    const TMainForm *main = Forms().MainForm;
    return {SettingsFile().Exists() && main->PositionenMerken->isChecked(),
            platform::desktop().ScreenSize(),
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

void SetSettingsDirectory(const QString &directory) {
    g_settingsDirectory = directory;
}

files::IniFile SettingsFile() {
    return files::IniFile(g_settingsDirectory + QStringLiteral("/tilgora.ini"));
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
    if (!start.restore) {
        Place(window, fallback, start);
        return;
    }
    const files::IniFile ini = SettingsFile();
    const int left = ini.ReadInteger(section, QStringLiteral("Left"), platform::Left(window));
    platform::SetLeftTop(window, left, platform::Top(window));
    const int top = ini.ReadInteger(section, QStringLiteral("Top"), platform::Top(window));
    platform::SetLeftTop(window, left, top);
    const int width = ini.ReadInteger(section, QStringLiteral("Width"), platform::Width(window));
    platform::SetOuterSize(window, width, platform::Height(window));
    const int height = ini.ReadInteger(section, QStringLiteral("Height"), platform::Height(window));
    platform::SetOuterSize(window, width, height);
    if (left >= start.screen.width() || top >= start.screen.height())
        Place(window, fallback, start);
}

void SaveWindowPosition(const QWidget *window, const QString &section) {
    const files::IniFile ini = SettingsFile();
    const int values[] = {platform::Left(window), platform::Top(window), platform::Width(window),
                          platform::Height(window)};
    const char *keys[] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i)
        if (!ini.WriteInteger(section, QLatin1String(keys[i]), values[i])) return;
}
