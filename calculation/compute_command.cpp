// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button: checks the two input fields and, when both hold usable values,
// computes the third quantity into the locked field.

#include "window/morvelant_form.h"

#include "platform/number_text.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <optional>

using platform::Boolean;

namespace {

// Values pass from above 0 up to 1000000 = 10^6. Positive values below 10^-28 are finer than
// the exact decimal steps the range is counted in and count as 0.
constexpr int highestPowerOfTen = 6;
constexpr int finestPowerOfTen = -28;

// A quantity field, its validity flag and what the user is told when its text fails.
struct FieldCheck {
    QLineEdit* Morvelant_Form::*field;
    Boolean Morvelant_Form::*flag;
    const char* whenEmpty;
    const char* whenTooHigh;
    const char* whenTooLow;
    const char* whenUnreadable;
};

// In the order in which the fields are checked and their messages shown.
const FieldCheck fieldChecks[] = {
    {&Morvelant_Form::Gewicht, &Morvelant_Form::GewichtOK,
     "Kein Wert bei 'Gewicht des Geschoßes'", "Zu hoher Wert bei 'Gewicht des Geschoßes'",
     "Zu niedriger Wert bei 'Gewicht des Geschoßes'", "Ungültiger Wert bei 'Gewicht des Geschoßes'"},
    {&Morvelant_Form::Joules, &Morvelant_Form::JoulesOK,
     "Kein Wert bei 'Joules'", "Zu hoher Wert bei 'Joules'",
     "Zu niedriger Wert bei 'Joules'", "Ungültiger Wert bei 'Joules'"},
    {&Morvelant_Form::msek, &Morvelant_Form::msekOK,
     "Kein Wert bei 'Meter pro Sekunde'", "Zu hoher Wert bei 'Meter pro Sekunde'",
     "Zu niedriger Wert bei 'Meter pro Sekunde'", "Ungültiger Wert bei 'Meter pro Sekunde'"},
};

// What a selected option button computes: from which two fields, with which formula, into
// which field.
struct Conversion {
    QRadioButton* Morvelant_Form::*option;
    QLineEdit* Morvelant_Form::*firstOperand;
    QLineEdit* Morvelant_Form::*secondOperand;
    QVariant (*formula)(const double&, const double&);
    QLineEdit* Morvelant_Form::*result;
};

const Conversion conversions[] = {
    {&Morvelant_Form::Gewicht_check, &Morvelant_Form::Joules, &Morvelant_Form::msek,
     &Morvelant_Form::ausrechnen_Gramm, &Morvelant_Form::Gewicht},
    {&Morvelant_Form::Joules_Check, &Morvelant_Form::msek, &Morvelant_Form::Gewicht,
     &Morvelant_Form::ausrechnen_Joule, &Morvelant_Form::Joules},
    {&Morvelant_Form::Msek_check, &Morvelant_Form::Joules, &Morvelant_Form::Gewicht,
     &Morvelant_Form::ausrechnen_mSec, &Morvelant_Form::msek},
};

// The message for a text that is not a usable value, or nothing when it is one.
const char* problemWith(const QString& text, const FieldCheck& check)
{
    if (text.isEmpty())
        return check.whenEmpty;
    const std::optional<platform::DecimalNumber> number = platform::readNumber(text, QLocale());
    if (!number)
        return check.whenUnreadable;
    if (!number->negative && number->magnitudeAbovePowerOfTen(highestPowerOfTen))
        return check.whenTooHigh;
    if (number->negative || number->magnitudeBelowPowerOfTen(finestPowerOfTen))
        return check.whenTooLow;
    return nullptr;
}

} // namespace

void Morvelant_Form::morvelant_Click()
{
    for (const FieldCheck& check : fieldChecks) {
        const QLineEdit* field = this->*check.field;
        if (field->isReadOnly())
            continue;
        this->*check.flag = Boolean::True;
        if (const char* problem = problemWith(field->text(), check)) {
            showMessage_(QString::fromUtf8(problem));
            this->*check.flag = Boolean::False;
        }
    }

    for (const FieldCheck& target : fieldChecks) {
        if (!(this->*target.field)->isReadOnly())
            continue;
        const bool inputsPassed = std::all_of(
            std::begin(fieldChecks), std::end(fieldChecks), [&](const FieldCheck& input) {
                return &input == &target || this->*input.flag == Boolean::True;
            });
        if (inputsPassed)
            morvelant_ausführen();
        return;
    }
}

void Morvelant_Form::morvelant_ausführen()
{
    for (const Conversion& conversion : conversions) {
        if (value(this->*conversion.option) != Boolean::True)
            continue;
        const QLocale locale;
        const auto first = platform::readNumber((this->*conversion.firstOperand)->text(), locale);
        const auto second = platform::readNumber((this->*conversion.secondOperand)->text(), locale);
        if (!first || !second)
            return; // nothing to compute from; the caller checks the texts beforehand
        const double firstValue = first->value;
        const double secondValue = second->value;
        const QVariant result = conversion.formula(firstValue, secondValue);
        (this->*conversion.result)->setText(platform::writeNumber(result.toDouble(), locale));
        announceResult(this->*conversion.result);
        return;
    }
}
