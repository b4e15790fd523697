// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation/quantity_check.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

namespace calculation {

// The calculator's three quantities, in the order in which their fields are checked.
enum class Quantity { Mass, Energy, Speed };

// The texts of the three quantity fields, in that order.
using FieldTexts = std::array<QString, 3>;

// The check of the inputs, `target` being the quantity computed and the others the inputs; with
// no target, all three are inputs.
struct InputChecks {
    // One message for each input that failed its check, in the order of the fields.
    QStringList messages;
    // Whether each input passed its check; nothing for the target, whose text is not checked.
    std::array<std::optional<bool>, 3> passed;
};
InputChecks checkInputs(const FieldTexts& texts, std::optional<Quantity> target,
                        const QLocale& locale);

// What one press of the compute button makes of the three texts: the inputs' checks and, only
// when both passed, the target's new text. The window runs its two steps itself, checkInputs()
// from its Click handler and formulaOperands() from morvelant_ausführen.
struct ComputeOutcome : InputChecks {
    std::optional<QString> result;
};
ComputeOutcome computeCommand(const FieldTexts& texts, Quantity target, const QLocale& locale);

// The two inputs' values, in the order in which the target's formula takes them: energy from
// speed and mass, mass from energy and speed, speed from energy and mass. The texts are not
// checked: nothing when either cannot be read as a number.
std::optional<std::pair<double, double>> formulaOperands(const FieldTexts& texts, Quantity target,
                                                         const QLocale& locale);

// The target's text computed from the two inputs' texts, which it does not check: nothing
// when either cannot be read as a number.
std::optional<QString> computedText(const FieldTexts& texts, Quantity target,
                                    const QLocale& locale);

} // namespace calculation
