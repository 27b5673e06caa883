/*
 * Enters one amount, rate and repayment in the main window, runs a command there and turns what
 * the user then sees into one line of text, to be compared with a table of expected texts. Each of
 * the four helpers builds its own AppFixture, so nothing typed or opened for one command reaches
 * the next. Inside a helper the order is fixed: Enter fills the main window, the command is
 * triggered, and Seen joins messages, focus and fields. Refusals are thus compared in the same way
 * as results.
 */
#include "fixture.h"
#include "forms/compare/cmpunit2.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// The values stay text exactly as typed, so that input such as abc, 2x or an empty rate can reach
// the windows.
struct Entry {
    QString amount, rate, repayment;
    bool separators;
};

// Expects a fresh fixture, because the menu item is triggered once to turn the option on and is
// otherwise left alone. The boxes are cleared last, so that only those of the command that follows
// are compared.
void Enter(AppFixture &app, const Entry &e) {
    TMainForm *m = app.main();
    if (e.separators) Trigger(m->Menu1Tzeichen);
    Type(m->Edit1, e.amount);
    Type(m->Edit2, e.rate);
    Type(m->Edit3, e.repayment);
    app.desktop.boxes.clear();
}

// A window remembers its focus child even while it is not the active one, so this needs no
// activation. A window where nothing has had the focus gives "-".
QString Focus(const QWidget *window) {
    const QWidget *f = window->focusWidget();
    return f ? f->objectName() : QStringLiteral("-");
}

// What a person sees after a command: the boxes, where the focus is, and the fields.
QString Seen(AppFixture &app, const QWidget *window, std::initializer_list<QString> fields) {
    // Without a box no part is added, so the text then begins with the focus: "Edit1 |  | 5 | 2 |
    // |  | -" means no message, focus on Edit1 and that field emptied.
    QStringList parts = app.desktop.TakeBoxTexts();
    parts << Focus(window);
    parts << fields;
    return parts.join(QStringLiteral(" | "));
}

QString MainCalculation(const Entry &e) {
    AppFixture app;
    Enter(app, e);
    TMainForm *m = app.main();
    // Both buttons are clicked even if the first calculation is refused, so the expected text
    // describes the state after two clicks.
    Click(m->CalcButton);
    Click(m->TableButton);
    const bool table = Forms().TableForm->isVisible();
    return Seen(app, m,
                {m->Edit1->text(), m->Edit2->text(), m->Edit3->text(), m->Edit5->text(),
                 m->Edit6->text(), table ? QStringLiteral("Tabelle") : QStringLiteral("-")});
}

QString Plan(const Entry &e) {
    AppFixture app;
    Enter(app, e);
    Trigger(app.main()->Sondertilgungsplan1);
    TPlanForm *p = Forms().PlanForm;
    // Refused main inputs leave this window closed; its button is then not clicked and the text
    // records "-" and empty fields.
    if (p->isVisible()) Click(p->CalcButton);
    return Seen(app, p,
                {p->isVisible() ? QStringLiteral("offen") : QStringLiteral("-"), p->Edit1->text(),
                 p->Edit2->text(), p->Edit3->text()});
}

QString Settlement(const Entry &e) {
    AppFixture app;
    Enter(app, e);
    Trigger(app.main()->Zinsverrechnung1);
    TCmpForm2 *c = Forms().CmpForm2;
    QStringList cells;
    // An unfilled row still yields four separators, hence ";;;;" in the refused cases.
    for (int col = 1; col <= 5; ++col)
        cells << c->StringGrid1->Cells(col, 1);
    return Seen(app, c,
                {c->isVisible() ? QStringLiteral("offen") : QStringLiteral("-"),
                 cells.join(QLatin1Char(';'))});
}

