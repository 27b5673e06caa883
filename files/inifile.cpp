/*
 * Reads and changes single keys of a settings file by treating it as a list of lines. Without a
 * batch, each read loads the file anew and each write loads it, changes the list and replaces the
 * file. While an IniBatch for the same path is registered in g_batch, IniFile works on the batch's
 * lines instead, and the batch stores them once in its destructor. Paths are compared as text, so
 * both sides must be given the same spelling.
 */
#include "files/inifile.h"

#include "core/numbers.h"
#include "files/textfile.h"

#include <QFileInfo>
#include <QStringList>

namespace files {

namespace {

// Settings files are small; anything beyond this is not ours to rewrite.
constexpr qint64 kMaxSize = 16 * 1024 * 1024;

// A missing file gives an empty list, so a first write can create it. An unreadable one gives no
// list at all, which makes writers refuse instead of replacing content they never saw.
std::optional<QStringList> Lines(const QString &path) {
    if (!QFileInfo::exists(path)) return QStringList();
    // A pipe or a link to a device is neither read nor replaced.
    const std::optional<QByteArray> bytes = ReadSmallFile(path, kMaxSize);
    if (!bytes) return std::nullopt;
    QString text = FromAnsi(*bytes);
    // Files with plain LF are accepted too; Store writes CR LF throughout.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final line break yields an empty last element. Store adds that break again, so keeping
    // the element would lengthen the file by a blank line with each write.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The name ends at the first "]" and whatever follows is ignored: "[ Main ] x" gives "Main".
bool IsSection(const QString &line, QString *name) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.contains(QLatin1Char(']'))) return false;
    *name = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return true;
}

// Splits at the first "=", so a value may contain more of them: "a = b=c" has the key "a" and the
// value "b=c".
bool IsKey(const QString &line, const QString &key, QString *value) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool Store(const QString &path, const QStringList &lines) {
    // Replaced as a whole, so that a full disk cannot leave a file cut off mid-line.
    return WriteFileAtomically(path,
                               ToAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// Neither a read-only file nor one in a folder we may not write to is replaced.
bool MayReplace(const QString &path) {
    const QFileInfo info(path);
    return !info.exists() || (info.permissions() & QFileDevice::WriteOwner);
}

// The first match wins. A section that occurs twice is searched in both places, since a later
// header of the same name switches inSection on again.
std::optional<QString> Find(const QStringList &lines, const QString &section, const QString &key) {
    bool inSection = false;
    for (const QString &line : lines) {
        QString name, value;
        if (IsSection(line, &name))
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        else if (inSection && IsKey(line, key, &value))
            return value;
    }
    return std::nullopt;
}

// Replaces the key in place, or adds it at the end of its section, or adds the section.
void Put(QStringList &lines, const QString &section, const QString &key, const QString &value) {
    const QString entry = key + QLatin1Char('=') + value;
    // lastInSection follows the last line that is not blank, so a new key goes before the blank
    // lines that separate sections. For "[A]", "x=1", "", "[B]" it is 1 and the entry is inserted
    // at 2.
    qsizetype sectionStart = -1, lastInSection = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name, old;
        if (IsSection(lines[i], &name)) {
            // Only the first section of that name is changed. Find reaches it first too, so the
            // value just written is the one read back.
            if (sectionStart >= 0) break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = lastInSection = i;
        } else if (sectionStart >= 0) {
            if (IsKey(lines[i], key, &old)) {
                lines[i] = entry;
                return;
            }
            if (!lines[i].trimmed().isEmpty()) lastInSection = i;
        }
    }
    if (sectionStart >= 0) {
        lines.insert(lastInSection + 1, entry);
    } else {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }
}

// The batch in force, or null. It points to an object owned elsewhere, which takes itself out when
// it is destroyed.
IniBatch *g_batch = nullptr; // the program is single-threaded

} // namespace

bool IniFile::Exists() const {
    // A changed batch counts as an existing file, although a new file reaches the disk only when
    // the batch ends.
    if (const IniBatch *batch = g_batch; batch && batch->path_ == path_ && batch->changed_)
        return true;
    return QFileInfo(path_).isFile();
}

std::optional<QString> IniFile::ReadString(const QString &section, const QString &key) const {
    // A batch whose file could not be read answers like a missing key, so callers get their
    // fallback.
    if (const IniBatch *batch = g_batch; batch && batch->path_ == path_)
        return batch->lines_ ? Find(*batch->lines_, section, key) : std::nullopt;
    const std::optional<QStringList> lines = Lines(path_);
    return lines ? Find(*lines, section, key) : std::nullopt;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int fallback) const {
    const std::optional<QString> value = ReadString(section, key);
    if (!value) return fallback;
    try {
        return tilgora::ParseWholeNumber(value->toStdString());
    } catch (const tilgora::ConversionError &) {
        return fallback;
    }
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool fallback) const {
    // Any whole number other than 0 reads as true, not just the "1" that WriteBool stores.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value) const {
    // Within a batch, true means that the change was taken into memory; the file itself is written
    // later.
    if (IniBatch *batch = g_batch; batch && batch->path_ == path_) {
        if (!batch->writable_ || !batch->lines_) return false;
        Put(*batch->lines_, section, key, value);
        batch->changed_ = true;
        return true;
    }
    if (!MayReplace(path_)) return false;
    std::optional<QStringList> lines = Lines(path_);
    if (!lines) return false;
    Put(*lines, section, key, value);
    return Store(path_, *lines);
}

bool IniFile::WriteInteger(const QString &section, const QString &key, int value) const {
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString &section, const QString &key, bool value) const {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// A nested batch keeps no lines and stays unregistered, so IniFile goes on using the outer one,
// even when the nested path differs.
IniBatch::IniBatch(const QString &path) : path_(path) {
    if (g_batch) return; // within a running batch, which writes at its end
    lines_ = Lines(path);
    writable_ = MayReplace(path);
    g_batch = this;
}

IniBatch::~IniBatch() {
    // Only the registered batch may clear g_batch and store. A nested one ending first must leave
    // the outer batch in force.
    if (g_batch != this) return;
    g_batch = nullptr;
    if (changed_ && lines_) Store(path_, *lines_);
}

} // namespace files
