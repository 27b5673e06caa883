/*
 * Checks financing made of several loan parts, from typed fields to result texts. CheckPart turns
 * the fields into a LoanPart or a refusal, RunPart and CalcMix compute the months in whole cents,
 * and the outcome goes to MixResultTexts for the grids and to MixSchedule for the combined plan.
 * Helpers write a part as one line with '|' between the fields, and shown rows are joined the same
 * way. Input errors come back as values holding a German message, so the refusal tests compare
 * texts and catch nothing.
 */
#include "core/mixfinance.h"
#include "core/schedule.h"

#include <QtTest>

using namespace tilgora;

namespace {

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

// A part from its typed fields: "A" annuity, "F" promotional, "E" bullet.
PartFields Fields(const QString &fields) {
    // The order is kind, amount, rate, repayment, term, free years, fixed years, follow-on rate.
    // "F|100000|3||25|3|10|" is thus a promotional part of 100000 at 3 % over 25 years, 3 of them
    // free of repayment, with the rate fixed for 10.
    const QStringList f = fields.split(QLatin1Char('|'));
    PartFields p;
    p.kind = f[0] == "A"   ? PartKind::Annuity
             : f[0] == "F" ? PartKind::Promotional
                           : PartKind::Bullet;
    // The order of these pointers defines the notation; moving one would silently shift the fields
    // of the test rows.
    std::string *const texts[] = {&p.amount,    &p.rate,       &p.repayment, &p.term,
                                  &p.freeYears, &p.fixedYears, &p.followRate};
    // Stops at the shorter of the two lists, so a line that breaks off early leaves the remaining
    // fields as they are by default.
    for (int k = 0; k < 7 && k + 1 < f.size(); ++k)
        *texts[k] = f[k + 1].toStdString();
    return p;
}

LoanPart Part(const QString &fields) {
    // CheckPart returns a variant. A refusal here means that the test data is wrong, so qFatal
    // ends the program with the message instead of letting std::get throw.
    const auto checked = CheckPart(Fields(fields));
    if (const auto *refusal = std::get_if<PartRefusal>(&checked))
        qFatal("refused: %s", refusal->message.c_str());
    return std::get<LoanPart>(checked);
}

std::vector<LoanPart> Parts(const QStringList &typed) {
    std::vector<LoanPart> parts;
    for (const QString &fields : typed)
        parts.push_back(Part(fields));
    return parts;
}

QStringList Joined(const std::vector<std::vector<Cell>> &rows) {
    QStringList lines;
    // Joining a row into one string lets a single comparison cover its cells and shows the whole
    // row when it differs.
    for (const auto &row : CellTexts(rows, true)) {
        QStringList cells;
        for (const std::string &cell : row)
            cells << Q(cell);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

MixTexts TextsOf(const std::vector<LoanPart> &parts, std::vector<double> deltas = {0, 1, 2, 3}) {
    // The scenarios build on the finished result, so CalcMix has to run first, and both must
    // receive the same parts.
    const MixResult result = CalcMix(parts);
    return MixResultTexts(parts, result, MixScenarios(parts, result, deltas), true);
}

const QString kPromotional = QStringLiteral("F|100000|3||25|3|10|");
const QString kBank = QStringLiteral("A|300000|3,8|2|||10|");

} // namespace

class MixFinanceTest : public QObject {
    Q_OBJECT

  private slots:
    // Interest only for three years, then the instalment for the remaining 22 years.
    void promotionalExample() {
        const PartRun run = RunPart(Part(kPromotional));
        // 25 years * 12 = 300 months. The amounts in the months are cents.
        QCOMPARE(run.months.size(), std::size_t(300));
        // The three free years cost interest alone: 100000 * 3 / 1200 = 250,00.
        for (std::size_t k = 0; k < 36; ++k)
            QCOMPARE(run.months[k].payment, 25000);
        // The loop leaves out month 300, because the last payment settles whatever rest is left
        // and may differ from the instalment.
        for (std::size_t k = 36; k < 299; ++k)
            QCOMPARE(run.months[k].payment, 51790);
        // Index 119 is month 120, the end of the ten fixed years.
        QCOMPARE(run.months[119].remaining, 7499370);
        // debtAtFixEnd is in euros; multiplied by 100 and rounded it must agree with the month's
        // cents.
        QCOMPARE(Round(ext(run.debtAtFixEnd) * 100), 7499370);

        const std::vector<LoanPart> both = Parts({kPromotional, kBank});
        const MixResult result = CalcMix(both);
        const Schedule schedule =
            MixSchedule(both, result, TextsOf(both), LabelKind::Elapsed, 1, 0);
        // The bank part pays 300000 * (3,8 + 2) / 1200 = 1450. Together that makes 1450 + 250 =
        // 1700 at first and 1450 + 517,90 = 1967,90 from month 37 on.
        for (std::size_t k = 0; k < 120; ++k)
            QCOMPARE(schedule.rows[k].instalment, k < 36 ? 1700.0 : 1967.9);
        QCOMPARE(Q(TextsOf(both).total),
                 QStringLiteral("Gesamtrate: 1.700,00 € (Monat 1), höchste Rate: 1.967,90 € ab "
                                "Monat 37; schuldenfrei nach 28 Jahre, 1 Monat"));
    }

    // One row per kind and edge; the cells of the result grid.
    void resultRow_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("row");
        // The cells are label, first instalment, instalment after the free years, debt at the end
        // of the fixed period, interest up to then, effective rate and total term.
        QTest::newRow("promotional example")
            << kPromotional << "Baustein 1|250,00|517,90|74.993,70|27.497,27|3,04 %|25 Jahre";
        QTest::newRow("annuity") << kBank
                                 << "Baustein 1|1.450,00||227.146,28|101.146,26|3,87 %|28 Jahre, "
                                    "1 Monat";
        // The fixed period ends together with the term, so the lump sum has been paid and the debt
        // is 0,00. The interest is 120 * 333,33 = 39999,60.
        QTest::newRow("bullet, B = L") << "E|100000|4||10||10|"
                                       << "Baustein 1|333,33||0,00|39.999,60|4,07 %|10 Jahre";
        // Without interest the instalment is pure repayment: 12000 * 10 / 1200 = 100, which takes
        // 120 months.
        QTest::newRow("Z = 0 annuity") << "A|12000|0|10|||10|"
                                       << "Baustein 1|100,00||0,00|0,00|0,00 %|10 Jahre";
        // At a rate of zero the annuity formula would divide by zero; the expected instalment is
        // simply 12000 / 120 = 100.
        QTest::newRow("Z = 0 promotional") << "F|12000|0||10|0|10|"
                                           << "Baustein 1|100,00|100,00|0,00|0,00|0,00 %|10 Jahre";
        QTest::newRow("F = 0, B = L") << "F|100000|3||25|0|25|"
                                      << "Baustein 1|474,21|474,21|0,00|42.263,54|3,04 %|25 Jahre";
        // The instalment of 500 is kept when the rate rises from 4 % to 6 % after ten years. More
        // of it goes into interest, so the end moves from 27 years, 7 months to 33 years, 6
        // months.
        QTest::newRow("Z2 > Z annuity pays off later")
            << "A|100000|4|2|||10|6"
            << "Baustein 1|500,00||75.458,37|35.458,38|4,07 %|33 Jahre, 6 Monate";
        // An empty follow-on rate means that the part's own rate continues.
        QTest::newRow("Z2 = Z annuity")
            << "A|100000|4|2|||10|"
            << "Baustein 1|500,00||75.458,37|35.458,38|4,07 %|27 Jahre, 7 Monate";
        // Nothing is repaid within the two fixed years, so the debt is unchanged and the interest
        // is 24 * 250 = 6000. The later instalment is worked out with 5 %.
        QTest::newRow("Z2 inside the free years") // interest at 5 % from month 25
            << "F|100000|3||25|3|2|5"
            << "Baustein 1|250,00|625,28|100.000,00|6.000,00|3,04 %|25 Jahre";
        // At 30 % the remaining 87728,69 costs about 2193 a month against an instalment of 416,67,
        // so the debt grows quickly.
        QTest::newRow("nie: debt passes the amount bound")
            << "A|100000|4|1|||10|30"
            << "Baustein 1|416,67||87.728,69|37.729,05|4,07 %|nie";
        // At 5 % the monthly interest of about 411,55 exceeds the instalment of 341,67. The debt
        // grows too slowly to reach the amount bound, so the month limit ends the run.
        QTest::newRow("nie: not paid off in 100 years")
            << "A|100000|4|0,1|||10|5"
            << "Baustein 1|341,67||98.772,43|39.772,86|4,07 %|nie";
    }
    void resultRow() {
        QFETCH(QString, part);
        QFETCH(QString, row);
        QCOMPARE(Joined(TextsOf(Parts({part})).results).first(), row);
    }

    // A part never paid off stops 1200 months after its fixed-rate period, or where its
    // debt passed the amount bound.
    void openEndedPartStops_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("months");
        QTest::newRow("bound") << "A|100000|4|1|||10|30" << 880;
        // 120 fixed months plus 1200 more make 1320.
        QTest::newRow("1200 months") << "A|100000|4|0,1|||10|5" << 1320;
    }
    void openEndedPartStops() {
        QFETCH(QString, part);
        QFETCH(int, months);
        const PartRun run = RunPart(Part(part));
        QVERIFY(!run.paidOff);
        QCOMPARE(int(run.months.size()), months);
    }

