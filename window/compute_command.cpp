// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button: checks the two input fields and, when both hold usable values,
// computes the third quantity into the locked field. The window's members here are thin
// adapters over calculation/: the formulas, the check of a quantity and the number texts.

#include "window/morvelant_form.h"

#include "calculation/formulas.h"
#include "calculation/number_text.h"
#include "calculation/quantity_check.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>

using calculation::Rejection;
using platform::Boolean;

namespace {

// A quantity field, its validity flag and what the user is told when its text fails.
struct FieldCheck {
    QLineEdit* Morvelant_Form::*field;
    Boolean Morvelant_Form::*flag;
    const char* whenEmpty;
    const char* whenAboveRange;
    const char* whenZeroOrBelow;
    const char* whenUnreadable;

    const char* message(Rejection rejection) const
    {
        switch (rejection) {
        case Rejection::Empty:
            return whenEmpty;
        case Rejection::AboveRange:
            return whenAboveRange;
        case Rejection::ZeroOrBelow:
            return whenZeroOrBelow;
        case Rejection::Unreadable:
            return whenUnreadable;
        }
        return whenUnreadable;
    }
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

} // namespace

QVariant Morvelant_Form::ausrechnen_Joule(const double& mSec, const double& gramm)
{
    return QVariant(calculation::energyFrom(mSec, gramm));
}

QVariant Morvelant_Form::ausrechnen_mSec(const double& joule, const double& gramm)
{
    return QVariant(calculation::speedFrom(joule, gramm));
}

QVariant Morvelant_Form::ausrechnen_Gramm(const double& joule, const double& mSec)
{
    return QVariant(calculation::massFrom(joule, mSec));
}

void Morvelant_Form::morvelant_Click()
{
    for (const FieldCheck& check : fieldChecks) {
        const QLineEdit* field = this->*check.field;
        if (field->isReadOnly())
            continue;
        this->*check.flag = Boolean::True;
        const auto checked = calculation::checkQuantity(field->text(), QLocale());
        if (const Rejection* rejection = std::get_if<Rejection>(&checked)) {
            showMessage_(QString::fromUtf8(check.message(*rejection)));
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
        const auto first = calculation::readNumber((this->*conversion.firstOperand)->text(), locale);
        const auto second = calculation::readNumber((this->*conversion.secondOperand)->text(), locale);
        if (!first || !second)
            return; // nothing to compute from; the caller checks the texts beforehand
        const double firstValue = first->value;
        const double secondValue = second->value;
        const QVariant result = conversion.formula(firstValue, secondValue);
        (this->*conversion.result)->setText(calculation::writeNumber(result.toDouble(), locale));
        announceResult(this->*conversion.result);
        return;
    }
}
