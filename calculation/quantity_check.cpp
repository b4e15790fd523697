// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/quantity_check.h"

#include "calculation/number_text.h"

namespace calculation {

namespace {

// Every quantity passes from above 0 up to 1000000 = 10^6. Positive values below 10^-28 are
// finer than the exact decimal steps the range is counted in and count as 0.
constexpr int highestPowerOfTen = 6;
constexpr int finestPowerOfTen = -28;

// As the messages name each quantity's field: "Kein Wert bei '…'".
const char* messageName(FieldKind field)
{
    switch (field) {
    case FieldKind::Mass:
        return "Gewicht des Geschoßes";
    case FieldKind::Energy:
        return "Joules";
    case FieldKind::Speed:
        return "Meter pro Sekunde";
    }
    Q_UNREACHABLE();
    return "";
}

const char* messageOpening(Rejection rejection)
{
    switch (rejection) {
    case Rejection::Empty:
        return "Kein Wert bei";
    case Rejection::AboveRange:
        return "Zu hoher Wert bei";
    case Rejection::ZeroOrBelow:
        return "Zu niedriger Wert bei";
    case Rejection::Unreadable:
        return "Ungültiger Wert bei";
    }
    Q_UNREACHABLE();
    return "";
}

} // namespace

std::optional<Rejection> checkQuantity(const QString& text, const QLocale& locale)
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
    return std::nullopt;
}

QString rejectionMessage(Rejection rejection, FieldKind field)
{
    return QString::fromUtf8(messageOpening(rejection)) + QStringLiteral(" '")
         + QString::fromUtf8(messageName(field)) + u'\'';
}

} // namespace calculation
