#include "files/tabletext.h"
#include "platform/grid.h"

#include <QtTest>

class TableTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Every row, header and empty last row included; columns 0 to 7 each followed by the
    // separator; column 8 never.
    void text() {
        platform::TStringGrid grid;
        grid.SetColCount(9);
        grid.SetRowCount(3);
        grid.SetCell(0, 0, QStringLiteral("Monat"));
        grid.SetCell(1, 0, QStringLiteral("Betrag (€)"));
        grid.SetCell(0, 1, QStringLiteral("1"));
        grid.SetCell(7, 1, QStringLiteral("-41,16"));
        grid.SetCell(8, 1, QStringLiteral("never written"));
        QCOMPARE(files::TableText(grid, QLatin1Char(';')),
                 QStringLiteral("Monat;Betrag (€);;;;;;;\r\n"
                                "1;;;;;;;-41,16;\r\n"
                                ";;;;;;;;\r\n"));
        QCOMPARE(files::TableText(grid, QLatin1Char('\t')).count(QLatin1Char('\t')), 3 * 8);
    }

    void csvBytes() {
        QCOMPARE(files::CsvBytes(QStringLiteral("Betrag (€);\r\n;\r\n")),
                 QByteArray("Betrag (\x80);\r\n;\r\n\r\n"));
    }
};

QTEST_MAIN(TableTextTest)
#include "tabletext_test.moc"
