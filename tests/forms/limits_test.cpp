/*
 * Enters one amount at or above the upper bound in a window, lets the window calculate, and
 * compares what it then shows with a single line of text. Each window has a probe function that
 * opens it, fills in fixed companion values, puts the tested amount in one place and hands the
 * visible fields to Join. kWindows maps a name to its probe, and the data rows give the name, the
 * amount and the expected line, so a new case needs the same name in both places. Each row runs on
 * its own AppFixture, so no input carries over to the next.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/mainunit.h"
#include "forms/main/opunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>
#include <functional>
#include <map>

// Every window treats an amount above the bound as it treats one below 1000: the same
// message, or the same silent emptying. At the bound itself everything computes to
// whole cents. Each case reports the fields it touches, "|"-separated, and the texts of
// the message boxes after "#".

namespace {

const QString kBound = QStringLiteral("10000000000000");
const QString kAboveByCent = QStringLiteral("10000000000000,01");
// The first value exceeds the bound by a single cent, which a check on amounts rounded to whole
// units would miss. The others are written with exponents: 1e300 still fits a double, 1e400 is
// beyond its range.
const QStringList kAbove{kAboveByCent, "9,2e16", "1e18", "1e300", "1e400"};
const QString kAmountMessage = QStringLiteral("Betrag außerhalb des gültigen Bereichs.");

// Builds the compared line: the fields "a" and "b" with no box give "a|b#". Taking the box texts
// empties the list, so a probe calls this once, as its last step.
QString Join(const QStringList &texts, AppFixture &app) {
    return texts.join('|') + "#" + app.desktop.TakeBoxTexts().join('/');
}

// An empty `third` or `fourth` is not typed at all, because the field may hold a result: in mode
// 1, 25 in Edit4 makes the window fill Edit3 with 2,0151.
QString Main(AppFixture &app, int mode, const QString &amount, const QString &third,
             const QString &fourth) {
    TMainForm *m = app.main();
    m->SetMode(mode);
    Type(m->Edit1, amount);
    Type(m->Edit2, "5");
    if (!third.isEmpty()) Type(m->Edit3, third);
    if (!fourth.isEmpty()) Type(m->Edit4, fourth);
    Click(m->CalcButton);
    return Join({m->Edit1->text(), m->Edit3->text(), m->Edit4->text(), m->Edit5->text(),
                 m->Edit6->text(), m->Edit7->text(), m->Edit10->text()},
                app);
}

QString Special(AppFixture &app, const QString &amount, const QString &special) {
    TMainForm *m = app.main();
    Type(m->Edit1, amount);
    Type(m->Edit2, "4");
    Type(m->Edit3, "2");
    Trigger(m->Sondertilgung1);
    TSotiForm *soti = Forms().SotiForm;
    // The dialog can stay closed when the main amount is refused. Typing is then skipped, and the
    // fields are reported as they stand.
    if (soti->isVisible()) {
        Type(soti->Edit1, special);
        Click(soti->Berechnen);
    }
    TSotiErForm *r = Forms().SotiErForm;
    return Join({soti->Edit1->text(), r->Edit7->text(), r->Edit2->text(), r->Edit3->text(),
                 r->Edit4->text()},
                app);
}

QString RepaymentComparison(AppFixture &app, const QString &amount) {
    TMainForm *m = app.main();
    Type(m->Edit1, amount);
    Type(m->Edit2, "5");
    Trigger(m->Tilgungsvergleich1);
    // Cells takes the column first and then the row, so this reads four columns of row 1.
    platform::TStringGrid *g = Forms().CmpForm1->StringGrid1;
    return Join({g->Cells(0, 1), g->Cells(3, 1), g->Cells(4, 1), g->Cells(5, 1)}, app);
}

QString SettlementComparison(AppFixture &app, const QString &amount) {
    TMainForm *m = app.main();
    Type(m->Edit1, amount);
    Type(m->Edit2, "5");
    Type(m->Edit3, "2");
    Trigger(m->Zinsverrechnung1);
    platform::TStringGrid *g = Forms().CmpForm2->StringGrid1;
    return Join({g->Cells(1, 4), g->Cells(4, 4), g->Cells(6, 4), g->Cells(7, 4)}, app);
}

// Shared by the probes for one and for two phases. Each phase gets 5 % interest, 1 % repayment and
// 10 years; the calculation is left to the caller, who may have more to enter first.
TZBForm *Phases(AppFixture &app, const QString &amount, int phases) {
    Trigger(app.main()->Laufzeiten1);
    TZBForm *zb = Forms().ZBForm;
    Type(zb->Edit1, amount);
    for (int n = 0; n < phases; ++n) {
        Type(zb->RateField(n), "5");
        Type(zb->RepaymentField(n), "1");
        Type(zb->TermField(n), "10");
    }
    return zb;
}

QString MultiPhase(AppFixture &app, const QString &amount) {
    TZBForm *zb = Phases(app, amount, 1);
    Click(zb->CalcButton);
    return Join({zb->Edit1->text(), zb->Edit13->text(), zb->Edit15->text(), zb->Edit16->text()},
                app);
}

// The tested amount becomes the debt at the start of the second phase, while the loan stays at
// 100000. At the bound the instalment is therefore still 500,00 (6 % of 100000 over twelve
// months), far less than a month's interest, and the debt grows to 16470094899261,69 in ten years.
QString StartAmount(AppFixture &app, const QString &amount) {
    TZBForm *zb = Phases(app, "100000", 2);
    Trigger(zb->Edit_Anfangsbetrag);
    Type(zb->Edit52, amount);
    Click(zb->CalcButton);
    return Join({zb->Edit52->text(), zb->Edit23->text(), zb->Edit26->text()}, app);
}

// A special repayment amount that reaches the window through a data file.
QString PhaseFileSpecial(AppFixture &app, const QString &amount) {
    Trigger(app.main()->Laufzeiten1);
    TZBForm *zb = Forms().ZBForm;
    const QString path = app.workDir() + "/a.dta";
    // At the bound the special repayment clears the loan of 100000 within the first year. A
    // refused amount is dropped and the phase runs its full 10 years, leaving 87059,81.
    WriteBytes(path, ";;100000;5;1;10;;;;;;;;;;0;0;" + amount.toLatin1() + ";0;0;0\r\n");
    // Queued before the click, because the import takes the chosen path from this list.
    app.desktop.openAnswers.push_back(path);
    Click(zb->ImportButton);
    Click(zb->CalcButton);
    return Join({Forms().ZusForm->Edit1->text(), zb->Edit14->text(), zb->Edit16->text()}, app);
}

// The percentage is used as typed but shown with one decimal after the calculation: 3,57 % of
// 10000000000000 gives 357000000000,00, although the field then reads 3,6.
QString Costs(AppFixture &app, const QString &price, const QString &other) {
    Trigger(app.main()->Nebenkosten1);
    TBFinForm *b = Forms().BFinForm;
    Type(b->Edit1, price);
    Type(b->Edit8, "3,57");
    Type(b->Edit5, other);
    Click(b->CalcButton);
    return Join(
        {b->Edit1->text(), b->Edit2->text(), b->Edit8->text(), b->Edit5->text(), b->Edit7->text()},
        app);
}

QString DatImport(AppFixture &app, const QString &amount) {
    TMainForm *m = app.main();
    const QString path = app.workDir() + "/a.dat";
    WriteBytes(path, amount.toLatin1() + ";5;1\r\n");
    app.desktop.openAnswers.push_back(path);
    Trigger(m->Import1);
    // Read before the calculation, which rewrites an accepted amount with two decimals and empties
    // a refused one.
    const QString imported = m->Edit1->text();
    Click(m->CalcButton);
    return Join({imported, m->Edit1->text(), m->Edit5->text(), m->Edit7->text()}, app);
}

QString OptionsRewrite(AppFixture &app, const QString &amount) {
    TMainForm *m = app.main();
    Type(m->Edit1, amount);
    // The options dialog is modal, so ticking the box and clicking OK must be queued before it
    // opens. The cast relies on the next modal dialog being this one.
    app.desktop.modalScripts.push_back([](QDialog *dialog) {
        auto *o = static_cast<TOpForm *>(dialog);
        o->CheckBox1->setChecked(true);
        Click(o->OKButton);
    });
    Trigger(m->Optionen1);
    return Join({m->Edit1->text()}, app);
}

// All probes are stored under one signature; a lambda supplies whatever else a probe needs. "main,
// entered instalment" and "special repayment amount" keep the loan at the bound and vary the
// second amount instead.
const std::map<QString, std::function<QString(AppFixture &, const QString &)>> kWindows{
    {"main, Gesamtlaufzeit",
     [](AppFixture &app, const QString &a) { return Main(app, 0, a, "1", ""); }},
    {"main, Laufzeitvorgabe",
     [](AppFixture &app, const QString &a) { return Main(app, 1, a, "", "25"); }},
    {"main, Zahlungsvorgabe",
     [](AppFixture &app, const QString &a) { return Main(app, 2, a, "", "50000000000"); }},
    {"main, Laufzeitabfrage",
     [](AppFixture &app, const QString &a) { return Main(app, 3, a, "1", "10"); }},
    {"main, entered instalment",
     [](AppFixture &app, const QString &a) { return Main(app, 2, kBound, "", a); }},
    {"special repayment", [](AppFixture &app, const QString &a) { return Special(app, a, "0"); }},
    {"special repayment amount",
     [](AppFixture &app, const QString &a) { return Special(app, kBound, a); }},
    {"repayment comparison", RepaymentComparison},
    {"settlement comparison", SettlementComparison},
    {"multi-phase", MultiPhase},
    {"multi-phase start amount", StartAmount},
    {"multi-phase special from a file", PhaseFileSpecial},
    {"costs, price", [](AppFixture &app, const QString &a) { return Costs(app, a, "0"); }},
    {"costs, other costs",
     [](AppFixture &app, const QString &a) { return Costs(app, "300000", a); }},
    {".dat import", DatImport},
    {"options, amount rewritten", OptionsRewrite},
};

} // namespace

class LimitsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void amountsAcrossWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected");
        // Adds six rows per window: one at the bound and one for each of the five values in
        // kAbove, which must all end in the same text.
        auto rows = [](const char *window, const QString &atBound, const QString &above) {
            QTest::addRow("%s: bound", window) << window << kBound << atBound;
            for (const QString &amount : kAbove)
                QTest::addRow("%s: %s", window, qPrintable(amount)) << window << amount << above;
        };
        // Edit1 | Edit3 | Edit4 | Edit5 | Edit6 | Edit7 | Edit10 # boxes
        rows("main, Gesamtlaufzeit",
             "10000000000000,00|1||50000000000,00|35 Jahre, 11 Monate|11545884436265,05|#",
             "|1|||||#");
        // Here the repayment rate is the result. 2,0151 % plus 5 % interest on 10000000000000 is
        // 701510000000 a year, and a twelfth of that is the instalment of 58459166666,67.
        rows("main, Laufzeitvorgabe",
             "10000000000000,00|2,0151|25|58459166666,67|25 Jahre|7537653220221,39|#", "||25||||#");
        rows("main, Zahlungsvorgabe",
             "10000000000000,00|1|50000000000,00|50000000000,00|35 Jahre, 11 Monate|"
             "11545884436265,05|#",
             "||50000000000||||#");
        rows("main, Laufzeitabfrage",
             "10000000000000,00|1|10|50000000000,00|10 Jahre|4705981004619,44|"
             "8705981004619,45#",
             "|1|10||||#");
        // The instalment may be at most 95 % of the amount: all of these are refused.
        rows("main, entered instalment", "10000000000000,00||||||#", "10000000000000,00||||||#");
        // dialog Edit1 | result: amount | instalment | term | interest sum # boxes
        rows("special repayment",
             "0,00|10000000000000,00|50000000000,00|27 Jahre, 7 Monate|6506643982226,32#",
             "||||#" + kAmountMessage);
        // At the bound the special repayment equals the whole loan, so it is refused as well, and
        // without a message.
        rows("special repayment amount", "||||#", "||||#");
        // row 1: amount | instalment | term | interest sum # boxes
        rows("repayment comparison",
             "10000000000000,00|50000000000,00|35 J., 11 M.|11545884436265,05#",
             "|||#" + kAmountMessage);
        // yearly row: amount | instalment | term | interest sum # boxes
        rows("settlement comparison", "10000000000000,00|700000000000,00|26 J.|7977309248222,58#",
             "|||#" + kAmountMessage);
        // Edit1 | instalment | interest sum | remaining debt # boxes
        rows("multi-phase", "10000000000000,00|50000000000,00|4705981004619,44|8705981004619,45#",
             "|||#");
        // start amount 2 | instalment 2 | remaining debt 2 # boxes
        rows("multi-phase start amount", "10000000000000,00|500,00|16470094899261,69#", "||#");
        // dialog amount 1 | total term 1 | remaining debt 1 # boxes
        rows("multi-phase special from a file", "10000000000000,00|1 Jahre|#",
             "|10 Jahre|87059,81#");
        // price | broker | broker % | other | sum # boxes
        rows("costs, price", "10000000000000,00|357000000000,00|3,6|0,00|10357000000000,00#",
             "||||#");
        // 300000 plus the broker's 10710 (3,57 %) plus the other costs makes 10000000310710. If
        // the other costs are refused, the price and the percentage stay as typed.
        rows("costs, other costs", "300000,00|10710,00|3,6|10000000000000,00|10000000310710,00#",
             "300000|0|3,57||#");
        // as imported | Edit1 after "Berechnen" | instalment | interest sum # boxes
        QTest::addRow(".dat import: bound")
            << ".dat import" << kBound
            << kBound + "|10000000000000,00|50000000000,00|11545884436265,05#";
        // Written out because the expected text contains the amount itself, while the helper above
        // takes one fixed text for all amounts. The import accepts the text unchanged; the
        // calculation then empties it.
        for (const QString &amount : kAbove)
            QTest::addRow(".dat import: %s", qPrintable(amount))
                << ".dat import" << amount << amount + "|||#";
        // An amount beyond the bound is not rewritten: it stays as typed.
        QTest::addRow("options: bound")
            << "options, amount rewritten" << kBound << "10.000.000.000.000,00#";
        for (const QString &amount : kAbove)
            QTest::addRow("options: %s", qPrintable(amount))
                << "options, amount rewritten" << amount << amount + "#";
    }
    void amountsAcrossWindows() {
        QFETCH(QString, window);
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        AppFixture app;
        // A window name that is missing from the map makes at() throw, so a mistyped row cannot
        // pass unnoticed.
        const QString shown = kWindows.at(window)(app, amount);
        QCOMPARE(shown, expected);
        // This also guards the expected texts: a row that had recorded INF or NAN would pass the
        // comparison but fail here.
        QVERIFY(!shown.contains("INF") && !shown.contains("NAN"));
    }
};

QTEST_MAIN(LimitsWindowTest)
#include "limits_test.moc"
