/*
 * Drives the help window, the readme command and the about box through the main window's menu
 * actions, with a new AppFixture in each test. The fixture's desktop stands in for the dialogs:
 * tests queue answers or scripts on it before triggering an action, then read back the font
 * requests, message boxes, opened documents and modal dialogs it recorded. Help forms are fetched
 * from the registry after the menu action has run, and the same form is reopened to see what
 * outlasts hiding.
 */
#include "fixture.h"
#include "forms/help/about.h"
#include "forms/help/memounit.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Goes through the menu action instead of showing the form directly, so the command itself is
// tested too. Tests call it again after hiding the window to reopen it.
TMemoForm *OpenHelp(AppFixture &app) {
    Trigger(app.main()->HelpMemo);
    return Forms().MemoForm;
}

// Compared with the recorded box text as a whole, so the CR LF pairs and the empty line between
// the two sentences count as well.
const QString kMissingReadme =
    QStringLiteral("Die Datei readme.html wurde im Arbeitsverzeichnis nicht gefunden.\r\n\r\n"
                   "Sie gehört in das Verzeichnis, aus dem Tilgora gestartet wird.");

} // namespace

// The help window, the readme command and the about box.
class MemoUnitTest : public QObject {
    Q_OBJECT

  private slots:
    void helpTextFollowsItsStructure() {
        AppFixture app;
        TMemoForm *h = OpenHelp(app);
        QVERIFY(h->isVisible());
        QCOMPARE(h->windowTitle(), QStringLiteral("Programmbeschreibung"));
        QVERIFY(h->Memo1->isReadOnly());
        const QStringList lines = h->Memo1->toPlainText().split(QLatin1Char('\n'));
        // About 75 lines up to the last menu command's paragraph; the added windows'
        // sections follow it.
        const qsizetype described = lines.indexOf(QStringLiteral("Hilfe/Version:")) + 2;
        // The range also catches a missing heading: indexOf then gives -1, described becomes 1 and
        // the check fails. A heading at index 73 gives 75, which passes.
        QVERIFY(described >= 70 && described <= 80);
        const QStringList headings = {
            "Berechnen:",
            "¤ Gesamtlaufzeit:",
            "¤ Laufzeitvorgabe:",
            "¤ Zahlungsvorgabe:",
            "¤ Laufzeitabfrage:",
            "Tabelle:",
            "Beenden:",
            "Menüfunktionen:",
            "Einstellungen/Laufzeit in Jahren:",
            "Einstellungen/Laufzeit in Monaten:",
            "Einstellungen/Optionen:",
            "Ansicht/Im Vordergrund:",
            "Ansicht/Fensterpositionen merken:",
            "Extras/Tilgungsbeginn:",
            "Extras/Vergleichen/Tilgungsvergleich:",
            "Extras/Vergleichen/Zinsverrechnung:",
            "Extras/Nebenkosten:",
            "Extras/Sondertilgung:",
            "Extras/Laufzeiten:",
            "Extras/Kopieren:",
            "Extras/Exportieren:",
            "Extras/Importieren:",
            "Extras/Neu:",
            "Hilfe/Hilfe:",
            "Hilfe/Readme:",
            "Hilfe/Version:",
        };
        int at = -1;
        // Each search begins one line after the previous hit, so the loop proves the order of the
        // headings and not just their presence. A new help section has to be entered in this list
        // at its place in the text.
        for (const QString &heading : headings) {
            int found = -1;
            // The first match ends the search because found is then no longer negative. startsWith
            // lets a heading line carry further text.
            for (int i = at + 1; i < lines.size() && found < 0; ++i)
                if (lines[i].startsWith(heading)) found = i;
            // A heading that is missing or stands too early leaves found at -1, which is never
            // greater than at, not even in the first round.
            QVERIFY2(found > at, qPrintable(heading));
            at = found;
        }
        // Two empty lines before the menu functions, one between the other sections.
        const int menu = int(lines.indexOf(QStringLiteral("Menüfunktionen:")));
        QVERIFY(lines[menu - 1].isEmpty() && lines[menu - 2].isEmpty() &&
                !lines[menu - 3].isEmpty());
        QVERIFY(h->Memo1->toPlainText().contains(QStringLiteral("(Strg+N)")));
        QVERIFY(h->Memo1->toPlainText().contains(QStringLiteral("(Strg+F1)")));
    }

