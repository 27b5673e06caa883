#include "filebytes.h"
#include "files/planfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tilgora;
using files::PlanFile;

Q_DECLARE_METATYPE(PlanFile)

namespace {

PlanItem Item(PlanKind kind, PlanMonth first, std::optional<PlanMonth> last, double amount) {
    return {kind, first, last, amount};
}

// Amounts as the window takes them: whole cents of the typed text.
double A(const char *text) {
    return double(CentRound(ParseNumber(text)));
}

PlanMonth Loan(std::int32_t month) {
    return {false, month, 0};
}
PlanMonth Cal(std::int32_t month, std::int32_t year) {
    return {true, month, year};
}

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
        const PlanFile plan{{Item(PlanKind::Once, Cal(3, 2028), {}, 5000),
                             Item(PlanKind::Yearly, Loan(12), Loan(120), A("1000,5"))},
                            2.5};
        QCOMPARE(files::PlanFileBytes(plan),
                 Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;2,5", "einmalig;03.2028;;5000,00",
                        "j\xe4hrlich;12;120;1000,50"}));
    }

    void roundTrip_data() {
        QTest::addColumn<PlanFile>("plan");
        QTest::newRow("empty, no limit") << PlanFile{};
        QTest::newRow("umlaut-free")
            << PlanFile{{Item(PlanKind::Once, Loan(1), {}, 0),
                         Item(PlanKind::Once, Cal(12, 2031), {}, A("123456,78"))},
                        5};
        QTest::newRow("yearly open and closed")
            << PlanFile{{Item(PlanKind::Yearly, Cal(3, 2026), {}, 5000),
                         Item(PlanKind::Yearly, Cal(3, 2026), Cal(3, 2034), A("0,01"))},
                        100};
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
        WriteBytes(path, files::PlanFileBytes(plan));
        const files::PlanFileRead read = files::ReadPlanFile(path);
        QCOMPARE(int(read.outcome), int(files::PlanFileOutcome::Read));
        QVERIFY(read.plan == plan);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other version") << Lines({"Tilgora-Sondertilgungsplan;2", "Grenze;"});
        QTest::newRow("no limit line") << Lines({"Tilgora-Sondertilgungsplan;1"});
        QTest::newRow("limit above 100") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;100,5"});
        QTest::newRow("limit 0") << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;0"});
        QTest::newRow("three fields")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;5000"});
        QTest::newRow("unknown kind")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "monatlich;3;;5000"});
        QTest::newRow("month 0") << Lines(
            {"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;0;;5000"});
        QTest::newRow("month 13") << Lines(
            {"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;13.2028;;5000"});
        QTest::newRow("one-off with last month")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;9;5000"});
        QTest::newRow("last before first")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "j\xe4hrlich;03.2030;02.2030;1"});
        QTest::newRow("mixed months")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "j\xe4hrlich;3;02.2030;1"});
        QTest::newRow("negative amount")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;;-1"});
        QTest::newRow("amount no number")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "einmalig;3;;1.000,00"});
        QTest::newRow("blank line inside")
            << Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;", "", "einmalig;3;;1"});
        QByteArray tooMany = Lines({"Tilgora-Sondertilgungsplan;1", "Grenze;"});
        for (int k = 0; k <= kMaxPlanEntries; ++k)
            tooMany += "einmalig;3;;1\r\n";
        QTest::newRow("too many entries") << tooMany;
        QTest::newRow("binary") << QByteArray(5000, '\0');
    }

    void refused() {
        QFETCH(QByteArray, bytes);
        const QString path = Path(QStringLiteral("bad.stp"));
        WriteBytes(path, bytes);
        QCOMPARE(int(files::ReadPlanFile(path).outcome), int(files::PlanFileOutcome::Incompatible));
    }

    // LF line ends and a blank line at the end are read as well.
    void lenientLineEnds() {
        const QString path = Path(QStringLiteral("lf.stp"));
        WriteBytes(path, "Tilgora-Sondertilgungsplan;1\nGrenze;\neinmalig;3;;1\n\n");
        const files::PlanFileRead read = files::ReadPlanFile(path);
        QCOMPARE(int(read.outcome), int(files::PlanFileOutcome::Read));
        QCOMPARE(read.plan.items.size(), std::size_t(1));
    }

    void missingFile() {
        QCOMPARE(int(files::ReadPlanFile(Path(QStringLiteral("none.stp"))).outcome),
                 int(files::PlanFileOutcome::NoAccess));
    }
};

QTEST_GUILESS_MAIN(PlanFileTest)
#include "planfile_test.moc"
