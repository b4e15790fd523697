// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/quantity_check.h"

namespace calculation {

std::variant<Rejection, DecimalNumber> checkQuantity(const QString& text, const QLocale& locale)
{
    if (text.isEmpty())
        return Rejection::Empty;
    const std::optional<DecimalNumber> number = readNumber(text, locale);
    if (!number)
        return Rejection::Unreadable;
    if (!number->negative && number->magnitudeAbovePowerOfTen(highestPowerOfTen))
        return Rejection::AboveRange;
    if (number->negative || number->magnitudeBelowPowerOfTen(finestPowerOfTen))
        return Rejection::ZeroOrBelow;
    return *number;
}

} // namespace calculation
