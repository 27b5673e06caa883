#include "fixture.h"
#include "forms/help/about.h"
#include "forms/main/mainunit.h"
#include "forms/main/opunit.h"
#include "forms/registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {

// What a person works with: fields, choices, buttons, grids, lists and charts.
bool IsControl(const QWidget *w) {
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QGraphicsView *>(w);
}

// A control's own parts (a grid's headers and corner, a choice's field, the menu bar's
// overflow button) speak for it.
bool InsideControl(const QWidget *w, const QWidget *window) {
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (IsControl(p) || qobject_cast<const QMenuBar *>(p)) return true;
    return false;
}

QString Describe(const QWidget *w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QString::fromLatin1(w->metaObject()->className()));
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

  private slots:
    // A screen reader announces every enabled control of every window by a name: the
    // windows that live from start to end, then the options dialog and the about box.
    void everyControlHasAName_data() {
        QTest::addColumn<int>("window");
        for (int k = 0; k < 19; ++k)
            QTest::addRow("window %d", k) << k;
    }

    void everyControlHasAName() {
        QFETCH(int, window);
        AppFixture app;
        const std::vector<QWidget *> forms = FormList();
        QCOMPARE(forms.size(), std::size_t(17));
        std::unique_ptr<QWidget> opened;
        if (window == 17) opened = std::make_unique<TOpForm>(app.main());
        if (window == 18) opened = std::make_unique<TAboutForm>(app.main());
        QWidget *form = opened ? opened.get() : forms[std::size_t(window)];
        QStringList unnamed;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (!IsControl(w) || !w->isEnabled() || !w->isVisibleTo(form) || InsideControl(w, form))
                continue;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            if (!a || a->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Describe(w);
        }
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QString::fromLatin1(form->metaObject()->className()) +
                            QStringLiteral(": ") + unnamed.join(", ")));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessiblenames_test.moc"
