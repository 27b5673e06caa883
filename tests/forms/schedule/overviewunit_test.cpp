/*
 * Checks the overview window: yearly table, effective rate, key figures, charts, PDF report and
 * print preview. Schedules reach it in two ways, through the real forms and the table window, or
 * straight through ShowSchedule() with a loan from BuildLoan(). For the first way
 * CheckAgainstTable() works out the yearly figures again from the table window's cells and
 * compares them with the grid. A test needs an AppFixture before it touches Forms(). The report
 * tests read the written PDF back with the programs pdftotext and pdfinfo, which must be
 * installed.
 */
#include "fixture.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"
#include "loanrows.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using testing_rows::BuildLoan;
using testing_rows::LoanSetup;
using testing_rows::Phase;

namespace {

// Written by hand to fit the default LoanSetup. The overview shows it as given, so tests that look
// for "Betrag: 100.000,00 €" depend on this text and not on the schedule.
const QString kSummary =
    QStringLiteral("Betrag: 100.000,00 €  \r\nZins p.a.: 5 %\r\nTilgung p.a.: 1 % ");

// 100 000 at 5 % with 1 % repayment: 431 months, elapsed labels.
void ShowMainLoan(TOverviewForm &overview) {
    // The last argument turns on the thousands separators: with true the grid reads "100.000,00",
    // with false "100000,00".
    overview.ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat - Jahr"),
                          BuildLoan(LoanSetup{}), kSummary, true);
}

// Returns standard output only. A program that is missing or takes longer than a minute yields an
// empty or partial text, which then fails the caller's checks.
QString Run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList GridRow(const platform::TStringGrid *grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid->ColCount(); ++col)
        cells << grid->Cells(col, row);
    return cells;
}

// Whole cents keep the sums below exact, so they can be compared without a tolerance.
long long Cents(const QString &text) {
    return testing_rows::TextCents(text.toStdString());
}

// The overview shows what the table window's cells say is paid, year by year: interest
// from the interest sum, special repayments from the drops between months and, in the last
// month, what fell due then (`lastDue`) up to the debt left; the last year ends at the
// debt really left, never below 0. The overview is opened from the table window first.
void CheckAgainstTable(TOverviewForm &overview, double lastDue = 0) {
    const TTableForm *table = Forms().TableForm;
    // Opening has to come before any reading, because a hidden overview has not built its grid
    // yet.
    Trigger(table->Uebersicht1);
    QVERIFY(overview.isVisible());
    const platform::TStringGrid *cells = table->StringGrid1;
    // Row 0 is the header and the last row is not a month, so the months are rows 1 to `months`.
    const int months = cells->RowCount() - 2;
    QVERIFY(months > 0);
    const bool calendar = Forms().MainForm->Menu1mTbeginn->isChecked();
    // One expected row of the yearly grid, in cents. Instalments and repayment are derived from
    // these fields later.
    struct Year {
        QString label;
        long long start = 0, interest = 0, special = 0, end = 0;
    };
    std::vector<Year> want;
    // Column 5 runs on over the whole loan, so a year's interest is its last sum less the sum at
    // the end of the year before.
    long long interestBefore = 0;
    // May be negative when the last instalment overpays, for example -41,16.
    const long long remaining = Cents(cells->Cells(7, months));
    // A special repayment cannot exceed the debt: with 20000 due and 12000 left, 12000 count.
    // Nothing counts if the instalment has already paid the loan off.
    const long long lastSpecial =
        remaining > 0 ? std::min(std::llround(lastDue * 100), remaining) : 0;
    for (int row = 1; row <= months; ++row) {
        // With calendar labels the year follows five characters of month and dash. Otherwise the
        // years are counted from the start: rows 1 to 12 are year 1, row 13 begins year 2.
        const QString label =
            calendar ? cells->Cells(0, row).mid(5) : QString::number((row - 1) / 12 + 1);
        if (want.empty() || want.back().label != label) {
            // Taken from the row before the year's first; for the very first year it stays 0.
            if (!want.empty()) interestBefore = Cents(cells->Cells(5, row - 1));
            want.push_back({label, Cents(cells->Cells(1, row))});
        }
        Year &y = want.back();
        // Set anew in each month, so the value left is that of the year's last month.
        y.interest = Cents(cells->Cells(5, row)) - interestBefore;
        if (row < months) {
            // What is left after this month's instalment less what the next month starts with. If
            // 95000 is left and the next month opens with 75000, 20000 was paid in between.
            y.special += Cents(cells->Cells(7, row)) - Cents(cells->Cells(1, row + 1));
            y.end = Cents(cells->Cells(1, row + 1));
        } else {
            y.special += lastSpecial;
            // An overpaid last instalment ends the year at 0, not below.
            y.end = std::max(0LL, remaining - lastSpecial);
        }
    }
    const platform::TStringGrid *years = overview.YearGrid;
    QCOMPARE(years->RowCount(), int(want.size()) + 2);
    long long sums[7] = {};
    for (std::size_t k = 0; k < want.size(); ++k) {
        const Year &y = want[k];
        // What the debt fell by without the special repayments. In year 1 of the default loan
        // 100000,00 - 98976,76 = 1023,24, and with 4976,76 of interest the instalments are
        // 6000,00.
        const long long repayment = y.start - y.special - y.end;
        const QStringList got = GridRow(years, int(k) + 1);
        QCOMPARE(got[0], y.label);
        const long long figures[] = {
            y.start, y.interest + repayment, y.interest, repayment, y.special, y.end};
        // Column 0 is the label, so column `col` belongs to figures[col - 1].
        for (int col = 1; col <= 6; ++col) {
            QCOMPARE(Cents(got[col]), figures[col - 1]);
            sums[col] += figures[col - 1];
        }
    }
    const QStringList total = GridRow(years, years->RowCount() - 1);
    QCOMPARE(total[0], QStringLiteral("Summe"));
    // Debts are not added up: the total row has the opening debt of the first month here and the
    // final debt in column 6.
    QCOMPARE(total[1], cells->Cells(1, 1));
    for (int col = 2; col <= 5; ++col)
        QCOMPARE(Cents(total[col]), sums[col]);
    // A second way to the same sum: the table's own running interest in the last month.
    QCOMPARE(Cents(total[3]), Cents(cells->Cells(5, months)));
    QCOMPARE(Cents(total[6]), want.back().end);
    // The key line reads the total.
    const QString euro = QStringLiteral(" €");
    QString line = QStringLiteral("Summe der Raten: ") + total[2] + euro +
                   QStringLiteral(", Zinsen: ") + total[3] + euro;
    // The key line leaves the special repayments out when there are none.
    if (sums[5] != 0) line += QStringLiteral(", Sondertilgungen: ") + total[5] + euro;
    line += QStringLiteral(", Restschuld am Ende: ") + total[6] + euro;
    // Only the end is compared, since the producer's own summary stands before it.
    QVERIFY2(overview.KeyFiguresLabel->text().endsWith(line), qPrintable(line));
    QCOMPARE(overview.Report().title, table->windowTitle());
}

