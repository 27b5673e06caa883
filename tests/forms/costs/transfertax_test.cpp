#include "fixture.h"
#include "forms/costs/bfinunit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"

#include <QComboBox>
#include <QtTest>

namespace {

// Picks the Land by typing its first letters into the closed choice, as with the keyboard
// (after a pause, so the letters start a new search).
void Choose(QComboBox *box, const QString &land) {
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    box->setFocus();
    Type(box, land);
}

// The fields in the window's order: price, each cost and its percentage, other costs, sum.
QStringList Texts(const TBFinForm *b) {
    QStringList texts;
    for (const platform::TEdit *f : {b->Edit1, b->Edit2, b->Edit8, b->Edit3, b->Edit9, b->Edit4,
                                     b->Edit10, b->Edit5, b->Edit7})
        texts << f->text();
    return texts;
}

} // namespace

class TransferTaxTest : public QObject {
    Q_OBJECT

  private slots:
    void listsTheLaenderWithTheirDay() {
        AppFixture app;
        Trigger(app.main()->Nebenkosten1);
        QComboBox *box = Forms().BFinForm->LandBox;
        QCOMPARE(box->count(), 16);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->toolTip(), QStringLiteral("Stand: 01.07.2025"));
        QCOMPARE(box->itemText(15), QStringLiteral("Thüringen"));
        QCOMPARE(box->itemData(15, Qt::ToolTipRole).toString(),
                 QStringLiteral("Stand: 01.01.2024"));
    }

    // The costs example with the Land chosen instead of typing 6,5; a transfer tax
    // amount left from an earlier calculation gives way to the rate.
    void exampleWithNordrheinWestfalen() {
        AppFixture app;
        Trigger(app.main()->Menu1Tzeichen);
        Trigger(app.main()->Nebenkosten1);
        TBFinForm *b = Forms().BFinForm;
        Type(b->Edit4, QStringLiteral("12.000"));
        Choose(b->LandBox, QStringLiteral("Bay"));
        QCOMPARE(b->Edit10->text(), QStringLiteral("3,5"));
        Type(b->Edit1, QStringLiteral("300.000"));
        Type(b->Edit8, QStringLiteral("3,57"));
        Type(b->Edit9, QStringLiteral("1,5"));
        Type(b->Edit5, QStringLiteral("1.000"));
        Type(b->Edit4, QStringLiteral("12.000"));
        Choose(b->LandBox, QStringLiteral("Nord"));
        QCOMPARE(b->LandBox->currentText(), QStringLiteral("Nordrhein-Westfalen"));
        QCOMPARE(b->LandBox->toolTip(), QStringLiteral("Stand: 01.01.2015"));
        QCOMPARE(b->Edit4->text(), QString());
        QCOMPARE(b->Edit10->text(), QStringLiteral("6,5"));
        Click(b->CalcButton);
        QCOMPARE(Texts(b), QStringList({"300.000,00", "10.710,00", "3,6", "4.500,00", "1,5",
                                        "19.500,00", "6,5", "1.000,00", "335.710,00"}));

        // "Neu" empties the rate, and with it the Land it came from.
        Click(b->NewButton);
        QCOMPARE(b->Edit10->text(), QString());
        QCOMPARE(b->LandBox->currentIndex(), -1);
        QCOMPARE(b->LandBox->toolTip(), QStringLiteral("Stand: 01.07.2025"));
    }

    // Amounts the program derived from percentages follow a new price and a new Land; the
    // percentages count as typed, not as their rounded display.
    void derivedAmountsFollowPriceAndLand_data() {
        QTest::addColumn<bool>("landFirst");
        QTest::addColumn<bool>("calculateBetween");
        QTest::newRow("price, then Land") << false << false;
        QTest::newRow("Land, then price") << true << false;
        QTest::newRow("Land calculated, then price") << true << true;
    }
    void derivedAmountsFollowPriceAndLand() {
        QFETCH(bool, landFirst);
        QFETCH(bool, calculateBetween);
        AppFixture app;
        Trigger(app.main()->Menu1Tzeichen);
        Trigger(app.main()->Nebenkosten1);
        TBFinForm *b = Forms().BFinForm;
        Type(b->Edit1, QStringLiteral("450.000"));
        Type(b->Edit8, QStringLiteral("3,57"));
        Type(b->Edit9, QStringLiteral("2"));
        Choose(b->LandBox, QStringLiteral("Nord"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit4->text(), QStringLiteral("29.250,00"));
        QCOMPARE(b->Edit8->text(), QStringLiteral("3,6"));
        auto newPrice = [&] { Type(b->Edit1, QStringLiteral("420.000")); };
        if (!landFirst) newPrice();
        Choose(b->LandBox, QStringLiteral("Rhein"));
        QCOMPARE(b->LandBox->currentText(), QStringLiteral("Rheinland-Pfalz"));
        QCOMPARE(b->Edit10->text(), QStringLiteral("5,0"));
        QCOMPARE(b->Edit4->text(), QString());
        if (calculateBetween) {
            Click(b->CalcButton);
            QCOMPARE(b->Edit4->text(), QStringLiteral("22.500,00"));
        }
        if (landFirst) newPrice();
        Click(b->CalcButton);
        QCOMPARE(Texts(b), QStringList({"420.000,00", "14.994,00", "3,6", "8.400,00", "2,0",
                                        "21.000,00", "5,0", "0,00", "464.394,00"}));
    }

    // An amount typed over a derived one is the user's own and wins over its percentage;
    // a derived one follows the rate typed over the shown one.
    void typedAmountStaysTyped() {
        AppFixture app;
        Trigger(app.main()->Nebenkosten1);
        TBFinForm *b = Forms().BFinForm;
        Type(b->Edit1, QStringLiteral("300000"));
        Type(b->Edit8, QStringLiteral("3,57"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit2->text(), QStringLiteral("10710,00"));
        Type(b->Edit2, QStringLiteral("9000"));
        Type(b->Edit1, QStringLiteral("200000"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit2->text(), QStringLiteral("9000,00"));
        QCOMPARE(b->Edit8->text(), QStringLiteral("4,5"));
        // A rate typed over the shown one is what a derived amount follows.
        Type(b->Edit8, QStringLiteral("2"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit2->text(), QStringLiteral("9000,00"));
        b->Edit2->clear();
        Type(b->Edit8, QStringLiteral("1,5"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit2->text(), QStringLiteral("3000,00"));
        Type(b->Edit8, QStringLiteral("2"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit2->text(), QStringLiteral("4000,00"));
    }

    // The chosen Land stands beside the box with its day until the user types another
    // rate or tax amount; the program's own writing of both fields keeps it.
    void typingTheTaxClearsTheLand_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("rate") << "Edit10"
                              << "5";
        QTest::newRow("tax amount") << "Edit4"
                                    << "12000";
        QTest::newRow("rate emptied") << "Edit10"
                                      << "";
    }

    void typingTheTaxClearsTheLand() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        AppFixture app;
        Trigger(app.main()->Nebenkosten1);
        TBFinForm *b = Forms().BFinForm;
        QCOMPARE(b->StandLabel->text(), QString());
        Type(b->Edit1, QStringLiteral("300000"));
        Choose(b->LandBox, QStringLiteral("Nord"));
        QVERIFY(b->StandLabel->isVisible());
        QCOMPARE(b->StandLabel->text(), QStringLiteral("Stand: 01.01.2015"));
        Click(b->CalcButton);
        QCOMPARE(b->Edit4->text(), QStringLiteral("19500,00"));
        QCOMPARE(b->LandBox->currentText(), QStringLiteral("Nordrhein-Westfalen"));

        auto *edit = b->findChild<QLineEdit *>(field);
        if (text.isEmpty()) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            Type(edit, text);
        }
        QCOMPARE(b->LandBox->currentIndex(), -1);
        QCOMPARE(b->StandLabel->text(), QString());
        QCOMPARE(b->LandBox->toolTip(), QStringLiteral("Stand: 01.07.2025"));
        QCOMPARE(edit->text(), text);
    }
};

QTEST_MAIN(TransferTaxTest)
#include "transfertax_test.moc"
