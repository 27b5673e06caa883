/*
 * Chooses folders and files by one flag, which tells whether the program was started from the
 * desktop menu. The flag starts as false and must be set before the settings, readme or dialog
 * folder is asked for, because each call reads it afresh and an earlier answer isn't corrected.
 * HasDesktopOption only inspects the arguments; it doesn't set the flag.
 */
#include "platform/locations.h"

#include "platform/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
bool g_fromDesktopMenu = false;

bool IsWritableFolder(const QString &folder) {
    // The effective user decides, as it does for the writes themselves.
    return QFileInfo(folder).isDir() && ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(),
                                                    W_OK | X_OK, AT_EACCESS) == 0;
}
} // namespace

bool HasDesktopOption(const QStringList &arguments) {
    // The first argument is the program's own name and is skipped.
    return arguments.mid(1).contains(QLatin1String(kDesktopOption));
}

void SetStartedFromDesktopMenu(bool on) {
    g_fromDesktopMenu = on;
}

bool StartedFromDesktopMenu() {
    return g_fromDesktopMenu;
}

QString SettingsFolder(const QString &workingDirectory) {
    if (!g_fromDesktopMenu) return workingDirectory;
    // Only an absolute path counts, as the base directory rules demand.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable reads as an empty string, which isn't absolute either, so it takes the
    // same default as a relative path.
    if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/tilgora"));
    QDir().mkpath(folder);
    return folder;
}

QString InstalledReadmePath() {
    // From /usr/bin this gives /usr/share/doc/tilgora/readme.html.
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/doc/tilgora/readme.html"));
}

QString ReadmePath(const QString &workingDirectory) {
    const QString local = workingDirectory + QStringLiteral("/readme.html");
    if (QFileInfo(local).isFile()) return local;
    if (g_fromDesktopMenu && QFileInfo(InstalledReadmePath()).isFile())
        return InstalledReadmePath();
    return QString();
}

QString FileDialogFolder() {
    const QString program = ProgramFolder();
    if (!g_fromDesktopMenu || IsWritableFolder(program)) return program;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

} // namespace platform
