// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation/quantity_check.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace calculation {

// The calculator's three quantities, in the order in which their fields are checked.
enum class Quantity { Mass, Energy, Speed };

// The texts of the three quantity fields, in that order.
using FieldTexts = std::array<QString, 3>;

// What one press of the compute button makes of the three texts, `target` being the quantity
// computed and the other two the inputs.
struct ComputeOutcome {
    // One message for each input that failed its check, in the order of the fields.
    QStringList messages;
    // Whether each input passed its check; nothing for the target, whose text is not checked.
    std::array<std::optional<bool>, 3> passed;
    // The target's new text, only when both inputs passed.
    std::optional<QString> result;
};
ComputeOutcome computeCommand(const FieldTexts& texts, Quantity target, const QLocale& locale);

// The target's text computed from the two inputs' texts, which it does not check: nothing
// when either cannot be read as a number.
std::optional<QString> computedText(const FieldTexts& texts, Quantity target,
                                    const QLocale& locale);

} // namespace calculation
