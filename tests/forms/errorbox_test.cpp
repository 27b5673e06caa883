// The error box of a command that failed: the conversion error's text whole, a German
// text of ours for everything else.
#include "core/numbers.h"
#include "fixture.h"
#include "forms/main/mainunit.h"
#include "platform/guard.h"

#include <QtTest>
#include <functional>
#include <new>
#include <stdexcept>

// The first test throws straight into platform::Guard, the second looks at the parsers' own
// messages, and the third follows a bad field through the main window to the box.
class ErrorBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void failureGivesItsBox_data() {
        // The number selects the case in the test's switch, from 0 for a real conversion error to
        // 3 for a thrown value.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion")
            << 0 << QStringLiteral("'abc' ist kein gültiger Gleitkommawert");
        QTest::newRow("out of memory")
            << 1 << QStringLiteral("Nicht genügend Arbeitsspeicher: Der Befehl wurde abgebrochen.");
        // The exception's own text, "basic_string::_M_create", must not show up in the box.
        QTest::newRow("library error")
            << 2 << QStringLiteral("Interner Fehler: Der Befehl konnte nicht ausgeführt werden.");
        QTest::newRow("anything else")
            << 3 << QStringLiteral("Interner Fehler: Der Befehl konnte nicht ausgeführt werden.");
    }
    void failureGivesItsBox() {
        QFETCH(int, failure);
        QFETCH(QString, text);
        AppFixture app;
        // Stays false only if the command is left by an exception. Should ParseNumber accept
        // "abc", the break would lead to the assignment and the test would fail.
        bool after = false;
        platform::Guard([&] {
            switch (failure) {
            case 0:
                (void)tilgora::ParseNumber("abc");
                break;
            case 1:
                throw std::bad_alloc();
            case 2:
                throw std::length_error("basic_string::_M_create");
            default:
                // An int does not derive from std::exception, so a handler for that type alone
                // would let it through.
                throw 42;
            }
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        QCOMPARE(app.desktop.boxes[0].kind, platform::BoxKind::Error);
        QCOMPARE(app.desktop.boxes[0].caption, QStringLiteral("Fehler"));
        QCOMPARE(app.desktop.boxes[0].text, text);
    }

    // A NUL character in the text does not cut the message off.
    void textWithNulIsShownWhole_data() {
        // Selects the parser: ParseWholeNumber for true, ParseNumber for false.
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Gleitkommawert")
            << false << QStringLiteral("' ist kein gültiger Gleitkommawert");
        QTest::newRow("Integerwert") << true << QStringLiteral("' ist kein gültiger Integerwert");
    }
    void textWithNulIsShownWhole() {
        QFETCH(bool, whole);
        QFETCH(QString, suffix);
        // The length is given because a string built from the bare literal would end at the NUL
        // and hold just "1".
        const std::string text("1\0x", 3);
        try {
            if (whole)
                (void)tilgora::ParseWholeNumber(text);
            else
                (void)tilgora::ParseNumber(text);
            QFAIL("no conversion error");
        } catch (const tilgora::ConversionError &e) {
            QCOMPARE(QString::fromStdString(e.Message()),
                     QStringLiteral("'") + QString::fromStdString(text) + suffix);
        }
    }

    void nulInAFieldThroughTheWindow() {
        AppFixture app;
        TMainForm *m = app.main();
        Type(m->Edit1, "100000");
        // The NUL is put into the field directly with setText, again with an explicit length of 3.
        m->Edit2->setText(QString::fromStdString(std::string("1\0x", 3)));
        Type(m->Edit3, "1");
        Click(m->CalcButton);
        // One box is expected, with the x behind the NUL still in it.
        QCOMPARE(app.desktop.TakeBoxTexts(),
                 QStringList({QStringLiteral("'1") + QChar(0) +
                              QStringLiteral("x' ist kein gültiger Gleitkommawert")}));
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "errorbox_test.moc"