    void escHidesOtherKeysChangeNothing() {
        AppFixture app;
        TMemoForm *h = OpenHelp(app);
        const QString text = h->Memo1->toPlainText();
        // The keys go to the memo, where an editable field would take them; the text is compared
        // before and after.
        QTest::keyClicks(h->Memo1, "abc");
        QTest::keyClick(h->Memo1, Qt::Key_Delete);
        QCOMPARE(h->Memo1->toPlainText(), text);
        QVERIFY(h->isVisible());
        // Escape is sent to the memo too, so the window must react although the key arrives at its
        // child.
        QTest::keyClick(h->Memo1, Qt::Key_Escape);
        QVERIFY(!h->isVisible());
        OpenHelp(app);
        QVERIFY(h->isVisible());
        // The window's own menu item is the second way of hiding it, tried on the reopened window.
        Trigger(h->Beenden1);
        QVERIFY(!h->isVisible());
    }

    // The dialog starts with the present font; a confirmed choice lasts, a cancelled one
    // changes nothing.
    void chosenFontLasts() {
        AppFixture app;
        TMemoForm *h = OpenHelp(app);
        QCOMPARE(h->Memo1->font().family(), QStringLiteral("Arial"));
        QCOMPARE(h->Memo1->font().pixelSize(), 12);
        // The second QFont argument is a size in points, while the starting font is set in pixels.
        // That is why the checks read pixelSize() before the choice and pointSize() after it.
        QFont chosen(QStringLiteral("DejaVu Serif"), 14);
        chosen.setItalic(true);
        // One answer for each of the two triggers below, in order: the first confirms the chosen
        // font, the second, nullopt, cancels.
        app.desktop.fontAnswers = {chosen, std::nullopt};
        Trigger(h->Schrift1);
        Trigger(h->Schrift1);
        QCOMPARE(app.desktop.fontRequests.size(), std::size_t(2));
        // Each request records the font its dialog started with: the first still the original one,
        // the second the font confirmed just before.
        QCOMPARE(app.desktop.fontRequests[0].font.family(), QStringLiteral("Arial"));
        QCOMPARE(app.desktop.fontRequests[1].font.family(), QStringLiteral("DejaVu Serif"));
        QTest::keyClick(h->Memo1, Qt::Key_Escape);
        OpenHelp(app);
        QCOMPARE(h->Memo1->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(h->Memo1->font().pointSize(), 14);
        QVERIFY(h->Memo1->font().italic());
    }

    // The colour chosen with the font colours the help text, and the next dialog starts
    // with it; a cancelled dialog keeps it.
    void chosenColourColoursTheText() {
        AppFixture app;
        TMemoForm *h = OpenHelp(app);
        QCOMPARE(h->Memo1->palette().color(QPalette::Text), QColor(Qt::black));
        const QColor maroon(0x80, 0x00, 0x00);
        // Passing the memo's present font back with the new colour leaves the colour as the only
        // change.
        app.desktop.fontAnswers = {platform::FontChoice(h->Memo1->font(), maroon), std::nullopt};
        Trigger(h->Schrift1);
        Trigger(h->Schrift1);
        QCOMPARE(app.desktop.fontRequests.size(), std::size_t(2));
        QCOMPARE(app.desktop.fontRequests[0].colour, QColor(Qt::black));
        QCOMPARE(app.desktop.fontRequests[1].colour, maroon);
        // Polishing applies the style's and style sheet's palette, so the colour read next is the
        // one used for drawing.
        h->Memo1->ensurePolished();
        QCOMPARE(h->Memo1->palette().color(QPalette::Text), maroon);
        // What is drawn: the first line of the text in the chosen colour, nowhere black.
        const QImage shot = h->Memo1->viewport()->grab().toImage();
        bool maroonSeen = false, blackSeen = false;
        // The first 20 pixel rows are enough to meet the first text line, as the font is 12 pixels
        // high.
        for (int y = 0; y < std::min(shot.height(), 20); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Only exact matches count. Smoothed glyph edges are blends of text and background
                // colour and set neither flag.
                maroonSeen |= c == maroon;
                blackSeen |= c == QColor(Qt::black);
            }
        QVERIFY(maroonSeen);
        QVERIFY(!blackSeen);
    }

    void readmeOpensTheFileOfTheStartDirectory() {
        AppFixture app;
        const QString path = app.workDir() + QStringLiteral("/readme.html");
        QFile file(path);
        // An empty file will do, since the test only asks which path is opened, not what it holds.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Trigger(app.main()->Menu1Readme);
        QCOMPARE(app.desktop.openedDocuments, std::vector<QString>{path});
        QVERIFY(app.desktop.boxes.empty());
    }

    // Missing readme: the fall-back message at its place over the main window.
    void missingReadme_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("no file") << 0;
        QTest::newRow("a folder of that name") << 1;
        QTest::newRow("only in the present directory") << 2;
    }
    void missingReadme() {
        QFETCH(int, how);
        AppFixture app;
        QTemporaryDir elsewhere;
        // A directory of the right name must count as missing, so a mere test for existence of the
        // path would not be enough.
        if (how == 1) QVERIFY(QDir(app.workDir()).mkdir(QStringLiteral("readme.html")));
        if (how == 2) {
            QFile file(elsewhere.filePath(QStringLiteral("readme.html")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file now lies in the current directory but not in the start directory. The
            // message must still come, which shows that the lookup does not follow later changes
            // of directory.
            QDir::setCurrent(elsewhere.path());
        }
        TMainForm *m = app.main();
        Trigger(m->Menu1Readme);
        QVERIFY(app.desktop.openedDocuments.empty());
        QCOMPARE(app.desktop.boxes.size(), std::size_t(1));
        const RecordedBox &box = app.desktop.boxes[0];
        QCOMPARE(box.kind, platform::BoxKind::Information);
        QCOMPARE(box.caption, QStringLiteral("Informationen"));
        QCOMPARE(box.text, kMissingReadme);
        QVERIFY(!box.okCancel);
        // The box's corner is offset from the centre of the main window. A window at left 100, top
        // 50, 600 wide and 400 high gives 100 + 300 - 183 = 217 and 50 + 200 - 80 = 170.
        QCOMPARE(box.topLeft, QPoint(platform::Left(m) + platform::Width(m) / 2 - 183,
                                     platform::Top(m) + platform::Height(m) / 2 - 80));
    }

    // Each way of closing the about box ends it; the box is destroyed afterwards.
    void aboutBox_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close box") << 3;
    }
    void aboutBox() {
        QFETCH(int, how);
        AppFixture app;
        TMainForm *m = app.main();
        QStringList texts;
        bool closed = false;
        // QPointer turns null when its object is destroyed, which is how the last check sees that
        // the box is gone.
        QPointer<QDialog> shown;
        // The script has to be queued before the menu action, as it runs while the box is open.
        // Everything needed from the box is copied here, because its labels no longer exist after
        // the action returns.
        app.desktop.modalScripts.push_back([&](QDialog *dialog) {
            auto *a = static_cast<TAboutForm *>(dialog);
            shown = a;
            texts << a->windowTitle() << a->Label1->text() << a->Label2->text() << a->Label3->text()
                  << a->Label4->text() << a->Label5->text();
            // Centred horizontally over the main window: with left 100, width 600 and a box 400
            // wide, the expected left is 200. A failing check returns from the lambda only, and
            // closed then stays false.
            QCOMPARE(platform::Left(a),
                     platform::Left(m) + (platform::Width(m) - platform::Width(a)) / 2);
            if (how == 0) Click(a->OKButton);
            if (how == 1) QTest::keyClick(a->OKButton, Qt::Key_Return);
            if (how == 2) QTest::keyClick(a->OKButton, Qt::Key_Escape);
            if (how == 3) a->close();
            closed = !a->isVisible();
        });
        Trigger(m->Menu1About);
        QCOMPARE(app.desktop.modals, std::vector<QString>{QStringLiteral("TAboutForm")});
        QCOMPARE(texts, QStringList({"Informationen", "Tilgora 5.3.0.1",
                                     "Tilgungsrechner für Annuitätendarlehen",
                                     "mit Tilgungsplan, Sondertilgung und Vergleichen",
                                     "© 2024 Tilgora-Team. Alle Rechte vorbehalten.",
                                     "Lizenz: GNU General Public License, Version 3 oder später"}));
        QVERIFY(closed);
        QVERIFY(shown.isNull());
    }
};

// QTEST_MAIN supplies main(). The .moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(MemoUnitTest)
#include "memounit_test.moc"
