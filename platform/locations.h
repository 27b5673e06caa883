#pragma once
// Where the program keeps and looks for its files. Started from a terminal it works in its
// working directory. Started from the desktop menu, whose entry passes kDesktopOption, the
// working directory is the home folder and the program file lies in a system folder; then
// the settings file lives in the user's configuration folder, the readme is also looked
// for where the package installs it, and file dialogs open in a folder the user can write.

#include <QString>
#include <QStringList>

namespace platform {

inline constexpr char kDesktopOption[] = "--desktop";

bool HasDesktopOption(const QStringList &arguments);
void SetStartedFromDesktopMenu(bool on);
bool StartedFromDesktopMenu();

// Folder of the settings file: the working directory at start; from the desktop menu
// $XDG_CONFIG_HOME/tilgora (~/.config/tilgora by default), created when missing.
QString SettingsFolder(const QString &workingDirectory);

// The readme to open: "readme.html" in the working directory; from the desktop menu the
// installed copy when none lies there. Empty when there is none.
QString ReadmePath(const QString &workingDirectory);
// Where the package puts the readme, relative to the program file.
QString InstalledReadmePath();

// Where file dialogs start: the folder of the program file; from the desktop menu only
// when the user can write there, otherwise the documents folder (the home folder when
// there is none).
QString FileDialogFolder();

} // namespace platform
