/*
 * Checks that a financing with one part of each kind is written to fixed bytes, read back from
 * disk as an equal value, and refused with a line number and a reason when the text breaks a rule.
 * One constant record and its byte form serve both the writing and the reading tests, so a change
 * to the format has to change the two together. Refusals are parsed in memory, while the reading
 * and access tests use files in a temporary directory that lives as long as the test object.
 */
#include "files/mixfile.h"
#include "files/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tilgora;
using files::MixFile;

namespace {

PartFields Part(PartKind kind, const char *name, const char *amount, const char *rate,
                const char *repayment, const char *term, const char *free, const char *fixed,
                const char *follow) {
    return {kind, name, amount, rate, repayment, term, free, fixed, follow};
}

// The first name holds a semicolon and quotation marks, so the written line has to quote it and
// double the inner quotes. Amounts are kept as text, which is why "300.000" keeps its dot.
const MixFile kFinancing{
    {"0", "1,5", "3"},
    {Part(PartKind::Annuity, "Hausbank; \"Süd\"", "300.000", "3,8", "2", "", "", "10", ""),
     Part(PartKind::Promotional, "KfW 124", "100000", "3", "", "25", "3", "10", "4,5"),
     Part(PartKind::Bullet, "", "50000,5", "4", "", "15", "", "15", "")}};

// The literal is split after \xbc because the "d" that follows is a hex digit and would be drawn
// into the escape. A part line has ten fields, so an empty last field still leaves its semicolon
// at the end.
const QByteArray kBytes = "Tilgora-Gesamtfinanzierung;1\r\n"
                          "Aufschlaege;0;1,5;3\r\n"
                          "Baustein;A;\"Hausbank; \"\"S\xc3\xbc"
                          "d\"\"\";300.000;3,8;2;;;10;\r\n"
                          "Baustein;F;KfW 124;100000;3;;25;3;10;4,5\r\n"
                          "Baustein;E;;50000,5;4;;15;;15;\r\n";

// Works without a file; the variant holds either the record or the line and reason of the refusal.
std::variant<MixFile, files::RecordError> Parse(const QByteArray &bytes) {
    return files::ParseMixFile(files::TextLines(files::DecodeText(bytes)));
}

} // namespace

class MixFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

  private slots:
    void writtenAsUtf8WithCrLfAndQuotes() { QCOMPARE(files::MixFileBytes(kFinancing), kBytes); }

    void readBack_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as written") << kBytes;
        QTest::newRow("LF") << QByteArray(kBytes).replace("\r\n", "\n");
        // The ü shrinks to the single byte FC, and chopped(2) takes off the last CR LF.
        QTest::newRow("Windows-1252, no last line end")
            << QByteArray(kBytes).replace("\xc3\xbc", "\xfc").chopped(2);
    }
    void readBack() {
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(QStringLiteral("f.gfz"));
        QVERIFY(files::WriteFileAtomically(path, bytes));
        const files::MixFileRead read = files::ReadMixFile(path);
        QCOMPARE(int(read.outcome), int(files::MixFileOutcome::Read));
        QVERIFY(read.file == kFinancing);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray head = "Tilgora-Gesamtfinanzierung;1\r\nAufschlaege;0;1\r\n";
        QTest::newRow("empty") << QByteArray() << 1 << "„Tilgora-Gesamtfinanzierung;1“ erwartet.";
        QTest::newRow("other version") << QByteArray("Tilgora-Gesamtfinanzierung;2\r\n") << 1
                                       << "„Tilgora-Gesamtfinanzierung;1“ erwartet.";
        QTest::newRow("no steps line")
            << QByteArray("Tilgora-Gesamtfinanzierung;1\r\n") << 2 << "Zinsaufschläge fehlen.";
        QTest::newRow("step out of range")
            << QByteArray("Tilgora-Gesamtfinanzierung;1\r\nAufschlaege;0;11\r\n") << 2
            << "„Zinsaufschläge (Prozentpunkte)“: 11 liegt nicht zwischen -5 und 10.";
        // Only nine fields: the semicolon after the last 10 is missing, and with it the empty
        // tenth field.
        QTest::newRow("too few fields") << head + "Baustein;A;x;1000;4;2;;;10\r\n"
                                        << 3 << "Baustein mit 10 Feldern erwartet.";
        QTest::newRow("unknown kind") << head + "Baustein;B;x;1000;4;2;;;10;\r\n"
                                      << 3 << "Art „B“ unbekannt (A, F oder E erwartet).";
        QTest::newRow("field of another kind")
            << head + "Baustein;E;x;1000;4;2;10;;10;\r\n"
            << 3 << "„Tilgung p.a. (%)“ gehört nicht zu dieser Art.";
        // The term is 10 years and so is the free period; the highest value the message allows is
        // 9.
        QTest::newRow("input check") << head + "Baustein;F;x;1000;4;;10;10;5;\r\n"
                                     << 3 << "„tilgungsfreie Jahre“ muss zwischen 0 und 9 liegen.";
        QTest::newRow("no number")
            << head + "Baustein;A;x;1000;vier;2;;;10;\r\n"
            << 3 << "„Sollzins p.a. (%)“: 'vier' ist kein gültiger Gleitkommawert";
        QTest::newRow("open quote") << head + "Baustein;A;\"x;1000;4;2;;;10;\r\n"
                                    << 3 << "Anführungszeichen nicht geschlossen.";
        QByteArray seven = head;
        for (int k = 0; k < 7; ++k)
            seven += "Baustein;A;x;1000;4;2;;;10;\r\n";
        QTest::newRow("seven parts") << seven << 9 << "mehr als 6 Bausteine.";
    }
    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const auto parsed = Parse(bytes);
        // get_if gives null if the text was accepted, and the QVERIFY below then leaves before the
        // pointer is used.
        const auto *error = std::get_if<files::RecordError>(&parsed);
        QVERIFY(error);
        QCOMPARE(error->line, line);
        QCOMPARE(error->reason, reason);
    }

    void missingOrHugeFile() {
        QCOMPARE(int(files::ReadMixFile(dir_.filePath(QStringLiteral("none.gfz"))).outcome),
                 int(files::MixFileOutcome::NoAccess));
        const QString huge = dir_.filePath(QStringLiteral("huge.gfz"));
        QVERIFY(files::WriteFileAtomically(huge, kBytes + QByteArray(2 << 20, ' ')));
        const files::MixFileRead read = files::ReadMixFile(huge);
        QCOMPARE(int(read.outcome), int(files::MixFileOutcome::Incompatible));
        QCOMPARE(read.error.line, 1);
    }
};

QTEST_GUILESS_MAIN(MixFileTest)
#include "mixfile_test.moc"
