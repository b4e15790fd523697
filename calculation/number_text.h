// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace calculation {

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

// Reads a text whose one separator is a "." or a "," with that one as the decimal mark, in
// every locale. Any other text is read as the locale writes numbers: the locale's decimal mark
// and digit grouping, where the grouping follows the locale's group sizes. Blanks around the
// text, a sign and an exponent as writeNumber() writes it are read either way. Returns nothing
// for a text that is not a number.
std::optional<DecimalNumber> readNumber(const QString& text, const QLocale& locale);

// At most 15 significant digits, no trailing zeros, the locale's decimal mark, no grouping,
// and the exponent form for very large and very small magnitudes.
QString writeNumber(double value, const QLocale& locale);

} // namespace calculation
