// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation/number_text.h"

#include <QLocale>
#include <QString>
#include <variant>

namespace calculation {

// Every quantity passes from above 0 up to 1000000 = 10^6, in its own unit. Positive values
// below 10^-28 are finer than the exact decimal steps the range is counted in and count as 0.
inline constexpr int highestPowerOfTen = 6;
inline constexpr int finestPowerOfTen = -28;

// Why a typed quantity cannot be computed with; each has a message of its own.
enum class Rejection { Empty, AboveRange, ZeroOrBelow, Unreadable };

// The text of one quantity field, checked in the order in which its problems are reported:
// empty, above the range, 0 or below. A text that passes gives its exact number.
std::variant<Rejection, DecimalNumber> checkQuantity(const QString& text, const QLocale& locale);

} // namespace calculation
