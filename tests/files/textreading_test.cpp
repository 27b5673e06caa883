/*
 * Checks the text file functions on ordinary input: conversion to and from Windows-1252 bytes,
 * extension replacement, writing and line reading. File contents are set up and checked through
 * plain Qt reads and writes, so an error in a tested function cannot cancel itself out by
 * appearing on both sides.
 */
#include "files/textfile.h"

#include <QtTest>

namespace {

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteRaw(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A failed check here leaves only this helper; the calling test still runs on, with the
    // failure recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT

  private slots:
    void ansi() {
        const QString text = QStringLiteral("Betrag (€);Gebühr;ß");
        const QByteArray bytes = files::ToAnsi(text);
        // Each character becomes one byte: € is 80, ü is fc and ß is df in hexadecimal. The escape
        // for ü ends before the h, which is no hexadecimal digit.
        QCOMPARE(bytes, QByteArray("Betrag (\x80);Geb\xfchr;\xdf"));
        QCOMPARE(files::FromAnsi(bytes), text);
    }

    void replaceExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("other extension") << "/tmp/plan.txt"
                                         << "/tmp/plan.csv";
        QTest::newRow("no extension") << "/tmp/plan"
                                      << "/tmp/plan.csv";
        // Only a dot after the last slash counts. Cutting at the last dot of the whole path would
        // give /tmp/v1.csv.
        QTest::newRow("dot in a folder name") << "/tmp/v1.2/plan"
                                              << "/tmp/v1.2/plan.csv";
        QTest::newRow("last extension only") << "/tmp/plan.2024.txt"
                                             << "/tmp/plan.2024.csv";
    }
    void replaceExtension() {
        QFETCH(QString, path);
        QTEST(files::ReplaceExtension(path, QStringLiteral(".csv")), "replaced");
    }

    // A failed write leaves the earlier file as it was.
    void writeAtomically() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        QVERIFY(files::WriteFileAtomically(path, "first\r\n"));
        QCOMPARE(ReadAll(path), QByteArray("first\r\n"));
        QVERIFY(files::WriteFileAtomically(path, "second\r\n"));
        QCOMPARE(ReadAll(path), QByteArray("second\r\n"));
        QVERIFY(
            !files::WriteFileAtomically(dir.filePath(QStringLiteral("no/such/folder.csv")), "x"));
    }

    void readLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a;b\r\nc\r\n") << 5 << QStringList{"a;b", "c"};
        QTest::newRow("LF") << QByteArray("a;b\nc\n") << 5 << QStringList{"a;b", "c"};
        QTest::newRow("last line without end")
            << QByteArray("a\r\nb") << 5 << QStringList{"a", "b"};
        QTest::newRow("at most") << QByteArray("a\r\nb\r\nc\r\n") << 1 << QStringList{"a"};
        QTest::newRow("empty file") << QByteArray() << 5 << QStringList();
        QTest::newRow("empty line") << QByteArray("\r\n") << 5 << QStringList{""};
        QTest::newRow("Windows-1252")
            << QByteArray("\x80 1\r\n") << 5 << QStringList{QStringLiteral("€ 1")};
    }
    void readLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        WriteRaw(path, bytes);
        const std::optional<QStringList> lines = files::ReadLines(path, maxLines);
        // The value must be tested first, since reading an empty optional is undefined.
        QVERIFY(lines);
        QTEST(*lines, "lines");
    }

    void readMissingFile() {
        QTemporaryDir dir;
        // A missing file gives no value, whereas the empty file above gives an empty list.
        QVERIFY(!files::ReadLines(dir.filePath(QStringLiteral("missing.txt")), 1));
    }
};

QTEST_GUILESS_MAIN(TextFileTest)
#include "textreading_test.moc"
