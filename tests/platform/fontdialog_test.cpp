#include "platform/fontdialog.h"

#include <QComboBox>
#include <QFontDialog>
#include <QTest>

using platform::FontChoice;
using platform::FontDialog;

class FontDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // The dialog starts with the present font and colour; a colour that is none of the
    // named ones is listed by its value.
    void startsWithThePresentChoice_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("shown");
        QTest::newRow("black") << QColor(Qt::black) << QStringLiteral("Schwarz");
        QTest::newRow("maroon") << QColor(0x80, 0, 0) << QStringLiteral("Kastanienbraun");
        QTest::newRow("white") << QColor(Qt::white) << QStringLiteral("Weiß");
        QTest::newRow("other") << QColor(0x12, 0x34, 0x56) << QStringLiteral("#123456");
    }
    void startsWithThePresentChoice() {
        QFETCH(QColor, colour);
        QFETCH(QString, shown);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(15);
        FontDialog dialog(FontChoice(font, colour));
        QCOMPARE(dialog.colourBox()->currentText(), shown);
        const FontChoice choice = dialog.Choice();
        QCOMPARE(choice.colour, colour);
        QCOMPARE(choice.font.family(), QStringLiteral("DejaVu Serif"));
    }

    // Picking a colour from the list and confirming returns it with the font.
    void pickedColourIsTheChoice() {
        FontDialog dialog(FontChoice(QFont(QStringLiteral("DejaVu Sans")), Qt::black));
        QComboBox *box = dialog.colourBox();
        box->setCurrentIndex(box->findText(QStringLiteral("Blau")));
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setBold(true);
        dialog.fontPart()->setCurrentFont(bold);
        const FontChoice choice = dialog.Choice();
        QCOMPARE(choice.colour, QColor(Qt::blue));
        QVERIFY(choice.font.bold());
    }
};

QTEST_MAIN(FontDialogTest)
#include "fontdialog_test.moc"
