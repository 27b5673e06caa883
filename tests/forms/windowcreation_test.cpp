// Windows hidden at start come into being when first needed. Nobody can tell: a window
// made late stands where it would have stood at start, and a run that never opens one
// leaves the settings file as a run with every window did.
#include "filebytes.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/help/memounit.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/phases/zbunit.h"
#include "forms/purchase/purchaseunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"
#include "platform/form.h"

#include <QtTest>
#include <functional>

namespace {

// Stored positions for every window: most within the screen, the help window beyond its
// right edge, the plan window without its size.
const QByteArray kRemembered =
    "[Ansicht]\r\nSetPosition=1\r\n"
    "[MainPos]\r\nLeft=60\r\nTop=40\r\n"
    "[TabPos]\r\nLeft=-20\r\nTop=90\r\nWidth=700\r\nHeight=430\r\n"
    "[HlpPos]\r\nLeft=5000\r\nTop=110\r\nWidth=500\r\nHeight=460\r\n"
    "[SFPos]\r\nLeft=300\r\nTop=200\r\nWidth=420\r\nHeight=260\r\n"
    "[LFPos]\r\nLeft=150\r\nTop=120\r\nWidth=640\r\nHeight=480\r\n"
    "[CTabPos]\r\nLeft=400\r\nTop=150\r\nWidth=520\r\nHeight=300\r\n"
    "[DTabPos]\r\nLeft=450\r\nTop=170\r\nWidth=660\r\nHeight=280\r\n"
    "[PlanPos]\r\nLeft=310\r\nTop=105\r\n"
    "[OverviewPos]\r\nLeft=20\r\nTop=30\r\nWidth=900\r\nHeight=640\r\n"
    "[MixPos]\r\nLeft=330\r\nTop=60\r\nWidth=800\r\nHeight=600\r\n"
    "[OfferPos]\r\nLeft=340\r\nTop=70\r\nWidth=820\r\nHeight=610\r\n"
    "[PurchasePos]\r\nLeft=350\r\nTop=80\r\nWidth=1000\r\nHeight=650\r\n";

// What the end of a first run writes: each window its section, the main window last.
const QByteArray kFirstRun =
    "[PurchasePos]\r\nLeft=340\r\nTop=200\r\nWidth=1240\r\nHeight=680\r\n"
    "[OfferPos]\r\nLeft=470\r\nTop=220\r\nWidth=980\r\nHeight=640\r\n"
    "[MixPos]\r\nLeft=410\r\nTop=210\r\nWidth=1100\r\nHeight=660\r\n"
    "[OverviewPos]\r\nLeft=560\r\nTop=220\r\nWidth=800\r\nHeight=640\r\n"
    "[PlanPos]\r\nLeft=680\r\nTop=310\r\nWidth=560\r\nHeight=460\r\n"
    "[LFPos]\r\nLeft=657\r\nTop=332\r\nWidth=605\r\nHeight=416\r\n"
    "[SFPos]\r\nLeft=757\r\nTop=438\r\nWidth=406\r\nHeight=204\r\n"
    "[DTabPos]\r\nLeft=565\r\nTop=477\r\nWidth=791\r\nHeight=125\r\n"
    "[CTabPos]\r\nLeft=720\r\nTop=417\r\nWidth=480\r\nHeight=245\r\n"
    "[HlpPos]\r\nLeft=721\r\nTop=327\r\nWidth=478\r\nHeight=426\r\n"
    "[TabPos]\r\nLeft=618\r\nTop=357\r\nWidth=684\r\nHeight=366\r\n"
    "[MainPos]\r\nLeft=740\r\nTop=409\r\n"
    "[Version]\r\nFileVersion=5.3.0.1\r\n"
    "[Einstellungen]\r\nTrennzeichen=0\r\nBeginn=1\r\nDatum=1\r\nZeitdauer=0\r\nLetzte=0\r\n"
    "[Ansicht]\r\nSetPosition=0\r\n";

// The stored places come back as they were read; the help window, beyond the screen,
// writes its fallback place, the plan window its own size.
const QByteArray kRememberedWritten =
    "[Ansicht]\r\nSetPosition=1\r\n"
    "[MainPos]\r\nLeft=60\r\nTop=40\r\n"
    "[TabPos]\r\nLeft=-20\r\nTop=90\r\nWidth=700\r\nHeight=430\r\n"
    "[HlpPos]\r\nLeft=710\r\nTop=310\r\nWidth=500\r\nHeight=460\r\n"
    "[SFPos]\r\nLeft=300\r\nTop=200\r\nWidth=420\r\nHeight=260\r\n"
    "[LFPos]\r\nLeft=150\r\nTop=120\r\nWidth=640\r\nHeight=480\r\n"
    "[CTabPos]\r\nLeft=400\r\nTop=150\r\nWidth=520\r\nHeight=300\r\n"
    "[DTabPos]\r\nLeft=450\r\nTop=170\r\nWidth=660\r\nHeight=280\r\n"
    "[PlanPos]\r\nLeft=310\r\nTop=105\r\nWidth=560\r\nHeight=460\r\n"
    "[OverviewPos]\r\nLeft=20\r\nTop=30\r\nWidth=900\r\nHeight=640\r\n"
    "[MixPos]\r\nLeft=330\r\nTop=60\r\nWidth=800\r\nHeight=600\r\n"
    "[OfferPos]\r\nLeft=340\r\nTop=70\r\nWidth=820\r\nHeight=610\r\n"
    "[PurchasePos]\r\nLeft=350\r\nTop=80\r\nWidth=1000\r\nHeight=650\r\n"
    "[Version]\r\nFileVersion=5.3.0.1\r\n"
    "[Einstellungen]\r\nTrennzeichen=0\r\nBeginn=0\r\nDatum=0\r\nZeitdauer=1\r\nLetzte=0\r\n";

struct Kept {
    const char *section;
    std::function<QWidget *()> window;
};

const Kept kKept[] = {
    {"TabPos", []() -> QWidget * { return Forms().TableForm; }},
    {"HlpPos", []() -> QWidget * { return Forms().MemoForm; }},
    {"SFPos", []() -> QWidget * { return Forms().SotiErForm; }},
    {"LFPos", []() -> QWidget * { return Forms().ZBForm; }},
    {"CTabPos", []() -> QWidget * { return Forms().CmpForm1; }},
    {"DTabPos", []() -> QWidget * { return Forms().CmpForm2; }},
    {"PlanPos", []() -> QWidget * { return Forms().PlanForm; }},
    {"OverviewPos", []() -> QWidget * { return Forms().OverviewForm; }},
    {"MixPos", []() -> QWidget * { return Forms().MixForm; }},
    {"OfferPos", []() -> QWidget * { return Forms().OfferForm; }},
    {"PurchasePos", []() -> QWidget * { return Forms().PurchaseForm; }},
};

QList<int> Frame(const QWidget *w) {
    return {platform::Left(w), platform::Top(w), platform::Width(w), platform::Height(w)};
}

} // namespace

