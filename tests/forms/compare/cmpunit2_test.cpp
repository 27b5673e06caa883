#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"

#include <QtTest>

namespace {

TCmpForm2 *Cmp() {
    return Forms().CmpForm2;
}

QStringList Row(int row, int from = 0, int to = 9) {
    QStringList cells;
    for (int c = from; c <= to; ++c)
        cells << Cmp()->StringGrid1->Cells(c, row);
    return cells;
}

void Open(AppFixture &app, const QString &amount, const QString &rate, const QString &repayment) {
    TMainForm *m = app.main();
    Type(m->Edit1, amount);
    Type(m->Edit2, rate);
    Type(m->Edit3, repayment);
    Trigger(m->Zinsverrechnung1);
}

const QStringList kPayoff[] = {
    {"583,33", "583,33", "25 J., 2 M.", "75.753,20", "100.000,00", "0,00"},
    {"1.750,00", "583,33", "25 J., 3 M.", "76.482,13", "100.000,00", "0,00"},
    {"3.500,00", "583,33", "25 J., 6 M.", "77.578,54", "100.000,00", "0,00"},
    {"7.000,00", "583,33", "26 J.", "79.773,09", "100.000,00", "0,00"},
};

} // namespace

class CmpUnit2Test : public QObject {
    Q_OBJECT

  private slots:
    void layout() {
        AppFixture app;
        TCmpForm2 *w = Cmp();
        QCOMPARE(w->windowTitle(), QStringLiteral("Zinsverrechnung"));
        QCOMPARE(w->StringGrid1->RowCount(), 6);
        QCOMPARE(w->StringGrid1->ColCount(), 10);
        const int widths[] = {80, 80, 65, 67, 80, 80, 80, 80, 80, 80};
        for (int c = 0; c < 10; ++c)
            QCOMPARE(w->StringGrid1->ColWidth(c), widths[c]);
        QCOMPARE(w->size(), QSize(791, 125));
        QVERIFY(!w->Label1->isVisible());
        QStringList items;
        for (QAction *a : w->PopupMenu1->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
        QCOMPARE(items,
                 QStringList({"Neuberechnen1=Neuberechnen", "Laufzeitabfrage1=Laufzeitabfrage",
                              "XlsxExport3=Als Arbeitsmappe exportieren...", "-",
                              "FormClose=Schließen"}));
    }

    void fullComputation() {
        AppFixture app;
        Trigger(app.main()->Menu1Tzeichen);
        Open(app, "100000", "5", "2");
        QVERIFY(Cmp()->isVisible());
        QVERIFY(app.desktop.boxes.empty());
        QCOMPARE(Row(0), QStringList({"", "Betrag (€)", "Zins p.a.", "Tilgung p.a.", "Rate (€)",
                                      "Monatlich (€)", "Laufzeit", "Zinssumme (€)",
                                      "Tilg.summe (€)", "Restschuld (€)"}));
        const QString labels[] = {"monatlich", "vierteljährlich", "halbjährlich", "jährlich"};
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(Row(row, 0, 3), QStringList({labels[row - 1], "100.000,00", "5 %", "2 %"}));
            QCOMPARE(Row(row, 4), kPayoff[row - 1]);
        }
        QCOMPARE(Row(5), QStringList(10, QString()));
        QCOMPARE(Cmp()->Label1->text(), QString());
        QVERIFY(Cmp()->Neuberechnen1->isEnabled());
        QVERIFY(Cmp()->Laufzeitabfrage1->isEnabled());
    }

    void fixedRemainingDebtAndTypedRates() {
        AppFixture app; // thousand separators off
        Open(app, "100.000", "4,50", "2,0");
        QCOMPARE(Row(1, 1, 5), QStringList({"100000,00", "4,50 %", "2,0 %", "541,67", "541,67"}));
        QCOMPARE(Row(1, 8), QStringList({"100000,00", "0,00"}));
    }

