/*
 * Drives the windows through their own controls and checks the summary text the schedule window
 * offers for a plain loan, one with a yearly special repayment and one in two phases. Each test
 * starts a fresh AppFixture, enters its inputs, calculates and presses a table button before it
 * expects a summary. The message boxes are read from the fixture's desktop record, where an empty
 * result means that none was shown.
 */
#include "fixture.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QRadioButton>
#include <QtTest>

namespace {

// Calculates 100000 at 4 % interest and 2 % repayment but makes no schedule; callers press a table
// button for that.
void MainLoan(TMainForm *m) {
    Type(m->Edit1, "100000");
    Type(m->Edit2, "4");
    Type(m->Edit3, "2");
    Click(m->CalcButton);
}

// Shows the summary and returns its text; empty when no box was shown.
QString Summary(AppFixture &app) {
    // Drops boxes from earlier calls, so that the last one can only come from this call.
    app.desktop.boxes.clear();
    TTableForm *t = Forms().TableForm;
    // Activation comes before the enabled check, so that the menu item reflects the inputs as they
    // are now.
    t->RunActivate();
    if (t->Info1->isEnabled()) Trigger(t->Info1);
    return app.desktop.boxes.empty() ? QString() : app.desktop.boxes.back().text;
}

} // namespace

class SummaryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void mainSchedule() {
        AppFixture app;
        TMainForm *m = app.main();
        // Switches digit grouping: this test expects 100.000,00 €, the others 100000,00 €.
        Trigger(m->Menu1Tzeichen);
        MainLoan(m);
        QVERIFY(Summary(app).isEmpty()); // no schedule yet: marker "Label1"
        Click(m->TableButton);
        QCOMPARE(Summary(app), "Betrag: 100.000,00 €  \r\nZins p.a.: 4 %\r\nTilgung p.a.: 2 % ");
        // This reference dies when the next Summary call clears the boxes, so it is read before
        // then.
        const RecordedBox &box = app.desktop.boxes.back();
        QCOMPARE(box.caption, "Tilgora");
        QCOMPARE(box.kind, platform::BoxKind::Plain);
        QCOMPARE(*box.centreOver, Forms().TableForm->frameGeometry());
        Type(m->Edit2, "5"); // inputs changed: the summary is withdrawn
        QVERIFY(Summary(app).isEmpty());
        QVERIFY(!Forms().TableForm->Vorgaben1->isEnabled());
    }

    void specialRepaymentSchedule() {
        AppFixture app;
        TMainForm *m = app.main();
        MainLoan(m);
        Trigger(m->Sondertilgung1);
        Type(Forms().SotiForm->Edit1, "5000");
        Click(Forms().SotiForm->Berechnen);
        TSotiErForm *er = Forms().SotiErForm;
        Click(er->TableButton);
        QCOMPARE(Summary(app), "Berechnung mit Sondertilgung \r\n\r\nBetrag: 100000,00 €\r\n"
                               "Zins p.a.: 4 %\r\nTilgung p.a.: 2 % \r\n"
                               "Jährliche Sondertilgung: 5000,00 €  ");
        // An edit in the result window, not only in the main one, withdraws the summary.
        Type(er->Edit8, "4,5");
        QVERIFY(Summary(app).isEmpty());
        QVERIFY(!Forms().TableForm->Info1->isEnabled());
    }

    void multiPhaseSchedule() {
        AppFixture app;
        Trigger(app.main()->Laufzeiten1);
        TZBForm *zb = Forms().ZBForm;
        Type(zb->Edit1, "100000");
        const QStringList phases[] = {{"5", "1", "10"}, {"4", "2", "5"}};
        for (int n = 0; n < 2; ++n) {
            Type(zb->RateField(n), phases[n][0]);
            Type(zb->RepaymentField(n), phases[n][1]);
            Type(zb->TermField(n), phases[n][2]);
        }
        // Queued before ZusButton is clicked, because the dialog is modal and the script has to
        // fill and close it.
        app.desktop.modalScripts.push_back([](QDialog *d) {
            auto *z = static_cast<TZusForm *>(d);
            z->RadioGroup1->findChildren<QRadioButton *>()[1]->click(); // end of term
            Type(z->AmountField(0), "5000");
            Click(z->findChild<QPushButton *>("OKButton"));
        });
        Click(zb->ZusButton);
        Click(zb->CalcButton);
        Click(zb->TableButton);
        QCOMPARE(Summary(app), "Berechnung mit Laufzeiten \r\n\r\nBetrag: 100000,00 €\r\n"
                               "• Laufzeit 1: 10 Jahre, Zins p.a.: 5 %, Tilgung p.a.: 1 %\r\n"
                               "• Tilgung nach Laufz. 1: 5000,00 €\r\n"
                               "• Laufzeit 2: 5 Jahre, Zins p.a.: 4 %, Tilgung p.a.: 2 %  ");
        // A special amount that is no number ends the command with the conversion error.
        Forms().ZusForm->Edit2->setText("x");
        // Summary returns whichever box came last, so the error text arrives here in place of a
        // summary.
        QCOMPARE(Summary(app), "'x' ist kein gültiger Gleitkommawert");
    }
};

QTEST_MAIN(SummaryWindowTest)
#include "summary_test.moc"
