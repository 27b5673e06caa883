/*
 * Checks the German number texts of the core against fixed examples and against a second, slower
 * way of formatting. ByDefinition works on printed decimal digits instead of binary arithmetic, so
 * it doesn't share the rounding steps of a numeric shortcut. The large comparison feeds both with
 * random amounts and with values placed at cent and power-of-ten boundaries, and stops at the
 * first difference.
 */
#include "core/numbers.h"

#include <QtTest>
#include <cmath>
#include <cstdio>
#include <random>

using namespace tilgora;

namespace {

// The amount format by its definition: print 18 significant digits, then round that
// decimal to cents, halves away from zero (option off).
std::string ByDefinition(ext x) {
    char buf[64];
    // One digit before the point and 17 after it make the 18 significant digits. The value must be
    // finite, since the exponent is searched for below.
    std::snprintf(buf, sizeof buf, "%.17Le", x);
    std::string s(buf), digits;
    const bool negative = s[0] == '-';
    const std::size_t e = s.find('e');
    for (std::size_t k = 0; k < e; ++k)
        if (std::isdigit(static_cast<unsigned char>(s[k]))) digits += s[k];
    // For 2.675 the stored value prints as 2.67499999999999982e+00, so keep is 3, the cents are
    // 267 and the next digit, 4, leaves them at 2,67.
    const int keep = std::atoi(s.c_str() + e + 1) + 3; // digits before the cent boundary
    std::string cents = keep <= 0 ? "0" : digits.substr(0, std::min<std::size_t>(keep, 18));
    // At 1e16 keep is 19, one more than the printed digits, so a zero fills the last cent place.
    if (keep > 18) cents += std::string(keep - 18, '0');
    long long value = std::stoll(cents);
    // With keep at 0 the first digit alone decides: 0.005 becomes one cent, 0.001 none. A negative
    // keep means less than a tenth of a cent, which rounds to zero.
    if (keep >= 0 && keep < 18 && digits[keep] >= '5') ++value;
    const std::string text = std::to_string(value / 100) + "," + (value % 100 < 10 ? "0" : "") +
                             std::to_string(value % 100);
    // The sign goes when the cents round to zero, so -0.001 gives "0,00".
    return (negative && value != 0 ? "-" : "") + text;
}

} // namespace

class AmountFormatTest : public QObject {
    Q_OBJECT

  private slots:
    void knownValues_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("thousands");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234.5 << true << "1.234,50";
        QTest::newRow("plain") << 1234.5 << false << "1234,50";
        QTest::newRow("zero") << 0.0 << false << "0,00";
        QTest::newRow("negative zero") << -0.0 << false << "0,00";
        // 0.125 is exact in binary and so a true half, unlike 2.675 in the next row, which is
        // stored slightly too low.
        QTest::newRow("half cent up") << 0.125 << false << "0,13";
        QTest::newRow("just below a half cent") << 2.675 << false << "2,67";
        QTest::newRow("tiny negative") << -0.001 << false << "0,00";
        QTest::newRow("overshoot") << -41.16 << true << "-41,16";
        QTest::newRow("millions") << 1234567.891 << true << "1.234.567,89";
        QTest::newRow("beyond the fast range") << 1e16 << true << "10.000.000.000.000.000,00";
        QTest::newRow("infinite") << HUGE_VAL << false << "INF";
    }
    void knownValues() {
        QFETCH(double, value);
        QFETCH(bool, thousands);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatAmount(value, thousands)), text);
    }

    // Every way a schedule produces amounts, across the magnitudes and at the rounding
    // boundaries, formats exactly as the definition says.
    void agreesWithTheDefinition() {
        // A fixed seed repeats the same values in each run, so a failure can be reproduced.
        std::mt19937_64 random(20240101);
        std::uniform_real_distribution<double> magnitude(-3, 16);
        std::uniform_int_distribution<long long> cents(-99999999999999, 99999999999999);
        std::vector<ext> values;
        for (int i = 0; i < 100000; ++i) {
            const double x = std::pow(10.0, magnitude(random));
            values.push_back(x);
            values.push_back(-x);
            values.push_back(CentRound(x));
            values.push_back(double(CentRound(x)));
            const long long k = cents(random);
            values.push_back(ext(k) / 100.0L + 0.005L); // half cents and their neighbours
            // Thousandths put a 5 right behind the cents about once in ten values; the cast to
            // double then moves it slightly off the half.
            values.push_back(double(ext(k) / 1000.0L));
        }
        for (int p = -3; p <= 16; ++p) {
            const ext power = std::pow(10.0L, ext(p));
            // Near a power of ten a rounding carry can lengthen the number, as from 9,99 to 10,00.
            // The relative offsets do the same around the eighteenth digit.
            for (ext x : {power, power - 0.005L, power + 0.005L, power * (1 - 1e-18L),
                          power * (1 + 1e-18L), power * (1 - 5e-19L)})
                values.push_back(x);
        }
        for (ext x : values)
            if (FormatAmount(x, false) != ByDefinition(x))
                QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                     .arg(double(x), 0, 'g', 21)
                                     .arg(QString::fromStdString(FormatAmount(x, false)),
                                          QString::fromStdString(ByDefinition(x)))));
    }

    void wholeNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("count") << 431.0 << "431";
        QTest::newRow("negative") << -5.0 << "-5";
        // Unlike the amount format, this one keeps the sign of a negative zero.
        QTest::newRow("negative zero") << -0.0 << "-0";
        QTest::newRow("fraction") << 2.0152 << "2,0152";
        QTest::newRow("fifteen digits") << 999999999999999.0 << "999999999999999";
        QTest::newRow("sixteen digits") << 1e15 << "1E15";
    }
    void wholeNumbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(GeneralNumberText(value)), text);
    }
};

QTEST_MAIN(AmountFormatTest)
#include "amount_format_test.moc"
