// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader and writer, in tables with the locale as a column: what reads as which exact
// number and what is no number, how the exact number compares with powers of ten, how results
// are written, and that every written result reads back as the same double in every locale
// across the whole result range.

#include "calculation/number_text.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <random>

using calculation::DecimalNumber;
using calculation::readNumber;
using calculation::writeNumber;

namespace {

// The exact value as "[-]digits e exponent", "0" for zero.
QString exactText(const DecimalNumber& number)
{
    if (number.isZero())
        return QStringLiteral("0");
    return QStringLiteral("%1%2e%3")
        .arg(number.negative ? QStringLiteral("-") : QString())
        .arg(QString::fromStdString(number.digits))
        .arg(number.exponent);
}

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// Every result the calculator can write lies between 5E-88 and 2E+65: random magnitudes
// across that range and a little beyond, whole numbers, and the doubles next to each power of
// ten, where the written text changes its number of digits or its form.
QList<double> valuesAcrossTheResultRange()
{
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> decimalExponent(-88.0, 66.0);
    std::uniform_int_distribution<qint64> wholeNumber(1, qint64(1) << 53);
    std::uniform_int_distribution<int> smallWholeNumber(1, 1000000);

    QList<double> values;
    for (int i = 0; i < 20000; ++i)
        values << std::pow(10.0, decimalExponent(random));
    for (int i = 0; i < 5000; ++i)
        values << double(wholeNumber(random)) << double(smallWholeNumber(random));
    for (int power = -88; power <= 66; ++power) {
        const double exact = std::strtod(qPrintable(QStringLiteral("1e%1").arg(power)), nullptr);
        double below = exact;
        double above = exact;
        values << exact;
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
            values << below << above;
        }
    }
    return values;
}

} // namespace

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void magnitudeAgainstPowersOfTen_data();
    void magnitudeAgainstPowersOfTen();
    void writesNumbers_data();
    void writesNumbers();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void writtenTextReadsBackAcrossTheResultRange_data();
    void writtenTextReadsBackAcrossTheResultRange();
};

void NumberTextTest::readsNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<double>("value");

    const auto row = [](const char* locale, const QString& text, const char* exact, double value) {
        QTest::addRow("%s %s", locale, qPrintable(text))
            << QString::fromLatin1(locale) << text << QString::fromLatin1(exact) << value;
    };
    // One separator, "." or ",", is the decimal mark in every locale, also before three digits.
    for (const char* locale : {"de_DE", "en_US", "fr_FR", "en_IN", "ar_EG"}) {
        row(locale, "8.400", "84e-1", 8.4);
        row(locale, "8,400", "84e-1", 8.4);
        row(locale, "1.000", "1e0", 1);
        row(locale, "1,000", "1e0", 1);
        row(locale, "100.000", "1e2", 100);
        row(locale, "0,250", "25e-2", 0.25);
        row(locale, "1000.5", "10005e-1", 1000.5);
        row(locale, ",5", "5e-1", 0.5);
        row(locale, "5.", "5e0", 5);
        row(locale, "1,5E+3", "15e2", 1500);
    }
    row("de_DE", "5,", "5e0", 5);
    row("de_DE", "007", "7e0", 7);
    row("de_DE", " -5 ", "-5e0", -5);
    row("de_DE", "+3", "3e0", 3);
    row("de_DE", "0", "0", 0);
    row("de_DE", "0,000", "0", 0);
    row("de_DE", "2E+65", "2e65", 2e65);
    row("de_DE", "1,23456789012346E+17", "123456789012346e3", 1.23456789012346e17);
    row("en_US", "1.23456789012346E+17", "123456789012346e3", 1.23456789012346e17);
    row("de_DE", "5E-88", "5e-88", 5e-88);
    row("de_DE", "1e-05", "1e-5", 1e-5);
    // The exact digits are kept although the double is 10^6 itself: reading alone here, the
    // range rule that decides on those digits in tst_quantity_check.
    row("de_DE", "1000000,00000000001", "100000000000000001e-11", 1e6);
    // The double is the nearest one, ties to even, however many digits the text has.
    row("de_DE", "9007199254740993", "9007199254740993e0", 9007199254740992.0);
    row("de_DE", "0,1000000000000000055511151231257827021181583404541015625",
        "1000000000000000055511151231257827021181583404541015625e-55", 0.1);

    // More than one separator: the locale's decimal mark and its own grouping.
    row("de_DE", "1.000.000", "1e6", 1e6);
    row("de_DE", "12.345.678", "12345678e0", 12345678);
    row("de_DE", "1.000,5", "10005e-1", 1000.5);
    row("de_DE", "1.000.000,000", "1e6", 1e6);
    // A decimal mark with no digits after it, as "5." above.
    row("de_DE", "1.000,", "1e3", 1000);
    row("en_US", "1,000.", "1e3", 1000);
    row("en_US", "1,000,000", "1e6", 1e6);
    row("en_US", "1,000.5", "10005e-1", 1000.5);
    row("fr_FR", QStringLiteral("1\u202F000,5"), "10005e-1", 1000.5);
    row("fr_FR", QStringLiteral("1\u202F000\u202F000"), "1e6", 1e6);
    row("en_IN", "1,00,000", "1e5", 1e5);
    row("en_IN", "12,34,567.5", "12345675e-1", 1234567.5);
    row("en_IN", "1,000.5", "10005e-1", 1000.5);
    row("ar_EG", QStringLiteral("١٬٠٠٠٬٠٠٠"), "1e6", 1e6);
    row("ar_EG", QStringLiteral("١٬٠٠٠٫٥"), "10005e-1", 1000.5);
    // A separator of the locale's own that is neither "." nor "," keeps its meaning there.
    row("fr_FR", QStringLiteral("1\u202F000"), "1e3", 1000);
    row("ar_EG", QStringLiteral("١٬٠٠٠"), "1e3", 1000);
    // A locale with digits, signs and an exponent mark of its own reads what it writes.
    row("ar_EG", QStringLiteral("٣٠٫٦٢٥"), "30625e-3", 30.625);
    row("ar_EG", QStringLiteral("٣٠.٦٢٥"), "30625e-3", 30.625);
    row("ar_EG", QStringLiteral("٢اس\u061C+٦٥"), "2e65", 2e65);
}

