/*
 * Tests the calls that hand values into another window: a loan into the main window, an annuity
 * part into the mix window and a needed amount into the offer window. Each test makes the call,
 * then checks that the receiving window came to the front or became visible, that its fields or
 * parts hold the values as given, and which message boxes were asked for. Where a question is
 * expected, its answer is queued on the fixture's desktop before the call.
 */
#include "fixture.h"
#include "forms/kit/intakes.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/registry.h"
#include "platform/form.h"

#include <QtTest>

namespace {

// Gathers all nine fields in a fixed order, so one comparison covers the inputs as well as the
// calculated values.
QStringList MainResults(TMainForm *m) {
    return {m->Edit1->text(), m->Edit2->text(), m->Edit3->text(),
            m->Edit4->text(), m->Edit5->text(), m->Edit6->text(),
            m->Edit7->text(), m->Edit8->text(), m->Edit9->text()};
}

// Numbers are texts in German notation, as a user would type them. In the part taken in, "2"
// arrives as the repayment, "10" as the fixed years and "5" as the follow-up rate.
const MixPartIntake::AnnuityPart kPart{"Kaufplan", "250.000", "3,5", "2", "10", "5"};

// One part added through the window's own fields and "Hinzufügen".
void AddBulletPart(TMixForm *mix) {
    mix->KindBox->setCurrentIndex(2);
    Type(mix->NameEdit, QStringLiteral("Bausparer"));
    Type(mix->AmountEdit, QStringLiteral("50000"));
    Type(mix->RateEdit, QStringLiteral("2"));
    Type(mix->TermEdit, QStringLiteral("10"));
    Type(mix->FixEdit, QStringLiteral("10"));
    // The click turns the typed fields into one entry of Parts(), which the caller checks by its
    // size.
    Click(mix->AddButton);
}

} // namespace

// QtTest runs a slot once for each row of the slot with the same name plus _data, so every row
// gets an AppFixture of its own.
class IntakesTest : public QObject {
    Q_OBJECT

  private slots:
    // The loan taken in gives what typing it in mode 0 and clicking "Berechnen" gives.
    void mainWindowCalculatesTheLoanTaken_data() {
        QTest::addColumn<int>("startMode");
        QTest::newRow("from Gesamtlaufzeit") << 0;
        QTest::newRow("from Laufzeitabfrage") << 3;
    }
    void mainWindowCalculatesTheLoanTaken() {
        QFETCH(int, startMode);
        // Declared outside the block so that the typed results outlive the first session, which
        // ends before the second fixture is built.
        QStringList typed;
        {
            AppFixture app;
            TMainForm *m = app.main();
            Type(m->Edit1, QStringLiteral("100000"));
            Type(m->Edit2, QStringLiteral("5"));
            Type(m->Edit3, QStringLiteral("1"));
            Click(m->CalcButton);
            typed = MainResults(m);
        }
        AppFixture app;
        TMainForm *m = app.main();
        m->SetMode(startMode);
        // With the mix window active first, the later check shows that TakeLoan itself brings the
        // main window to the front.
        Forms().MixForm->Show();
        QCOMPARE(platform::LastActiveWindow(), Forms().MixForm.get());
        MainIntake().TakeLoan(QStringLiteral("100000"), QStringLiteral("5"), QStringLiteral("1"));
        QCOMPARE(platform::LastActiveWindow(), m);
        // In the row starting from mode 3 this proves that the call switches the mode before
        // calculating.
        QCOMPARE(m->Mode(), 0);
        QCOMPARE(MainResults(m), typed);
        // 5 % interest and 1 % repayment on 100000 make 6000 a year, that is 500,00 a month.
        QCOMPARE(m->Edit5->text(), QStringLiteral("500,00"));
        QCOMPARE(m->MLabel1->text(), QString()); // the results are current
        QVERIFY(m->Kopieren1->isEnabled());
        QVERIFY(app.desktop.boxes.empty());
    }