    void termQuery_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<QStringList>>("rows"); // columns 4 to 9 of rows 1 to 4
        QTest::newRow("10 years")
            << "10"
            << QList<QStringList>{
                   {"583,33", "583,33", "10 J.", "44.119,74", "25.879,86", "74.120,14"},
                   {"1.750,00", "583,33", "10 J.", "44.255,22", "25.744,78", "74.255,22"},
                   {"3.500,00", "583,33", "10 J.", "44.455,34", "25.544,66", "74.455,34"},
                   {"7.000,00", "583,33", "10 J.", "44.844,21", "25.155,79", "74.844,21"}};
        const QList<QStringList> payoff(std::begin(kPayoff), std::end(kPayoff));
        QTest::newRow("100 years") << "100" << payoff;
        QTest::newRow("2147483647 years") << "2147483647" << payoff;
        const QStringList oneYear{"7.000,00", "583,33",   "1 J.",
                                  "5.000,00", "2.000,00", "98.000,00"};
        QTest::newRow("0 counts as 1") << "0" << QList<QStringList>{{}, {}, {}, oneYear};
        QTest::newRow("-7 counts as 1") << "-7" << QList<QStringList>{{}, {}, {}, oneYear};
    }
    void termQuery() {
        QFETCH(QString, entry);
        QFETCH(QList<QStringList>, rows);
        AppFixture app;
        Trigger(app.main()->Menu1Tzeichen);
        Open(app, "100000", "5", "2");
        app.desktop.inputAnswers.push_back(entry);
        Trigger(Cmp()->Laufzeitabfrage1);
        QCOMPARE(app.desktop.inputs.size(), std::size_t(1));
        QCOMPARE(app.desktop.inputs[0].caption, QStringLiteral("Laufzeitabfrage"));
        QCOMPARE(app.desktop.inputs[0].prompt, QStringLiteral("Laufzeit in Jahren:"));
        QCOMPARE(app.desktop.inputs[0].value, QString());
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(Row(row, 1, 3), QStringList({"100.000,00", "5 %", "2 %"}));
            if (!rows[row - 1].isEmpty()) QCOMPARE(Row(row, 4), rows[row - 1]);
        }
        QVERIFY(app.desktop.boxes.empty());
        // Closing the input dialog activated the window without recomputing: one query only.
        QVERIFY(!Cmp()->Laufzeitabfrage1->isEnabled());
        QVERIFY(Cmp()->Neuberechnen1->isEnabled());
        // A new computation replaces the query's results.
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(Row(1, 4), kPayoff[0]);
        QVERIFY(Cmp()->Laufzeitabfrage1->isEnabled());
    }

    void termQueryWithoutEntry_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("cancel") << true << "" << QStringList();
        QTest::newRow("empty") << false << "" << QStringList();
        QTest::newRow("no whole number")
            << false << "2,5" << QStringList{"'2,5' ist kein gültiger Integerwert"};
    }
    void termQueryWithoutEntry() {
        QFETCH(bool, cancel);
        QFETCH(QString, entry);
        QFETCH(QStringList, boxes);
        AppFixture app;
        Trigger(app.main()->Menu1Tzeichen);
        Open(app, "100000", "5", "2");
        app.desktop.inputAnswers.push_back(cancel ? std::nullopt : std::optional<QString>(entry));
        Trigger(Cmp()->Laufzeitabfrage1);
        QCOMPARE(app.desktop.TakeBoxTexts(), boxes);
        QCOMPARE(Row(4, 4), kPayoff[3]);
        QVERIFY(!Cmp()->Laufzeitabfrage1->isEnabled());
    }

    void rangeChecksOfTheWindow_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<bool>("passes");
        QTest::newRow("0 and 0,1") << "0"
                                   << "0,1" << true;
        QTest::newRow("0 and 0,09") << "0"
                                    << "0,09" << false;
        QTest::newRow("-10 and 10,1") << "-10"
                                      << "10,1" << true;
        QTest::newRow("-10 and 10,09") << "-10"
                                       << "10,09" << false;
        QTest::newRow("150 and 150") << "150"
                                     << "150" << true;
        QTest::newRow("150 and 150,01") << "150"
                                        << "150,01" << false;
        QTest::newRow("-10,01 and 20") << "-10,01"
                                       << "20" << false;
    }
    void rangeChecksOfTheWindow() {
        QFETCH(QString, rate);
        QFETCH(QString, repayment);
        QFETCH(bool, passes);
        AppFixture app;
        TMainForm *m = app.main();
        Open(app, "100000", "5", "2");
        Type(m->Edit2, rate);
        Type(m->Edit3, repayment);
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(Cmp()->Neuberechnen1->isEnabled(), passes);
        QCOMPARE(Cmp()->Laufzeitabfrage1->isEnabled(), passes);
        QCOMPARE(Row(1, 2, 3), passes ? QStringList({rate + " %", repayment + " %"})
                                      : QStringList({"5 %", "2 %"}));
        QVERIFY(app.desktop.boxes.empty());
        // The main command makes the same checks, with messages.
        Trigger(m->Zinsverrechnung1);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(passes ? 0 : 1));
    }

    void mainCommandChecks_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<QString>("message");
        const QString need = "Für die Berechnung sind Vorgaben von Betrag, Zins und Tilgung im "
                             "Hauptfenster erforderlich.";
        QTest::newRow("no repayment") << "100000"
                                      << "5"
                                      << "" << need;
        QTest::newRow("no amount") << ""
                                   << "5"
                                   << "2" << need;
        QTest::newRow("amount 999,99") << "999,99"
                                       << "5"
                                       << "2"
                                       << "Betrag außerhalb des gültigen Bereichs.";
        QTest::newRow("rate 151") << "100000"
                                  << "151"
                                  << "2"
                                  << "Zins außerhalb des gültigen Bereichs.";
        QTest::newRow("repayment 0,09") << "100000"
                                        << "5"
                                        << "0,09"
                                        << "Tilgung außerhalb des gültigen Bereichs.";
        QTest::newRow("sum below 0,1") << "100000"
                                       << "-10"
                                       << "10,09"
                                       << "Summe aus Zins und Tilgung außerhalb des gültigen "
                                          "Bereichs.";
        QTest::newRow("no number") << "100000"
                                   << "5"
                                   << "2x"
                                   << "'2x' ist kein gültiger Gleitkommawert";
    }
    void mainCommandChecks() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, repayment);
        QFETCH(QString, message);
        AppFixture app;
        Open(app, amount, rate, repayment);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{message});
        QVERIFY(!Cmp()->isVisible());
        QCOMPARE(Cmp()->Label1->text(), QString());
    }

    void markerLifeCycle() {
        AppFixture app;
        TMainForm *m = app.main();
        Open(app, "100000", "5", "2");
        QCOMPARE(Cmp()->Label1->text(), QString());
        // Set but not yet computed (inputs out of range): the main window's activation empties it.
        Type(m->Edit1, "999");
        Trigger(Cmp()->Neuberechnen1);
        QCOMPARE(Cmp()->Label1->text(), QStringLiteral("NeuRechn2"));
        Forms().CmpForm1->Label1->setText(QStringLiteral("NeuRechn1"));
        m->RunActivate();
        QCOMPARE(Cmp()->Label1->text(), QString());
        QCOMPARE(Forms().CmpForm1->Label1->text(), QString());
        // Back in this window with valid inputs: the previous results stay.
        Type(m->Edit1, "200000");
        Cmp()->RunActivate();
        QCOMPARE(Row(1, 1, 1), QStringList({"100000,00"}));
        QVERIFY(!Cmp()->Laufzeitabfrage1->isEnabled());
        Trigger(m->Zinsverrechnung1);
        QCOMPARE(Row(1, 1, 1), QStringList({"200000,00"}));
        QCOMPARE(Cmp()->Label1->text(), QString());
    }

    void closeHidesAndKeepsGrid() {
        AppFixture app;
        Open(app, "100000", "5", "2");
        Trigger(Cmp()->FormClose);
        QVERIFY(!Cmp()->isVisible());
        QCOMPARE(Row(1, 4, 4), QStringList({"583,33"}));
    }
};

QTEST_MAIN(CmpUnit2Test)
#include "cmpunit2_test.moc"
