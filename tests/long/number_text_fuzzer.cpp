// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to the number reader under German, English, French, Indian English and
// Egyptian Arabic locales and stops at the first reading that is inconsistent: a number whose
// exact value and double disagree, whose written result would not read back as itself, or a
// text with one separator that German and English read differently.

#include "calculation/number_text.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using calculation::DecimalNumber;

namespace {

void require(bool holds, const char* what, const QString& text, const QLocale& locale)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s, text [%s]\n", qPrintable(locale.name()), what,
                 text.toUtf8().constData());
    std::abort();
}

// The powers of ten the compute command draws its limits at: 10^6 above, 10^-28 as the
// finest step.
constexpr int rangePowers[] = {6, -28};

// Rounding to the nearest double keeps the order against any power of ten, except that it may
// land on the power itself.
void checkExactAgreesWithDouble(const DecimalNumber& number, const QString& text,
                                const QLocale& locale)
{
    for (const char digit : number.digits)
        require(digit >= '0' && digit <= '9', "digit outside 0-9", text, locale);
    require(number.isZero() || (number.digits.front() != '0' && number.digits.back() != '0'),
            "digits not trimmed", text, locale);

    if (number.isZero()) {
        require(number.value == 0.0, "zero read as a nonzero double", text, locale);
        return;
    }
    require(std::signbit(number.value) == number.negative, "sign differs", text, locale);
    const double magnitude = std::fabs(number.value);
    for (const int power : rangePowers) {
        const double limit = std::pow(10.0, power);
        if (number.magnitudeAbovePowerOfTen(power))
            require(magnitude >= limit, "above the limit, double below it", text, locale);
        else if (number.magnitudeBelowPowerOfTen(power))
            require(magnitude <= limit, "below the limit, double above it", text, locale);
        else
            require(magnitude == limit, "at the limit, double elsewhere", text, locale);
    }
}

// What the program would write for this value must read back to a double that it writes the
// same way, or a result typed back in would change.
void checkWrittenTextReadsBack(const DecimalNumber& number, const QString& text,
                               const QLocale& locale)
{
    if (!std::isfinite(number.value))
        return;
    const QString written = calculation::writeNumber(number.value, locale);
    const std::optional<DecimalNumber> again = calculation::readNumber(written, locale);
    require(again.has_value(), "written text unreadable", text, locale);
    require(calculation::writeNumber(again->value, locale) == written, "written text changed", text,
            locale);
    require(std::fabs(again->value - number.value) <= std::fabs(number.value) * 1e-14,
            "written text far from the value", text, locale);
}

void checkReading(const QString& text, const QLocale& locale)
{
    const std::optional<DecimalNumber> number = calculation::readNumber(text, locale);
    if (!number)
        return;
    checkExactAgreesWithDouble(*number, text, locale);
    checkWrittenTextReadsBack(*number, text, locale);
}

bool sameReading(const std::optional<DecimalNumber>& a, const std::optional<DecimalNumber>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->negative == b->negative && a->digits == b->digits && a->exponent == b->exponent
        && std::memcmp(&a->value, &b->value, sizeof(double)) == 0;
}

// German and English share their separators, "." and ",", with the roles swapped. A text with
// just one of them means the same number under both.
void checkOneSeparatorReadsAlike(const QString& text, const QLocale& german, const QLocale& english)
{
    if (text.count(u'.') + text.count(u',') != 1)
        return;
    require(sameReading(calculation::readNumber(text, german),
                        calculation::readNumber(text, english)),
            "one separator read differently under German and English", text, german);
}

// The bytes as UTF-8, and as UTF-16, which reaches surrogates and characters beyond Latin.
QString asUtf16(const std::uint8_t* data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale locales[] = {german, english, QLocale(QLocale::French, QLocale::France),
                                      QLocale(QLocale::English, QLocale::India),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)};

    const QString texts[] = {
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)),
        asUtf16(data, size),
    };
    for (const QString& text : texts) {
        for (const QLocale& locale : locales)
            checkReading(text, locale);
        checkOneSeparatorReadsAlike(text, german, english);
    }
    return 0;
}