// Fills in the main window, calculates and sends the schedule to the table window. An empty
// `repayment` or `term` leaves that field alone, for the modes that do not ask for it.
void MainLoan(int mode, const QString &amount, const QString &rate, const QString &repayment,
              const QString &term) {
    TMainForm *m = Forms().MainForm;
    m->SetMode(mode);
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    if (!repayment.isEmpty()) Type(m->Edit3, repayment);
    if (!term.isEmpty()) Type(m->Edit4, term);
    // The calculation must come first; the table takes its result.
    Click(m->CalcButton);
    Click(m->TableButton);
}

// A loan of 100000 in two phases. Each list must hold three texts: interest, repayment and years,
// as in {"4", "2", "10"}.
void Phases(const QStringList &phase1, const QStringList &phase2) {
    Trigger(Forms().MainForm->Laufzeiten1);
    TZBForm *zb = Forms().ZBForm;
    Type(zb->Edit1, QStringLiteral("100000"));
    Type(zb->Edit10, phase1[0]);
    Type(zb->Edit11, phase1[1]);
    Type(zb->Edit12, phase1[2]);
    Type(zb->Edit20, phase2[0]);
    Type(zb->Edit21, phase2[1]);
    Type(zb->Edit22, phase2[2]);
    Click(zb->CalcButton);
    Click(zb->TableButton);
}

// One way to a schedule in the table window; answers what falls due in its last month.
using Producer = double (*)();

} // namespace

// The tests keep no members; each starts from a new AppFixture and its windows.
class OverviewTest : public QObject {
    Q_OBJECT

