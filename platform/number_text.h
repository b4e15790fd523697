#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A number read from a text, both exactly, for range checks, and as the double nearest to it,
// for computing. Both come from one reading, so they cannot disagree.
struct DecimalNumber {
    bool negative = false;
    std::string digits;        // significant digits, no leading or trailing zeros; empty for 0
    std::int64_t exponent = 0; // the value is ±digits × 10^exponent
    double value = 0.0;        // that value, rounded once to the nearest double

    bool isZero() const { return digits.empty(); }
    // Whether |value| > 10^power, decided on the exact digits.
    bool magnitudeAbovePowerOfTen(int power) const;
    // Whether |value| < 10^power, decided on the exact digits; true for 0.
    bool magnitudeBelowPowerOfTen(int power) const;
};

// Reads a text as the locale writes numbers: blanks around it, a sign, digits with the locale's
// decimal mark, well-formed digit grouping and an exponent as writeNumber() writes it. A text
// that does not read so, but holds exactly one "." or ",", is read with that one as the
// decimal mark. Returns nothing for a text that is not a number either way.
std::optional<DecimalNumber> readNumber(const QString& text, const QLocale& locale);

// At most 15 significant digits, no trailing zeros, the locale's decimal mark, no grouping,
// and the exponent form for very large and very small magnitudes.
QString writeNumber(double value, const QLocale& locale);

} // namespace platform
