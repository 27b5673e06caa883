#pragma once
// Sectioned key=value settings file with the semantics of the classic profile-file
// functions: section and key names case-insensitive, a write replaces its key in place
// and keeps every other line, booleans "1"/"0". Each call opens and closes the file.

#include <QString>
#include <optional>

namespace files {

class IniFile {
  public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString &Path() const { return path_; }
    bool Exists() const;

    std::optional<QString> ReadString(const QString &section, const QString &key) const;
    // A missing key or a value that is no whole number gives the default.
    int ReadInteger(const QString &section, const QString &key, int fallback) const;
    bool ReadBool(const QString &section, const QString &key, bool fallback) const;

    // False when the file could not be written; nothing is reported.
    bool WriteString(const QString &section, const QString &key, const QString &value) const;
    bool WriteInteger(const QString &section, const QString &key, int value) const;
    bool WriteBool(const QString &section, const QString &key, bool value) const;

  private:
    QString path_;
};

} // namespace files
