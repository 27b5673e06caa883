/*
 * Carries the settings between the profile file and plain values. ReadSettingsFile collects the
 * options and the places of the requested sections in one StoredSettings, from which Place later
 * serves single windows. WriteSettingsFile works through the runs in order. Each of the two opens
 * an IniBatch first, so that its key accesses share one batch.
 */
#include "files/settingsfile.h"

#include "files/inifile.h"

namespace files {

const StoredPlace *StoredSettings::Place(const QString &section) const {
    // Matches the upper-case keys set by ReadSettingsFile. The pointer leads into the map and is
    // valid only while these settings and their entry exist.
    const auto it = places.find(section.toUpper());
    return it == places.end() ? nullptr : &it->second;
}

namespace {
std::optional<int> ReadOptionalInteger(const IniFile &ini, const QString &section,
                                       const QString &key) {
    // Two different fallbacks tell a missing or unreadable value from a stored one.
    const int a = ini.ReadInteger(section, key, 0);
    // A stored 25 returns at once. A stored 0 answers 0 to both calls, while a missing key answers
    // 0 and then 1 and so yields no value.
    if (a != 0) return a;
    if (ini.ReadInteger(section, key, 1) == 0) return 0;
    return std::nullopt;
}
} // namespace

StoredSettings ReadSettingsFile(const QString &path, const std::vector<QString> &placeSections) {
    const IniBatch batch(path); // one read of the file for all its keys
    const IniFile ini(path);
    StoredSettings s;
    s.exists = ini.Exists();
    // Without a file the options keep their false defaults and `places` stays empty, so Place
    // gives null for any section.
    if (!s.exists) return s;
    const QString options = QStringLiteral("Einstellungen");
    s.thousands = ini.ReadBool(options, QStringLiteral("Trennzeichen"), false);
    s.calendar = ini.ReadBool(options, QStringLiteral("Beginn"), false);
    s.date = ini.ReadBool(options, QStringLiteral("Datum"), false);
    s.elapsed = ini.ReadBool(options, QStringLiteral("Zeitdauer"), false);
    s.last = ini.ReadBool(options, QStringLiteral("Letzte"), false);
    s.rememberPositions =
        ini.ReadBool(QStringLiteral("Ansicht"), QStringLiteral("SetPosition"), false);
    for (const QString &section : placeSections) {
        // Creates the entry even if none of the four keys is found; Place then returns a place
        // with empty values, not null.
        StoredPlace &p = s.places[section.toUpper()];
        p.left = ReadOptionalInteger(ini, section, QStringLiteral("Left"));
        p.top = ReadOptionalInteger(ini, section, QStringLiteral("Top"));
        p.width = ReadOptionalInteger(ini, section, QStringLiteral("Width"));
        p.height = ReadOptionalInteger(ini, section, QStringLiteral("Height"));
    }
    return s;
}

void WriteSettingsFile(const QString &path, const std::vector<SettingsWriteRun> &runs) {
    const IniBatch batch(path);
    const IniFile ini(path);
    for (const SettingsWriteRun &run : runs)
        for (const SettingsWrite &w : run)
            if (!ini.WriteString(w.section, w.key, w.value)) break;
}

} // namespace files
