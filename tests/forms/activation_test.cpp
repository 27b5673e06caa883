// Coming back from another program is no activation of a window: every window with an
// activation handler keeps what the user was doing in it.
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/compare/filterunit.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/main/opunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"
#include "platform/radio.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <map>

namespace {

// The user switches to another program and back to the same window of ours, as Qt
// reports it: the application loses its active window and gets it back.
void LeaveAndReturn(QWidget *window) {
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window);
}

// Keys go wherever the focus is, as when a person types.
void TypeAtFocus(const QString &text) {
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

void AwaitActive(QWidget *window) {
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void MainInputs(TMainForm *m) {
    Type(m->Edit1, "100000");
    Type(m->Edit2, "5");
    Type(m->Edit3, "1");
}

// Runs the next modal window of the program with `script`.
template <class Dialog> void NextModal(AppFixture &app, std::function<void(Dialog *)> script) {
    app.desktop.modalScripts.push_back(
        [script](QDialog *dialog) { script(static_cast<Dialog *>(dialog)); });
}

using Scenario = std::function<void(AppFixture &)>;

const std::map<QString, Scenario> &Scenarios() {
    static const std::map<QString, Scenario> scenarios = {
        // The comparison markers stay as the comparison windows left them.
        {"TMainForm",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             AwaitActive(m);
             Forms().CmpForm1->Label1->setText("NeuRechn1");
             Forms().CmpForm2->Label1->setText("NeuRechn2");
             LeaveAndReturn(m);
             QCOMPARE(Forms().CmpForm1->Label1->text(), QStringLiteral("NeuRechn1"));
             QCOMPARE(Forms().CmpForm2->Label1->text(), QStringLiteral("NeuRechn2"));
         }},
        // The ticked box and the chosen item are what OK applies.
        {"TOpForm",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             NextModal<TOpForm>(app, [](TOpForm *o) {
                 Click(o->CheckBox1);
                 Click(platform::RadioItems(o->RadioGroup1)[1]);
                 LeaveAndReturn(o);
                 Click(o->OKButton);
             });
             Trigger(m->Optionen1);
             QVERIFY(m->Thousands());
             QVERIFY(m->Menu1Zeitdauer1->isChecked());
             QVERIFY(!m->Menu1Datum1->isChecked());
         }},
        // Typing goes on in the year box.
        {"TDatForm",
         [](AppFixture &app) {
             bool closed = false;
             NextModal<TDatForm>(app, [&](TDatForm *d) {
                 LeaveAndReturn(d);
                 d->ComboBox2->setFocus();
                 d->ComboBox2->lineEdit()->selectAll();
                 TypeAtFocus("20");
                 LeaveAndReturn(d);
                 TypeAtFocus("30");
                 Click(d->OKButton);
                 closed = !d->isVisible();
             });
             Trigger(app.main()->Menu1mTbeginn);
             QVERIFY(closed);
             QCOMPARE(Forms().DatForm->ComboBox2->currentText(), QStringLiteral("2030"));
         }},
        // The schedule window does not write its headers or move its focus again.
        {"TTableForm",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             MainInputs(m);
             Click(m->CalcButton);
             Click(m->TableButton);
             TTableForm *t = Forms().TableForm;
             AwaitActive(t);
             QSignalSpy headers(t->StringGrid1->model(), &QAbstractItemModel::headerDataChanged);
             LeaveAndReturn(t);
             QCOMPARE(headers.count(), 0);
             QVERIFY(t->Info1->isEnabled());
         }},
        // "Filter..." stays available after the computation.
        {"TCmpForm1",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             MainInputs(m);
             Trigger(m->Tilgungsvergleich1);
             TCmpForm1 *c = Forms().CmpForm1;
             AwaitActive(c);
             QVERIFY(c->Filter1->isEnabled());
             LeaveAndReturn(c);
             QVERIFY(c->Filter1->isEnabled());
         }},
        // Abbrechen puts back the range the dialog was opened with.
        {"TFilterForm",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             MainInputs(m);
             Trigger(m->Tilgungsvergleich1);
             NextModal<TFilterForm>(app, [](TFilterForm *f) {
                 Type(f->Edit1, "2");
                 LeaveAndReturn(f);
                 Click(f->CancelButton);
             });
             Trigger(Forms().CmpForm1->Filter1);
             TFilterForm *f = Forms().FilterForm;
             QCOMPARE(QStringList({f->Edit1->text(), f->Edit2->text(), f->Edit3->text()}),
                      QStringList({"1", "10", "1"}));
         }},
        // "Laufzeitabfrage" stays available after the computation.
        {"TCmpForm2",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             MainInputs(m);
             Trigger(m->Zinsverrechnung1);
             TCmpForm2 *c = Forms().CmpForm2;
             AwaitActive(c);
             QVERIFY(c->Laufzeitabfrage1->isEnabled());
             LeaveAndReturn(c);
             QVERIFY(c->Laufzeitabfrage1->isEnabled());
         }},
        // The typed special repayment is calculated.
        {"TSotiForm",
         [](AppFixture &app) {
             TMainForm *m = app.main();
             MainInputs(m);
             Trigger(m->Sondertilgung1);
             TSotiForm *s = Forms().SotiForm;
             AwaitActive(s);
             Type(s->Edit1, "5000");
             LeaveAndReturn(s);
             Click(s->Berechnen);
             QVERIFY(Forms().SotiErForm->isVisible());
             QVERIFY(app.desktop.boxes.empty());
         }},
        // Typing goes on in the rate of phase 1 although the amount is empty.
        {"TZBForm",
         [](AppFixture &app) {
             Trigger(app.main()->Laufzeiten1);
             TZBForm *z = Forms().ZBForm;
             AwaitActive(z);
             QTest::mouseClick(z->Edit10, Qt::LeftButton);
             TypeAtFocus("4,");
             LeaveAndReturn(z);
             TypeAtFocus("5");
             QCOMPARE(z->Edit10->text(), QStringLiteral("4,5"));
             QCOMPARE(z->Edit1->text(), QString());
         }},
        // Abbrechen puts back the amounts the dialog was opened with.
        {"TZusForm",
         [](AppFixture &app) {
             Trigger(app.main()->Laufzeiten1);
             NextModal<TZusForm>(app, [](TZusForm *d) {
                 Type(d->Edit1, "5000");
                 LeaveAndReturn(d);
                 Click(d->CancelButton);
             });
             Click(Forms().ZBForm->ZusButton);
             TZusForm *d = Forms().ZusForm;
             for (int n = 0; n < 4; ++n)
                 QCOMPARE(d->AmountField(n)->text(), QString());
         }},
        // Typing goes on in the broker fee although the price is empty.
        {"TBFinForm",
         [](AppFixture &app) {
             Trigger(app.main()->Nebenkosten1);
             TBFinForm *b = Forms().BFinForm;
             AwaitActive(b);
             QTest::mouseClick(b->Edit2, Qt::LeftButton);
             TypeAtFocus("3,");
             LeaveAndReturn(b);
             TypeAtFocus("5");
             QCOMPARE(b->Edit2->text(), QStringLiteral("3,5"));
         }},
    };
    return scenarios;
}

} // namespace

class ActivationTest : public QObject {
    Q_OBJECT

  private slots:
    void returningFromAnotherProgramKeepsTheUsersWork_data() {
        QTest::addColumn<QString>("window");
        for (const auto &[window, scenario] : Scenarios())
            QTest::newRow(qPrintable(window)) << window;
    }
    void returningFromAnotherProgramKeepsTheUsersWork() {
        QFETCH(QString, window);
        AppFixture app;
        Scenarios().at(window)(app);
    }

    // A change between our own windows is an activation, as before.
    void changingWindowsActivates() {
        AppFixture app;
        TMainForm *m = app.main();
        MainInputs(m);
        Trigger(m->Sondertilgung1);
        TSotiForm *s = Forms().SotiForm;
        AwaitActive(s);
        Type(s->Edit1, "5000");
        QApplication::setActiveWindow(m);
        QApplication::setActiveWindow(s);
        QCOMPARE(s->Edit1->text(), QString());
        Forms().CmpForm1->Label1->setText("NeuRechn1");
        QApplication::setActiveWindow(m);
        QCOMPARE(Forms().CmpForm1->Label1->text(), QString());
    }
};

QTEST_MAIN(ActivationTest)
#include "activation_test.moc"