void NumberTextTest::readsNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, exact);
    QFETCH(double, value);

    const std::optional<DecimalNumber> number = readNumber(text, QLocale(locale));
    QVERIFY(number);
    QCOMPARE(exactText(*number), exact);
    QVERIFY2(sameBits(number->value, value), qPrintable(QString::number(number->value, 'g', 17)));
}

void NumberTextTest::rejectsNonNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    const auto row = [](const char* locale, const QString& text) {
        QTest::addRow("%s [%s]", locale, qPrintable(text)) << QString::fromLatin1(locale) << text;
    };
    for (const char* locale : {"de_DE", "en_US"}) {
        row(locale, "");
        row(locale, "   ");
        row(locale, ",,,");
        row(locale, ".");
        row(locale, ",");
        row(locale, "1,2,3");
        row(locale, "1.2.3");
        row(locale, "abc");
        row(locale, "-");
        row(locale, "1e");
        row(locale, "E5");
        row(locale, "1 000");
        row(locale, "1..5");
        // Separators without a digit: in each locale one of them is its digit grouping.
        row(locale, "..");
        row(locale, ",,");
        row(locale, ".,5");
        row(locale, ",.5");
        row(locale, "--5");
        row(locale, "5-");
        row(locale, QStringLiteral("١٢"));
        row(locale, QStringLiteral("１２"));
    }
    // Grouping that is not the locale's own, and separators in the wrong order.
    row("de_DE", "0.000.001");
    row("de_DE", "1234.567,5");
    row("de_DE", "1.000.00");
    // Every group holds digits: the first, those between, and the last before the decimal mark.
    row("de_DE", ".100.000");
    row("en_US", ",100,000");
    row("de_DE", "1..000");
    row("en_US", "1,,000");
    row("de_DE", "1.000.");
    row("de_DE", "1.000.,5");
    row("en_US", "1,000,");
    row("en_US", "1,000,.5");
    row("de_DE", "1,000.5");
    row("en_US", "1.000,5");
    row("en_US", "1234,567.5");
    row("en_US", "1.000.000");
    row("fr_FR", "1.000,5");
    row("fr_FR", "1,000.5");
    row("en_IN", "100,000.5");
    row("en_IN", "1,000,000");
    row("en_IN", "1,00,000,000");
    row("ar_EG", "1,000.5");
    row("ar_EG", "1.000,5");
}

void NumberTextTest::rejectsNonNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);

    QVERIFY(!readNumber(text, QLocale(locale)));
}

