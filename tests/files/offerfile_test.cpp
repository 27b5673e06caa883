/*
 * Checks that an offer comparison survives being written and read, and that bad files are refused
 * with the right message. One OfferFile and the bytes it must become serve as the shared
 * reference: the write test compares them directly, the read tests store variants of the bytes in
 * a temporary directory and pass the path to ReadOfferFile. Qt Test runs a _data function first
 * and then its partner once per row, so column names and types must match the QFETCH lines.
 */
#include "filebytes.h"
#include "files/offerfile.h"

#include <QTemporaryDir>
#include <QtTest>

using files::OfferFile;

namespace {

// The first name holds quotes, a separator and an umlaut, so quoting and encoding are tested
// together; the second name and the comparison rate are empty. Numbers stay text, so 1.500,50 must
// keep its thousands dot.
const OfferFile kFile{"300.000",
                      "",
                      {{"Bank \"Süd\"; Filiale", "3,6", "2", "100", "0", "10"},
                       {"", "3,4", "2", "98", "1.500,50", "15"}}};

// The literal is cut after \xbc because a hex escape takes in every hex digit that follows, and
// the d of Süd is one.
const QByteArray kBytes("Tilgora-Angebotsvergleich;1\r\nBedarf;300.000\r\nVergleichsrate;\r\n"
                        "Angebot;\"Bank \"\"S\xc3\xbc"
                        "d\"\"; Filiale\";3,6;2;100;0;10\r\n"
                        "Angebot;;3,4;2;98;1.500,50;15\r\n");

} // namespace

class OfferFileTest : public QObject {
    Q_OBJECT

  private slots:
    void writesTheFieldsAsTyped() { QCOMPARE(files::OfferFileBytes(kFile), kBytes); }

    // UTF-8 with CR LF as written; LF and Windows-1252 are read alike.
    void readsWhatItWrote_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as written") << kBytes;
        QByteArray lf = kBytes;
        lf.replace("\r\n", "\n");
        QTest::newRow("LF") << lf;
        QByteArray ansi = kBytes;
        // ü is the only non-ASCII letter in kBytes, so this one replacement turns the whole text
        // into Windows-1252. Another such letter would need its own.
        ansi.replace("\xc3\xbc", "\xfc");
        QTest::newRow("Windows-1252") << ansi;
    }

    void readsWhatItWrote() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.avg");
        WriteBytes(path, bytes);
        const files::OfferFileRead read = files::ReadOfferFile(path);
        QCOMPARE(read.outcome, files::OfferFileOutcome::Read);
        QVERIFY(read.file == kFile);
    }

    void refusesNamingLineAndReason_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray head(
            "Tilgora-Angebotsvergleich;1\r\nBedarf;300000\r\nVergleichsrate;\r\n");
        const QByteArray offer("Angebot;A;3,6;2;100;0;10\r\n");
        QTest::newRow("other kind")
            << QByteArray("Tilgora-Sondertilgungsplan;1\r\n")
            << "Zeile 1: Die erste Zeile lautet nicht „Tilgora-Angebotsvergleich;1“.";
        QTest::newRow("empty") << QByteArray()
                               << "Zeile 1: Die erste Zeile lautet nicht "
                                  "„Tilgora-Angebotsvergleich;1“.";
        QTest::newRow("need missing") << QByteArray("Tilgora-Angebotsvergleich;1\r\n")
                                      << "Zeile 2: Erwartet wird „Bedarf;<Betrag>“.";
        QTest::newRow("need too small")
            << QByteArray("Tilgora-Angebotsvergleich;1\r\nBedarf;999\r\nVergleichsrate;\r\n")
            << "Zeile 2: benötigte Auszahlung (€): „999“ liegt außerhalb des gültigen Bereichs "
               "von 1000 bis 10.000.000.000.000,00.";
        QTest::newRow("comparison no number")
            << QByteArray("Tilgora-Angebotsvergleich;1\r\nBedarf;\r\nVergleichsrate;abc\r\n")
            << "Zeile 3: Vergleichsrate (€): „abc“ ist keine Zahl.";
        QTest::newRow("extra field") << QByteArray("Tilgora-Angebotsvergleich;1\r\nBedarf;;\r\n")
                                     << "Zeile 2: Erwartet wird „Bedarf;<Betrag>“.";
        QTest::newRow("rate out of range")
            << head + offer + "Angebot;B;200;2;100;0;10\r\n"
            << "Zeile 5: Angebot „B“, Sollzins p.a. (%): „200“ liegt außerhalb des gültigen "
               "Bereichs von -10 bis 150.";
        QTest::newRow("field missing") << head + "Angebot;A;3,6;2;100;0\r\n"
                                       << "Zeile 4: Erwartet wird „Angebot;<Anbieter>;<Sollzins>;"
                                          "<Tilgung>;<Auszahlung>;<Gebühren>;<Zinsbindung>“.";
        QTest::newRow("quote not closed")
            << head + "Angebot;\"A;3,6;2;100;0;10\r\n"
            << "Zeile 4: Erwartet wird „Angebot;<Anbieter>;<Sollzins>;<Tilgung>;<Auszahlung>;"
               "<Gebühren>;<Zinsbindung>“.";
        QTest::newRow("nine offers")
            << head + offer.repeated(9) << "Zeile 12: Mehr als 8 Angebote.";
    }

    void refusesNamingLineAndReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.avg");
        WriteBytes(path, bytes);
        const files::OfferFileRead read = files::ReadOfferFile(path);
        QCOMPARE(read.outcome, files::OfferFileOutcome::Incompatible);
        QCOMPARE(QString::fromStdString(read.message),
                 QStringLiteral("Datenformat nicht kompatibel.\n") + message);
    }

    // A file too large to be one of ours has no line to name.
    void tooLargeNamesNoLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.avg");
        // The valid text in front leaves size as the ground for refusal: 2^20 blanks plus kBytes
        // is more than 1 MiB.
        WriteBytes(path, kBytes + QByteArray(1 << 20, ' '));
        const files::OfferFileRead read = files::ReadOfferFile(path);
        QCOMPARE(read.outcome, files::OfferFileOutcome::Incompatible);
        QCOMPARE(read.message,
                 std::string("Datenformat nicht kompatibel.\nDie Datei ist größer als 1 MB."));
        // The same text must come from the error alone, here without a line number.
        QCOMPARE(files::IncompatibleText(read.error), read.message);
    }

    void missingFileIsNoAccess() {
        QTemporaryDir dir;
        QCOMPARE(files::ReadOfferFile(dir.filePath("none.avg")).outcome,
                 files::OfferFileOutcome::NoAccess);
    }
};

QTEST_GUILESS_MAIN(OfferFileTest)
#include "offerfile_test.moc"