    void mixTakesThePartIntoAnEmptyList() {
        AppFixture app;
        TMixForm *mix = Forms().MixForm;
        // Hidden at first, so its being visible afterwards is the work of the call.
        QVERIFY(!mix->isVisible());
        QVERIFY(MixIntake().TakeAnnuityPart(kPart));
        QVERIFY(mix->isVisible());
        QVERIFY(app.desktop.boxes.empty()); // nothing to replace: no question
        QCOMPARE(mix->Parts().size(), std::size_t(1));
        const tilgora::PartFields &f = mix->Parts()[0];
        QCOMPARE(f.kind, tilgora::PartKind::Annuity);
        QCOMPARE(QString::fromStdString(f.name), QStringLiteral("Kaufplan"));
        QCOMPARE(QString::fromStdString(f.amount), QStringLiteral("250.000"));
        QCOMPARE(QString::fromStdString(f.rate), QStringLiteral("3,5"));
        QCOMPARE(QString::fromStdString(f.repayment), QStringLiteral("2"));
        // An annuity part brings no term and no interest-free years; both must stay empty and not
        // become "0".
        QCOMPARE(QString::fromStdString(f.term), QString());
        QCOMPARE(QString::fromStdString(f.freeYears), QString());
        QCOMPARE(QString::fromStdString(f.fixedYears), QStringLiteral("10"));
        QCOMPARE(QString::fromStdString(f.followRate), QStringLiteral("5"));
        // The three bars between 2 and 10 enclose two empty cells, the unset term and free years.
        QCOMPARE(GridRows(mix->PartGrid),
                 QStringList{"Annuitätendarlehen|Kaufplan|250.000|3,5|2|||10|5"});
        // It calculates as an added part does.
        Click(mix->CalcButton);
        QVERIFY(app.desktop.boxes.empty());
        QVERIFY(!mix->TotalLabel->text().isEmpty());
    }

    void mixAsksBeforeReplacingItsParts_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void mixAsksBeforeReplacingItsParts() {
        QFETCH(bool, yes);
        AppFixture app;
        TMixForm *mix = Forms().MixForm;
        mix->Show();
        AddBulletPart(mix);
        QCOMPARE(mix->Parts().size(), std::size_t(1));
        const QStringList before = GridRows(mix->PartGrid);
        // Hidden again so that the visibility check below means something: the window must appear
        // for both answers, even when the part is declined.
        mix->hide();
        app.desktop.boxAnswers = {yes};
        // The return value tells the caller whether the part was taken, so it equals the answer.
        QCOMPARE(MixIntake().TakeAnnuityPart(kPart), yes);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        const RecordedBox &box = app.desktop.boxes[0];
        QCOMPARE(box.text, QStringLiteral("Die vorhandenen Bausteine ersetzen?"));
        QVERIFY(box.yesNo);
        QVERIFY(mix->isVisible());
        // One part in both cases: Ja replaces the old part and does not append to it, which would
        // give two.
        QCOMPARE(mix->Parts().size(), std::size_t(1));
        if (yes)
            QCOMPARE(GridRows(mix->PartGrid),
                     QStringList{"Annuitätendarlehen|Kaufplan|250.000|3,5|2|||10|5"});
        else
            QCOMPARE(GridRows(mix->PartGrid), before);
    }

    void mixRefusesAPartAsItsAddDoes() {
        AppFixture app;
        TMixForm *mix = Forms().MixForm;
        MixPartIntake::AnnuityPart part = kPart;
        // A rate that is no number. The list is empty, so no replace question comes up and the
        // single box is the refusal.
        part.rate = QStringLiteral("x");
        QVERIFY(!MixIntake().TakeAnnuityPart(part));
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QVERIFY(!app.desktop.boxes[0].yesNo);
        QVERIFY(mix->Parts().empty());
    }

    void offerTakesTheNeededAmount() {
        AppFixture app;
        TOfferForm *offer = Forms().OfferForm;
        QVERIFY(!offer->isVisible());
        OfferIntake().TakeNeededAmount(QStringLiteral("312.500"));
        QVERIFY(offer->isVisible());
        // The text arrives unchanged, with its thousands dot.
        QCOMPARE(offer->NeedEdit->text(), QStringLiteral("312.500"));
        QVERIFY(app.desktop.boxes.empty());
    }
};

QTEST_MAIN(IntakesTest)
#include "intakes_test.moc"
