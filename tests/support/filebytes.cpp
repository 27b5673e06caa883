/*
 * Each call opens and closes its own file; a failed check in WriteBytes returns from that function
 * only.
 */
#include "filebytes.h"

#include <QFile>
#include <QTest>

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
