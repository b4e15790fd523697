// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace calculation {

// Which of the three quantity fields a message is about: the one of mass, energy or speed.
enum class FieldKind { Mass, Energy, Speed };

// Why a typed quantity cannot be computed with; each has a message of its own.
enum class Rejection { Empty, AboveRange, ZeroOrBelow, Unreadable };

// The text of one quantity field, checked in the order in which its problems are reported:
// empty, unreadable, above the range, 0 or below. Nothing when it passes: above 0 and at most
// 1000000, in the quantity's own unit, decided on the exact digits of the text, never on the
// double nearest to them.
std::optional<Rejection> checkQuantity(const QString& text, const QLocale& locale);

// What the user is told of a field whose text was rejected, in the same words in every locale.
QString rejectionMessage(Rejection rejection, FieldKind field);

} // namespace calculation
