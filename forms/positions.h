#pragma once
// Window positions kept in the settings file: restored at creation when the user asked
// for it, written at the end.

#include "files/inifile.h"

class QWidget;

enum class Placement { CentredOnScreen, CentredOverMainWindow };

// The settings file in the program's working directory at start, which the main window
// records when it is created.
void SetSettingsDirectory(const QString &directory);
files::IniFile SettingsFile();

// Once the main window has read the settings, before any other window is made: whether
// positions are restored, the screen size and the main window's place, which decide
// where a window made later stands, as if it had been made at start. Forgotten at the end.
void NoteStartPlacement();
void ForgetStartPlacement();

// At creation: the stored Left, Top, Width, Height when the file existed at start and
// "Fensterpositionen merken" was checked (back to the fallback placement when the stored
// corner lies beyond the screen); otherwise the fallback placement and the design size.
void RestoreWindowPosition(QWidget *window, const QString &section, Placement fallback);
// At the end: Left, Top, Width, Height as they are; a failed write skips the rest.
void SaveWindowPosition(const QWidget *window, const QString &section);