  private slots:
    void reachedFromTheTableWindow() {
        AppFixture app;
        TTableForm *table = Forms().TableForm;
        QStringList menus;
        for (QAction *menu : table->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"Optionen", "Auswertung", "?"}));
        QCOMPARE(table->Auswertung1->actions(), QList<QAction *>{table->Uebersicht1});
        QCOMPARE(table->Uebersicht1->text(), QStringLiteral("Übersicht..."));
        // The overview exists from the start and is merely hidden, which is why the tests may use
        // Forms().OverviewForm before it is opened.
        QVERIFY(!Forms().OverviewForm->isVisible());
        Trigger(table->Uebersicht1);
        QVERIFY(Forms().OverviewForm->isVisible());
    }

    // Every refill of the table window, by each of its producers, reaches the overview.
    void followsEveryProducer() {
        // The overview stays open from the first check on, so the later schedules have to replace
        // the one it shows.
        AppFixture app;
        TMainForm *m = app.main();
        TOverviewForm &overview = *Forms().OverviewForm;
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        Click(m->TableButton);
        CheckAgainstTable(overview);
        // 431 months make 36 years, the last one incomplete, plus the header and the total.
        QCOMPARE(overview.YearGrid->RowCount(), 1 + 36 + 1);
        QCOMPARE(overview.EffRateLabel->text(), QStringLiteral("Effektiver Jahreszins: 5,12 %"));
        QVERIFY(overview.KeyFiguresLabel->text().startsWith(QStringLiteral("Betrag: 100000")));

        Trigger(m->Sondertilgung1);
        Type(Forms().SotiForm->Edit1, "5000");
        Click(Forms().SotiForm->Berechnen);
        Click(Forms().SotiErForm->TableButton);
        CheckAgainstTable(overview);
        // Proves that the table window holds the new schedule; otherwise the comparison could have
        // passed on the old one.
        QCOMPARE(Forms().TableForm->windowTitle(),
                 QStringLiteral("Tilgungsverlauf mit Sondertilgung"));
        QCOMPARE(overview.YearGrid->Cells(5, 1), QStringLiteral("5000,00")); // after month 12
        QVERIFY(overview.KeyFiguresLabel->text().contains(
            QStringLiteral("Jährliche Sondertilgung: 5000,00 €")));

        Trigger(m->Laufzeiten1);
        TZBForm *zb = Forms().ZBForm;
        Type(zb->Edit1, "100000");
        Type(zb->Edit10, "4");
        Type(zb->Edit11, "2");
        Type(zb->Edit12, "10");
        Type(zb->Edit20, "6");
        Type(zb->Edit21, "3");
        Type(zb->Edit22, "30");
        Click(zb->CalcButton);
        Click(zb->TableButton);
        CheckAgainstTable(overview);
        QCOMPARE(overview.EffRateLabel->text(),
                 QStringLiteral("Effektiver Jahreszins – Laufzeit 1: 4,07 %, Laufzeit 2: 6,17 %"));

        // "Laufzeitabfrage": the schedule runs to the end, the rate is fixed for the term.
        m->SetMode(3);
        // Repayment and term are typed after SetMode(), which decides what the calculation asks
        // for.
        Type(m->Edit3, "1");
        Type(m->Edit4, "10");
        Click(m->CalcButton);
        Click(m->TableButton);
        CheckAgainstTable(overview);
        QCOMPARE(overview.EffRateLabel->text(), QStringLiteral("Effektiver Jahreszins: 5,12 %"));
    }

    // A hidden overview only keeps the last fill: it builds that when it is shown, with the
    // inputs as they were at the fill; while visible it follows every fill at once.
    void buildsWhenShown() {
        AppFixture app;
        TMainForm *m = app.main();
        TOverviewForm &overview = *Forms().OverviewForm;
        // Kept to show that the two fills below leave the hidden overview alone.
        const QString untouched = overview.KeyFiguresLabel->text();
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        Click(m->TableButton);
        // A second fill before the overview is opened. Only its 2 % may show up later, not the 1 %
        // of the first.
        Type(m->Edit3, "2");
        Click(m->CalcButton);
        Click(m->TableButton);
        QCOMPARE(overview.KeyFiguresLabel->text(), untouched);
        // Unbuilt, the grid has just its header and one more row.
        QCOMPARE(overview.YearGrid->RowCount(), 2);
        QVERIFY(!overview.Kopieren1->isEnabled());
        // Read before the amount is changed below, so it keeps the text that belonged to the fill.
        const QString filled = QStringLiteral("Betrag: ") + m->Edit1->text() + QStringLiteral(" €");
        Type(m->Edit1, "50000"); // after the fill: not the inputs of the schedule shown
        CheckAgainstTable(overview);
        QVERIFY(overview.KeyFiguresLabel->text().contains(QStringLiteral("Tilgung p.a.: 2 %")));
        QVERIFY(overview.KeyFiguresLabel->text().startsWith(filled));
        QVERIFY(overview.Kopieren1->isEnabled());

        // The overview is open now, so the new schedule must arrive without opening it again.
        Click(m->CalcButton);
        Click(m->TableButton);
        QVERIFY(overview.isVisible());
        const QString refilled =
            QStringLiteral("Betrag: ") + m->Edit1->text() + QStringLiteral(" €");
        // Guards the next check: were both texts equal, it would also pass on an overview that had
        // not followed.
        QVERIFY(refilled != filled);
        QVERIFY(overview.KeyFiguresLabel->text().startsWith(refilled));
        CheckAgainstTable(overview);
    }

    void namesAndTexts() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        QCOMPARE(overview.windowTitle(), QStringLiteral("Übersicht"));
        QCOMPARE(overview.Drucken1->text(), QStringLiteral("Drucken..."));
        QCOMPARE(overview.Drucken1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(overview.PdfExport1->text(), QStringLiteral("PDF-Export..."));
        QCOMPARE(overview.Tabs->tabText(overview.Tabs->indexOf(overview.ChartTab)),
                 QStringLiteral("Diagramm"));
        QCOMPARE(overview.Tabs->tabText(overview.Tabs->indexOf(overview.YearsTab)),
                 QStringLiteral("Jahre"));
        // The export becomes available only with a schedule.
        QVERIFY(!overview.PdfExport1->isEnabled()); // nothing to report yet
        for (QWidget *control :
             {static_cast<QWidget *>(overview.YearGrid), static_cast<QWidget *>(overview.Chart),
              static_cast<QWidget *>(overview.Tabs)}) {
            // Screen readers get the name of a control from here, and these three have no label
            // text of their own to fall back on.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        }
        // Looks the controls up by object name, which must match the member's name.
        QVERIFY(overview.findChild<platform::TStringGrid *>(QStringLiteral("YearGrid")));
        QVERIFY(overview.findChild<QLabel *>(QStringLiteral("EffRateLabel")));
    }

    void yearsAndRate() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        const platform::TStringGrid *grid = overview.YearGrid;
        // The default loan runs 431 months, so 36 years between header and total.
        QCOMPARE(grid->RowCount(), 1 + 36 + 1);
        QCOMPARE(GridRow(grid, 0),
                 QStringList({"Jahr", "Anfangsschuld (€)", "Raten (€)", "Zinsen (€)", "Tilgung (€)",
                              "Sondertilgung (€)", "Restschuld (€)"}));
        QCOMPARE(GridRow(grid, 1), QStringList({"1", "100.000,00", "6.000,00", "4.976,76",
                                                "1.023,24", "0,00", "98.976,76"}));
        // 431 instalments of 500,00 less the 41,16 the last one overpays; nothing left.
        QCOMPARE(GridRow(grid, 37), QStringList({"Summe", "100.000,00", "215.458,84", "115.458,84",
                                                 "100.000,00", "0,00", "0,00"}));
        // 5 % paid monthly: (1 + 0,05 / 12)^12 - 1 = 5,12 %.
        QCOMPARE(overview.EffRateLabel->text(), QStringLiteral("Effektiver Jahreszins: 5,12 %"));
        QVERIFY(overview.KeyFiguresLabel->text().endsWith(
            QStringLiteral("Summe der Raten: 215.458,84 €, Zinsen: 115.458,84 €, Restschuld am "
                           "Ende: 0,00 €")));
        QVERIFY(overview.KeyFiguresLabel->text().contains(QStringLiteral("Betrag: 100.000,00 €")));

        Trigger(overview.Kopieren1);
        QString shown; // the grid as it reads, every cell followed by a tab
        for (int row = 0; row < grid->RowCount(); ++row)
            shown += GridRow(grid, row).join(QLatin1Char('\t')) + QStringLiteral("\t\r\n");
        QCOMPARE(app.desktop.clipboard, shown);
        const QStringList lines = app.desktop.clipboard.split(QStringLiteral("\r\n"));
        // 38 grid rows, and an empty piece after the line break that ends the last one.
        QCOMPARE(lines.size(), 38 + 1);
        QCOMPARE(lines[1], QStringLiteral("1\t100.000,00\t6.000,00\t4.976,76\t1.023,24\t0,00\t"
                                          "98.976,76\t"));
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
    }

    void phasesPerPhaseRate() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        LoanSetup setup;
        // The first phase lasts 120 months; 0 months lets the second run until the loan is paid
        // off. Each phase has a rate of its own: 4 % a year becomes 4,07 %, 6 % becomes 6,17 %.
        setup.phases = {Phase{4, 2, 120}, Phase{6, 3, 0}};
        overview.ShowSchedule(QStringLiteral("Tilgungsverlauf mit Laufzeiten"),
                              QStringLiteral("Mo - Jahre"), BuildLoan(setup), QString(), false);
        QCOMPARE(overview.EffRateLabel->text(),
                 QStringLiteral("Effektiver Jahreszins – Laufzeit 1: 4,07 %, Laufzeit 2: 6,17 %"));
    }

    // Every producer, each yearly row against the table window's cells, and the key line.
    void showsWhatIsPaid_data() {
        QTest::addColumn<int>("producer");
        // The position of a name is the case number in showsWhatIsPaid(), so both must be kept in
        // the same order.
        const char *names[] = {
            "Gesamtlaufzeit, overpaid last instalment",
            "Laufzeitvorgabe",
            "Zahlungsvorgabe",
            "Laufzeitabfrage",
            "Gesamtlaufzeit with a start date",
            "yearly special repayment paying the loan off",
            "plan paying the loan off, start date",
            "phases ending with debt left",
            "phases ending paid off",
        };
        for (int k = 0; k < int(std::size(names)); ++k)
            QTest::newRow(names[k]) << k;
    }
    void showsWhatIsPaid() {
        QFETCH(int, producer);
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        TMainForm *m = app.main();
        // Stays 0 for the producers without special repayments. The others set what their plan
        // asks for in the last month, and CheckAgainstTable() cuts it to the debt left.
        double lastDue = 0;
        switch (producer) {
        case 0:
        // The same loan twice; the start date of case 4 makes the years calendar years, the first
        // of them from May to December.
        case 4:
            if (producer == 4) StartDate(QStringLiteral("05"), QStringLiteral("2025"));
            MainLoan(0, QStringLiteral("250000"), QStringLiteral("3,8"), QStringLiteral("2"), {});
            break;
        case 1:
            MainLoan(1, QStringLiteral("150000"), QStringLiteral("4,5"), {}, QStringLiteral("17"));
            break;
        case 2:
            MainLoan(2, QStringLiteral("100000"), QStringLiteral("5"), {}, QStringLiteral("733"));
            break;
        case 3:
            MainLoan(3, QStringLiteral("200000"), QStringLiteral("3,5"), QStringLiteral("2,5"),
                     QStringLiteral("10"));
            break;
        case 5:
            // The window for special repayments works on the main window's loan, so that is
            // entered and calculated first.
            Type(m->Edit1, QStringLiteral("80000"));
            Type(m->Edit2, QStringLiteral("7"));
            Type(m->Edit3, QStringLiteral("1"));
            Click(m->CalcButton);
            Trigger(m->Sondertilgung1);
            Type(Forms().SotiForm->Edit1, QStringLiteral("20000"));
            Click(Forms().SotiForm->Berechnen);
            Click(Forms().SotiErForm->TableButton);
            lastDue = 20000;
            break;
        case 6: {
            // The start date must stand before the plan is made, whose first payment is given as a
            // calendar month.
            StartDate(QStringLiteral("07"), QStringLiteral("2024"));
            Type(m->Edit1, QStringLiteral("80000"));
            Type(m->Edit2, QStringLiteral("7"));
            Type(m->Edit3, QStringLiteral("1"));
            Trigger(m->Sondertilgungsplan1);
            TPlanForm *plan = Forms().PlanForm;
            plan->KindBox->setCurrentIndex(1);
            Type(plan->FirstEdit, QStringLiteral("12.2024"));
            Type(plan->AmountEdit, QStringLiteral("20000"));
            Click(plan->AddButton);
            Click(plan->CalcButton);
            Click(plan->TableButton);
            lastDue = 20000;
            break;
        }
        case 7:
            // With 6 % and 3 % a debt takes about 18 years to pay off. The 5 years here leave some
            // of it, the 30 years of the next case do not.
            Phases({"4", "2", "10"}, {"6", "3", "5"});
            break;
        case 8:
            Phases({"4", "2", "10"}, {"6", "3", "30"});
            break;
        }
        // No box means that no form refused its inputs, so the table really holds the schedule of
        // this case.
        QVERIFY(app.desktop.boxes.empty());
        CheckAgainstTable(overview, lastDue);
        const QString keys = overview.KeyFiguresLabel->text();
        // "Laufzeitabfrage" shows the whole loan, not only the queried term.
        const bool debtLeft = producer == 7;
        // Checked both ways: a loan paid off must end at 0,00, and the one with debt left must
        // not.
        QCOMPARE(keys.endsWith(QStringLiteral("Restschuld am Ende: 0,00 €")), !debtLeft);
        if (lastDue > 0) QVERIFY(keys.contains(QStringLiteral(", Sondertilgungen: ")));
        // "Gesamtlaufzeit": the main window's totals.
        if (producer == 0 || producer == 4) {
            // The main window adds up the same loan by itself, so its totals must agree with the
            // yearly ones to the cent: 406915,36 in instalments, of which 156915,36 are interest.
            QVERIFY(keys.contains(QStringLiteral("Summe der Raten: ") + m->Edit9->text() +
                                  QStringLiteral(" €, Zinsen: ") + m->Edit7->text() +
                                  QStringLiteral(" €, Restschuld am Ende: 0,00 €")));
            QCOMPARE(m->Edit9->text(), QStringLiteral("406915,36"));
        }
    }

    // Multi-phase key figures: each phase with the months it ran, nothing abbreviated.
    void phaseKeyFigures() {
        AppFixture app;
        Phases({"4", "2", "10"}, {"6", "3", "30"});
        Trigger(Forms().TableForm->Uebersicht1);
        const QString keys = Forms().OverviewForm->KeyFiguresLabel->text();
        QVERIFY2(keys.contains(QStringLiteral("• Laufzeit 1: 10 Jahre, Zins p.a.: 4 %")),
                 qPrintable(keys));
        // All months less the 120 of the first phase are those the second one ran.
        const int months = Forms().TableForm->StringGrid1->RowCount() - 2 - 120;
        // Makes sure the loan was paid off before the 30 years entered, so that the text below can
        // only be right with the months really run.
        QVERIFY(months < 360);
        QVERIFY2(keys.contains(QStringLiteral("• Laufzeit 2: ") +
                               QString::fromStdString(tilgora::TermText(months, months / 12)) +
                               QStringLiteral(", Zins p.a.: 6 %")),
                 qPrintable(keys));
        QVERIFY(!keys.contains(QStringLiteral("Laufz.")));
    }

    // The producer's own rate and payout, the ends of fixed-rate periods in the chart.
    void producerFields() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        tilgora::Schedule schedule = BuildLoan(LoanSetup{});
        // Less is paid out than is owed, which raises the effective rate from 5,12 % to 5,28 %.
        schedule.payout = 98000;
        overview.ShowSchedule(QStringLiteral("Kombination"), QStringLiteral("Monat - Jahr"),
                              schedule, QString(), false);
        QCOMPARE(overview.EffRateLabel->text(), QStringLiteral("Effektiver Jahreszins: 5,28 %"));
        // The key figures stay the schedule's.
        QVERIFY(overview.KeyFiguresLabel->text().contains(
            QStringLiteral("Summe der Raten: 215458,84 €")));
        // A rate given by the producer is shown in place of the one worked out from the payout,
        // which is still set.
        schedule.effectiveRate = 0.0387;
        // Month positions counted from 0: 59 is the 60th month, the end of year 5, and 179 the end
        // of year 15.
        schedule.rateEnds = {59, 179};
        overview.ShowSchedule(QStringLiteral("Kombination"), QStringLiteral("Monat - Jahr"),
                              schedule, QString(), false);
        QCOMPARE(overview.EffRateLabel->text(),
                 QStringLiteral("Effektiver Jahreszins (Zinsbindungen): 3,87 %"));
        QCOMPARE(overview.YearGrid->RowCount(), 1 + 36 + 1);
        // The first view holds the debt chart, the one with the marks.
        const auto views = overview.Chart->findChildren<QChartView *>();
        QVERIFY(!views.isEmpty());
        QList<qreal> marks;
        QLineSeries *debt = nullptr;
        for (QAbstractSeries *series : views.front()->chart()->series()) {
            auto *line = qobject_cast<QLineSeries *>(series);
            if (!line) continue;
            // The first line series is the debt; those after it are the marks, each a vertical
            // line of two points with the same x.
            if (!debt) {
                debt = line;
                continue;
            }
            QCOMPARE(line->count(), 2);
            QCOMPARE(line->at(0).x(), line->at(1).x());
            marks << line->at(0).x();
        }
        QCOMPARE(marks, (QList<qreal>{5.0, 15.0}));
        // The debt line ends at the debt really left.
        QVERIFY(debt);
        // The axis counts in years, so 431 months end at 431 / 12. The overpaid 41,16 must not
        // pull the line below 0.
        QCOMPARE(debt->at(debt->count() - 1), QPointF(431.0 / 12, 0));
    }

    // At its first size every title and label of the chart stands whole, also under the
    // long key figures of a multi-phase financing.
    void chartTextsWhole_data() {
        QTest::addColumn<bool>("phases");
        QTest::newRow("multi-phase key figures") << true;
        QTest::newRow("calendar years of a long loan") << false;
    }
    void chartTextsWhole() {
        QFETCH(bool, phases);
        AppFixture app;
        if (phases) {
            Phases({"4", "2", "10"}, {"6", "3", "30"});
        } else {
            // Starting in November spreads 431 months over 37 calendar years, which makes the
            // labels crowded.
            StartDate(QStringLiteral("11"), QStringLiteral("2024"));
            MainLoan(0, QStringLiteral("100000"), QStringLiteral("5"), QStringLiteral("1"), {});
        }
        TOverviewForm &overview = *Forms().OverviewForm;
        Trigger(Forms().TableForm->Uebersicht1);
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        QCoreApplication::processEvents();
        QStringList texts;
        for (QChartView *view : overview.Chart->findChildren<QChartView *>()) {
            // Painting the view once makes the chart lay out its texts, and only then can
            // shortened ones be found.
            view->grab();
            for (QGraphicsItem *item : view->scene()->items()) {
                if (!item->isVisible()) continue;
                // The two text item classes have no common way to read their text, so each is
                // tried in turn.
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                    texts << text->toPlainText();
                if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                    texts << text->text();
            }
        }
        // The two axis titles prove that texts were collected; with an empty list the loop below
        // would check nothing.
        QVERIFY(texts.contains(QStringLiteral("Restschuld (€)")));
        QVERIFY(texts.contains(QStringLiteral("Betrag je Jahr (€)")));
        // A shortened text ends in three dots or in the single ellipsis character.
        for (const QString &text : texts)
            QVERIFY2(!text.endsWith(QStringLiteral("...")) && !text.endsWith(QChar(0x2026)),
                     qPrintable(text));
    }

    // A large scale factor on a small screen: the window fits the screen.
    void fitsTheScreen() {
        AppFixture app;
        // The size must be set before the window opens, when it is fitted to the screen.
        app.desktop.screen = QSize(1280, 560);
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        Trigger(Forms().TableForm->Uebersicht1);
        // The frame counts as well, so the title bar has to fit too.
        QVERIFY(overview.frameGeometry().height() <= 560);
        QVERIFY(overview.frameGeometry().top() >= 0);
    }

    // The yearly headers stand like their columns; the report menu has its pictures.
    void headersAndPictures() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        const QAbstractItemModel *model = overview.YearGrid->model();
        // The role also carries the vertical alignment, hence the mask before the comparison.
        for (int section = 0; section < model->columnCount(); ++section)
            QCOMPARE(model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole)
                             .value<Qt::Alignment>() &
                         Qt::AlignHorizontal_Mask,
                     Qt::Alignment(Qt::AlignRight));
        for (QAction *item : overview.Bericht1->actions())
            if (!item->isSeparator()) QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));

        // A short loan: the grid ends under its last row.
        LoanSetup setup;
        // 5 % and 20 % pay the loan off in 54 months, so the grid has five years and room to spare
        // below.
        setup.phases = {Phase{5, 20, 0}};
        overview.ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat - Jahr"),
                              BuildLoan(setup), kSummary, true);
        Trigger(Forms().TableForm->Uebersicht1);
        // Only the tab in front is laid out, and the height is read from it afterwards.
        overview.Tabs->setCurrentWidget(overview.YearsTab);
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        QCoreApplication::processEvents();
        const platform::TStringGrid *grid = overview.YearGrid;
        QCOMPARE(grid->RowCount(), 1 + 5 + 1);
        // Header, rows and the frame above and below are all the height the grid may take.
        QVERIFY(grid->height() <= grid->horizontalHeader()->height() +
                                      grid->verticalHeader()->length() + 2 * grid->frameWidth());
    }

    // A producer's further tables: each from a page of its own, under its title, with its
    // header on every page it continues on.
    void reportAppendix() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        LoanSetup setup;
        setup.amount = 20000;
        setup.phases = {Phase{5, 20, 0}};
        tilgora::Schedule schedule = BuildLoan(setup);
        tilgora::Schedule::Table offers{
            "Angebotsvergleich", {"Bank", "Zins (%)", "Rate (€)"}, {}, "Angebote"};
        // 150 rows are more than one page holds, so the table has to continue. The fourth cell
        // lies beyond the three headers and must not be printed.
        for (int k = 1; k <= 150; ++k)
            offers.rows.push_back({"Bank " + std::to_string(k), "3,5" + std::to_string(k % 10),
                                   "1.000,00", "zu viel"});
        // A row shorter than the header, which must not upset the report; the table "Leer" has
        // neither header nor rows.
        offers.rows.push_back({"kurz"});
        schedule.appendix = {offers, {"Leer", {}, {}, "Leer"}};
        overview.ShowSchedule(QStringLiteral("Kombination"), QStringLiteral("Monat - Jahr"),
                              schedule, QString(), true);
        const QString pdf = app.workDir() + QStringLiteral("/anhang.pdf");
        QVERIFY(overview.WritePdf(pdf));
        // pdftotext ends each page with a form feed, so the pieces are the pages. -layout keeps
        // the cells of a row on one line.
        const QStringList pages =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .split(QLatin1Char('\f'));
        int first = -1, continued = 0;
        for (int k = 0; k < pages.size(); ++k) {
            // The space after the number keeps "Bank 10" and "Bank 100" from being taken for the
            // first row.
            if (!pages[k].contains(QStringLiteral("Bank 1 "))) {
                if (!pages[k].contains(QRegularExpression(QStringLiteral("Bank \\d+\\s+3,5"))))
                    continue;
                ++continued;
            } else {
                first = k;
                QVERIFY(pages[k].contains(QStringLiteral("Angebotsvergleich")));
                // The table begins on a page of its own, so neither the schedule's heading nor
                // month labels such as "01 - 0000" may stand there.
                QVERIFY(!pages[k].contains(QStringLiteral("Tilgungsverlauf\n")));
                QVERIFY(!pages[k].contains(QStringLiteral(" - 00")));
            }
            QVERIFY(pages[k].contains(
                QRegularExpression(QStringLiteral("Bank\\s+Zins \\(%\\)\\s+Rate \\(€\\)"))));
        }
        // Excludes both -1, for a table not found, and the report's first page.
        QVERIFY(first > 0);
        QVERIFY(continued >= 1);
        QVERIFY(pages.join(QString()).contains(
            QRegularExpression(QStringLiteral("Bank 150\\s+3,50\\s+1.000,00"))));
        QVERIFY(!pages.join(QString()).contains(QStringLiteral("zu viel")));
    }

    // Cells of any script, kerned letters, marks and ligatures stand in the report as they
    // were given, beside amounts.
    void reportTextsOfEveryKind() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        tilgora::Schedule schedule = BuildLoan(LoanSetup{});
        // The second column holds amounts, so each text has a figure to be found beside it.
        schedule.appendix = {{"Anbieter",
                              {"Name", "Betrag (€)"},
                              {{"AVAWAY Tür", "1.234,56"},
                               {"Café", "-7,00 €"},
                               {"Cafe\u0301 office", "0,00"},
                               {"\u05e9\u05dc\u05d5\u05dd", "12"}}}};
        overview.ShowSchedule(QStringLiteral("Kombination"), QStringLiteral("Monat - Jahr"),
                              schedule, QString(), true);
        const QString pdf = app.workDir() + QStringLiteral("/schriften.pdf");
        QVERIFY(overview.WritePdf(pdf));
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The extracted text may differ from the cell without being wrong: "ffi" may come back as
        // one ligature, and the Hebrew word in either direction. \W+ lets direction marks stand
        // before the amount.
        for (const char *expected :
             {"AVAWAY Tür\\s+1.234,56", "Café\\s+-7,00 €", "o(ffi|\ufb03)ce\\s+0,00",
              "(\u05e9\u05dc\u05d5\u05dd|\u05dd\u05d5\u05dc\u05e9)\\W+12"})
            QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(expected))),
                     qPrintable(text.right(400)));
    }

    // A new schedule in the open overview keeps its charts and replaces what they show,
    // with the axes labelled as in an overview opened afresh on that schedule.
    void chartsKeptAndRefitted() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        // Shown before the first schedule, so that both schedules arrive in an open window.
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        ShowMainLoan(overview);
        QCoreApplication::processEvents();
        QList<QChart *> charts;
        for (QChartView *view : overview.Chart->findChildren<QChartView *>())
            charts << view->chart();
        // Differs from the first loan in amount, phases, special repayments and labels, so that
        // leftovers of the old axes would show.
        LoanSetup setup;
        setup.amount = 2000000;
        setup.phases = {Phase{5, 20, 0}, Phase{3, 5, 0}};
        setup.yearlySpecial = 20000;
        setup.labels = tilgora::LabelKind::Calendar;
        setup.startMonth = 7;
        setup.startYear = 2026;
        const tilgora::Schedule other = BuildLoan(setup);
        // The labels standing in the charts, left to right, bottom up.
        const auto show = [&other](TOverviewForm &form) {
            form.ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat"), other,
                              kSummary, false);
            // Lets the pending layout run before the labels are read.
            QCoreApplication::processEvents();
            QStringList labels;
            for (QChartView *view : form.Chart->findChildren<QChartView *>()) {
                view->grab();
                QList<std::pair<QPointF, QString>> items;
                for (QGraphicsItem *item : view->scene()->items())
                    if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
                        text && text->isVisible() && !text->toPlainText().isEmpty())
                        items.push_back({text->scenePos().toPoint(), text->toPlainText()});
                std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
                    // Scene y grows downwards; its negative puts the lowest label first among
                    // those with the same x.
                    return std::pair(a.first.x(), -a.first.y()) <
                           std::pair(b.first.x(), -b.first.y());
                });
                for (const auto &item : items)
                    labels << item.second;
            }
            return labels;
        };
        const QStringList refilled = show(overview);
        QList<QChart *> kept;
        for (QChartView *view : overview.Chart->findChildren<QChartView *>())
            kept << view->chart();
        // Compares the addresses of the charts, in order.
        QVERIFY(kept == charts); // the same charts, not new ones

        TOverviewForm fresh;
        // How many labels fit depends on the room, so both windows need the same size; the charts'
        // sizes are compared below as well.
        fresh.resize(overview.size());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        const QStringList afresh = show(fresh);
        QCOMPARE(fresh.Chart->size(), overview.Chart->size());
        // The schedule starts in 2026 and runs for years, so 2030 must be among the labels. This
        // rules out two empty lists being equal.
        QVERIFY(afresh.contains(QStringLiteral("2030")));
        QCOMPARE(refilled, afresh);
        overview.hide();
    }

    // The report as PDF, read back as text: key figures, the schedule's first and last
    // rows and the page numbers.
    void pdfReport() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        // Given without an ending; the export has to add ".pdf".
        const QString path = app.workDir() + QStringLiteral("/bericht");
        // The answer must be waiting before the export asks for a file name.
        app.desktop.saveAnswers.push_back(path);
        Trigger(overview.PdfExport1);
        QCOMPARE(app.desktop.saveRequests.size(), std::size_t(1));
        QCOMPARE(app.desktop.saveRequests[0].title, QStringLiteral("PDF-Export"));
        QVERIFY(app.desktop.boxes.empty());
        const QString pdf = path + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(pdf));

        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch pagesLine =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pagesLine.hasMatch());
        const int pages = pagesLine.captured(1).toInt();
        QVERIFY(pages > 5);
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .replace(QChar(0xFB00), QStringLiteral("ff")) // the font's ligature
                .replace(QChar(0xFB01), QStringLiteral("fi"));
        auto has = [&text](const QString &pattern) {
            return QRegularExpression(pattern).match(text).hasMatch();
        };
        QVERIFY(text.contains(QStringLiteral("Tilgungsverlauf")));
        QVERIFY(text.contains(QStringLiteral("Betrag: 100.000,00 €")));
        QVERIFY(text.contains(QStringLiteral("Effektiver Jahreszins: 5,12 %")));
        QVERIFY(text.contains(QStringLiteral("15.05.2024"))); // the scripted desktop's date
        // First month: 5 % of 100000 / 12 = 416,67 interest, and 500,00 - 416,67 = 83,33 repaid.
        QVERIFY(has(QStringLiteral("01 - 0000\\s+100.000,00\\s+500,00\\s+416,67\\s+83,33\\s+"
                                   "416,67\\s+83,33\\s+99.916,67")));
        // Last month: 456,94 is left and costs 1,90 interest, so 498,10 of the 500,00 go to the
        // debt and overpay it by 41,16. The schedule shows this below zero, unlike the yearly
        // table.
        QVERIFY(has(QStringLiteral("11 - 0035\\s+456,94\\s+500,00\\s+1,90\\s+498,10\\s+"
                                   "115.458,84\\s+100.041,16\\s+-41,16")));
        // The yearly table, its total in the last row.
        QVERIFY(has(QStringLiteral("Jahr\\s+Anfangsschuld \\(€\\)\\s+Raten \\(€\\)")));
        QVERIFY(has(QStringLiteral("\\n\\s*1\\s+100.000,00\\s+6.000,00\\s")));
        QVERIFY(has(QStringLiteral("\\n\\s*Summe\\s+100.000,00\\s+215.458,84\\s+115.458,84\\s+"
                                   "100.000,00\\s+0,00\\s+0,00")));
        QVERIFY(text.contains(QStringLiteral("Seite 1 von %1").arg(pages)));
        // arg() replaces both places of %1, which makes this the line of the last page.
        QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
        // The schedule's header on every page that holds schedule rows.
        const QStringList pageTexts = text.split(QLatin1Char('\f'));
        int schedulePages = 0;
        for (const QString &page : pageTexts) {
            // Month labels as in "01 - 0000" mark the pages that hold schedule rows.
            if (!page.contains(QRegularExpression(QStringLiteral("\\d\\d - 00\\d\\d\\s"))))
                continue;
            ++schedulePages;
            QVERIFY(page.contains(QStringLiteral("Monat - Jahr")));
            QVERIFY(page.contains(QStringLiteral("Restschuld (€)")));
        }
        // Makes sure the loop found such pages at all.
        QVERIFY(schedulePages >= 5);
        // After the first page each page repeats the title and the loan's key line.
        for (int k = 1; k < pageTexts.size(); ++k) {
            // The text ends with a form feed, so the last piece is empty.
            if (pageTexts[k].trimmed().isEmpty()) continue;
            QVERIFY(pageTexts[k].trimmed().startsWith(QStringLiteral("Tilgungsverlauf")));
            QVERIFY(pageTexts[k].contains(QStringLiteral("Summe der Raten: 215.458,84 €")));
        }
        // The schedule follows the yearly table on the page where that ends.
        int yearsEnd = -1, scheduleStart = -1;
        for (int k = 0; k < pageTexts.size(); ++k) {
            // "Summe" with the opening debt after it is the total row of the yearly table; the key
            // line, which begins with the same word, does not match.
            if (pageTexts[k].contains(QRegularExpression(QStringLiteral("\\n\\s*Summe\\s+100"))))
                yearsEnd = k;
            if (scheduleStart < 0 && pageTexts[k].contains(QStringLiteral("01 - 0000")))
                scheduleStart = k;
        }
        QVERIFY(yearsEnd >= 0);
        QCOMPARE(scheduleStart, yearsEnd);
    }

    // The widest amounts still stand apart in their columns, every one whole.
    void pdfReportOfHugeAmounts() {
        // Amounts in the trillions need the widest cells.
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        LoanSetup setup;
        setup.amount = 9e12;
        setup.phases = {Phase{9, 9, 0}};
        const tilgora::Schedule schedule = BuildLoan(setup);
        overview.ShowSchedule(QStringLiteral("Tilgungsverlauf"), QStringLiteral("Monat - Jahr"),
                              schedule, kSummary, true);
        const QString pdf = app.workDir() + QStringLiteral("/gross.pdf");
        QVERIFY(overview.WritePdf(pdf));
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The first row has the largest debt, the last row the largest sums.
        for (const tilgora::MonthRow *row : {&schedule.rows.front(), &schedule.rows.back()}) {
            const auto texts = tilgora::RowTexts(schedule.labels, *row, true);
            QStringList pattern;
            // The dots in the amounts would otherwise match any character.
            for (const std::string &cell : texts)
                pattern << QRegularExpression::escape(QString::fromStdString(cell));
            // Demands a gap between neighbouring cells; two that ran into each other would not
            // match.
            QVERIFY2(
                QRegularExpression(pattern.join(QStringLiteral("\\s+"))).match(text).hasMatch(),
                texts[1].c_str());
        }
    }

    void pdfOverwriteAndNoAccess() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        const QString pdf = app.workDir() + QStringLiteral("/bericht.pdf");
        QFile existing(pdf);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("alt");
        existing.close();
        app.desktop.saveAnswers.push_back(pdf);
        // Refuses the question about overwriting.
        app.desktop.boxAnswers.push_back(false); // "Abbrechen"
        Trigger(overview.PdfExport1);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"bericht.pdf\r\nDatei bereits vorhanden.\r\nDie Daten werden "
                             "überschrieben."});
        // Still the three bytes of "alt": a refusal must leave the file as it was.
        QCOMPARE(QFileInfo(pdf).size(), 3);

        // The folder does not exist, so writing fails. Nor is there a file to overwrite, so the
        // only box is the error.
        app.desktop.saveAnswers.push_back(app.workDir() + QStringLiteral("/fehlt/bericht.pdf"));
        Trigger(overview.PdfExport1);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app.desktop.boxes[0].caption, QStringLiteral("Fehler"));
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Kein Dateizugriff"});
    }

    // The print preview draws the same pages, and offers no page setup.
    void printPreview() {
        AppFixture app;
        TOverviewForm &overview = *Forms().OverviewForm;
        ShowMainLoan(overview);
        int previewPages = 0;
        QStringList actions;
        // Runs while the dialog is open and acts for the user, so it has to be queued before the
        // menu item is triggered.
        app.desktop.modalScripts.push_back([&](QDialog *dialog) {
            QVERIFY(qobject_cast<QPrintPreviewDialog *>(dialog));
            auto *widget = dialog->findChild<QPrintPreviewWidget *>();
            QVERIFY(widget);
            // Has the pages drawn now, so that the count after it is the report's.
            widget->updatePreview();
            previewPages = widget->pageCount();
            for (QAction *action : dialog->findChildren<QAction *>())
                if (action->isVisible()) actions << action->text();
        });
        Trigger(overview.Drucken1);
        QCOMPARE(app.desktop.modals.size(), std::size_t(1));
        // A failed check inside the script leaves only the script; the count then stays 0 and the
        // test fails here.
        QVERIFY(previewPages > 5);
        // With no captions collected the two checks below would pass without having looked at
        // anything. They name the entry in English and in German, as either may be in use.
        QVERIFY(!actions.isEmpty());
        QVERIFY(!actions.contains(QStringLiteral("Page setup")));
        QVERIFY(!actions.contains(QStringLiteral("Seite einrichten")));

        // The PDF of the same report has as many pages.
        const QString pdf = app.workDir() + QStringLiteral("/bericht.pdf");
        QVERIFY(overview.WritePdf(pdf));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        // The break after the number keeps a longer number with the same beginning from matching.
        QVERIFY(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(previewPages))));
    }
};

QTEST_MAIN(OverviewTest)
#include "overviewunit_test.moc"
