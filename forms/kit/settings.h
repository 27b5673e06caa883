#pragma once
// The program's options and remembered window places: one value, read from the settings
// file at start and written to it at the end. The main window's menu items mirror it.

#include "files/settingsfile.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

enum class Placement { CentredOnScreen, CentredOverMainWindow };

// A window that keeps its place: its section of the settings file (keys Left, Top, Width
// and Height; the main window's only Left and Top) and where it stands when no stored
// place is used.
struct WindowPlace {
    const char *section;
    Placement fallback;
    QString Section() const { return QString::fromLatin1(section); }
};

// Every window that keeps its place, in the order the settings file is read.
namespace places {
inline constexpr WindowPlace kMain{"MainPos", Placement::CentredOnScreen};
inline constexpr WindowPlace kTable{"TabPos", Placement::CentredOnScreen};
inline constexpr WindowPlace kHelp{"HlpPos", Placement::CentredOnScreen};
inline constexpr WindowPlace kSpecial{"SFPos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kPhases{"LFPos", Placement::CentredOnScreen};
inline constexpr WindowPlace kComparison{"CTabPos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kSettlement{"DTabPos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kOverview{"OverviewPos", Placement::CentredOnScreen};
inline constexpr WindowPlace kPlan{"PlanPos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kMix{"MixPos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kOffer{"OfferPos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kPurchase{"PurchasePos", Placement::CentredOverMainWindow};
inline constexpr WindowPlace kAll[] = {kMain,   kTable,      kHelp,       kSpecial,
                                       kPhases, kComparison, kSettlement, kOverview,
                                       kPlan,   kMix,        kOffer,      kPurchase};
} // namespace places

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