QString SpecialRepayment(const Entry &e) {
    AppFixture app;
    Enter(app, e);
    Trigger(app.main()->Sondertilgung1);
    TSotiForm *s = Forms().SotiForm;
    TSotiErForm *r = Forms().SotiErForm;
    if (s->isVisible()) {
        // The 5000 is the same for all rows. Against an amount of 1.000,50 it is more than the
        // loan, and the expected text has the result window closed and Edit1 focused and empty.
        Type(s->Edit1, QStringLiteral("5000"));
        Click(s->Berechnen);
    }
    return Seen(app, s,
                {r->isVisible() ? QStringLiteral("Ergebnis") : QStringLiteral("-"),
                 s->Edit1->text(), r->Edit2->text(), r->Edit3->text(), r->Edit7->text()});
}

} // namespace

// The same main inputs through the four windows that read them, each by its own rules.
class MainInputsTest : public QObject {
    Q_OBJECT

  private slots:
    void sameInputsInEveryWindow_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<QString>("special");
        // The instalment follows from the inputs: 100000 × (5 + 2) % / 12 = 583,33. The main
        // window also rewrites the amount with two decimals.
        QTest::newRow("valid")
            << "100000"
            << "5"
            << "2" << false
            << "TableButton | 100000,00 | 5 | 2 | 583,33 | 25 Jahre, 2 Monate | Tabelle"
            << "CalcButton | offen | 583,33 | 25 Jahre, 2 Monate | 75753,20"
            << "- | offen | 100000,00;5 %;2 %;583,33;583,33"
            << "Berechnen | Ergebnis | 5000,00 | 583,33 | 11 Jahre | 100000,00";
        // Only the main window refuses the dots while the option is off; the other three read the
        // same text as 100000 and arrive at 583,33.
        QTest::newRow("dots, option off")
            << "100.000"
            << "5"
            << "2" << false
            << "'100.000' ist kein gültiger Gleitkommawert | TableButton | 100.000 | 5 | 2 |  |  | "
               "-"
            << "CalcButton | offen | 583,33 | 25 Jahre, 2 Monate | 75753,20"
            << "- | offen | 100000,00;5 %;2 %;583,33;583,33"
            << "Berechnen | Ergebnis | 5000,00 | 583,33 | 11 Jahre | 100000,00";
        QTest::newRow("dots, option on")
            << "100.000"
            << "5"
            << "2" << true
            << "TableButton | 100.000,00 | 5 | 2 | 583,33 | 25 Jahre, 2 Monate | Tabelle"
            << "CalcButton | offen | 583,33 | 25 Jahre, 2 Monate | 75.753,20"
            << "- | offen | 100.000,00;5 %;2 %;583,33;583,33"
            << "Berechnen | Ergebnis | 5000,00 | 583,33 | 11 Jahre | 100.000,00";
        // Dot and decimal comma together: 1000,50 × 7 % / 12 = 5,836, shown as 5,84.
        QTest::newRow("decimal with dots, option on")
            << "1.000,5"
            << "5"
            << "2" << true << "TableButton | 1.000,50 | 5 | 2 | 5,84 | 25 Jahre, 1 Monat | Tabelle"
            << "CalcButton | offen | 5,84 | 25 Jahre, 1 Monat | 756,78"
            << "- | offen | 1.000,50;5 %;2 %;5,84;5,84"
            << "Edit1 | - |  |  |  | ";
        // The main window empties the field and moves the focus without a message, while the other
        // three report the range.
        QTest::newRow("amount 999")
            << "999"
            << "5"
            << "2" << false << "Edit1 |  | 5 | 2 |  |  | -"
            << "Betrag außerhalb des gültigen Bereichs. | - | - |  |  | "
            << "Betrag außerhalb des gültigen Bereichs. | - | - | ;;;;"
            << "Betrag außerhalb des gültigen Bereichs. | - | - |  |  |  | ";
        // The amount is already rewritten as 100000,00 when the rate is refused, which pins the
        // order in which the main window handles its fields.
        QTest::newRow("rate 151")
            << "100000"
            << "151"
            << "2" << false
            << "Zins außerhalb des gültigen Bereichs. | Edit2 | 100000,00 |  | 2 |  |  | -"
            << "Zins außerhalb des gültigen Bereichs. | - | - |  |  | "
            << "Zins außerhalb des gültigen Bereichs. | - | - | ;;;;"
            << "Zins außerhalb des gültigen Bereichs. | - | - |  |  |  | ";
        QTest::newRow("repayment 0,05")
            << "100000"
            << "5"
            << "0,05" << false
            << "Tilgung außerhalb des gültigen Bereichs. | Edit3 | 100000,00 | 5 |  |  |  | -"
            << "Tilgung außerhalb des gültigen Bereichs. | - | - |  |  | "
            << "Tilgung außerhalb des gültigen Bereichs. | - | - | ;;;;"
            << "Tilgung außerhalb des gültigen Bereichs. | - | - |  |  |  | ";
        // A rate of -5 passes on its own; the sum -5 + 2 = -3 is what gets refused, and Edit3 is
        // emptied, not Edit2.
        QTest::newRow("sum below 0,1")
            << "100000"
            << "-5"
            << "2" << false
            << "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs. | Edit3 | 100000,00 | "
               "-5 |  |  |  | -"
            << "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs. | - | - |  |  | "
            << "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs. | - | - | ;;;;"
            << "Summe aus Zins und Tilgung außerhalb des gültigen Bereichs. | - | - |  |  |  | ";
        // The amount keeps its typed form 100000 here, so a missing value has to be noticed before
        // any field is rewritten.
        QTest::newRow("rate empty") << "100000"
                                    << ""
                                    << "2" << false << "Edit2 | 100000 |  | 2 |  |  | -"
                                    << "Für die Berechnung sind Vorgaben von Betrag, Zins und "
                                       "Tilgung im Hauptfenster erforderlich. | - | - |  |  | "
                                    << "Für die Berechnung sind Vorgaben von Betrag, Zins und "
                                       "Tilgung im Hauptfenster erforderlich. | - | - | ;;;;"
                                    << "Für die Berechnung sind Vorgaben von Betrag, Zins und "
                                       "Tilgung im Hauptfenster erforderlich. | - | - |  |  |  | ";
        // Text that is no number stays in its field, unlike a value out of range, and the focus
        // stays on the clicked button.
        QTest::newRow("amount no number")
            << "abc"
            << "5"
            << "2" << false
            << "'abc' ist kein gültiger Gleitkommawert | TableButton | abc | 5 | 2 |  |  | -"
            << "'abc' ist kein gültiger Gleitkommawert | - | - |  |  | "
            << "'abc' ist kein gültiger Gleitkommawert | - | - | ;;;;"
            << "'abc' ist kein gültiger Gleitkommawert | - | - |  |  |  | ";
        QTest::newRow("repayment no number")
            << "100000"
            << "5"
            << "2x" << false
            << "'2x' ist kein gültiger Gleitkommawert | TableButton | 100000,00 | 5 | 2x |  |  | -"
            << "'2x' ist kein gültiger Gleitkommawert | - | - |  |  | "
            << "'2x' ist kein gültiger Gleitkommawert | - | - | ;;;;"
            << "'2x' ist kein gültiger Gleitkommawert | - | - |  |  |  | ";
        // The option admits dots in the amount, but not in the rate: 4.5 is refused where 100000
        // becomes 100.000,00.
        QTest::newRow("rate with dot")
            << "100000"
            << "4.5"
            << "2" << true
            << "'4.5' ist kein gültiger Gleitkommawert | TableButton | 100.000,00 | 4.5 | 2 |  |  "
               "| -"
            << "'4.5' ist kein gültiger Gleitkommawert | - | - |  |  | "
            << "'4.5' ist kein gültiger Gleitkommawert | - | - | ;;;;"
            << "'4.5' ist kein gültiger Gleitkommawert | - | - |  |  |  | ";
    }
    // QTEST leaves the function at the first difference, so the later windows of that row are then
    // not compared.
    void sameInputsInEveryWindow() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, repayment);
        QFETCH(bool, separators);
        const Entry e{amount, rate, repayment, separators};
        QTEST(MainCalculation(e), "main");
        QTEST(Plan(e), "plan");
        QTEST(Settlement(e), "settlement");
        QTEST(SpecialRepayment(e), "special");
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(MainInputsTest)
#include "maininputs_test.moc"
