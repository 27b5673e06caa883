#include "positions.h"

#include "mainunit.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "registry.h"

namespace {
QString g_settingsDirectory;
}

void SetSettingsDirectory(const QString &directory) {
    g_settingsDirectory = directory;
}

files::IniFile SettingsFile() {
    return files::IniFile(g_settingsDirectory + QStringLiteral("/tilgora.ini"));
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
    const files::IniFile ini = SettingsFile();
    if (!ini.Exists() || !Forms().MainForm->PositionenMerken->isChecked()) {
        Place(window, fallback);
        return;
    }
    const int left = ini.ReadInteger(section, QStringLiteral("Left"), platform::Left(window));
    platform::SetLeftTop(window, left, platform::Top(window));
    const int top = ini.ReadInteger(section, QStringLiteral("Top"), platform::Top(window));
    platform::SetLeftTop(window, left, top);
    const int width = ini.ReadInteger(section, QStringLiteral("Width"), platform::Width(window));
    platform::SetOuterSize(window, width, platform::Height(window));
    const int height = ini.ReadInteger(section, QStringLiteral("Height"), platform::Height(window));
    platform::SetOuterSize(window, width, height);
    const QSize screen = platform::desktop().ScreenSize();
    if (left >= screen.width() || top >= screen.height()) Place(window, fallback);
}

void SaveWindowPosition(const QWidget *window, const QString &section) {
    const files::IniFile ini = SettingsFile();
    const int values[] = {platform::Left(window), platform::Top(window), platform::Width(window),
                          platform::Height(window)};
    const char *keys[] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i)
        if (!ini.WriteInteger(section, QLatin1String(keys[i]), values[i])) return;
}
