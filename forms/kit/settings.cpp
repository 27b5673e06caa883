/*
 * Keeps the program's single settings value and moves it between memory and the ini file. Load
 * fills it from the file or with first-run options, and Save writes the noted window places and
 * the options back. ChangeSettings is the way in for other code, because it calls the mirror after
 * the change so that the menus follow.
 */
#include "forms/kit/settings.h"

namespace {
// Empty until SetSettingsMirror gives it a function, and again after it is given an empty one, so
// ChangeSettings tests it before the call.
std::function<void()> g_mirror;

std::vector<QString> PlaceSections() {
    std::vector<QString> sections;
    for (const WindowPlace &place : places::kAll)
        sections.push_back(place.Section());
    return sections;
}
} // namespace

Settings &AppSettings() {
    static Settings settings;
    return settings;
}

void ChangeSettings(const std::function<void(Settings &)> &change) {
    change(AppSettings());
    if (g_mirror) g_mirror();
}

void SetSettingsMirror(std::function<void()> mirror) {
    g_mirror = std::move(mirror);
}

QString Settings::Path() const {
    return directory + QStringLiteral("/tilgora.ini");
}

void Settings::Load(const QString &workingDirectory) {
    directory = workingDirectory;
    stored = files::ReadSettingsFile(Path(), PlaceSections());
    closedPlaces.clear();
    unitYears = true;
    stayOnTop = false;
    if (!stored.exists) {
        // First run: no separators, elapsed labels now, calendar labels preferred.
        thousands = false;
        calendarLabels = false;
        preferDate = true;
        preferElapsed = preferLast = false;
        rememberPositions = false;
        return;
    }
    thousands = stored.thousands;
    rememberPositions = stored.rememberPositions;
    // The preference decides the labels of this run; "Letzte" takes those of the last run.
    const bool elapsed = stored.elapsed, date = stored.date, last = stored.last;
    // Elapsed wins over date, and date over last. With only last = 1 and calendar = 1 in the file,
    // the labels start as calendar; with none of the three set they start as elapsed.
    calendarLabels = elapsed ? false : date ? true : last ? stored.calendar : false;
    // Exactly one of the three preferences is true from here on, whatever mixture the file held.
    preferElapsed = elapsed || (!date && !last);
    preferDate = !elapsed && date;
    preferLast = !elapsed && !date && last;
}

void Settings::Save(int mainLeft, int mainTop) {
    // A fixed preference overrides the labels in use; only under preferLast does the current
    // choice reach the file unchanged.
    if (preferDate) calendarLabels = true;
    if (preferElapsed) calendarLabels = false;
    auto number = [](int v) { return QString::number(v); };
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    std::vector<files::SettingsWriteRun> runs;
    for (const Place &p : closedPlaces)
        runs.push_back({{p.section, QStringLiteral("Left"), number(p.left)},
                        {p.section, QStringLiteral("Top"), number(p.top)},
                        {p.section, QStringLiteral("Width"), number(p.width)},
                        {p.section, QStringLiteral("Height"), number(p.height)}});
    const QString main = places::kMain.Section(), options = QStringLiteral("Einstellungen");
    runs.push_back(
        {{main, QStringLiteral("Left"), number(mainLeft)},
         {main, QStringLiteral("Top"), number(mainTop)},
         {QStringLiteral("Version"), QStringLiteral("FileVersion"), QStringLiteral("5.3.0.1")},
         {options, QStringLiteral("Trennzeichen"), flag(thousands)},
         {options, QStringLiteral("Beginn"), flag(calendarLabels)},
         {options, QStringLiteral("Datum"), flag(preferDate)},
         {options, QStringLiteral("Zeitdauer"), flag(preferElapsed)},
         {options, QStringLiteral("Letzte"), flag(preferLast)},
         {QStringLiteral("Ansicht"), QStringLiteral("SetPosition"), flag(rememberPositions)}});
    files::WriteSettingsFile(Path(), runs);
    // Emptied once written, so a second Save does not write the same places again.
    closedPlaces.clear();
}
