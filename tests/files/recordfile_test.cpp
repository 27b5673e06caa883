/*
 * Tests the text layer for files of records with fields split by semicolons: splitting and joining
 * one line, decoding bytes into lines, encoding lines into bytes, wording a refusal and reading a
 * file up to a size limit. Writing runs from JoinRecord to RecordFileBytes, reading from
 * DecodeText through TextLines to SplitRecord, and namesRoundTrip sends a name along that whole
 * path. Except for the last test, the checks work in memory.
 */
#include "files/recordfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace files;

class RecordFileTest : public QObject {
    Q_OBJECT
  private slots:
    void splitAndJoin_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "Angebot;Bank;3,6" << QStringList({"Angebot", "Bank", "3,6"});
        // Two separators make three fields; empty ones are kept at the start and at the end.
        QTest::newRow("empty fields") << ";;" << QStringList({"", "", ""});
        QTest::newRow("separator quoted")
            << "Angebot;\"Bank; Filiale\";3" << QStringList({"Angebot", "Bank; Filiale", "3"});
        QTest::newRow("quote doubled") << "Baustein;\"Die \"\"gute\"\" Bank\""
                                       << QStringList({"Baustein", "Die \"gute\" Bank"});
        QTest::newRow("umlaut") << "Baustein;Förderbank" << QStringList({"Baustein", "Förderbank"});
    }
    // A line splits into its fields, and the fields join back into the same line.
    void splitAndJoin() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        // The expected fields are wrapped in an optional, so a line that fails to split shows up
        // as a mismatch instead of an empty optional being read.
        QCOMPARE(SplitRecord(line), std::optional<QStringList>(fields));
        // Holds only for lines quoted where needed: a row with quotes around a plain field would
        // split but join without them.
        QCOMPARE(JoinRecord(fields), line);
    }

    // Whatever a name holds, the written line reads back as one record with the name on
    // one line: control characters as blanks, everything else as it was.
    void namesRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("read");
        QTest::newRow("separator") << "Bank; Filiale"
                                   << "Bank; Filiale";
        QTest::newRow("quotes") << "Die \"gute\" Bank"
                                << "Die \"gute\" Bank";
        QTest::newRow("tab") << "Bank\tA"
                             << "Bank A";
        QTest::newRow("line break") << "Zeile1\nZeile2"
                                    << "Zeile1 Zeile2";
        // CR and LF each become a blank of their own, hence two blanks here.
        QTest::newRow("CR LF, quoted") << "\"Zeile1\"\r\n;Zeile2"
                                       << "\"Zeile1\"  ;Zeile2";
        // U+2028, U+2029 and U+0085 also count as line breaks in Unicode, so they are turned into
        // blanks like LF.
        QTest::newRow("separators of Unicode")
            << QString::fromUtf8("a\u2028b\u2029c\u0085d") << "a b c d";
        QTest::newRow("non-Latin letters")
            << QString::fromUtf8("Банк Αθήνα 銀行 €") << QString::fromUtf8("Банк Αθήνα 銀行 €");
    }
    void namesRoundTrip() {
        QFETCH(QString, name);
        QFETCH(QString, read);
        // The name stands between two other records, so a line break that got through would give
        // more than three lines.
        const QByteArray bytes =
            RecordFileBytes({"Kopf;1", JoinRecord({"Baustein", name, "3,8"}), "Ende"});
        const QStringList lines = TextLines(DecodeText(bytes));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(SplitRecord(lines[1]), std::optional<QStringList>({"Baustein", read, "3,8"}));
        // A hand-edited line with a lone CR or tab reads the same way.
        QCOMPARE(SplitRecord("Baustein;\"a\rb\";c\td"),
                 std::optional<QStringList>({"Baustein", "a b", "c d"}));
    }

    void badQuotes_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("not closed") << "a;\"b;c";
        // After a closing quote only a separator or the end of the line may follow.
        QTest::newRow("text after quote") << "a;\"b\"c;d";
    }
    void badQuotes() {
        QFETCH(QString, line);
        QVERIFY(!SplitRecord(line));
    }

    // UTF-8 and Windows-1252 read alike, with either line end; blank lines at the end go.
    void decodesBothEncodings() {
        const QStringList want({"Kopf;1", "Bank;Köln €"});
        QCOMPARE(TextLines(DecodeText("Kopf;1\r\nBank;K\xc3\xb6ln \xe2\x82\xac\r\n")), want);
        // 0xf6 is never part of valid UTF-8, so this text can only be Windows-1252, where 0x80 is
        // the euro sign.
        QCOMPARE(TextLines(DecodeText("Kopf;1\nBank;K\xf6ln \x80\n\n")), want);
        // The BOM must not become part of the first field, and the last line counts without a line
        // end.
        QCOMPARE(TextLines(DecodeText("\xef\xbb\xbfKopf;1\r\nBank;K\xc3\xb6ln \xe2\x82\xac")),
                 want);
    }

    void writesUtf8WithCrLf() {
        // The last line ends in CR LF as well, and no BOM is written.
        QCOMPARE(RecordFileBytes({"Kopf;1", "ä"}), QByteArray("Kopf;1\r\n\xc3\xa4\r\n"));
    }

    void messageNamesLineAndReason() {
        QCOMPARE(IncompatibleText({3, QStringLiteral("Sollzins fehlt.")}),
                 std::string("Datenformat nicht kompatibel.\nZeile 3: Sollzins fehlt."));
    }

    void readsOnlySmallRegularFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Kopf;1\r\n");
        // Closing flushes the buffered bytes; before that the file on disk could still be empty.
        f.close();
        // The file has 8 bytes: within a limit of 100, above a limit of 4. std::get throws if the
        // result holds the other alternative, so a wrong kind of result fails the test too.
        QCOMPARE(std::get<QStringList>(ReadRecordFile(path, 100)), QStringList({"Kopf;1"}));
        QCOMPARE(std::get<RecordFileFailure>(ReadRecordFile(path, 4)), RecordFileFailure::TooLarge);
        // A directory exists but is not a regular file, so it gives the same failure as a missing
        // path.
        QCOMPARE(std::get<RecordFileFailure>(ReadRecordFile(dir.path(), 100)),
                 RecordFileFailure::NoAccess);
        QCOMPARE(std::get<RecordFileFailure>(ReadRecordFile(dir.filePath("none"), 100)),
                 RecordFileFailure::NoAccess);
    }
};

QTEST_GUILESS_MAIN(RecordFileTest)
#include "recordfile_test.moc"
