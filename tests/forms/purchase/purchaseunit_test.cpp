/*
 * Drives the purchase plan form through its fields and buttons and checks what it shows, hands on,
 * saves and refuses. A test sets up an AppFixture first, because the helpers reach the windows
 * through Forms(). Open() brings up the form from the main window's menu, Fill() enters inputs,
 * and Budget() and RentBuy() go on to calculate on one of the two tabs. Inputs must be entered
 * before the calculation, since a later change empties the results that depend on it. Answers to
 * boxes and file dialogs are queued in app.desktop before the click that asks for them.
 */
#include "filebytes.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/purchase/purchaseunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QtTest>

namespace {

// Goes through the menu action as a user would, so the form is shown as well as returned. An
// AppFixture must exist in the caller.
TPurchaseForm *Open() {
    Trigger(Forms().MainForm->Kaufplan1);
    return Forms().PurchaseForm;
}

// Replaces a field's text as typed; an empty text deletes it.
// "Name=text" changes, ";"-separated; "LandBox=<name>" picks the Land (empty: none).
void Fill(TPurchaseForm *w, const QString &changes) {
    // Skipping empty parts lets callers join lists with ";" even when the last one is empty. A
    // text itself therefore cannot contain a semicolon.
    for (const QString &change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first "=". Nothing after it, as in "PriceEdit=", gives an empty text,
        // which clears the field.
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        const QString name = change.left(eq), text = change.mid(eq + 1);
        if (name == QLatin1String("LandBox")) {
            // findText() answers -1 for an empty or unknown name, and index -1 leaves the box
            // without a choice.
            w->LandBox->setCurrentIndex(w->LandBox->findText(text));
            continue;
        }
        auto *field = w->findChild<QLineEdit *>(name);
        // Stops before a null field is typed into. The check returns from Fill() only, so the
        // calling test runs on.
        QVERIFY2(field, qPrintable(name));
        Type(field, text);
    }
}

// Inputs that both tabs calculate with; kBudget and kRentBuy add what one tab needs. The price in
// kRentBuy is read by the budget too, as the price of one's own.
const QString kShared =
    QStringLiteral("LandBox=Nordrhein-Westfalen;EquityEdit=90.000;AreaEdit=120;RateEdit=3,6");
const QString kBudget = QStringLiteral("IncomeEdit=5.200;OtherIncomeEdit=250;ChildrenEdit=1");
const QString kRentBuy = QStringLiteral("PriceEdit=400.000;RentEdit=1.200");

// Leaves the form with the budget calculated, or refused if `more` makes an input invalid.
TPurchaseForm *Budget(const QString &more = {}) {
    TPurchaseForm *w = Open();
    // `more` comes last so that it overrides the lists before it: the later change of a field
    // wins.
    Fill(w, kShared + ";" + kBudget + ";" + more);
    // CalcButton calculates the tab that is in front, so the tab has to be chosen before the
    // click.
    w->PlanTabs->setCurrentWidget(w->BudgetTab);
    Click(w->CalcButton);
    return w;
}

// The counterpart of Budget() for the other tab; the budget stays without results.
TPurchaseForm *RentBuy(const QString &more = {}) {
    TPurchaseForm *w = Open();
    Fill(w, kShared + ";" + kRentBuy + ";" + more);
    w->PlanTabs->setCurrentWidget(w->RentBuyTab);
    Click(w->CalcButton);
    return w;
}

} // namespace