    // Up to its payoff month the annuity part is the main schedule; in the payoff month it
    // pays the rest instead of overshooting.
    void annuityPartIsTheMainSchedule_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<int>("fixedYears");
        QTest::newRow("fixed rate ends first") << 300000.0 << 3.8 << 2.0 << 10;
        QTest::newRow("paid off within the fixed rate") << 100000.0 << 5.0 << 1.0 << 40;
        QTest::newRow("fast payoff") << 10000.0 << 5.0 << 30.0 << 10;
        // Interest and repayment together come to 0,1 %, the smallest sum CheckPart accepts. The
        // debt falls mainly through the negative interest.
        QTest::newRow("negative rate") << 1000.0 << -10.0 << 10.1 << 40;
    }
    void annuityPartIsTheMainSchedule() {
        QFETCH(double, amount);
        QFETCH(double, rate);
        QFETCH(double, repayment);
        QFETCH(int, fixedYears);
        MainScheduleInput in;
        in.amount = amount;
        in.rate = rate;
        in.repayment = repayment;
        const Schedule main = MainSchedule(in);
        LoanPart part;
        part.amount = amount;
        // The part is filled in directly, without CheckPart, so the follow-on rate has to be set
        // here; an equal rate lets the run continue unchanged.
        part.rate = part.followRate = rate;
        part.repayment = repayment;
        part.fixedYears = fixedYears;
        const MixResult result = CalcMix({part});
        const Schedule mix = MixSchedule({part}, result, {}, LabelKind::Elapsed, 1, 0);
        // Compares the months of the fixed period, or fewer when the part is paid off earlier.
        const std::size_t compared = std::min<std::size_t>(12 * fixedYears, mix.rows.size());
        QVERIFY(compared <= main.rows.size());
        for (std::size_t k = 0; k < compared; ++k) {
            const auto a = RowTexts(LabelKind::Elapsed, main.rows[k], true);
            const auto b = RowTexts(LabelKind::Elapsed, mix.rows[k], true);
            const bool payoff = k + 1 == mix.rows.size();
            // Cells 5 and 6, the running sums, are not compared. In the payoff month just the
            // label, the opening debt and the interest can agree, because there the main schedule
            // still books a full instalment.
            for (int c : {0, 1, 2, 3, 4, 7})
                if (!payoff || c < 2 || c == 3)
                    QCOMPARE(Q(b[std::size_t(c)]), Q(a[std::size_t(c)]));
            if (payoff) {
                QCOMPARE(mix.rows[k].remaining, 0.0);
                // The last repayment equals the opening debt, so the part ends at exactly zero.
                QCOMPARE(mix.rows[k].repayment, mix.rows[k].start);
            }
        }
    }

    // Six parts (the most the window takes), each with its own end and fixed period:
    // every combined cell is the sum of the parts' cells, the running sums the sums of the
    // combined cells.
    void combinedRowsSumTheParts() {
        // The mix covers the three kinds, thousands separators, a follow-on rate of its own, free
        // years and a part without interest.
        const std::vector<LoanPart> parts =
            Parts({kBank, kPromotional, "E|50.000|4,5||15||15|5", "A|20000|2,5|5|||5|7",
                   "F|80000|1,2||50|5|30|", "A|1000|0|0,1|||40|"});
        const MixResult result = CalcMix(parts);
        const Schedule s = MixSchedule(parts, result, TextsOf(parts), LabelKind::Elapsed, 1, 0);
        std::size_t longest = 0;
        for (const PartRun &run : result.parts)
            longest = std::max(longest, run.months.size());
        QCOMPARE(s.rows.size(), longest);
        // Integer cents keep the expected sums exact, so the comparison needs no tolerance.
        std::int64_t interest = 0, repayment = 0;
        for (std::size_t k = 0; k < s.rows.size(); ++k) {
            std::int64_t cells[5] = {};
            for (const PartRun &run : result.parts)
                if (k < run.months.size()) {
                    const PartMonth &m = run.months[k];
                    const std::int64_t own[5] = {m.start, m.payment, m.interest, m.repayment,
                                                 m.remaining};
                    for (int c = 0; c < 5; ++c)
                        cells[c] += own[c];
                }
            interest += cells[2];
            repayment += cells[3];
            // These follow the columns 1 to 7 of a schedule row, with the two running sums between
            // the repayment and the remaining debt.
            const std::int64_t expected[7] = {cells[0], cells[1],  cells[2], cells[3],
                                              interest, repayment, cells[4]};
            for (int c = 1; c <= 7; ++c)
                QCOMPARE(ShownCents(CellAmount(s.rows[k], c)), expected[c - 1]);
        }
        // Zero-based rows in which fixed periods end: 5 years give 59, 10 years 119, and so on up
        // to 40 years with 479. Two parts share the ten years, yet 119 appears once.
        QCOMPARE(s.rateEnds, (std::vector<std::size_t>{59, 119, 179, 359, 479}));
        QCOMPARE(s.effectiveRate, result.effectiveRate);
        QCOMPARE(s.appendix.size(), std::size_t(2));
        QCOMPARE(s.appendix[0].rows.back().front().text, std::string("Summe"));
        QVERIFY(s.appendix[0].total);
    }

    // The highest rate leaves out a final settlement and a bullet repayment.
    void totalLine_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("total");
        // In month 120 the 100000 fall due, yet the highest rate stays at the monthly interest of
        // 333,33.
        QTest::newRow("bullet repayment")
            << QStringList{"E|100000|4||10||10|"}
            << "Gesamtrate: 333,33 € (Monat 1), höchste Rate: 333,33 € ab Monat 1; schuldenfrei "
               "nach 10 Jahre";
        // The start is 333,33 + 100 = 433,33. From month 121 the annuity is paid off and the
        // bullet part alone costs 100000 * 6 / 1200 = 500.
        QTest::newRow("higher follow-on rate")
            << QStringList{"E|100000|4||20||10|6", "A|12000|0|10|||10|"}
            << "Gesamtrate: 433,33 € (Monat 1), höchste Rate: 500,00 € ab Monat 121; schuldenfrei "
               "nach 20 Jahre";
        // 250 + 416,67 = 666,67 at first, then 517,90 + 416,67 = 934,57. One part that never ends
        // makes the whole financing "nie schuldenfrei".
        QTest::newRow("never paid off")
            << QStringList{kPromotional, "A|100000|4|1|||10|30"}
            << "Gesamtrate: 666,67 € (Monat 1), höchste Rate: 934,57 € ab Monat 37; nie "
               "schuldenfrei";
    }
    void totalLine() {
        QFETCH(QStringList, parts);
        QFETCH(QString, total);
        QCOMPARE(Q(TextsOf(Parts(parts)).total), total);
    }

    void scenarios_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("deltas");
        QTest::addColumn<QStringList>("rows");
        // A row holds the label, the new rate, the instalment that would keep the planned end, and
        // then the remaining term and interest if the old instalment is kept. At 4 % the planned
        // 15 years would need 554,72, while the old 517,90 takes 16 years, 7 months.
        QTest::newRow("promotional")
            << kPromotional << "0;1"
            << QStringList{"Baustein 1|3 %|517,89|15 Jahre|18.226,66",
                           "Baustein 1|4 %|554,72|16 Jahre, 7 Monate|27.579,73"};
        // The steps are added to the follow-on rate, which here is the part's own 3,8 %: 4,8 % and
        // 6,3 %.
        QTest::newRow("annuity, decimal step")
            << kBank << "1;2,5"
            << QStringList{"Baustein 1|4,8 %|1.567,93|20 Jahre, 7 Monate|130.678,72",
                           "Baustein 1|6,3 %|1.756,32|27 Jahre, 7 Monate|251.464,93"};
        // At 6 + 2 = 8 % the interest on 75458,37 is about 503, more than the instalment of 500.
        // The term is "nie", so there is no interest sum to show.
        QTest::newRow("same instalment never pays off")
            << "A|100000|4|2|||10|6"
            << "2" << QStringList{"Baustein 1|8 %|667,28|nie|—"};
        // A bullet part repays nothing before its end, so a new rate changes the monthly interest
        // and the last two cells stay empty.
        QTest::newRow("bullet") << "E|100000|4||20||10|6"
                                << "0;1"
                                << QStringList{"Baustein 1|6 %|500,00|—|—",
                                               "Baustein 1|7 %|583,33|—|—"};
        QTest::newRow("promotional fixed within the free years")
            << "F|100000|3||25|3|2|5"
            << "0" << QStringList{"Baustein 1|5 %|625,28|—|—"};
        // No debt is left when the fixed rate ends, so there is nothing to refinance and the part
        // gets no rows.
        QTest::newRow("paid off within the fixed rate") << "E|100000|4||10||10|"
                                                        << "0;1" << QStringList{};
    }
    void scenarios() {
        QFETCH(QString, part);
        QFETCH(QString, deltas);
        QFETCH(QStringList, rows);
        const auto parsed = ParseDeltas(deltas.toStdString());
        // Guards the std::get below, since ParseDeltas returns either the values or a message.
        QVERIFY(std::holds_alternative<std::vector<double>>(parsed));
        QCOMPARE(Joined(TextsOf(Parts({part}), std::get<std::vector<double>>(parsed)).scenarios),
                 rows);
    }

    void refusals_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("message");
        QTest::newRow("amount missing") << "A||4|2|||10|"
                                        << "„Betrag (€)“ fehlt.";
        QTest::newRow("amount too small")
            << "A|999|4|2|||10|"
            << "„Betrag (€)“ muss zwischen 1000 und 10000000000000 liegen.";
        QTest::newRow("amount no number") << "A|1x|4|2|||10|"
                                          << "„Betrag (€)“: '1x' ist kein gültiger Gleitkommawert";
        QTest::newRow("rate") << "A|1000|151|2|||10|"
                              << "„Sollzins p.a. (%)“ muss zwischen -10 und 150 liegen.";
        QTest::newRow("repayment") << "A|1000|4|0,09|||10|"
                                   << "„Tilgung p.a. (%)“ muss zwischen 0,1 und 150 liegen.";
        // Both values are within their own limits, but -5 + 1 = -4 would leave no positive
        // instalment.
        QTest::newRow("rate plus repayment")
            << "A|1000|-5|1|||10|"
            << "Sollzins und Tilgung müssen zusammen mindestens 0,1 % ergeben.";
        QTest::newRow("term") << "E|1000|4||51||10|"
                              << "„Laufzeit (Jahre)“ muss zwischen 1 und 50 liegen.";
        // The upper limit depends on the term: of 10 years at most 9 may be free, so one year
        // remains for repaying.
        QTest::newRow("free years as long as the term")
            << "F|1000|4||10|10|5|"
            << "„tilgungsfreie Jahre“ muss zwischen 0 und 9 liegen.";
        QTest::newRow("fixed period") << "A|1000|4|2|||41|"
                                      << "„Zinsbindung (Jahre)“ muss zwischen 1 und 40 liegen.";
        QTest::newRow("fixed period beyond the term")
            << "F|1000|4||10|2|11|"
            << "„Zinsbindung (Jahre)“ darf die Laufzeit nicht überschreiten.";
        QTest::newRow("fixed period no whole number")
            << "A|1000|4|2|||1,5|"
            << "„Zinsbindung (Jahre)“: '1,5' ist kein gültiger Integerwert";
        QTest::newRow("follow-on rate") << "A|1000|4|2|||10|31"
                                        << "„Anschlusszins (%)“ muss zwischen -10 und 30 liegen.";
        // An empty message means that the part is accepted.
        QTest::newRow("thousands separators") << "A|1.000.000,50|4|2|||10|"
                                              << "";
        // "x" and "y" stand in the repayment and free years fields, which a bullet part does not
        // use, so they are not converted.
        QTest::newRow("unused fields ignored") << "E|1000|4|x|10|y|10|"
                                               << "";
    }
    void refusals() {
        QFETCH(QString, part);
        QFETCH(QString, message);
        const auto checked = CheckPart(Fields(part));
        const auto *refusal = std::get_if<PartRefusal>(&checked);
        // get_if yields a null pointer for an accepted part, which is compared as an empty text.
        QCOMPARE(refusal ? Q(refusal->message) : QString(), message);
    }

    void deltas_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("default") << "0;1;2;3"
                                 << "";
        // An empty text is a valid list without steps, unlike the gap in "0;;1", which counts as a
        // missing value.
        QTest::newRow("none") << ""
                              << "";
        // Spaces around a value are accepted, and -5 and 10 themselves still belong to the range.
        QTest::newRow("decimals and bounds") << "-5; 0,5 ;10"
                                             << "";
        QTest::newRow("too high")
            << "0;10,5"
            << "„Zinsaufschläge (Prozentpunkte)“: 10,5 liegt nicht zwischen -5 und 10.";
        QTest::newRow("empty value") << "0;;1"
                                     << "„Zinsaufschläge (Prozentpunkte)“: ein Wert fehlt.";
        QTest::newRow("nine values") << "0;1;2;3;4;5;6;7;8"
                                     << "„Zinsaufschläge (Prozentpunkte)“: höchstens 8 Werte.";
        QTest::newRow("no number") << "1;a"
                                   << "„Zinsaufschläge (Prozentpunkte)“: 'a' ist kein gültiger "
                                      "Gleitkommawert";
    }
    void deltas() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto parsed = ParseDeltas(text.toStdString());
        const auto *refusal = std::get_if<std::string>(&parsed);
        QCOMPARE(refusal ? Q(*refusal) : QString(), message);
    }

    void followOnRatePlusStepStaysInBounds() {
        const std::vector<LoanPart> parts =
            Parts({kBank, "E|1000|4||10||5|30", "E|1000|4||10||5|-8"});
        // The sums may reach both ends: 30 + 10 = 40 and -8 - 2 = -10. The upper end lies above
        // the 30 % allowed for a typed follow-on rate, which leaves room for the largest step.
        QVERIFY(!CheckScenarioRates(parts, {-2, 0, 10}));
        // -8 - 2,5 = -10,5 falls below -10, and the message names the third part because the first
        // two stay within the limits.
        QCOMPARE(Q(CheckScenarioRates(parts, {0, -2.5}).value_or("")),
                 QStringLiteral("Der Zinsaufschlag -2,5 ergibt für „Baustein 3“ einen "
                                "Anschlusszins von -10,5 %; erlaubt sind -10 bis 40 %."));
    }
};

// Runs without any Qt application object, so tests added here must not depend on an event loop or
// a window.
QTEST_APPLESS_MAIN(MixFinanceTest)
#include "mixfinance_test.moc"
