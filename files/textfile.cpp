#include "files/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

QByteArray ToAnsi(const QString &text) {
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

QString FromAnsi(const QByteArray &bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QString ReplaceExtension(const QString &path, const QString &extension) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name (".plan") is part of the name, not an extension.
    return (dot > slash + 1 ? path.left(dot) : path) + extension;
}

namespace {

bool WriteAll(int fd, const QByteArray &bytes) {
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        left -= written;
    }
    return true;
}

// Only once the whole new length is reserved in the file is the old content overwritten,
// so that a full disk refuses the save before anything of the old file is lost.
bool RewriteInPlace(const QByteArray &name, const QByteArray &bytes) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              (bytes.isEmpty() || ::posix_fallocate(fd, 0, off_t(bytes.size())) == 0);
    ok = ok && WriteAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

QString TemporaryFilePath(const QString &path) {
    const QFileInfo target(path);
    return target.path() + QStringLiteral("/.") + target.fileName() +
           QStringLiteral(".tilgora-tmp");
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    QFileInfo target(path);
    // A link is followed, so that the file it names is replaced and the link stays.
    if (target.isSymLink()) target.setFile(target.canonicalFilePath());
    if (target.filePath().isEmpty() || (target.exists() && !target.isFile())) return false;
    const QByteArray name = QFile::encodeName(target.absoluteFilePath());
    const QByteArray temporary = QFile::encodeName(TemporaryFilePath(target.absoluteFilePath()));
    struct stat earlier {};
    const bool exists = ::stat(name.constData(), &earlier) == 0;

    // A leftover of an interrupted save of this file goes first.
    ::unlink(temporary.constData());
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        const bool folderLocked = errno == EACCES || errno == EPERM || errno == EROFS;
        return exists && folderLocked && RewriteInPlace(name, bytes);
    }
    bool ok = (!exists || ::fchmod(fd, earlier.st_mode & 07777) == 0) && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), name.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    // The new name itself survives a power loss only once the folder is on disk.
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool OpenRegularFile(QFile &file, const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // A pipe would block in open() and a device could be read for ever.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // The name may have been replaced since the check above.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QStringList> ReadLines(const QString &path, int maxLines, qsizetype maxLineLength) {
    QFile file;
    if (!OpenRegularFile(file, path)) return std::nullopt;
    QStringList lines;
    QByteArray line;
    bool lineStarted = false;
    auto finishLine = [&] {
        if (line.endsWith('\r')) line.chop(1);
        lines << FromAnsi(line);
        line.clear();
        lineStarted = false;
    };
    std::array<char, 64 * 1024> block;
    while (lines.size() < maxLines) {
        const qint64 count = file.read(block.data(), qint64(block.size()));
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        const char *at = block.data();
        const char *const end = block.data() + count;
        while (at < end && lines.size() < maxLines) {
            const char *newline =
                static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
            const char *lineEnd = newline ? newline : end;
            const qsizetype room = maxLineLength - line.size();
            line.append(at, std::min<qsizetype>(lineEnd - at, room));
            lineStarted = true;
            at = newline ? newline + 1 : end;
            // A cut last line ends here; the rest of the file is never read.
            if (newline || (line.size() >= maxLineLength && lines.size() + 1 == maxLines))
                finishLine();
        }
    }
    if (lineStarted && lines.size() < maxLines) finishLine();
    return lines;
}

std::optional<QByteArray> ReadSmallFile(const QString &path, qint64 maxBytes) {
    QFile file;
    if (!OpenRegularFile(file, path)) return std::nullopt;
    QByteArray bytes;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const qint64 count = file.read(block.data(), qint64(block.size()));
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        if (bytes.size() + count > maxBytes) return std::nullopt;
        bytes.append(block.data(), count);
    }
}

} // namespace files