// The tests share only dir_, the temporary folder for plan files, which is removed with the test
// object. Each file written there has a name of its own.
class PurchaseUnitTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

  private slots:
    void opensFromTheExtrasMenu() {
        AppFixture app;
        TPurchaseForm *w = Open();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Kaufplan"));
        QCOMPARE(w->PlanTabs->tabText(0), QStringLiteral("Budget"));
        QCOMPARE(w->PlanTabs->tabText(1), QStringLiteral("Mieten oder kaufen"));
        QCOMPARE(w->LandBox->count(), 16);
        QCOMPARE(w->LandBox->currentIndex(), -1);
        // Without a Land there is no tax rate to show. Choosing Berlin below fills the label.
        QCOMPARE(w->StandLabel->text(), QString());
        w->LandBox->setCurrentIndex(w->LandBox->findText(QStringLiteral("Berlin")));
        QCOMPARE(w->StandLabel->text(),
                 QStringLiteral("Grunderwerbsteuer: 6 % (Stand: 01.01.2014)"));
        QCOMPARE(w->BrokerEdit->text(), QStringLiteral("3,57"));
        QCOMPARE(w->YearsEdit->text(), QStringLiteral("30"));
        // There are no results yet, so there is nothing to hand on or to copy.
        QVERIFY(!w->ToMainButton->isEnabled() && !w->CopyButton->isEnabled());
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Checks the budget without a price of one's own, then with one, then with that price deleted
    // again.
    void budget() {
        AppFixture app;
        TPurchaseForm *w = Budget();
        QVERIFY(app.desktop.boxes.empty());
        // Income is 5200 + 250 = 5450, and 5450 - 1350 - 540 = 3560 is left over. The share counts
        // the net income alone: 35 % of 5200 = 1820. The surplus less 10 % gives 3204, and the
        // lower of the two is the highest instalment. At 3,6 % and 2 % it carries 1820 * 12 /
        // 0,056 = 390000; a loan of 390001 still fits because its 1820,0047 rounds to 1820,00.
        QCOMPARE(GridRows(w->HouseholdGrid),
                 QStringList({"Einnahmen im Monat|5450,00", "Lebenshaltung|1350,00",
                              "Bewirtschaftung und Instandhaltung|540,00",
                              "Kreditraten und feste Ausgaben|0,00", "Überschuss|3560,00",
                              "Rate nach Anteil (35,0 % des Nettoeinkommens)|1820,00",
                              "Rate nach Überschuss (abzüglich 10,0 %)|3204,00",
                              "höchste Rate|1820,00", "höchstes Darlehen|390001,00"}));
        QCOMPARE(w->BudgetGrid->columnCount(), 2);
        // Costs of 12,07 % on 428304 are 51696,29, so 480000,29 is needed and 390000,29 borrowed
        // after 90000 of equity. The equity is 18,74999 % of the total, hence 18,7 % and not 18,8
        // %.
        QCOMPARE(GridRows(w->BudgetGrid).first(), QStringLiteral("Kaufpreis (€)|428304,00"));
        QCOMPARE(GridRows(w->BudgetGrid).last(), QStringLiteral("Eigenkapitalquote|18,7 %"));
        // The 100 % refer to nine tenths of the price: 428304 * 0,9 = 385473,60, and 390000,29
        // less that is 4526,69.
        QCOMPARE(
            w->BudgetLabel->text(),
            QStringLiteral("Der Kaufpreis passt: Spielraum nach der Rate 0,00 €. Mit "
                           "4526,69 € mehr Eigenkapital sinkt der Beleihungsauslauf auf 100 %."));
        QVERIFY(w->ToMainButton->isEnabled() && w->ToMixButton->isEnabled() &&
                w->ToOfferButton->isEnabled());

        // With the thousands option the next activation writes every amount anew.
        Trigger(app.main()->Menu1Tzeichen);
        // The option alone does not have to touch a visible form; hiding it first makes Show() a
        // new activation.
        w->hide();
        w->Show();
        QCOMPARE(GridRows(w->HouseholdGrid).first(), QStringLiteral("Einnahmen im Monat|5.450,00"));
        QVERIFY(w->BudgetLabel->text().contains(QStringLiteral("Mit 4.526,69 € mehr")));

        // A price of one's own beside the highest.
        Fill(w, QStringLiteral("PriceEdit=500.000"));
        QVERIFY(GridRows(w->HouseholdGrid).isEmpty()); // a shared input: the results go
        Click(w->CalcButton);
        QCOMPARE(w->BudgetGrid->columnCount(), 3);
        QCOMPARE(w->BudgetGrid->horizontalHeaderItem(2)->text(), QStringLiteral("Ihr Kaufpreis"));
        // 500000 with 12,07 % costs is 560350, less 90000 of equity 470350. The highest price
        // keeps its own column beside it.
        QCOMPARE(GridRows(w->BudgetGrid)[4],
                 QStringLiteral("Darlehensbetrag (€)|390.000,29|470.350,00"));
        // 470350 * 0,056 / 12 = 2194,97, which is 374,97 above the 1820,00 the budget allows.
        QVERIFY(w->BudgetLabel->text().startsWith(
            QStringLiteral("Der Kaufpreis übersteigt das Budget: die Rate liegt 374,97 €")));
        // Emptied results head no column for a price they no longer show.
        Fill(w, QStringLiteral("PriceEdit="));
        QCOMPARE(w->BudgetGrid->columnCount(), 2);
    }

    // An input empties the results of the tab it belongs to, a shared input both.
    void inputsEmptyTheirTabsResults_data() {
        // The two flags say which tab's results are still there after the change.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("budget");
        QTest::addColumn<bool>("rentBuy");
        QTest::newRow("budget input") << "BufferEdit=11" << false << true;
        QTest::newRow("rent-vs-buy input") << "ReturnEdit=3" << true << false;
        QTest::newRow("shared input") << "NotaryEdit=1,5" << false << false;
        QTest::newRow("Land") << "LandBox=Bayern" << false << false;
    }
    // Both tabs get results first, so that a row can show one set going while the other stays.
    void inputsEmptyTheirTabsResults() {
        QFETCH(QString, change);
        QFETCH(bool, budget);
        QFETCH(bool, rentBuy);
        AppFixture app;
        TPurchaseForm *w = Budget();
        // The price is a shared input and empties the budget just calculated, which is why it is
        // calculated again.
        Fill(w, kRentBuy);
        Click(w->CalcButton); // budget again, now with the price
        w->PlanTabs->setCurrentWidget(w->RentBuyTab);
        Click(w->CalcButton);
        QVERIFY(w->HouseholdGrid->rowCount() > 0 && w->RentBuyGrid->rowCount() > 0);
        Fill(w, change);
        // Grid, sentence and button of a tab must go or stay together: ToMainButton follows the
        // budget, CopyButton the comparison of renting and buying.
        QCOMPARE(w->HouseholdGrid->rowCount() > 0, budget);
        QCOMPARE(!w->BudgetLabel->text().isEmpty(), budget);
        QCOMPARE(w->ToMainButton->isEnabled(), budget);
        QCOMPARE(w->RentBuyGrid->rowCount() > 0, rentBuy);
        QCOMPARE(!w->RentBuyLabel->text().isEmpty(), rentBuy);
        QCOMPARE(w->CopyButton->isEnabled(), rentBuy);
    }

    // Checks the yearly comparison on screen and then the same figures in the clipboard.
    void rentOrBuy() {
        AppFixture app;
        TPurchaseForm *w = RentBuy();
        QVERIFY(app.desktop.boxes.empty());
        QCOMPARE(w->RentBuyGrid->rowCount(), 30);
        // The buyer's wealth is the property less the debt, 406000,00 - 350995,02 = 55004,98. Less
        // the renter's 100832,92 this gives the advantage of -45827,94. The loan is 448280 - 90000
        // = 358280 with 1671,97 a month, so 20063,64 of the yearly cost are instalments.
        QCOMPARE(
            GridRows(w->RentBuyGrid).first(),
            QStringLiteral("1|1200,00|21503,64|350995,02|406000,00|55004,98|100832,92|-45827,94"));
        // The factor is the price over a year's rent: 400000 / (12 * 1200) = 27,8.
        QCOMPARE(w->RentBuyLabel->text(),
                 QStringLiteral("Nach 30 Jahren liegt Kaufen um 160333,42 € vorn; Kaufen liegt ab "
                                "Jahr 13 vorn; Kaufpreisfaktor 27,8; Gleichstand nach 30 Jahren "
                                "bei einer Kaltmiete von 1017,00 €."));
        QVERIFY(w->CopyButton->isEnabled());
        QVERIFY(!w->ToMainButton->isEnabled()); // the budget has no results

        Click(w->CopyButton);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
        // The header is lines[0], so year k stands in lines[k]. Each cell is followed by a tab,
        // also the last one in a row.
        const QStringList lines = app.desktop.clipboard.split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0],
                 QStringLiteral("Jahr\tKaltmiete (€ im Monat)\tKosten Kauf (€ im Jahr)\t"
                                "Restschuld (€)\tImmobilienwert (€)\tVermögen Käufer (€)\t"
                                "Vermögen Mieter (€)\tVorteil Kauf (€)\t"));
        QCOMPARE(lines[1], QStringLiteral("1\t1200,00\t21503,64\t350995,02\t406000,00\t55004,98\t"
                                          "100832,92\t-45827,94\t"));
        // Field 7 is the eighth column, the advantage; in year 30 it is the amount the sentence
        // under the grid names.
        QCOMPARE(lines[30].section(QLatin1Char('\t'), 7, 7), QStringLiteral("160333,42"));
    }

    // `changes` is applied on top of a complete valid set of inputs, so that the one refusal
    // expected comes from it. `focus` is the field the form must jump to.
    void refusals_data() {
        QTest::addColumn<bool>("rentBuy");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << true << "PriceEdit="
                                 << "PriceEdit"
                                 << "„Kaufpreis (€)“ fehlt.";
        QTest::newRow("range") << false << "AreaEdit=10001"
                               << "AreaEdit"
                               << "„Wohnfläche (m²)“ muss zwischen 1 und 10000 liegen.";
        QTest::newRow("above 0") << false << "IncomeEdit=0"
                                 << "IncomeEdit"
                                 << "„Nettoeinkommen (€ im Monat)“ muss über 0 liegen.";
        QTest::newRow("no number") << true << "ReturnEdit=vier"
                                   << "ReturnEdit"
                                   << "„Rendite der Geldanlage nach Steuern (% p.a.)“: 'vier' ist "
                                      "kein gültiger Gleitkommawert";
        QTest::newRow("no whole number") << false << "AdultsEdit=2,5"
                                         << "AdultsEdit"
                                         << "„Erwachsene“: '2,5' ist kein gültiger Integerwert";
        // -2 + 2 = 0 is below the 0,1 the two have to reach together.
        QTest::newRow("rate plus repayment")
            << false << "RateEdit=-2;RepayEdit=2"
            << "RepayEdit"
            << "Sollzins und Tilgung müssen zusammen mindestens 0,1 % ergeben.";
        QTest::newRow("no Land") << true << "LandBox="
                                 << "LandBox"
                                 << "Bitte ein Bundesland wählen.";
        // The price alone equals the bound; with the costs and no equity the loan is 1,1207 times
        // as much and exceeds it.
        QTest::newRow("loan above the bound")
            << false << "PriceEdit=10.000.000.000.000;EquityEdit="
            << "PriceEdit"
            << "„Darlehensbetrag“ muss zwischen 0 und 10000000000000 liegen.";
        // 1000 with costs is 1120,70, which leaves a loan of 0,10. Its instalment of 0,0005 rounds
        // to 0,00 and pays nothing off.
        QTest::newRow("never paid off")
            << true << "PriceEdit=1000;EquityEdit=1.120,60"
            << "RepayEdit"
            << "Die Rate deckt nicht die Zinsen des ersten Monats; das Darlehen würde nie "
               "getilgt.";
    }
    void refusals() {
        QFETCH(bool, rentBuy);
        QFETCH(QString, changes);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        AppFixture app;
        TPurchaseForm *w = Open();
        Fill(w, kShared + ";" + kBudget + ";" + kRentBuy + ";" + changes);
        w->PlanTabs->setCurrentWidget(rentBuy ? w->RentBuyTab : w->BudgetTab);
        Click(w->CalcButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{message});
        QCOMPARE(app.desktop.boxes.size(), std::size_t(0));
        // focusWidget() names the child that would have the focus, so this also holds when the
        // window is not the active one.
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), focus);
        // A refusal must not leave results in either tab.
        QCOMPARE(w->HouseholdGrid->rowCount() + w->RentBuyGrid->rowCount(), 0);
    }

    // Without a price of one's own the loan of the highest price is handed over, and the main
    // window calculates at once.
    void intoTheMainWindow() {
        AppFixture app;
        TPurchaseForm *w = Budget();
        Click(w->ToMainButton);
        TMainForm *m = app.main();
        QCOMPARE(m->Mode(), 0);
        QCOMPARE(m->Edit1->text(), QStringLiteral("390000,29"));
        QCOMPARE(m->Edit2->text(), QStringLiteral("3,6"));
        QCOMPARE(m->Edit3->text(), QStringLiteral("2"));
        QCOMPARE(m->Edit5->text(), QStringLiteral("1820,00")); // calculated as by "Berechnen"
        QCOMPARE(m->MLabel1->text(), QString());
        QVERIFY(app.desktop.boxes.empty());
    }

    void intoTheCombinedFinancing_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    // Hands over twice: first into an empty list, then into one that already has a part.
    void intoTheCombinedFinancing() {
        QFETCH(bool, yes);
        AppFixture app;
        TPurchaseForm *w = Budget("FixEdit=15;FollowEdit=5,5");
        Click(w->ToMixButton);
        TMixForm *mix = Forms().MixForm;
        QVERIFY(mix->isVisible());
        QVERIFY(app.desktop.boxes.empty()); // an empty list: no question
        const QStringList part{"Annuitätendarlehen|Bankdarlehen|390000,29|3,6|2|||15|5,5"};
        QCOMPARE(GridRows(mix->PartGrid), part);

        // A lower income gives another loan, 1400 * 12 / 0,056 = about 300000. Without that a
        // replaced row would look like the kept one and the last check could not tell them apart.
        Fill(w, QStringLiteral("IncomeEdit=4.000"));
        Click(w->CalcButton);
        app.desktop.boxAnswers = {yes};
        Click(w->ToMixButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{"Die vorhandenen Bausteine ersetzen?"});
        QCOMPARE(GridRows(mix->PartGrid).size(), 1);
        QCOMPARE(GridRows(mix->PartGrid) == part, !yes);
    }

    // With a price of one's own its loan is handed over instead of the highest: 300000 * 1,1207 -
    // 90000 = 246210.
    void intoTheOfferComparison() {
        AppFixture app;
        TPurchaseForm *w = Budget("PriceEdit=300.000");
        Click(w->ToOfferButton);
        TOfferForm *offers = Forms().OfferForm;
        QVERIFY(offers->isVisible());
        QCOMPARE(offers->NeedEdit->text(), QStringLiteral("246210,00")); // "Ihr Kaufpreis"
    }

    // The form is the producer of the schedule in the table window, and both tabs' results travel
    // along as further tables.
    void table() {
        AppFixture app;
        TPurchaseForm *w = Budget();
        Fill(w, kRentBuy);
        Click(w->CalcButton);
        w->PlanTabs->setCurrentWidget(w->RentBuyTab);
        Click(w->TableButton); // calculates first
        QVERIFY(app.desktop.boxes.empty());
        QCOMPARE(w->RentBuyGrid->rowCount(), 30);
        TTableForm *table = Forms().TableForm;
        QVERIFY(table->isVisible());
        QCOMPARE(table->windowTitle(), QStringLiteral("Tilgungsverlauf: Kaufplan"));
        QCOMPARE(table->Shown().marker, QStringLiteral("KP"));
        // The cast gives the address of the form's ScheduleProducer part, which need not be the
        // address of the form, and the type the comparison needs.
        QCOMPARE(table->ShownProducer(), static_cast<const ScheduleProducer *>(w));
        const tilgora::Schedule &s = table->ShownSchedule();
        QCOMPARE(s.rows.size(), std::size_t(344));
        QCOMPARE(s.rows[0].instalment, 1671.97);
        QVERIFY(s.effectiveRate);
        // Household and budget come from the first tab, calculated before the switch; the third
        // table is the one TableButton has just calculated.
        QCOMPARE(s.appendix.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(s.appendix[0].title), QStringLiteral("Haushalt"));
        QCOMPARE(QString::fromStdString(s.appendix[1].title), QStringLiteral("Budget"));
        QCOMPARE(QString::fromStdString(s.appendix[2].title), QStringLiteral("Mieten oder kaufen"));
        QCOMPARE(s.appendix[2].rows.size(), std::size_t(30));
        QCOMPARE(QString::fromStdString(s.appendix[2].sheet), QStringLiteral("Mieten oder kaufen"));
        QCOMPARE(s.appendix[2].rows[0][1].kind, tilgora::Cell::Kind::Money);
        // Amounts travel as whole cents: 1200,00 is 120000.
        QCOMPARE(s.appendix[2].rows[0][1].cents, 120000);
        QVERIFY(
            QString::fromStdString(w->SummaryText())
                .startsWith(QStringLiteral("Kaufplan\r\nKaufpreis: 400000,00 €, Bundesland: "
                                           "Nordrhein-Westfalen, Kaufnebenkosten: 48280,00 €")));
        // The schedule counts as current until an input changes, even when the table window still
        // shows it.
        QVERIFY(w->ScheduleCurrent());
        Fill(w, QStringLiteral("YearsEdit=20"));
        QVERIFY(!w->ScheduleCurrent());
        Click(w->CloseButton);
        QVERIFY(!table->isVisible()); // the table of its schedule goes with it
    }

    void tableWithoutLoanOrInputs_data() {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("message");
        // 500000 of equity exceeds the 448280 needed, so there is no loan to make a schedule of.
        QTest::newRow("bought from the equity")
            << "EquityEdit=500.000"
            << "Kein Darlehen: Kaufpreis und Nebenkosten sind aus dem Eigenkapital bezahlt.";
        QTest::newRow("refused") << "RentEdit="
                                 << "„Kaltmiete (€ im Monat)“ fehlt.";
    }
    void tableWithoutLoanOrInputs() {
        QFETCH(QString, changes);
        QFETCH(QString, message);
        AppFixture app;
        TPurchaseForm *w = Open();
        Fill(w, kShared + ";" + kRentBuy + ";" + changes);
        w->PlanTabs->setCurrentWidget(w->RentBuyTab);
        Click(w->TableButton);
        QCOMPARE(app.desktop.TakeBoxTexts(), QStringList{message});
        // The table window may not have been created yet, hence the null test before isVisible().
        QVERIFY(!Forms().TableForm || !Forms().TableForm->isVisible());
    }

    void saveAndLoad() {
        AppFixture app;
        // The quote in LivingEdit is there to force quoting in the file. Saving takes the texts as
        // typed, not the numbers.
        TPurchaseForm *w = Budget(kRentBuy + ";FollowEdit=4;LivingEdit=9\"00");
        const QString path = dir_.filePath(QStringLiteral("plan.kpl"));
        app.desktop.saveAnswers = {path};
        Click(w->SaveButton);
        QCOMPARE(app.desktop.saveRequests.back().title, QStringLiteral("Kaufplan speichern"));
        QCOMPARE(app.desktop.saveRequests.back().filter, QStringLiteral("kpl-Dateien (*.kpl)"));
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith("Tilgora-Kaufplan;1\r\nPriceEdit;400.000\r\n"
                                 "LandBox;Nordrhein-Westfalen\r\n"));
        // A text with a quote is put in quotes and its own quote doubled.
        QVERIFY(bytes.contains("\r\nLivingEdit;\"9\"\"00\"\r\n"));
        QVERIFY(bytes.endsWith("\r\nYearsEdit;30\r\n"));
        const tilgora::PurchaseTexts saved = w->Texts();

        // Every kind of input is moved away from the saved state, so that equal texts afterwards
        // can only come from the file.
        Fill(w, QStringLiteral("PriceEdit=1;LandBox=;YearsEdit=5;IncomeEdit="));
        Click(w->CalcButton);
        // Clears the boxes of the calculations so far; the check after loading then speaks of the
        // loading alone.
        app.desktop.TakeBoxTexts();
        app.desktop.openAnswers = {path};
        Click(w->LoadButton);
        QCOMPARE(app.desktop.openRequests.back().title, QStringLiteral("Kaufplan laden"));
        QVERIFY(app.desktop.boxes.empty());
        QVERIFY(w->Texts() == saved);
        // Loading brings back inputs, not results.
        QCOMPARE(w->HouseholdGrid->rowCount() + w->RentBuyGrid->rowCount(), 0);
    }

    // A file is taken as a whole or not at all.
    void malformedFileChangesNothing() {
        AppFixture app;
        TPurchaseForm *w = Budget();
        const QString path = dir_.filePath(QStringLiteral("bad.kpl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Tilgora-Kaufplan;1\r\nPriceEdit;1\r\nPriceEdit;2\r\n");
        file.close();
        const tilgora::PurchaseTexts before = w->Texts();
        const QStringList household = GridRows(w->HouseholdGrid);
        app.desktop.openAnswers = {path};
        Click(w->LoadButton);
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList{"Datenformat nicht kompatibel.\nZeile 3: „PriceEdit“ doppelt."});
        QVERIFY(w->Texts() == before);
        QCOMPARE(GridRows(w->HouseholdGrid), household);
    }
};

QTEST_MAIN(PurchaseUnitTest)
#include "purchaseunit_test.moc"
