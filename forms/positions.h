#pragma once
// Window positions kept in the settings file: restored at creation when the user asked
// for it, written at the end.

#include "files/inifile.h"

class QWidget;

enum class Placement { CentredOnScreen, CentredOverMainWindow };

// The settings file in the program's working directory at start.
files::IniFile SettingsFile();

// At creation: the Left, Top, Width, Height read at start when the file existed and
// "Fensterpositionen merken" is on (back to the fallback placement when the stored
// corner lies beyond the screen); otherwise the fallback placement and the design size.
void RestoreWindowPosition(QWidget *window, const QString &section, Placement fallback);
// At the end: Left, Top, Width, Height as they are, noted for the settings file, which
// the main window writes last.
void SaveWindowPosition(const QWidget *window, const QString &section);
