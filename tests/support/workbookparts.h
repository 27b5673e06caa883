#pragma once
// The parts of a written workbook, read with unzip, for tests.

#include <QByteArray>
#include <QMap>
#include <QString>

// The part's unpacked bytes; empty when it is missing.
QByteArray WorkbookPart(const QString &path, const QString &part);
// Every part's name and unpacked size.
QMap<QString, qint64> WorkbookPartSizes(const QString &path);
