// Takes the screenshots in docs/: the windows filled with typical inputs, shown under a
// real X server with a window manager so that they get their frames.
// Usage: tilgora_screenshots <output folder>   (scripts/screenshots.sh runs it)

#include "app/startup.h"
#include "fixture.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/planunit.h"
#include "forms/help/about.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/phases/zbunit.h"
#include "forms/purchase/purchaseunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Absolute output folder, set once in main before the first picture is taken.
QString outDir;

// Searches the whole tree below w by object name. A missing child is reported on stderr and
// returned as null; the helpers below then skip their step, so the run goes on with that input
// left out.
template <class T> T *Child(QWidget *w, const char *name) {
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c) std::fprintf(stderr, "missing %s in %s\n", name, qPrintable(w->objectName()));
    return c;
}

void Set(QWidget *w, const char *name, const QString &text) {
    if (auto *e = Child<QLineEdit>(w, name)) e->setText(text);
}
void Press(QWidget *w, const char *name) {
    if (auto *b = Child<QAbstractButton>(w, name)) b->click();
}
// As a person picks an item: the box reports it as activated.
void Pick(QWidget *w, const char *name, int index) {
    if (auto *c = Child<QComboBox>(w, name)) {
        // Setting the index in code does not emit activated, so a handler connected to that signal
        // would miss the choice without the explicit emit.
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
}
void Act(QWidget *w, const char *name) {
    if (auto *a = Child<QAction>(w, name)) a->trigger();
}

// Waits with the event loop running, so painting and the window manager's replies are handled
// meanwhile.
void Settle(int ms = 500) {
    QTest::qWait(ms);
}

// The window with its frame, as the screen shows it.
void Shot(QWidget *w, const QString &name) {
    // The picture is cut from the screen, not rendered from the widget, so a window lying on top
    // would appear in it. The frame's position is read after the wait, when the window manager has
    // had time to place and decorate the window.
    w->raise();
    w->activateWindow();
    Settle();
    const QRect r = w->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .save(QDir(outDir).filePath(name + QStringLiteral(".png")));
}

// Fills the main window's three inputs and calculates; the texts use the decimal comma, as in
// "3,8".
void Main(TMainForm *m, const char *amount, const char *rate, const char *repayment) {
    Set(m, "Edit1", QString::fromUtf8(amount));
    Set(m, "Edit2", QString::fromUtf8(rate));
    Set(m, "Edit3", QString::fromUtf8(repayment));
    Press(m, "CalcButton");
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    // Without an output folder the program ends with code 2 before a window is built.
    if (argc < 2) return 2;
    // Resolved before the fixture exists, because its constructor changes the working directory. A
    // relative folder resolved later would lie in the temporary directory and vanish with it.
    outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Translation and style are set up before the fixture, whose constructor creates the windows
    // and shows the main one.
    app::LoadTranslation(application);
    app::ApplyStyle(application);
    AppFixture fixture;
    TMainForm *m = fixture.main();
    m->move(40, 40);
    Main(m, "250000", "3,8", "2");
    Settle();

    // The Extras menu with the windows it opens.
    QMenu *extras = Child<QMenu>(m, "menuExtras1");
    // popup returns at once, whereas exec would block here until the menu closed.
    extras->popup(m->mapToGlobal(QPoint(120, 0)));
    Settle();
    {
        // The smallest rectangle holding both the open menu and the framed main window, so one
        // picture shows the two together.
        const QRect r = extras->geometry().united(m->frameGeometry());
        QGuiApplication::primaryScreen()
            ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
            .save(QDir(outDir).filePath(QStringLiteral("extras-menu.png")));
    }
    extras->hide();

    // Costs with a Land chosen.
    Act(m, "Nebenkosten1");
    QWidget *costs = Forms().BFinForm;
    Set(costs, "Edit1", QStringLiteral("400000"));
    Pick(costs, "LandBox", 2);
    Press(costs, "CalcButton");
    Shot(costs, QStringLiteral("ancillary-costs"));
    costs->hide();

    // The plan of special repayments.
    Act(m, "Sondertilgungsplan1");
    QWidget *plan = Forms().PlanForm;
    // Each row holds the kind's index, first, last and amount. The first row's empty last value is
    // still written, so that field is set afresh for each entry.
    const char *entries[][4] = {{"0", "12", "", "10000"}, {"1", "24", "120", "5000"}};
    for (auto &e : entries) {
        Pick(plan, "KindBox", QString::fromLatin1(e[0]).toInt());
        Set(plan, "FirstEdit", QString::fromLatin1(e[1]));
        Set(plan, "LastEdit", QString::fromLatin1(e[2]));
        Set(plan, "AmountEdit", QString::fromLatin1(e[3]));
        Press(plan, "AddButton");
    }
    Set(plan, "LimitEdit", QStringLiteral("5"));
    Press(plan, "CalcButton");
    Shot(plan, QStringLiteral("planunit"));
    plan->hide();

    // A multi-phase financing, its table and its overview.
    Act(m, "Laufzeiten1");
    QWidget *zb = Forms().ZBForm;
    Set(zb, "Edit1", QStringLiteral("250000"));
    const char *phases[][4] = {{"Edit10", "3,8", "2", "10"}, {"Edit20", "5,5", "3", "10"}};
    // The fifth character of the first field's name is the phase's digit, and the other two names
    // are built from it: "Edit10" gives '1', hence "Edit11" and "Edit12"; "Edit20" leads to
    // "Edit21" and "Edit22". The values go in as rate, repayment and term.
    for (auto &p : phases) {
        const QByteArray base(p[0]);
        const char digit = base[4];
        Set(zb, base.constData(), QString::fromLatin1(p[1]));
        Set(zb, QByteArray("Edit").append(digit).append('1').constData(),
            QString::fromLatin1(p[2]));
        Set(zb, QByteArray("Edit").append(digit).append('2').constData(),
            QString::fromLatin1(p[3]));
    }
    Press(zb, "CalcButton");
    Press(zb, "TableButton");
    // This table window, the overview and its tabs are used again for the mixed financing below,
    // so they are hidden here, not destroyed.
    TTableForm *table = Forms().TableForm;
    table->move(80, 80);
    Act(table, "Uebersicht1");
    QWidget *overview = Forms().OverviewForm;
    overview->move(60, 20);
    auto *tabs = Child<QTabWidget>(overview, "Tabs");
    if (tabs) tabs->setCurrentIndex(0);
    Shot(overview, QStringLiteral("overview-chart"));
    if (tabs) tabs->setCurrentIndex(1);
    Shot(overview, QStringLiteral("overview-years"));
    Forms().OverviewForm->WritePdf(QDir(outDir).filePath(QStringLiteral("report.pdf")));
    overview->hide();
    table->hide();
    zb->hide();

    // A bank loan with a promotional loan, and the overview of the two together.
    Act(m, "Gesamtfinanzierung1");
    QWidget *mix = Forms().MixForm;
    mix->move(30, 30);
    struct Part {
        int kind;
        const char *name, *amount, *rate, *repay, *term, *free, *fix, *follow;
    };
    const Part parts[] = {{0, "Hausbank", "300000", "3,8", "2", "", "", "10", "5,5"},
                          {1, "KfW 124", "100000", "3", "", "25", "3", "10", ""}};
    for (const Part &p : parts) {
        Pick(mix, "KindBox", p.kind);
        Set(mix, "NameEdit", QString::fromUtf8(p.name));
        Set(mix, "AmountEdit", QString::fromLatin1(p.amount));
        Set(mix, "RateEdit", QString::fromLatin1(p.rate));
        // The kind decides which fields are filled: the first part (kind 0) gets repayment "2" and
        // no term, the second (kind 1) gets term "25" and free "3" but no repayment. The fields
        // common to both are written each time, so the second part's empty follow value replaces
        // the "5,5" of the first.
        if (p.kind == 0) Set(mix, "RepayEdit", QString::fromLatin1(p.repay));
        if (p.kind != 0) Set(mix, "TermEdit", QString::fromLatin1(p.term));
        if (p.kind == 1) Set(mix, "FreeEdit", QString::fromLatin1(p.free));
        Set(mix, "FixEdit", QString::fromLatin1(p.fix));
        Set(mix, "FollowEdit", QString::fromLatin1(p.follow));
        Press(mix, "AddButton");
    }
    Press(mix, "CalcButton");
    Shot(mix, QStringLiteral("mix-window"));
    Press(mix, "TableButton");
    Act(table, "Uebersicht1");
    overview->move(60, 20);
    // The earlier pictures left the overview on its second tab.
    if (tabs) tabs->setCurrentIndex(0);
    Shot(overview, QStringLiteral("mix-overview"));
    // Its workbook, opened in a spreadsheet program by scripts/screenshots.sh.
    fixture.desktop.saveAnswers.push_back(QDir(outDir).filePath(QStringLiteral("workbook.xlsx")));
    // The path queued just before answers the save request; with an empty queue the scripted
    // desktop would report a cancelled dialog and no file name.
    Act(overview, "XlsxExport2");
    overview->hide();
    table->hide();
    mix->hide();

    // Two bank offers, one with a disagio.
    Act(m, "Angebotsvergleich1");
    QWidget *offers = Forms().OfferForm;
    offers->move(30, 30);
    Set(offers, "NeedEdit", QStringLiteral("300000"));
    // Columns: bank, rate, repayment, payout, fee and fixed period, in the order the loop writes
    // them.
    const char *bank[][6] = {{"Hausbank", "3,6", "2", "100", "0", "10"},
                             {"Direktbank", "3,4", "2", "98", "0", "10"},
                             {"Sparkasse", "3,5", "2", "100", "1500", "15"}};
    for (auto &b : bank) {
        Set(offers, "BankEdit", QString::fromUtf8(b[0]));
        Set(offers, "RateEdit", QString::fromLatin1(b[1]));
        Set(offers, "RepayEdit", QString::fromLatin1(b[2]));
        Set(offers, "PayoutEdit", QString::fromLatin1(b[3]));
        Set(offers, "FeeEdit", QString::fromLatin1(b[4]));
        Set(offers, "FixEdit", QString::fromLatin1(b[5]));
        Press(offers, "AddButton");
    }
    Press(offers, "CalcButton");
    // Scrolled to the rank: the provider stays in view.
    if (auto *grid = Child<QTableWidget>(offers, "OfferGrid"))
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    Shot(offers, QStringLiteral("offer-window"));
    offers->hide();

    {
        // Gone before the main window is, which would otherwise delete it a second time.
        TAboutForm about(m);
        platform::CentreOver(&about, m);
        // Shown without exec, which would block before the picture could be taken.
        about.show();
        Shot(&about, QStringLiteral("about-box"));
    }
    // A household of two adults and a child near Cologne: its budget, then renting against
    // buying the flat of 400.000 €.
    Act(m, "Kaufplan1");
    QWidget *purchase = Forms().PurchaseForm;
    purchase->move(20, 20);
    Pick(purchase, "LandBox", 9); // Nordrhein-Westfalen
    Set(purchase, "EquityEdit", QStringLiteral("90.000"));
    Set(purchase, "AreaEdit", QStringLiteral("120"));
    Set(purchase, "RateEdit", QStringLiteral("3,6"));
    Set(purchase, "IncomeEdit", QStringLiteral("5.200"));
    Set(purchase, "OtherIncomeEdit", QStringLiteral("250"));
    Set(purchase, "ChildrenEdit", QStringLiteral("1"));
    auto *planTabs = Child<QTabWidget>(purchase, "PlanTabs");
    planTabs->setCurrentIndex(0);
    Press(purchase, "CalcButton");
    Shot(purchase, QStringLiteral("purchase-budget"));
    // Price and rent are entered after the budget picture, so the first calculation runs without
    // them; the household's inputs stay in place for the second, made on the other tab.
    Set(purchase, "PriceEdit", QStringLiteral("400.000"));
    Set(purchase, "RentEdit", QStringLiteral("1.200"));
    planTabs->setCurrentIndex(1);
    Press(purchase, "CalcButton");
    Shot(purchase, QStringLiteral("purchase-rentbuy"));
    purchase->hide();

    // Destroys the windows while the application object and the scripted desktop still exist; the
    // fixture's destructor then merely restores the desktop pointer and the working directory.
    fixture.Shutdown();
    return 0;
}
