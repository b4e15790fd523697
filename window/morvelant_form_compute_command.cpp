// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button. Its Click handler checks each input field in turn, tells the user of
// each one that fails and, when both passed, runs morvelant_ausführen, which computes the third
// quantity into the locked field. The checks, messages, formulas and number texts are the
// core's; the window decides which field is checked, which flag is written and what is computed
// from what.

#include "window/morvelant_form_quantities.h"

#include "calculation/formulas.h"
#include "calculation/number_text.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>

using platform::Boolean;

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

// Each box is modal: the next field is checked once the user has closed it.
void Morvelant_Form::morvelant_Click()
{
    for (const Quantity& quantity : quantities) {
        QLineEdit* field = this->*quantity.field;
        if (field->isReadOnly())
            continue; // the target: neither checked nor its flag touched
        this->*quantity.flag = Boolean::True;
        if (const auto rejection = calculation::checkQuantity(field->text(), QLocale())) {
            showMessage_(calculation::rejectionMessage(*rejection, quantity.kind));
            this->*quantity.flag = Boolean::False;
        }
    }

    const Quantity* target = lockedQuantity();
    if (target && inputFlagsHold(*target))
        morvelant_ausführen();
}

// The quantity to compute is the selected option's; the fields' locks are not asked. Nothing
// is checked here: the Click handler has done that.
void Morvelant_Form::morvelant_ausführen()
{
    const Quantity* target = selectedQuantity();
    if (!target)
        return;
    const QLocale locale;
    double operands[2];
    for (std::size_t i = 0; i < target->operands.size(); ++i) {
        const auto number = calculation::readNumber((this->*target->operands[i])->text(), locale);
        if (!number)
            return; // run on its own over a text that is no number: nothing to compute from
        operands[i] = number->value;
    }
    const QVariant result = target->formula(operands[0], operands[1]);
    QLineEdit* targetField = this->*target->field;
    targetField->setText(calculation::writeNumber(result.toDouble(), locale));
    announceResult(targetField);
}

// The first locked field, in the order of the fields.
const Morvelant_Form::Quantity* Morvelant_Form::lockedQuantity() const
{
    for (const Quantity& quantity : quantities) {
        if ((this->*quantity.field)->isReadOnly())
            return &quantity;
    }
    return nullptr;
}

// The first selected option's quantity, in the order of the fields.
const Morvelant_Form::Quantity* Morvelant_Form::selectedQuantity() const
{
    for (const Quantity& quantity : quantities) {
        if (optionValue(this->*quantity.option) == Boolean::True)
            return &quantity;
    }
    return nullptr;
}

// Both flags of the fields beside the target hold True.
bool Morvelant_Form::inputFlagsHold(const Quantity& target) const
{
    return std::all_of(std::begin(quantities), std::end(quantities), [&](const Quantity& input) {
        return &input == &target || this->*input.flag == Boolean::True;
    });
}
