/*
 * Runs the external unzip program and parses its output; a run that yields nothing gives empty
 * results.
 */
#include "workbookparts.h"

#include <QProcess>

namespace {

QByteArray Unzip(const QStringList &arguments) {
    QProcess process;
    process.start(QStringLiteral("unzip"), arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

} // namespace

QByteArray WorkbookPart(const QString &path, const QString &part) {
    return Unzip({QStringLiteral("-p"), path, part});
}

QMap<QString, qint64> WorkbookPartSizes(const QString &path) {
    QMap<QString, qint64> sizes;
    // "  Length      Date    Time    Name", then a line per part.
    for (const QByteArray &line : Unzip({QStringLiteral("-l"), path}).split('\n')) {
        const QStringList fields = QString::fromUtf8(line).simplified().split(QLatin1Char(' '));
        bool number = false;
        const qint64 size = fields.value(0).toLongLong(&number);
        // Keeps "1024 2024-05-15 10:30 xl/workbook.xml", with four fields. The heading and dashes
        // fail the number test, and a total such as "9000 7 files" has three fields.
        if (number && fields.size() == 4) sizes.insert(fields[3], size);
    }
    return sizes;
}
