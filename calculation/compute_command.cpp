// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/compute_command.h"

#include "calculation/formulas.h"
#include "calculation/number_text.h"

#include <algorithm>

namespace calculation {

namespace {

// The order here fixes the order of the messages, which differs from the operand order in
// operandsOf. A quantity left out would go unchecked, and computeCommand would count it as passed.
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
    // Reached only with a value outside the enumeration, which is undefined behaviour, so a new
    // quantity needs a case in each of these switches.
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
    // The enumerator's value is the index, here and in InputChecks::passed, so both must keep a
    // slot for each quantity in that order. The reference lives only as long as texts.
    return texts[std::size_t(quantity)];
}

// The quantity from the two others, given in the formula's order.
double computed(Quantity target, double first, double second)
{
    // Both operands are plain doubles, so a swap against operandsOf would still compile. For
    // Energy, 100 m/s and 10 g must arrive as (100, 10).
    switch (target) {
    case Quantity::Mass:
        return massFrom(first, second);
    case Quantity::Energy:
        return energyFrom(first, second);
    case Quantity::Speed:
        return speedFrom(first, second);
    }
    Q_UNREACHABLE();
    return 0.0;
}

// The inputs of each target, in its formula's order.
std::pair<Quantity, Quantity> operandsOf(Quantity target)
{
    switch (target) {
    case Quantity::Mass:
        return {Quantity::Energy, Quantity::Speed};
    case Quantity::Energy:
        return {Quantity::Speed, Quantity::Mass};
    case Quantity::Speed:
        return {Quantity::Energy, Quantity::Mass};
    }
    Q_UNREACHABLE();
    return {};
}

// What the user is told when a quantity's text fails its check, with the field's name.
QString rejectionMessage(Rejection rejection, Quantity quantity)
{
    // An empty mass field gives "Kein Wert bei 'Gewicht des Geschoßes'".
    return QString::fromUtf8(messageOpening(rejection)) + QStringLiteral(" '")
         + QString::fromUtf8(messageName(quantity)) + u'\'';
}

} // namespace

InputChecks checkInputs(const FieldTexts& texts, std::optional<Quantity> target,
                        const QLocale& locale)
{
    InputChecks checks;
    for (const Quantity input : inCheckingOrder) {
        // An empty target equals no quantity, so then all three fields are checked.
        if (input == target)
            continue;
        const auto checked = checkQuantity(textOf(texts, input), locale);
        const Rejection* rejection = std::get_if<Rejection>(&checked);
        if (rejection)
            checks.messages << rejectionMessage(*rejection, input);
        // The skipped target keeps its empty entry, which tells "not checked" apart from passed
        // and failed.
        checks.passed[std::size_t(input)] = !rejection;
    }
    return checks;
}

ComputeOutcome computeCommand(const FieldTexts& texts, Quantity target, const QLocale& locale)
{
    ComputeOutcome outcome{checkInputs(texts, target, locale), std::nullopt};
    // The target's empty entry counts as passed here, otherwise no computation could ever start.
    const bool inputsPassed =
        std::all_of(outcome.passed.begin(), outcome.passed.end(),
                    [](std::optional<bool> passed) { return passed.value_or(true); });
    if (inputsPassed)
        outcome.result = computedText(texts, target, locale);
    return outcome;
}

// Only reads the numbers and applies no range check; that is left to checkInputs. Nothing is
// returned unless both texts read.
std::optional<std::pair<double, double>> formulaOperands(const FieldTexts& texts, Quantity target,
                                                         const QLocale& locale)
{
    const auto [firstInput, secondInput] = operandsOf(target);
    const std::optional<DecimalNumber> first = readNumber(textOf(texts, firstInput), locale);
    if (!first)
        return std::nullopt;
    const std::optional<DecimalNumber> second = readNumber(textOf(texts, secondInput), locale);
    if (!second)
        return std::nullopt;
    return std::pair{first->value, second->value};
}

// Reads the texts afresh and ignores the target's own. With target Energy, speed "100" and mass
// "10" give "50".
std::optional<QString> computedText(const FieldTexts& texts, Quantity target, const QLocale& locale)
{
    const auto operands = formulaOperands(texts, target, locale);
    if (!operands)
        return std::nullopt;
    return writeNumber(computed(target, operands->first, operands->second), locale);
}

} // namespace calculation
