#pragma once
// Sectioned key=value settings file with the semantics of the classic profile-file
// functions: section and key names case-insensitive, a write replaces its key in place
// and keeps every other line, booleans "1"/"0". Each call opens and closes the file.

#include <QString>
#include <QStringList>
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

// Keeps one settings file in memory while it lives: every IniFile of the same path reads
// and writes this copy, and the file is replaced once, when the batch ends, if anything
// changed. For runs of many writes, such as every window saving its section on exit. The
// bytes are those the single writes would have left. A batch started while another
// runs does nothing of its own.
class IniBatch {
  public:
    explicit IniBatch(const QString &path);
    ~IniBatch();
    IniBatch(const IniBatch &) = delete;
    IniBatch &operator=(const IniBatch &) = delete;

  private:
    friend class IniFile;
    QString path_;
    std::optional<QStringList> lines_; // none: the file cannot be read, nor is it replaced
    bool writable_ = false;
    bool changed_ = false;
};

} // namespace files
