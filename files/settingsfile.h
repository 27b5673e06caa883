#pragma once
// The program's settings file as values: what it holds at start, and the writes of the end
// in their order. Sections, keys and bytes are those of the profile-file functions
// (files/inifile.h).

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace files {

// A window's place as the file keeps it; a missing or unreadable key stays empty, so that
// the window keeps its present value there.
struct StoredPlace {
    std::optional<int> left, top, width, height;
};

struct StoredSettings {
    bool exists = false;
    // "Einstellungen" and "Ansicht"; false when missing.
    bool thousands = false, calendar = false, date = false, elapsed = false, last = false;
    bool rememberPositions = false;
    // By section name, as written in upper case for the case-insensitive lookup.
    std::map<QString, StoredPlace> places;

    const StoredPlace *Place(const QString &section) const;
};

StoredSettings ReadSettingsFile(const QString &path, const std::vector<QString> &placeSections);

// One run of writes that ends at the first one that fails, as each window's own writing
// did; the runs after it still try theirs.
struct SettingsWrite {
    QString section, key, value;
};
using SettingsWriteRun = std::vector<SettingsWrite>;

// The runs in their order, replacing the file once; write failures are not reported.
void WriteSettingsFile(const QString &path, const std::vector<SettingsWriteRun> &runs);

} // namespace files
