/*
 * Checks the one-line format that stores a phase calculation as 21 fields separated by semicolons.
 * One example record and its line are used for writing and for reading, but they are not mirror
 * images: writing drops the dots, so a record comes back unchanged only if it has none. All tests
 * work on strings in memory, and a failed write or read shows as an empty optional.
 */
#include "files/phasefile.h"

#include <QtTest>

using files::PhaseFileRecord;

// Lets the enum be used as a test data column. The macro has to stand outside any namespace and
// before the first use.
Q_DECLARE_METATYPE(PhaseFileRecord::Special)

namespace {

PhaseFileRecord Example() {
    PhaseFileRecord r;
    r.startYear = "2024";
    r.startMonth = "03";
    r.amount = "250.000,00";
    // Two of the four phases are in use; the empty ones still take three fields each in the line.
    r.phases = {{{"4,5", "2", "10"}, {"5", "3", "15"}, {"", "", ""}, {"", "", ""}}};
    r.termsInMonths = false;
    r.special = PhaseFileRecord::Special::EndOfTerm;
    r.specials = {"5.000,00", "0,00", "", ""};
    return r;
}

// Fields 0 to 2 hold year, month and amount, 3 to 14 the four phases, 15 the unit flag, 16 the
// special mode and 17 to 20 the special amounts. Indices count from 0.
const QString kExampleLine =
    QStringLiteral("2024;03;250000,00;4,5;2;10;5;3;15;;;;;;;0;1;5000,00;0,00;;");

} // namespace

class PhaseFileTest : public QObject {
    Q_OBJECT

  private slots:
    // Fields in file order; every "." of the line goes, the thousands separators too.
    void write() {
        const std::optional<QString> line = files::PhaseFileLine(Example());
        QVERIFY(line);
        QCOMPARE(*line, kExampleLine);
        // 21 fields have 20 separators between them; none follows the last field, which is empty
        // here.
        QCOMPARE(line->count(QLatin1Char(';')), files::kPhaseFileFields - 1);
    }

    // This format has no quoting, so a semicolon or line end inside a field would shift the fields
    // or split the line. The writer has to give nothing instead.
    void writeRefusesSeparatorsInFields_data() {
        QTest::addColumn<QString>("amount");
        QTest::newRow(";") << "100;000";
        QTest::newRow("CR") << "100\r000";
        QTest::newRow("LF") << "100\n000";
    }
    void writeRefusesSeparatorsInFields() {
        QFETCH(QString, amount);
        PhaseFileRecord r = Example();
        r.amount = amount;
        QVERIFY(!files::PhaseFileLine(r));
    }

    void readBack() {
        const std::optional<PhaseFileRecord> r = files::ReadPhaseFileRecord(kExampleLine);
        QVERIFY(r);
        QCOMPARE(r->startYear, QStringLiteral("2024"));
        QCOMPARE(r->startMonth, QStringLiteral("03"));
        // The dot of "250.000,00" is gone for good, because the line never contained it.
        QCOMPARE(r->amount, QStringLiteral("250000,00"));
        QCOMPARE(r->phases[1].rate, QStringLiteral("5"));
        QCOMPARE(r->phases[1].repayment, QStringLiteral("3"));
        QCOMPARE(r->phases[1].term, QStringLiteral("15"));
        QCOMPARE(r->phases[3].term, QString());
        QVERIFY(!r->termsInMonths);
        QCOMPARE(r->special, PhaseFileRecord::Special::EndOfTerm);
        QCOMPARE(r->specials[0], QStringLiteral("5000,00"));
        QCOMPARE(r->specials[3], QString());
    }

    void fieldCount_data() {
        QTest::addColumn<QString>("line");
        // 19 separators make 20 fields and 21 make 22, one too few and one too many.
        QTest::newRow("19 separators") << QString(19, QLatin1Char(';'));
        QTest::newRow("21 separators") << QString(21, QLatin1Char(';'));
        QTest::newRow("empty") << QString();
    }
    void fieldCount() {
        QFETCH(QString, line);
        QVERIFY(!files::ReadPhaseFileRecord(line));
        QVERIFY(!files::SplitPhaseFileLine(line));
    }

    void flags_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("months");
        QTest::addColumn<PhaseFileRecord::Special>("special");
        QTest::newRow("years, yearly") << "0"
                                       << "0" << false << PhaseFileRecord::Special::Yearly;
        QTest::newRow("empty fields") << ""
                                      << "" << false << PhaseFileRecord::Special::Yearly;
        QTest::newRow("months, end of term") << "1"
                                             << "1" << true << PhaseFileRecord::Special::EndOfTerm;
        // The two flags treat unexpected text differently: "x" as unit counts as months, while "2"
        // as mode gives Unknown.
        QTest::newRow("other texts") << "x"
                                     << "2" << true << PhaseFileRecord::Special::Unknown;
    }
    void flags() {
        QFETCH(QString, unit);
        QFETCH(QString, mode);
        // Creates 21 empty strings, so the flags are the only fields with content. Such a record
        // is still read, which shows that the reader does not demand numbers.
        QStringList fields(files::kPhaseFileFields);
        fields[15] = unit;
        fields[16] = mode;
        const std::optional<PhaseFileRecord> r =
            files::ReadPhaseFileRecord(fields.join(QLatin1Char(';')));
        QVERIFY(r);
        QTEST(r->termsInMonths, "months");
        QTEST(r->special, "special");
    }

    // What the window writes reads back as the same record.
    void roundTrip() {
        PhaseFileRecord r = Example();
        // Amounts without dots, since a dot would be lost in the first write and the comparison
        // would say nothing about reading.
        r.amount = "250000,00";
        r.specials = {"5000,00", "0,00", "", ""};
        r.termsInMonths = true;
        const std::optional<PhaseFileRecord> back =
            files::ReadPhaseFileRecord(*files::PhaseFileLine(r));
        QVERIFY(back);
        // Compares the records through their lines, which covers all fields at once.
        QCOMPARE(*files::PhaseFileLine(*back), *files::PhaseFileLine(r));
        QVERIFY(back->termsInMonths);
    }
};

QTEST_GUILESS_MAIN(PhaseFileTest)
#include "phasefile_test.moc"
