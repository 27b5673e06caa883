// Takes the screenshots in docs/: the windows filled with typical inputs, shown under a
// real X server with a window manager so that they get their frames.
// Usage: tilgora_screenshots <output folder>   (scripts/screenshots.sh runs it)

#include "app/startup.h"
#include "bfinunit.h"
#include "fixture.h"
#include "mainunit.h"
#include "overviewunit.h"
#include "planunit.h"
#include "registry.h"
#include "tableunit.h"
#include "zbunit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QString outDir;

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
void Pick(QWidget *w, const char *name, int index) {
    if (auto *c = Child<QComboBox>(w, name)) c->setCurrentIndex(index);
}
void Act(QWidget *w, const char *name) {
    if (auto *a = Child<QAction>(w, name)) a->trigger();
}

void Settle(int ms = 500) {
    QTest::qWait(ms);
}

// The window with its frame, as the screen shows it.
void Shot(QWidget *w, const QString &name) {
    w->raise();
    w->activateWindow();
    Settle();
    const QRect r = w->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .save(QDir(outDir).filePath(name + QStringLiteral(".png")));
}

void Main(TMainForm *m, const char *amount, const char *rate, const char *repayment) {
    Set(m, "Edit1", QString::fromUtf8(amount));
    Set(m, "Edit2", QString::fromUtf8(rate));
    Set(m, "Edit3", QString::fromUtf8(repayment));
    Press(m, "CalcButton");
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    app::LoadTranslation(application);
    app::ApplyStyle(application);
    AppFixture fixture;
    TMainForm *m = fixture.main();
    m->move(40, 40);
    Main(m, "250000", "3,8", "2");
    Settle();

    // The Extras menu with the windows it opens.
    QMenu *extras = Child<QMenu>(m, "menuExtras1");
    extras->popup(m->mapToGlobal(QPoint(120, 0)));
    Settle();
    {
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

    fixture.Shutdown();
    return 0;
}
