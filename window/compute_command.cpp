// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button: checks the two input fields and, when both hold usable values,
// computes the third quantity into the locked field. The window's members here are thin
// adapters over calculation/: the formulas, the check of a quantity and the number texts.

#include "window/quantities.h"

#include "calculation/formulas.h"
#include "calculation/number_text.h"
#include "calculation/quantity_check.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>

using calculation::Rejection;
using platform::Boolean;

QString rejectionMessage(Rejection rejection, const Morvelant_Form::Quantity& quantity)
{
    const char* opening = "Ungültiger Wert bei";
    switch (rejection) {
    case Rejection::Empty:
        opening = "Kein Wert bei";
        break;
    case Rejection::AboveRange:
        opening = "Zu hoher Wert bei";
        break;
    case Rejection::ZeroOrBelow:
        opening = "Zu niedriger Wert bei";
        break;
    case Rejection::Unreadable:
        break;
    }
    return QString::fromUtf8(opening) + QStringLiteral(" '")
         + QString::fromUtf8(quantity.messageName) + u'\'';
}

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
    for (const Quantity& input : quantities) {
        const QLineEdit* field = this->*input.field;
        if (field->isReadOnly())
            continue;
        this->*input.flag = Boolean::True;
        const auto checked = calculation::checkQuantity(field->text(), QLocale());
        if (const Rejection* rejection = std::get_if<Rejection>(&checked)) {
            showMessage_(rejectionMessage(*rejection, input));
            this->*input.flag = Boolean::False;
        }
    }

    for (const Quantity& target : quantities) {
        if (!(this->*target.field)->isReadOnly())
            continue;
        const bool inputsPassed = std::all_of(
            std::begin(quantities), std::end(quantities), [&](const Quantity& input) {
                return &input == &target || this->*input.flag == Boolean::True;
            });
        if (inputsPassed)
            morvelant_ausführen();
        return;
    }
}

void Morvelant_Form::morvelant_ausführen()
{
    for (const Quantity& target : quantities) {
        if (optionValue(this->*target.option) != Boolean::True)
            continue;
        const QLocale locale;
        const auto first = calculation::readNumber((this->*target.firstOperand)->text(), locale);
        const auto second = calculation::readNumber((this->*target.secondOperand)->text(), locale);
        if (!first || !second)
            return; // nothing to compute from; the caller checks the texts beforehand
        const double firstValue = first->value;
        const double secondValue = second->value;
        const QVariant result = target.formula(firstValue, secondValue);
        (this->*target.field)->setText(calculation::writeNumber(result.toDouble(), locale));
        announceResult(this->*target.field);
        return;
    }
}
