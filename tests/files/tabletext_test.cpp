/*
 * Checks the text and bytes of exported tables. A schedule of two months is turned into text with
 * either separator and with or without thousands dots, and a second table is built cell by cell.
 * Each cell is followed by the separator, so lines end with one, and the byte form is Windows-1252
 * with one more line end than the text.
 */
#include "files/tabletext.h"

#include <QtTest>

using namespace tilgora;

class TableTextTest : public QObject {
    Q_OBJECT

  private slots:
    // The header line, a line per month, an empty last line; eight cells each followed by
    // the separator; amounts as the grid shows them, with the option the schedule has.
    void scheduleText_data() {
        QTest::addColumn<bool>("thousands");
        QTest::addColumn<QString>("text");
        // The line of eight bare separators is the empty last line that the schedule export adds.
        QTest::newRow("plain") << false
                               << "Monat;Betrag (€);Mon. Rate (€);Zinsrate (€);Tilg.rate (€);"
                                  "Zinssumme (€);Tilg.summe (€);Restschuld (€);\r\n"
                                  "1;1234,50;1000,00;5,14;994,86;5,14;994,86;239,64;\r\n"
                                  "2;239,64;1000,00;1,00;999,00;6,14;1993,86;-759,36;\r\n"
                                  ";;;;;;;;\r\n";
        QTest::newRow("grouped") << true
                                 << "Monat;Betrag (€);Mon. Rate (€);Zinsrate (€);Tilg.rate (€);"
                                    "Zinssumme (€);Tilg.summe (€);Restschuld (€);\r\n"
                                    "1;1.234,50;1.000,00;5,14;994,86;5,14;994,86;239,64;\r\n"
                                    "2;239,64;1.000,00;1,00;999,00;6,14;1.993,86;-759,36;\r\n"
                                    ";;;;;;;;\r\n";
    }
    void scheduleText() {
        QFETCH(bool, thousands);
        QFETCH(QString, text);
        Schedule schedule;
        schedule.labels = LabelKind::MonthNumber;
        schedule.rows.resize(2);
        schedule.rows[0].month = 1;
        // The figures agree with each other: 1234,50 less 994,86 leaves 239,64. In the second
        // month 239,64 less 999,00 gives -759,36, which also covers a negative amount, and the
        // repayments add up to 1993,86.
        SetAmounts(schedule.rows[0], {1234.5L, 1000, 5.14L, 994.86L, 5.14L, 994.86L, 239.64L});
        schedule.rows[1].month = 2;
        SetAmounts(schedule.rows[1], {239.64L, 1000, 1, 999, 6.14L, 1993.86L, -759.36L});
        const files::TableTextWriter csv =
            files::ScheduleText(schedule, QStringLiteral("Monat"), thousands, ';');
        QCOMPARE(csv.Text(), text);
        // The writer's own bytes must equal those made from the finished text, so the two ways
        // cannot drift apart.
        QCOMPARE(csv.CsvBytes(), files::CsvBytes(text));
        QString tabs = text;
        // Replacing every semicolon is right only because no heading or amount here contains one.
        tabs.replace(QLatin1Char(';'), QLatin1Char('\t'));
        QCOMPARE(files::ScheduleText(schedule, QStringLiteral("Monat"), thousands, '\t').Text(),
                 tabs);
    }

    // Any table: the bytes are the Windows-1252 text, whatever characters stand where.
    void writerBytes() {
        files::TableTextWriter writer('\t');
        writer.Cell(QStringLiteral("Jahr"));
        writer.Cell(QStringLiteral("Zinsen (€)"));
        writer.EndLine();
        writer.Cell(std::string_view("2024"));
        // Characters that need conversion stand first and last in the cell, with a plain tab right
        // behind them.
        writer.Cell(QStringLiteral("€ä€"));
        writer.Cell(QStringLiteral("-1,00"));
        writer.EndLine();
        QCOMPARE(writer.Text(), QStringLiteral("Jahr\tZinsen (€)\t\r\n2024\t€ä€\t-1,00\t\r\n"));
        // The euro sign becomes 80 and ä becomes E4, one byte each. The second \r\n at the end is
        // in the bytes only.
        QCOMPARE(writer.CsvBytes(),
                 QByteArray("Jahr\tZinsen (\x80)\t\r\n2024\t\x80\xe4\x80\t-1,00\t\r\n\r\n"));
    }

    void csvBytes() {
        // The text already ends with a line end, and the bytes still get another.
        QCOMPARE(files::CsvBytes(QStringLiteral("Betrag (€);\r\n;\r\n")),
                 QByteArray("Betrag (\x80);\r\n;\r\n\r\n"));
    }
};

QTEST_MAIN(TableTextTest)
#include "tabletext_test.moc"