class WindowCreationTest : public QObject {
    Q_OBJECT

  private slots:
    // Whatever happens before a window is first needed (the main window moves, the screen
    // changes, the user turns "Fensterpositionen merken" over), it is placed by the state
    // at start: its stored place, or its fallback on the screen or over the main window
    // where that stood at start.
    void lateWindowStandsAsAtStart_data() {
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QList<int>>("frame");
        const QList<int> fallback[] = {
            {618, 357, 684, 366},  {721, 327, 478, 426}, {757, 438, 406, 204}, {657, 332, 605, 416},
            {720, 417, 480, 245},  {565, 477, 791, 125}, {680, 310, 560, 460}, {560, 220, 800, 640},
            {410, 210, 1100, 660}, {470, 220, 980, 640}, {340, 200, 1240, 680}};
        const QList<int> stored[] = {
            {-20, 90, 700, 430},  {710, 310, 500, 460}, {300, 200, 420, 260}, {150, 120, 640, 480},
            {400, 150, 520, 300}, {450, 170, 660, 280}, {310, 105, 560, 460}, {20, 30, 900, 640},
            {330, 60, 800, 600},  {340, 70, 820, 610},  {350, 80, 1000, 650}};
        for (std::size_t k = 0; k < std::size(kKept); ++k) {
            QTest::addRow("first run, %s", kKept[k].section)
                << false << QString(kKept[k].section) << fallback[k];
            QTest::addRow("remembered, %s", kKept[k].section)
                << true << QString(kKept[k].section) << stored[k];
        }
    }
    void lateWindowStandsAsAtStart() {
        QFETCH(bool, remembered);
        QFETCH(QString, section);
        QFETCH(QList<int>, frame);
        AppFixture app(remembered ? &kRemembered : nullptr);
        app.main()->move(app.main()->pos() + QPoint(37, 23));
        app.desktop.screen = QSize(1024, 600);
        Trigger(app.main()->PositionenMerken);
        for (const Kept &kept : kKept)
            if (section == kept.section) QCOMPARE(Frame(kept.window()), frame);
    }

    // The first "Tabelle" of a run makes the table window; the overview, opened from its
    // menu afterwards, shows that schedule.
    void overviewShowsTheFirstSchedule() {
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "100000");
        Type(m->Edit2, "5");
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        Click(m->TableButton);
        Trigger(Forms().TableForm->Uebersicht1);
        QVERIFY(Forms().OverviewForm->isVisible());
        QCOMPARE(Forms().OverviewForm->YearGrid->RowCount(), 1 + 36 + 1);
        QVERIFY(Forms().OverviewForm->KeyFiguresLabel->text().startsWith("Betrag: 100000"));
    }

    // Every window writes its section at the end, whether it was ever needed or not.
    void unopenedWindowsWriteTheirSections_data() {
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("first run") << false << kFirstRun;
        QTest::newRow("remembered") << true << kRememberedWritten;
    }
    void unopenedWindowsWriteTheirSections() {
        QFETCH(bool, remembered);
        QFETCH(QByteArray, written);
        AppFixture app(remembered ? &kRemembered : nullptr);
        app.Shutdown();
        QCOMPARE(FileBytes(app.workDir() + "/tilgora.ini"), written);
    }
};

QTEST_MAIN(WindowCreationTest)
#include "windowcreation_test.moc"
