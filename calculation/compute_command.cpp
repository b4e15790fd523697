// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/compute_command.h"

#include "calculation/formulas.h"
#include "calculation/number_text.h"

#include <algorithm>

namespace calculation {

namespace {

constexpr Quantity inCheckingOrder[] = {Quantity::Mass, Quantity::Energy, Quantity::Speed};

// As the messages name each quantity's field: "Kein Wert bei '…'".
const char* messageName(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Mass:
        return "Gewicht des Geschoßes";
    case Quantity::Energy:
        return "Joules";
    case Quantity::Speed:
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

const QString& textOf(const FieldTexts& texts, Quantity quantity)
{
    return texts[std::size_t(quantity)];
}

// Each quantity from the two others, the operands in the formula's order.
double computed(Quantity target, double mass, double energy, double speed)
{
    switch (target) {
    case Quantity::Mass:
        return massFrom(energy, speed);
    case Quantity::Energy:
        return energyFrom(speed, mass);
    case Quantity::Speed:
        return speedFrom(energy, mass);
    }
    Q_UNREACHABLE();
    return 0.0;
}

// What the user is told when a quantity's text fails its check, with the field's name.
QString rejectionMessage(Rejection rejection, Quantity quantity)
{
    return QString::fromUtf8(messageOpening(rejection)) + QStringLiteral(" '")
         + QString::fromUtf8(messageName(quantity)) + u'\'';
}

} // namespace

InputChecks checkInputs(const FieldTexts& texts, Quantity target, const QLocale& locale)
{
    InputChecks checks;
    for (const Quantity input : inCheckingOrder) {
        if (input == target)
            continue;
        const auto checked = checkQuantity(textOf(texts, input), locale);
        const Rejection* rejection = std::get_if<Rejection>(&checked);
        if (rejection)
            checks.messages << rejectionMessage(*rejection, input);
        checks.passed[std::size_t(input)] = !rejection;
    }
    return checks;
}

ComputeOutcome computeCommand(const FieldTexts& texts, Quantity target, const QLocale& locale)
{
    ComputeOutcome outcome{checkInputs(texts, target, locale), std::nullopt};
    const bool inputsPassed = std::all_of(outcome.passed.begin(), outcome.passed.end(),
                                          [](std::optional<bool> passed) {
                                              return passed.value_or(true);
                                          });
    if (inputsPassed)
        outcome.result = computedText(texts, target, locale);
    return outcome;
}

std::optional<QString> computedText(const FieldTexts& texts, Quantity target,
                                    const QLocale& locale)
{
    double values[3] = {};
    for (const Quantity input : inCheckingOrder) {
        if (input == target)
            continue;
        const std::optional<DecimalNumber> number = readNumber(textOf(texts, input), locale);
        if (!number)
            return std::nullopt;
        values[std::size_t(input)] = number->value;
    }
    return writeNumber(computed(target, values[0], values[1], values[2]), locale);
}

} // namespace calculation
