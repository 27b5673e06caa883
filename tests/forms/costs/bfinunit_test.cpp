#include "fixture.h"
#include "forms/costs/bfinunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"

#include <QtTest>

namespace {

// Field order of the inputs and of the expected texts.
QList<platform::TEdit *> Inputs(TBFinForm *b) {
    return {b->Edit1, b->Edit2, b->Edit8, b->Edit3, b->Edit9, b->Edit4, b->Edit10, b->Edit5};
}
QList<platform::TEdit *> All(TBFinForm *b) {
    return Inputs(b) << b->Edit7;
}

QStringList Texts(const QList<platform::TEdit *> &fields) {
    QStringList texts;
    for (platform::TEdit *field : fields)
        texts << field->text();
    return texts;
}

TBFinForm *Open(AppFixture &app, bool separators) {
    if (separators) Trigger(app.main()->Menu1Tzeichen);
    Trigger(app.main()->Nebenkosten1);
    return Forms().BFinForm;
}

void Enter(TBFinForm *b, const QStringList &texts) {
    const QList<platform::TEdit *> fields = Inputs(b);
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty()) Type(fields[i], texts[i]);
}

} // namespace

class BFinUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void opensCentredOnTheMainWindow() {
        AppFixture app;
        TBFinForm *b = Open(app, false);
        TMainForm *m = app.main();
        QVERIFY(b->isVisible());
        QCOMPARE(b->windowTitle(), QStringLiteral("Nebenkosten"));
        QCOMPARE(platform::Left(b),
                 platform::Left(m) + (platform::Width(m) - platform::Width(b)) / 2);
        QCOMPARE(platform::Top(b),
                 platform::Top(m) + (platform::Height(m) - platform::Height(b)) / 2);
        QCOMPARE(b->focusWidget(), b->Edit1);
    }

    // Inputs: price, broker, broker %, notary, notary %, transfer tax, tax %, other costs.
    // Results: the same fields, then the sum.
    void calculation_data() {
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        const QStringList example = {"300.000", "", "3,57", "", "1,5", "", "6,5", "1.000"};
        QTest::newRow("percentages, option on")
            << true << example
            << QStringList{"300.000,00", "10.710,00", "3,6",      "4.500,00",  "1,5",
                           "19.500,00",  "6,5",       "1.000,00", "335.710,00"};
        QTest::newRow("percentages, option off")
            << false << example
            << QStringList{"300000,00", "10710,00", "3,6",     "4500,00",  "1,5",
                           "19500,00",  "6,5",      "1000,00", "335710,00"};
        QTest::newRow("amount beats percentage")
            << true << QStringList{"300.000", "5.000", "3", "", "", "", "", ""}
            << QStringList{"300.000,00", "5.000,00", "1,7",  "0,00",      "0,0",
                           "0,00",       "0,0",      "0,00", "305.000,00"};
        QTest::newRow("percentage 0 with empty amount")
            << false << QStringList{"250000", "", "0", "", "", "", "", ""}
            << QStringList{"250000,00", "0,00", "0,0",  "0,00",     "0,0",
                           "0,00",      "0,0",  "0,00", "250000,00"};
        QTest::newRow("1000 passes, amounts always lose their dots")
            << false << QStringList{"1.000", "1.000,5", "", "", "", "", "", ""}
            << QStringList{"1000,00", "1000,50", "100,1", "0,00",   "0,0",
                           "0,00",    "0,0",     "0,00",  "2000,50"};
        QTest::newRow("percentages grouped above 1000")
            << true << QStringList{"1000", "", "", "", "", "", "1234,56", ""}
            << QStringList{"1.000,00",  "0,00",    "0,0",  "0,00",     "0,0",
                           "12.345,60", "1.234,6", "0,00", "13.345,60"};
    }
    void calculation() {
        QFETCH(bool, separators);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        AppFixture app;
        TBFinForm *b = Open(app, separators);
        Enter(b, inputs);
        Click(b->CalcButton);
        QCOMPARE(Texts(All(b)), results);
        // A second run uses the amounts now shown and gives the same texts.
        Click(b->CalcButton);
        QCOMPARE(Texts(All(b)), results);
        QVERIFY(app.desktop.boxes.empty());
    }

    void refusedPrice_data() {
        QTest::addColumn<QString>("price");
        QTest::newRow("empty") << "";
        QTest::newRow("999,99") << "999,99";
    }
    void refusedPrice() {
        QFETCH(QString, price);
        AppFixture app;
        TBFinForm *b = Open(app, false);
        Enter(b, {"1", "2", "3", "4", "5", "6", "7", "8"});
        b->Edit7->setText("9");
        Type(b->Edit1, price);
        if (price.isEmpty()) QTest::keyClick(b->Edit1, Qt::Key_Delete);
        b->CalcButton->setFocus();
        Click(b->CalcButton);
        QCOMPARE(Texts(All(b)), QStringList(9, QString()));
        QCOMPARE(b->focusWidget(), b->Edit1);
        QVERIFY(app.desktop.boxes.empty());
    }

    // A text that is no number stops the run; what was done before it stays.
    void conversionError_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("price") << QStringList{"3OO.000", "", "3", "", "", "", "", ""}
                               << QStringList{"3OO.000", "", "3", "", "", "", "", "", ""}
                               << "'3OO000'";
        QTest::newRow("percentage with a dot")
            << QStringList{"300000", "", "3.57", "", "", "1.000", "2", ""}
            << QStringList{"300000", "0", "3.57", "0", "", "1.000", "", "0", ""} << "'3.57'";
        QTest::newRow("other costs")
            << QStringList{"300000", "", "", "", "1,5", "", "", "viel"}
            << QStringList{"300000", "0", "", "0", "1,5", "0", "", "viel", ""} << "'viel'";
    }
    void conversionError() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        AppFixture app;
        TBFinForm *b = Open(app, false);
        Enter(b, inputs);
        Click(b->CalcButton);
        QCOMPARE(Texts(All(b)), after);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({message + QStringLiteral(" ist kein gültiger Gleitkommawert")}));
    }

    void neuEmptiesEverything() {
        AppFixture app;
        TBFinForm *b = Open(app, false);
        Enter(b, {"300000", "1", "", "2", "", "3", "", "4"});
        Click(b->CalcButton);
        b->CalcButton->setFocus();
        Click(b->NewButton);
        QCOMPARE(Texts(All(b)), QStringList(9, QString()));
        QCOMPARE(b->focusWidget(), b->Edit1);
    }

    // Closing hides the window; the next "Nebenkosten" shows the texts as they were left.
    void closingKeepsTheTexts_data() {
        QTest::addColumn<bool>("viaEsc");
        QTest::newRow("Schließen") << false;
        QTest::newRow("Esc") << true;
    }
    void closingKeepsTheTexts() {
        QFETCH(bool, viaEsc);
        AppFixture app;
        TBFinForm *b = Open(app, false);
        Enter(b, {"300000"});
        Click(b->CalcButton);
        if (viaEsc)
            QTest::keyClick(b->Edit2, Qt::Key_Escape);
        else
            Click(b->CancelButton);
        QVERIFY(!b->isVisible());
        Trigger(app.main()->Nebenkosten1);
        QVERIFY(b->isVisible());
        QCOMPARE(b->Edit1->text(), QStringLiteral("300000,00"));
        QCOMPARE(b->Edit7->text(), QStringLiteral("300000,00"));
    }
};

QTEST_MAIN(BFinUnitTest)
#include "bfinunit_test.moc"
