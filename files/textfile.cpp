#include "files/textfile.h"

#include "core/messages.h"
#include "platform/desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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
    return (dot > slash ? path.left(dot) : path) + extension;
}

std::optional<QString> AskExportPath(const QString &title, const QString &filter,
                                     const QString &extension) {
    std::optional<QString> chosen =
        platform::desktop().SaveFileName({title, filter, platform::ProgramFolder()});
    if (!chosen) return std::nullopt;
    const QString path = ReplaceExtension(*chosen, extension);
    if (QFileInfo::exists(path)) {
        platform::BoxRequest warning;
        warning.kind = tilgora::BoxKind::Warning;
        warning.caption = QString::fromUtf8(tilgora::BoxCaption(tilgora::BoxKind::Warning));
        warning.text =
            QFileInfo(path).fileName() +
            QStringLiteral("\r\nDatei bereits vorhanden.\r\nDie Daten werden überschrieben.");
        warning.okCancel = true;
        if (!platform::desktop().MessageBox(warning)) return std::nullopt;
    }
    return path;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QStringList> ReadLines(const QString &path, int maxLines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList lines;
    while (lines.size() < maxLines && !file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.isEmpty() && file.error() != QFileDevice::NoError) return std::nullopt;
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        lines << FromAnsi(line);
    }
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return lines;
}

} // namespace files
