#include "files/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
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

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // commit() does not notice when writing out the last buffered block fails (a full
    // disk), so that block is flushed and checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
