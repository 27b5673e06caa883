/*
 * Checks the export and import of the three main inputs, amount, rate and repayment, as one line
 * with two semicolons. MainInputLine and MainInputFileBytes build the file content;
 * ReadMainInputFile takes a path and a length limit and returns an outcome with optional texts.
 * The two are separate, as a file can be incompatible and still deliver the texts of its first
 * line. The remaining tests feed it noise, a huge line and paths that are no readable file.
 */
#include "files/maininput.h"

#include <QtTest>

using files::MainInputOutcome;

Q_DECLARE_METATYPE(files::MainInputOutcome)

namespace {

// The limit per text passed to ReadMainInputFile; hugeLine expects a longer text to be cut to it.
constexpr qsizetype kFieldLength = 32767;

// Returns an empty path on failure, which the reader then cannot open. The file is closed on
// return, so its buffered bytes are on disk before the test reads it. A second call in the same
// folder replaces the content.
QString WriteFile(const QTemporaryDir &dir, const QByteArray &bytes) {
    const QString path = dir.filePath(QStringLiteral("in.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

} // namespace

class MainInputTest : public QObject {
    Q_OBJECT

  private slots:
    void lineAndFileBytes() {
        const QString line = files::MainInputLine("100.000,00", "5", "1");
        QCOMPARE(line, QStringLiteral("100000,00;5;1"));
        QCOMPARE(files::MainInputFileBytes(line), QByteArray("100000,00;5;1\r\n"));
        // Every dot of the line goes, not only the amount's.
        QCOMPARE(files::MainInputLine("1.000", "4.5", ".1"), QStringLiteral("1000;45;1"));
    }

    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<MainInputOutcome>("outcome");
        QTest::addColumn<QStringList>("texts"); // empty: no texts read

        const QStringList example{"100000,00", "5", "1"};
        QTest::newRow("as exported")
            << QByteArray("100000,00;5;1\r\n") << MainInputOutcome::Read << example;
        QTest::newRow("LF") << QByteArray("100000,00;5;1\n") << MainInputOutcome::Read << example;
        QTest::newRow("no line end")
            << QByteArray("100000,00;5;1") << MainInputOutcome::Read << example;
        QTest::newRow("CR at the end")
            << QByteArray("100000,00;5;1\r") << MainInputOutcome::Read << example;
        QTest::newRow("one ;") << QByteArray("100000;5\r\n") << MainInputOutcome::Incompatible
                               << QStringList();
        QTest::newRow("three ;") << QByteArray("100000;5;1;2\r\n") << MainInputOutcome::Incompatible
                                 << QStringList();
        // The count of semicolons decides, not the content. Three empty texts are still texts,
        // unlike the empty list of the rows above.
        QTest::newRow(";;") << QByteArray(";;\r\n") << MainInputOutcome::Read
                            << QStringList{"", "", ""};
        QTest::newRow("empty file") << QByteArray() << MainInputOutcome::Empty << QStringList();
        // Differs from the empty file: there is a line here, but it has no semicolons.
        QTest::newRow("only a line end")
            << QByteArray("\r\n") << MainInputOutcome::Incompatible << QStringList();
        // A second line is checked as well, even an empty one. It spoils the outcome, but the
        // texts of the first line stay.
        QTest::newRow("empty second line")
            << QByteArray("100000,00;5;1\r\n\r\n") << MainInputOutcome::Incompatible << example;
        QTest::newRow("bad second line")
            << QByteArray("100000,00;5;1\r\n7;8\r\n") << MainInputOutcome::Incompatible << example;
        // Reading stops after two lines, so the x in the third does no harm, and the values of the
        // second are not used.
        QTest::newRow("good second line, third never read")
            << QByteArray("100000,00;5;1\r\n7;8;9\r\nx\r\n") << MainInputOutcome::Read << example;
        // Texts are neither trimmed nor checked for being numbers. Byte 0x80 becomes the euro
        // sign, as in Windows-1252.
        QTest::newRow("texts as they stand")
            << QByteArray(" 1 ;abc;\x80 x") << MainInputOutcome::Read
            << QStringList{" 1 ", "abc", "€ x"};
        // A CR is dropped before an LF or at the end of the file; anywhere else it belongs to the
        // text.
        QTest::newRow("lone CR stays in the text")
            << QByteArray("1\r2;3;4\r\n") << MainInputOutcome::Read
            << QStringList{"1\r2", "3", "4"};
        // The length 7 is needed because a literal without it would end at its first zero byte.
        QTest::newRow("binary with two ;")
            << QByteArray("\x00\xff;\x01;\x7f\x00", 7) << MainInputOutcome::Read
            << QStringList{QString(QChar(0)) + QChar(0xff), QString(QChar(1)),
                           QString(QChar(0x7f)) + QChar(0)};
    }

    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(MainInputOutcome, outcome);
        QFETCH(QStringList, texts);
        QTemporaryDir dir;
        const files::MainInputFile file =
            files::ReadMainInputFile(WriteFile(dir, bytes), kFieldLength);
        QCOMPARE(file.outcome, outcome);
        // Texts have to be present exactly where the row lists some, whatever the outcome.
        QCOMPARE(file.inputs.has_value(), !texts.isEmpty());
        if (file.inputs)
            QCOMPARE((QStringList{file.inputs->amount, file.inputs->rate, file.inputs->repayment}),
                     texts);
    }

    // Every byte value, in a file that ends without a line end: read to the end, no texts.
    void binaryNoise() {
        // 7 is odd, so each round holds every byte value once. In round 0 the LF comes at b = 38
        // (266 & 0xff = 10) and the first semicolon at b = 45 (315 & 0xff = 59), so the first line
        // has none and gives no texts.
        QByteArray bytes;
        for (int round = 0; round < 64; ++round)
            for (int b = 0; b < 256; ++b)
                bytes.append(char((b * 7 + round) & 0xff));
        QTemporaryDir dir;
        const files::MainInputFile file =
            files::ReadMainInputFile(WriteFile(dir, bytes), kFieldLength);
        QCOMPARE(file.outcome, MainInputOutcome::Incompatible);
        QVERIFY(!file.inputs);
    }

    // A 50 MB line is read with the memory of one edit field.
    void hugeLine() {
        QTemporaryDir dir;
        const QByteArray tail(50 * 1024 * 1024, 'x');
        // The overlong last text is cut without changing the outcome, and the texts before it stay
        // whole.
        files::MainInputFile file =
            files::ReadMainInputFile(WriteFile(dir, "1;2;" + tail), kFieldLength);
        QCOMPARE(file.outcome, MainInputOutcome::Read);
        QCOMPARE(file.inputs->rate, QStringLiteral("2"));
        QCOMPARE(file.inputs->repayment, QString(kFieldLength, QLatin1Char('x')));

        // Without a semicolon the whole line belongs to the first text, and the reader has to get
        // past all of it to find that out.
        file = files::ReadMainInputFile(WriteFile(dir, tail), kFieldLength);
        QCOMPARE(file.outcome, MainInputOutcome::Incompatible);
    }

    void notReadable() {
        QTemporaryDir dir;
        // A folder, a missing file and a device. /dev/zero delivers bytes without end and no line
        // end, so it has to be refused before reading starts.
        for (const QString &path : {dir.path(), dir.filePath("missing.dat"), QString("/dev/zero")})
            QCOMPARE(files::ReadMainInputFile(path, kFieldLength).outcome,
                     MainInputOutcome::NoAccess);
    }
};

QTEST_MAIN(MainInputTest)
#include "maininput_test.moc"
