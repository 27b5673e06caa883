/*
 * Checks the main window as it stands after start and after one calculation in mode 0. Each test
 * builds its own AppFixture, acts through the same fields, menu items and buttons as a user, and
 * reads the results back as displayed text.
 */
#include "fixture.h"
#include "mainunit.h"

#include <QtTest>

class MainUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void startState() {
        AppFixture app;
        TMainForm *m = app.main();
        QCOMPARE(m->Mode(), 0);
        QVERIFY(!m->Edit4->isEnabled());
        QCOMPARE(m->Label4->text(), QStringLiteral("Laufzeit (Jahre)"));
        QVERIFY(!m->Kopieren1->isEnabled());
        QVERIFY(!m->Export1->isEnabled());
        QCOMPARE(m->MLabel1->text(), QStringLiteral("mod"));
        QCOMPARE(m->windowTitle(), QStringLiteral("Tilgora"));
    }

    // The figures hang together: 100000 × (5 + 1) % / 12 = 500,00, and 115.458,84 + 100.000,00 =
    // 215.458,84. The separator option is switched on first, which is why the amounts carry dots.
    void modeZeroThroughTheWindow() {
        AppFixture app;
        TMainForm *m = app.main();
        Trigger(m->Menu1Tzeichen);
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        QCOMPARE(m->Edit1->text(), QStringLiteral("100.000,00"));
        QCOMPARE(m->Edit5->text(), QStringLiteral("500,00"));
        QCOMPARE(m->Edit6->text(), QStringLiteral("35 Jahre, 11 Monate"));
        QCOMPARE(m->Edit7->text(), QStringLiteral("115.458,84"));
        QCOMPARE(m->Edit8->text(), QStringLiteral("100.000,00"));
        QCOMPARE(m->Edit9->text(), QStringLiteral("215.458,84"));
        QCOMPARE(m->MLabel1->text(), QString());
        QVERIFY(m->Kopieren1->isEnabled());
        QVERIFY(app.desktop.boxes.empty());
    }
};

QTEST_MAIN(MainUnitTest)
#include "mainunit_test.moc"