// The comparisons the range check is made of, on the exact digits; which powers bound the range
// is the check's own (tst_quantity_check).
void NumberTextTest::magnitudeAgainstPowersOfTen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("power");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("below");

    const auto row = [](const char* text, int power, bool above, bool below) {
        QTest::addRow("%s against 1E%d", text, power)
            << QString::fromLatin1(text) << power << above << below;
    };
    row("1000", 3, false, false);
    row("1.000,000", 3, false, false);
    // Closer to 1000 than any other double is.
    row("1000,00000000000001", 3, true, false);
    row("999,99999999999999", 3, false, true);
    row("-1001", 3, true, false);
    row("0", 3, false, true);
    row("0,001", -3, false, false);
    row("0,00099", -3, false, true);
    row("1E+999999999999999999", 0, true, false);
    row("1E-999999999999999999", 0, false, true);
    // Exponents beyond 64 bits stay beyond every power rather than wrap around.
    row("1E+18446744073709551617", 0, true, false);
    row("5E-9223372036854775809", 0, false, true);
}

void NumberTextTest::magnitudeAgainstPowersOfTen()
{
    QFETCH(QString, text);
    QFETCH(int, power);
    QFETCH(bool, above);
    QFETCH(bool, below);

    const std::optional<DecimalNumber> number = readNumber(text, QLocale(QLocale::German));
    QVERIFY(number);
    QCOMPARE(number->magnitudeAbovePowerOfTen(power), above);
    QCOMPARE(number->magnitudeBelowPowerOfTen(power), below);
}

void NumberTextTest::writesNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("de 30.625") << "de_DE" << 30.625 << "30,625";
    QTest::newRow("en 30.625") << "en_US" << 30.625 << "30.625";
    QTest::newRow("de 50") << "de_DE" << 50.0 << "50";
    QTest::newRow("de 1234567") << "de_DE" << 1234567.0 << "1234567";
    QTest::newRow("en 1234567") << "en_US" << 1234567.0 << "1234567";
    QTest::newRow("de 5E+14") << "de_DE" << 5e14 << "500000000000000";
    QTest::newRow("de 1E+15") << "de_DE" << 1e15 << "1E+15";
    QTest::newRow("de 2E+65") << "de_DE" << 2e65 << "2E+65";
    QTest::newRow("en 0.0045000000000000005") << "en_US" << 0.0045000000000000005 << "0.0045";
    QTest::newRow("de 222.2222222222222") << "de_DE" << 222.2222222222222 << "222,222222222222";
    QTest::newRow("de 10.259783520851542") << "de_DE" << 10.259783520851542 << "10,2597835208515";
    QTest::newRow("en 1E-05") << "en_US" << 1e-5 << "1E-05";
}

void NumberTextTest::writesNumbers()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(writeNumber(value, QLocale(locale)), text);
}

void NumberTextTest::writtenTextReadsBack_data()
{
    QTest::addColumn<double>("value");

    for (double value : {0.0045000000000000005, 30.625, 123456.789, 5e14, 1e15, 2e65, 5e-88,
                         1.0 / 3.0, 1e-5, 1e6, 999999.9999999999})
        QTest::addRow("%.17g", value) << value;
}

// Results carry no grouping and at most one decimal mark, so they read back in every locale
// Qt knows, whatever its separators, digits and signs.
void NumberTextTest::writtenTextReadsBack()
{
    QFETCH(double, value);

    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 500);
    for (const QLocale& locale : locales) {
        const QString written = writeNumber(value, locale);
        const std::optional<DecimalNumber> number = readNumber(written, locale);
        if (!number || writeNumber(number->value, locale) != written
            || qAbs(number->value - value) > qAbs(value) * 1e-14)
            QFAIL(qPrintable(QStringLiteral("%1: %2 reads back as %3")
                                 .arg(locale.bcp47Name(), written)
                                 .arg(number ? number->value : qQNaN(), 0, 'g', 17)));
    }
}

void NumberTextTest::writtenTextReadsBackAcrossTheResultRange_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"de_DE", "en_US", "fr_FR", "en_IN", "ar_EG"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// A result that the user turns into an input must read back as the number that was shown.
void NumberTextTest::writtenTextReadsBackAcrossTheResultRange()
{
    QFETCH(QString, locale);
    const QLocale inLocale(locale);
    // 15 significant digits are within half a unit of the 15th digit; reading adds the
    // double's own rounding.
    constexpr double writingError = 5e-15 + 2.3e-16;

    for (const double value : valuesAcrossTheResultRange()) {
        const QString written = writeNumber(value, inLocale);
        const std::optional<DecimalNumber> number = readNumber(written, inLocale);
        if (!number || writeNumber(number->value, inLocale) != written
            || std::fabs(number->value - value) > value * writingError)
            QFAIL(qPrintable(QStringLiteral("%1 written as %2 reads back as %3")
                                 .arg(value, 0, 'g', 17)
                                 .arg(written)
                                 .arg(number ? number->value : qQNaN(), 0, 'g', 17)));
    }
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
