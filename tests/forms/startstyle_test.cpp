// Windows hidden at start take on the style when they are first shown, not all at once at
// start: each must look exactly as it does when every window was styled at start.

#include "app/startup.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/compare/filterunit.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/help/memounit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <QtTest>

namespace {

std::vector<QWidget *> AllWindows() {
    const FormRegistry &f = Forms();
    return {f.MainForm, f.TableForm, f.DatForm,    f.MemoForm,    f.CmpForm1,
            f.CmpForm2, f.BFinForm,  f.FilterForm, f.SotiForm,    f.SotiErForm,
            f.ZBForm,   f.ZusForm,   f.PlanForm,   f.OverviewForm};
}

struct Picture {
    QString window;
    QImage image;
};

// Shows each window once, as the user opens it, and takes its picture.
std::vector<Picture> Pictures(bool styleAllAtStart) {
    AppFixture app;
    if (styleAllAtStart)
        for (QWidget *w : AllWindows())
            w->ensurePolished();
    std::vector<Picture> pictures;
    for (QWidget *w : AllWindows()) {
        w->show();
        QCoreApplication::processEvents();
        pictures.push_back(
            {QString::fromLatin1(w->metaObject()->className()), w->grab().toImage()});
        if (w != app.main()) w->hide();
    }
    return pictures;
}

} // namespace

class StartStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { app::ApplyStyle(*qApp); }

    void windowsLookAsIfStyledAtStart() {
        const std::vector<Picture> late = Pictures(false), early = Pictures(true);
        QCOMPARE(late.size(), early.size());
        for (std::size_t i = 0; i < late.size(); ++i) {
            QVERIFY2(!late[i].image.isNull(), qPrintable(late[i].window));
            QVERIFY2(late[i].image == early[i].image, qPrintable(late[i].window));
        }
    }
};

QTEST_MAIN(StartStyleTest)
#include "startstyle_test.moc"
