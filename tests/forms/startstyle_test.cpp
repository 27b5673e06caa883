// Windows hidden at start take on the style when they are first shown, not all at once at
// start: each must look exactly as it does when every window was styled at start.

#include "app/startup.h"
#include "bfinunit.h"
#include "cmpunit1.h"
#include "cmpunit2.h"
#include "datunit.h"
#include "filterunit.h"
#include "fixture.h"
#include "mainunit.h"
#include "memounit.h"
#include "overviewunit.h"
#include "planunit.h"
#include "registry.h"
#include "sotierunit.h"
#include "sotiunit.h"
#include "tableunit.h"
#include "zbunit.h"
#include "zusunit.h"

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
