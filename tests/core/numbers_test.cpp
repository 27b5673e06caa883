/*
 * Fixes how numbers, amounts, terms and month labels are read and written in German notation.
 * Parsing is strict and reports bad text by exception, while formatting rounds, groups and names
 * units. Number format and process locale are both state of the whole process: the tests that
 * change them go through SetNumberFormat and setlocale and put them back, because the others
 * expect the decimal comma. The locale test runs the same texts under two locales to show that
 * only the program's own format counts.
 */
#include "core/costs.h"
#include "core/numbers.h"
#include "core/schedulerow.h"

#include <QtTest>
#include <clocale>

using namespace tilgora;

class NumbersTest : public QObject {
    Q_OBJECT

  private slots:
    // A sign, surrounding blanks, an exponent in either case and a comma without digits on one
    // side are all accepted.
    void parseNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "100000" << 100000.0;
        QTest::newRow("decimal comma") << "12345,67" << 12345.67;
        QTest::newRow("blanks and sign") << "  -4,5 " << -4.5;
        QTest::newRow("plus sign") << "+0,1" << 0.1;
        QTest::newRow("exponent") << "1,5E3" << 1500.0;
        QTest::newRow("small exponent") << "25e-1" << 2.5;
        QTest::newRow("leading comma") << ",5" << 0.5;
        QTest::newRow("trailing comma") << "7," << 7.0;
    }
    void parseNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(double(ParseNumber(text.toStdString())), value);
    }

    void parseNumberRejects_data() {
        QTest::addColumn<QString>("text");
        // A dot is refused both as a decimal point and as a group separator, since ParseNumber
        // itself strips nothing. 1e99999 is too large even for the type it returns. The bad text
        // serves as the row name too.
        for (const char *bad :
             {"abc", "", " ", "1,2,3", "100.000", "1e", "12a", "--1", "1 2", ",", "4.5", "1e99999"})
            QTest::newRow(bad) << QString::fromLatin1(bad);
    }
    void parseNumberRejects() {
        QFETCH(QString, text);
        try {
            ParseNumber(text.toStdString());
            // Reached only if the text was accepted, so a missing exception fails the row.
            QFAIL("no error");
        } catch (const ConversionError &e) {
            // The message quotes the text as typed, and its umlaut requires decoding as UTF-8.
            QCOMPARE(QString::fromUtf8(e.what()),
                     "'" + text + "' ist kein gültiger Gleitkommawert");
        }
    }

    void parseWholeNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "25" << 25 << true;
        QTest::newRow("negative") << "-3" << -3 << true;
        QTest::newRow("largest") << "2147483647" << 2147483647 << true;
        // Written as a difference because 2147483648 does not fit an int, so the negated literal
        // would have a wider type.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1) << true;
        QTest::newRow("too large") << "2147483648" << 0 << false;
        QTest::newRow("decimal") << "2,5" << 0 << false;
        QTest::newRow("letters") << "x" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void parseWholeNumber() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, valid);
        try {
            QCOMPARE(ParseWholeNumber(text.toStdString()), value);
            // Catches bad text that is silently read as 0, which would match the placeholder value
            // of the invalid rows.
            QVERIFY(valid);
        } catch (const ConversionError &e) {
            QVERIFY(!valid);
            QCOMPARE(QString::fromUtf8(e.what()), "'" + text + "' ist kein gültiger Integerwert");
        }
    }

    void readAmountField() {
        // The flag turns on the removal of dots before parsing. Text without dots is unaffected,
        // and with the flag off the dot reaches the parser and is refused.
        QCOMPARE(double(ReadAmountField("100.000", true)), 100000.0);
        QCOMPARE(double(ReadAmountField("100000", true)), 100000.0);
        QCOMPARE(double(ReadAmountField("1.000,5", true)), 1000.5);
        QVERIFY_THROWS_EXCEPTION(ConversionError, ReadAmountField("100.000", false));
    }

    void rounding() {
        // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
        QCOMPARE(Round(2.5L), 2);
        QCOMPARE(Round(3.5L), 4);
        QCOMPARE(Round(-2.5L), -2);
        // The double nearest to 2.675 lies slightly below it, so this is no tie and rounds down.
        // The next two are exact ties in binary: 12.5 cents go to 12 and 37.5 cents to 38.
        QCOMPARE(double(CentRound(2.675)), 2.67);
        QCOMPARE(double(CentRound(0.125L)), 0.12);
        QCOMPARE(double(CentRound(0.375L)), 0.38);
    }

    void formatAmount_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234.5 << true << "1.234,50";
        QTest::newRow("plain") << 1234.5 << false << "1234,50";
        QTest::newRow("zero") << 0.0 << true << "0,00";
        // Display rounds a half cent up, unlike CentRound, which turns the same 0.125 into 0.12.
        QTest::newRow("half cent up") << 0.125 << false << "0,13";
        QTest::newRow("below one") << 0.5 << false << "0,50";
        QTest::newRow("negative") << -12.3 << false << "-12,30";
        QTest::newRow("millions") << 1234567.891 << true << "1.234.567,89";
        QTest::newRow("exact groups") << 100000.0 << true << "100.000,00";
        // Grouping has to follow rounding: the carry from 999.999 creates a fourth digit that
        // needs its separator.
        QTest::newRow("carry") << 999.999 << true << "1.000,00";
        // A value that rounds to zero loses its minus sign.
        QTest::newRow("tiny negative") << -0.001 << false << "0,00";
        QTest::newRow("negative overshoot") << -41.16 << true << "-41,16";
    }
    void formatAmount() {
        QFETCH(double, value);
        QFETCH(bool, grouped);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatAmount(value, grouped)), text);
    }

    void generalNumberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 15.0 << "15";
        QTest::newRow("rate") << 2.1234 << "2,1234";
        QTest::newRow("half") << 1.5 << "1,5";
        QTest::newRow("negative") << -0.5 << "-0,5";
        // The largest int is still written out in full; the locale test below has 1e15, which
        // switches to an exponent.
        QTest::newRow("large") << 2147483647.0 << "2147483647";
    }
    void generalNumberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(GeneralNumberText(value)), text);
    }

    void termText_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("text");
        // The first number is the total of months, not the rest after the years: 17 months with 1
        // year leave 5.
        QTest::newRow("1 Jahr") << 12 << 1 << "1 Jahr";
        QTest::newRow("1 Jahr, 1 Monat") << 13 << 1 << "1 Jahr, 1 Monat";
        QTest::newRow("11 Monate") << 11 << 0 << "11 Monate";
        QTest::newRow("1 Monat") << 1 << 0 << "1 Monat";
        QTest::newRow("25 Jahre") << 300 << 25 << "25 Jahre";
        // Zero years means that the term is counted in months, so 300 stays as it is instead of
        // becoming 25 years.
        QTest::newRow("300 Monate") << 300 << 0 << "300 Monate";
        QTest::newRow("25 Jahre, 1 Monat") << 301 << 25 << "25 Jahre, 1 Monat";
        QTest::newRow("1 Jahr, 5 Monate") << 17 << 1 << "1 Jahr, 5 Monate";
        QTest::newRow("25 Jahre, 11 Monate") << 311 << 25 << "25 Jahre, 11 Monate";
    }
    void termText() {
        QFETCH(int, months);
        QFETCH(int, years);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(TermText(months, years)), text);
    }

    // Rows labelled as a producer does: wrap, label, advance.
    static QStringList Labels(LabelKind kind, int month, int year, int rows) {
        QStringList labels;
        MonthClock clock(kind, month, year);
        for (int r = 0; r < rows; ++r) {
            MonthRow row;
            // Stamp writes the current month and year into the row and moves the clock on, so each
            // pass gets the next month.
            clock.Stamp(row);
            labels << QString::fromStdString(RowLabel(kind, row.month, row.year));
        }
        return labels;
    }
    void timeLabels() {
        // Calendar labels start at the given month and roll over after December.
        QCOMPARE(Labels(LabelKind::Calendar, 11, 2024, 4),
                 QStringList({"11 - 2024", "12 - 2024", "01 - 2025", "02 - 2025"}));
        // Elapsed years count from zero, so the first twelve rows belong to year 0 and index 12
        // opens year 1.
        const QStringList elapsed = Labels(LabelKind::Elapsed, 1, 0, 12500);
        QCOMPARE(elapsed[0], "01 - 0000");
        QCOMPARE(elapsed[11], "12 - 0000");
        QCOMPARE(elapsed[12], "01 - 0001");
        QCOMPARE(elapsed[119], "12 - 0009");
        QCOMPARE(elapsed[120], "01 - 0010");
        QCOMPARE(elapsed[1200], "01 - 0100");
        // 12499 = 1041 * 12 + 7, the eighth month of year 1041. The leading zero stays in front of
        // four digits, which makes the year five characters long.
        QCOMPARE(elapsed[12499], "08 - 01041");
        // Month numbers do not wrap after 12.
        QCOMPARE(Labels(LabelKind::MonthNumber, 1, 0, 14).last(), "14");
    }

    // The process locale (Qt sets it from LANG at start) never shows in a number: the
    // same texts and values under C and under German.
    void independentOfTheProcessLocale_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << "amount" << 1234.5 << "1.234,50";
        QTest::newRow("amount below a cent") << "amount" << 0.005 << "0,01";
        // Formatting has no upper limit of its own; amounts above the bound used for input are
        // still written in full.
        QTest::newRow("amount beyond the bound") << "amount" << 1e16 << "10.000.000.000.000.000,00";
        QTest::newRow("percent") << "percent" << 3.5 << "3,5";
        QTest::newRow("percent rounded") << "percent" << 3.57 << "3,6";
        QTest::newRow("percent grouped") << "percent" << 1234.56 << "1.234,6";
        QTest::newRow("general fraction") << "general" << 2.1234 << "2,1234";
        QTest::newRow("general tenth") << "general" << 0.1 << "0,1";
        QTest::newRow("general exponent") << "general" << 1e15 << "1E15";
        // The suffix " dot" selects a format with the decimal point for that row, and the part
        // before it selects the function.
        QTest::newRow("general dot decimal") << "general dot" << 1.5 << "1.5";
        QTest::newRow("parse") << "parse" << 3.5 << "3,5";
        QTest::newRow("parse exponent") << "parse" << 1500.0 << "1,5e3";
        QTest::newRow("parse negative") << "parse" << -0.25 << " -0,25";
        QTest::newRow("parse dot decimal") << "parse dot" << 1234.5 << "1234.5";
    }
    void independentOfTheProcessLocale() {
        QFETCH(QString, operation);
        QFETCH(double, value);
        QFETCH(QString, text);
        // Copied into a string at once, because later setlocale calls may overwrite the buffer
        // behind the returned pointer.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        for (const char *locale : {"C", "de_DE.UTF-8"}) {
            // setlocale returns null for a locale the system does not have, so the test needs
            // de_DE.UTF-8 installed and names it when it is absent.
            QVERIFY2(std::setlocale(LC_ALL, locale), locale);
            if (operation.endsWith(" dot")) SetNumberFormat({'.', ','});
            const std::string input = text.toStdString();
            if (operation.startsWith("parse")) {
                QCOMPARE(double(ParseNumber(input)), value);
            } else {
                const std::string shown = operation == "amount"    ? FormatAmount(value, true)
                                          : operation == "percent" ? FormatPercent(value, true)
                                                                   : GeneralNumberText(value);
                QCOMPARE(QString::fromStdString(shown), text);
            }
            // Back to the default comma format before the next locale and the next row, since the
            // setting outlives the test.
            SetNumberFormat({});
        }
        std::setlocale(LC_ALL, before.c_str());
    }

    void dotDecimalLocale() {
        // Under a "." decimal locale the stripping also removes the decimal point.
        SetNumberFormat({'.', ','});
        QCOMPARE(double(ReadAmountField("1234.5", true)), 12345.0);
        // The first character of the format is the decimal sign and the second the group
        // separator, so both swap places in the output.
        QCOMPARE(QString::fromStdString(FormatAmount(1234.5, true)), "1,234.50");
        SetNumberFormat({});
    }
};

// No application object is created, so Qt does not set the process locale from the environment
// before the tests run.
QTEST_APPLESS_MAIN(NumbersTest)
#include "numbers_test.moc"
