#pragma once
// Whole-file reads and writes for test fixtures.

#include <QByteArray>
#include <QString>

// The file's bytes; "<missing>" when it cannot be read, so a comparison shows why.
QByteArray FileBytes(const QString &path);
// Writes the bytes, failing the running test when that is not possible.
void WriteBytes(const QString &path, const QByteArray &bytes);
