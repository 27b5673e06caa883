#include "app/icon.h"
#include "app/startup.h"
#include "platform/desktop.h"
#include "platform/locations.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    app::LoadTranslation(application);
    app::ApplyStyle(application);
    platform::SetApplicationTitle(QStringLiteral("Tilgora"));
    QApplication::setWindowIcon(app::ApplicationIcon());
    // Lets Wayland desktops find the menu entry, and with it the icon, for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tilgora.Tilgora"));
    platform::SetStartedFromDesktopMenu(platform::HasDesktopOption(QCoreApplication::arguments()));
    return app::RunWindows(application);
}
