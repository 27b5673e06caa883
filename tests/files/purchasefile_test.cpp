/*
 * Tests purchase plan files, which hold a header line and then one line per input field with the
 * field's name and its text. Plan() gives the texts and Bytes() builds the expected file from them
 * without the writer under test; Edited() swaps one line of it to make faulty files. Refusals are
 * mostly checked in memory through Parse(), while reading back and the missing or huge file go
 * through the disk.
 */
#include "files/purchasefile.h"
#include "files/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tilgora;

namespace {

// Starts from the initial texts and changes four: the Land brings an umlaut, and the income holds
// both a separator and a quote, so its field must be quoted.
PurchaseTexts Plan() {
    PurchaseTexts texts = InitialPurchaseTexts();
    texts[std::size_t(PurchaseField::Price)] = "400.000";
    texts[std::size_t(PurchaseField::Land)] = "Thüringen";
    texts[std::size_t(PurchaseField::Income)] = "5;2\"00";
    texts[std::size_t(PurchaseField::Rent)] = "kein Wert"; // not checked on reading
    return texts;
}

QByteArray Bytes() {
    QByteArray bytes = "Tilgora-Kaufplan;1\r\n";
    const PurchaseTexts texts = Plan();
    for (std::size_t k = 0; k < kPurchaseFieldCount; ++k) {
        QByteArray text = QByteArray::fromStdString(texts[k]);
        // Quotes only where needed and doubles inner quotes: 5;2"00 becomes "5;2""00".
        if (text.contains(';') || text.contains('"')) text = '"' + text.replace("\"", "\"\"") + '"';
        bytes += QByteArray(kPurchaseFields[k].name) + ';' + text + "\r\n";
    }
    return bytes;
}

// The written bytes with one line replaced.
QByteArray Edited(int line, const QByteArray &replacement) {
    // The line number counts from 1 and must exist. Splitting at LF leaves the CR on each line, so
    // the replacement needs one too; the empty piece after the last LF brings back the final line
    // end when joined.
    QList<QByteArray> lines = Bytes().split('\n');
    lines[line - 1] = replacement + "\r";
    return lines.join('\n');
}

std::variant<PurchaseTexts, files::RecordError> Parse(const QByteArray &bytes) {
    return files::ParsePurchaseFile(files::TextLines(files::DecodeText(bytes)));
}

} // namespace

class PurchaseFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

  private slots:
    void written() {
        const QByteArray bytes = files::PurchaseFileBytes(Plan());
        QCOMPARE(bytes, Bytes());
        // Bytes() takes the field names from kPurchaseFields and would follow a renamed field.
        // These literals pin the names and places that existing files rely on.
        QVERIFY(bytes.startsWith(
            "Tilgora-Kaufplan;1\r\nPriceEdit;400.000\r\nLandBox;Th\xc3\xbcringen\r\n"));
        QVERIFY(bytes.contains("\r\nIncomeEdit;\"5;2\"\"00\"\r\n"));
        QVERIFY(bytes.endsWith("\r\nYearsEdit;30\r\n"));
    }

    void readBack_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as written") << Bytes();
        QTest::newRow("LF") << Bytes().replace("\r\n", "\n");
        QTest::newRow("Windows-1252, no last line end")
            << Bytes().replace("\xc3\xbc", "\xfc").chopped(2);
        QList<QByteArray> lines = Bytes().split('\n');
        // The header stays first and the empty piece after the last LF stays last; only the field
        // lines between them are reversed.
        std::reverse(lines.begin() + 1, lines.end() - 1);
        QTest::newRow("any order") << lines.join('\n');
        // An empty Land is accepted, while an unknown one is refused further down.
        QTest::newRow("no Land") << Edited(3, "LandBox;");
    }
    void readBack() {
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(QStringLiteral("p.kpl"));
        QVERIFY(files::WriteFileAtomically(path, bytes));
        const files::PurchaseFileRead read = files::ReadPurchaseFile(path);
        QCOMPARE(int(read.outcome), int(files::PurchaseFileOutcome::Read));
        PurchaseTexts expected = Plan();
        // Only the "no Land" row lacks this text. The check stops at the T because the ü after it
        // has different bytes in the Windows-1252 row.
        if (!bytes.contains("LandBox;T")) expected[std::size_t(PurchaseField::Land)].clear();
        QVERIFY(read.texts == expected);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << 1 << "„Tilgora-Kaufplan;1“ erwartet.";
        QTest::newRow("other version")
            << Edited(1, "Tilgora-Kaufplan;2") << 1 << "„Tilgora-Kaufplan;1“ erwartet.";
        QTest::newRow("unknown field")
            << Edited(4, "MaklerEdit;3") << 4 << "„MaklerEdit“ ist kein Feld des Kaufplans.";
        QTest::newRow("twice") << Edited(4, "PriceEdit;1") << 4 << "„PriceEdit“ doppelt.";
        QTest::newRow("missing") << Bytes().replace("YearsEdit;30\r\n", "") << 30
                                 << "„YearsEdit“ fehlt.";
        QTest::newRow("unknown Land")
            << Edited(3, "LandBox;Bayern-Nord") << 3 << "Bundesland „Bayern-Nord“ unbekannt.";
        QTest::newRow("three fields")
            << Edited(5, "BrokerEdit;3;57") << 5 << "Zwei Felder erwartet.";
        QTest::newRow("one field") << Edited(5, "BrokerEdit") << 5 << "Zwei Felder erwartet.";
        QTest::newRow("open quote")
            << Edited(5, "BrokerEdit;\"3,57") << 5 << "Zwei Felder erwartet.";
    }
    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const auto parsed = Parse(bytes);
        // error points into parsed, so parsed has to stay alive, and it is null if the bytes were
        // accepted. QVERIFY then leaves the function before the pointer is used.
        const auto *error = std::get_if<files::RecordError>(&parsed);
        QVERIFY(error);
        QCOMPARE(error->line, line);
        QCOMPARE(error->reason, reason);
    }

    void missingOrHugeFile() {
        QCOMPARE(int(files::ReadPurchaseFile(dir_.filePath(QStringLiteral("none.kpl"))).outcome),
                 int(files::PurchaseFileOutcome::NoAccess));
        const QString huge = dir_.filePath(QStringLiteral("huge.kpl"));
        QVERIFY(files::WriteFileAtomically(huge, Bytes() + QByteArray(2 << 20, ' ')));
        const files::PurchaseFileRead read = files::ReadPurchaseFile(huge);
        QCOMPARE(int(read.outcome), int(files::PurchaseFileOutcome::Incompatible));
        QCOMPARE(read.error.line, 1);
        QCOMPARE(read.error.reason, QStringLiteral("Die Datei ist zu groß."));
    }
};

QTEST_GUILESS_MAIN(PurchaseFileTest)
#include "purchasefile_test.moc"
