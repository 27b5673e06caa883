/*
 * Tests special repayment plan files in both directions: the exact bytes written for a plan, plans
 * that must come back equal, files that must be refused with a line and a reason, and files other
 * editors produce. Small helpers build plans and Windows-1252 lines, and the test functions store
 * bytes in one temporary directory before calling ReadPlanFile on the path. Rows of a test reuse
 * one file name, so each run replaces the file of the row before. Refusals are compared as a line
 * number and a reason, not as a finished message.
 */
#include "filebytes.h"
#include "files/planfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tilgora;
using files::PlanFile;

// Lets a PlanFile travel through the QVariant-like storage of the test table, as the column in
// roundTrip_data needs. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PlanFile)

namespace {

// An empty last month means none was given: a one-off entry has no last month, and a yearly entry
// without one is open-ended.
PlanItem Item(PlanKind kind, PlanMonth first, std::optional<PlanMonth> last, double amount) {
    return {kind, first, last, amount};
}

// Amounts as the window takes them: whole cents of the typed text.
double A(const char *text) {
    // Plans are compared with ==, so an amount must be the very double the reader gets from the
    // text. Rounding to cents first gives that: "1000,5" becomes 1000.5, written as 1000,50.
    return double(CentRound(ParseNumber(text)));
}

// A month counted from the start of the loan has no year, so the year is 0. It is written as a
// bare number such as 12.
PlanMonth Loan(std::int32_t month) {
    return {false, month, 0};
}
// A calendar month is written with two digits, a dot and the year: Cal(3, 2028) becomes 03.2028.
PlanMonth Cal(std::int32_t month, std::int32_t year) {
    return {true, month, year};
}

// Takes the lines as raw bytes, so an umlaut must be given as its Windows-1252 byte, such as \xe4
// for ä. The last line gets its CR LF too.
QByteArray Lines(std::initializer_list<const char *> lines) {
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

} // namespace

class PlanFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString &name) const { return dir_.filePath(name); }

  private slots:
    void bytes() {
        // The one-off entry leaves its third field empty, so it still has four fields. The limit
        // 2.5 is written with a decimal comma and no padding, while amounts get two decimals.
        const PlanFile plan{{Item(PlanKind::Once, Cal(3, 2028), {}, 5000),
                             Item(PlanKind::Yearly, Loan(12), Loan(120), A("1000,5"))},
                            2.5};
        QCOMPARE(files::PlanFileBytes(plan),
                 Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;2,5", "einmalig;03.2028;;5000,00",
                        "j\xe4hrlich;12;120;1000,50"}));
    }

    void roundTrip_data() {
        QTest::addColumn<PlanFile>("plan");
        // Without a limit the second line is just "Grenze;", which must read back as no limit
        // rather than as 0.
        QTest::newRow("empty, no limit") << PlanFile{};
        QTest::newRow("umlaut-free")
            << PlanFile{{Item(PlanKind::Once, Loan(1), {}, 0),
                         Item(PlanKind::Once, Cal(12, 2031), {}, A("123456,78"))},
                        5};
        QTest::newRow("yearly open and closed")
            << PlanFile{{Item(PlanKind::Yearly, Cal(3, 2026), {}, 5000),
                         Item(PlanKind::Yearly, Cal(3, 2026), Cal(3, 2034), A("0,01"))},
                        100};
        // Fills a plan to the entry limit, with one-off entries at even k and yearly ones at odd
        // k, using the highest months, year and amount. It guards against a reader whose own
        // limits refuse what the writer can produce.
        PlanFile largest;
        largest.limit = 0.01;
        for (int k = 0; k < kMaxPlanEntries; ++k)
            largest.items.push_back(
                k % 2 ? Item(PlanKind::Yearly, Loan(1), Loan(kMaxPlanMonth), kMaxPlanAmount)
                      : Item(PlanKind::Once, Cal(12, kMaxPlanYear), {}, A("999999999999,99")));
        QTest::newRow("largest") << largest;
    }

    void roundTrip() {
        QFETCH(PlanFile, plan);
        const QString path = Path(QStringLiteral("plan.stp"));
        // Writing goes through PlanFileBytes, so a fault that writer and reader share would not
        // show here; bytes() pins the format itself.
        WriteBytes(path, files::PlanFileBytes(plan));
        const files::PlanFileRead read = files::ReadPlanFile(path);
        QCOMPARE(int(read.outcome), int(files::PlanFileOutcome::Read));
        QVERIFY(read.plan == plan);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QString header =
            QStringLiteral("Die erste Zeile ist nicht „Tilgora-Sondertilgungsplan;1“.");
        const QString fields = QStringLiteral("Ein Eintrag hat vier Felder, getrennt durch „;“.");
        QTest::newRow("empty") << QByteArray() << 1 << header;
        // The second line is valid, so the version number in the first is what gets the file
        // refused.
        QTest::newRow("other version")
            << Lines({"Tilgora-Sondertilgungsplan;2", "Grenze;"}) << 1 << header;
        QTest::newRow("no limit line") << Lines({"Tilgora-Sondertilgungsplan;1"}) << 2
                                       << "Die Zeile beginnt nicht mit „Grenze;“.";
        QTest::newRow("limit above 100") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;100,5"})
                                         << 2 << "Die Grenze ist kein Prozentsatz über 0 bis 100.";
        QTest::newRow("limit 0") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;0"}) << 2
                                 << "Die Grenze ist kein Prozentsatz über 0 bis 100.";
        // 1e-400 is above 0 as typed, but lies below the smallest positive double and becomes 0
        // when stored as one. The check has to hold for the stored value.
        QTest::newRow("limit 0 once kept")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;1e-400"}) << 2
            << "Die Grenze ist kein Prozentsatz über 0 bis 100.";
        // The empty field for the last month is left out here, which makes three fields instead of
        // four.
        QTest::newRow("three fields")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;5000"}) << 3 << fields;
        QTest::newRow("unknown kind")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "monatlich;3;;5000"}) << 3
            << "Die Art ist weder „einmalig“ noch „jährlich“.";
        // A bare number is a loan month, with 1 to 120000 allowed; a number with a dot and a year
        // is a calendar month, where the next row expects 1 to 12.
        QTest::newRow("month 0") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;",
                                           "einmalig;0;;5000"})
                                 << 3 << "Der Monat muss zwischen 1 und 120000 liegen.";
        QTest::newRow("month 13") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;",
                                            "einmalig;13.2028;;5000"})
                                  << 3 << "Der Monat muss zwischen 1 und 12 liegen.";
        // A hand-edited year below 1000 would be shown and saved as three digits.
        QTest::newRow("year below 1000") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;",
                                                   "einmalig;3;;1", "einmalig;3.0228;;1"})
                                         << 4 << "Das Jahr muss zwischen 1000 und 9999 liegen.";
        QTest::newRow("no month") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;",
                                            "einmalig;M\xe4rz;;1"})
                                  << 3 << "„März“ ist kein Monat (27 oder 03.2028).";
        QTest::newRow("one-off with last month")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;9;5000"}) << 3
            << "Ein einmaliger Eintrag hat keinen letzten Monat.";
        QTest::newRow("last before first")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "j\xe4hrlich;03.2030;02.2030;1"})
            << 3 << "Der letzte Monat liegt vor dem ersten.";
        // The first month is valid, so the reason needs the prefix "Letzter Monat" to say which of
        // the two is wrong.
        QTest::newRow("last month 13")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "j\xe4hrlich;03.2030;13.2030;1"})
            << 3 << "Letzter Monat: Der Monat muss zwischen 1 und 12 liegen.";
        // Loan month 3 and calendar month 02.2030 have no common order without the start of the
        // loan, so the pair is refused instead of compared.
        QTest::newRow("mixed months")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "j\xe4hrlich;3;02.2030;1"}) << 3
            << "Erster und letzter Monat sind verschieden angegeben.";
        QTest::newRow("negative amount")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;;-1"}) << 3
            << "Der Betrag ist negativ.";
        // Two decimal commas make the text unreadable as a number; a dot as thousands separator is
        // accepted, as readsWhatEditorsWrite shows.
        QTest::newRow("amount no number")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;;1,000,00"}) << 3
            << "Der Betrag ist keine Zahl.";
        // Blank lines are dropped only at the end of the file. Between entries one counts as an
        // entry with too few fields and keeps its line number.
        QTest::newRow("blank line inside")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "", "einmalig;3;;1"}) << 3
            << fields;
        QByteArray tooMany = Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;"});
        // The loop runs one time more than entries are allowed. After two leading lines the
        // surplus entry stands in line kMaxPlanEntries + 3, which is 1003 for a limit of 1000.
        for (int k = 0; k <= kMaxPlanEntries; ++k)
            tooMany += "einmalig;3;;1\r\n";
        QTest::newRow("too many entries")
            << tooMany << kMaxPlanEntries + 3 << "Ein Plan hat höchstens 1000 Einträge.";
        QTest::newRow("binary") << QByteArray(5000, '\0') << 1 << header;
        // These 2 MiB do not start with the header either, yet the reason is the size, so size has
        // to be checked before content.
        QTest::newRow("too large") << QByteArray(2 << 20, 'x') << 1
                                   << "Die Datei ist zu groß für einen Sondertilgungsplan.";
    }

    void refused() {
        QFETCH(QByteArray, bytes);
        const QString path = Path(QStringLiteral("bad.stp"));
        WriteBytes(path, bytes);
        const files::PlanFileRead read = files::ReadPlanFile(path);
        QCOMPARE(int(read.outcome), int(files::PlanFileOutcome::Incompatible));
        // QTEST fetches the expected value from the named column of the current row, so only the
        // bytes need a QFETCH.
        QTEST(read.error.line, "line");
        QTEST(read.error.reason, "reason");
    }

    // Written by another editor: UTF-8 (with or without BOM), thousands dots in amounts,
    // blanks around the fields.
    void readsWhatEditorsWrite_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << QByteArray("Tilgora-Sondertilgungsplan;1\r\nGrenze;5\r\n"
                                             "j\xc3\xa4hrlich;03.2028;03.2032;1.500,00\r\n");
        // Besides the BOM, this row has LF line ends, a first month without its leading zero and
        // an amount without decimals.
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xef\xbb\xbfTilgora-Sondertilgungsplan;1\nGrenze;5\n"
                          "j\xc3\xa4hrlich; 3.2028 ;03.2032;1500\n");
        // 1.500 has to be read as 1500, not as one and a half.
        QTest::newRow("Windows-1252, dots")
            << QByteArray("Tilgora-Sondertilgungsplan;1\r\nGrenze;5\r\n"
                          "j\xe4hrlich;03.2028;03.2032;1.500\r\n");
    }

    void readsWhatEditorsWrite() {
        QFETCH(QByteArray, bytes);
        const QString path = Path(QStringLiteral("edited.stp"));
        WriteBytes(path, bytes);
        const files::PlanFileRead read = files::ReadPlanFile(path);
        QCOMPARE(int(read.outcome), int(files::PlanFileOutcome::Read));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        QVERIFY(read.plan ==
                (PlanFile{{Item(PlanKind::Yearly, Cal(3, 2028), Cal(3, 2032), 1500)}, 5}));
        // Written back as the program writes it.
        QCOMPARE(files::PlanFileBytes(read.plan), Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;5",
                                                         "j\xe4hrlich;03.2028;03.2032;1500,00"}));
    }

    // LF line ends and a blank line at the end are read as well.
    void lenientLineEnds() {
        const QString path = Path(QStringLiteral("lf.stp"));
        WriteBytes(path, "Tilgora-Sondertilgungsplan;1\nGrenze;\neinmalig;3;;1\n\n");
        const files::PlanFileRead read = files::ReadPlanFile(path);
        QCOMPARE(int(read.outcome), int(files::PlanFileOutcome::Read));
        // The empty line at the end must not count as a second entry.
        QCOMPARE(read.plan.items.size(), std::size_t(1));
    }

    void missingFile() {
        // No test writes none.stp. A file that can't be opened is told apart from one whose
        // content is refused.
        QCOMPARE(int(files::ReadPlanFile(Path(QStringLiteral("none.stp"))).outcome),
                 int(files::PlanFileOutcome::NoAccess));
    }
};

QTEST_GUILESS_MAIN(PlanFileTest)
#include "planfile_test.moc"
