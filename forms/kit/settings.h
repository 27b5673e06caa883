#pragma once
// The program's options and remembered window places: one value, read from the settings
// file at start and written to it at the end. The main window's menu items mirror it.

#include "files/settingsfile.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct Settings {
    bool thousands = false;      // "1.000er-Trennzeichen": amounts with separators
    bool calendarLabels = false; // time column in use: calendar (else elapsed time)
    // The time column preferred at start: calendar, elapsed, or that of the last run.
    bool preferDate = false, preferElapsed = false, preferLast = false;
    bool rememberPositions = false; // "Fensterpositionen merken"
    bool unitYears = true;          // terms in years (else months); years at every start
    bool stayOnTop = false;         // "Im Vordergrund"; not kept

    // The working directory at start, home of the settings file.
    QString directory;
    files::StoredSettings stored;

    QString Path() const;
    // Reads the file; without one, the first-run options.
    void Load(const QString &workingDirectory);

    // A window's place, noted when it closes for good, for the file written at the end.
    struct Place {
        QString section;
        int left = 0, top = 0, width = 0, height = 0;
    };
    std::vector<Place> closedPlaces;
    // Writes the noted places, then the main window's place and the options.
    void Save(int mainLeft, int mainTop);
};

// The one settings value of the program.
Settings &AppSettings();

// Changes the settings from outside the main window's menus; the menus follow.
void ChangeSettings(const std::function<void(Settings &)> &change);
// The main window keeps its menu items in step through this.
void SetSettingsMirror(std::function<void()> mirror);
