#include "core/numbers.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "scripted_desktop.h"

#include <QApplication>
#include <QtTest>

namespace {

// A window that counts what the platform asks of it.
class Probe : public platform::Form<QWidget> {
  public:
    int activations = 0, cancels = 0;
    bool failActivation = false;

  protected:
    void FormActivate() override {
        ++activations;
        if (failActivation) throw tilgora::ConversionError("'x' ist kein gültiger Integerwert");
    }
    bool CancelKey() override {
        ++cancels;
        return true;
    }
};

} // namespace

class FormTest : public QObject {
    Q_OBJECT

    ScriptedDesktop desktop_;

  private slots:
    void init() {
        desktop_.boxes.clear();
        platform::SetDesktop(&desktop_);
    }
    void cleanup() { platform::SetDesktop(nullptr); }

    // Showing runs the activation at once, and the platform's own activation that
    // follows does not run it a second time.
    void showActivatesOnce() {
        Probe w;
        w.Show();
        QCOMPARE(w.activations, 1);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
        QCOMPARE(w.activations, 1);
        w.Show(); // already the active window
        QCOMPARE(w.activations, 1);
    }

    // Coming back from another of the program's windows activates it again; coming back
    // from another application does not.
    void returnFromOwnWindowActivates() {
        Probe w, other;
        other.show();
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (int round = 2; round <= 3; ++round) {
            QApplication::setActiveWindow(&other);
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QCoreApplication::processEvents();
            QCOMPARE(w.activations, round);
        }
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
        QCOMPARE(w.activations, 3);
    }

    void returnFromModalActivatesAtOnce() {
        Probe w;
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.ReturnFromModal();
        QCOMPARE(w.activations, 2);
        QCoreApplication::processEvents();
        QCOMPARE(w.activations, 2);
    }

    // A failed conversion in the handler ends it with the error box, never unwinding
    // through the platform.
    void failingActivationShowsTheError() {
        Probe w;
        w.failActivation = true;
        w.Show();
        QCOMPARE(w.activations, 1);
        QCOMPARE(desktop_.boxes.size(), std::size_t(1));
        QCOMPARE(desktop_.boxes.front().text, QStringLiteral("'x' ist kein gültiger Integerwert"));
    }

    void escapeIsTheCancelKey() {
        Probe w;
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.cancels, 1);
        QTest::keyClick(&w, Qt::Key_Escape, Qt::ShiftModifier);
        QCOMPARE(w.cancels, 1);
    }
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
