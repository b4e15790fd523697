// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button: checks the two input fields and, when both hold usable values,
// computes the third quantity into the locked field. The window's members here are thin
// adapters over calculation/: the formulas and the compute command's rules.

#include "window/quantities.h"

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

void Morvelant_Form::morvelant_Click()
{
    const Quantity* target = lockedQuantity();
    const calculation::InputChecks checks =
        calculation::checkInputs(fieldTexts(), target ? std::optional(target->kind) : std::nullopt,
                                 QLocale());
    for (const QString& message : checks.messages)
        showMessage_(message);
    for (const Quantity& input : quantities) {
        if (const std::optional<bool> passed = checks.passed[std::size_t(input.kind)])
            this->*input.flag = platform::toBoolean(*passed);
    }

    if (!target)
        return; // no field to write a result into
    // The locked field decides which two flags must both hold: those just written.
    const bool inputsPassed =
        std::all_of(std::begin(quantities), std::end(quantities), [&](const Quantity& input) {
            return &input == target || this->*input.flag == Boolean::True;
        });
    if (inputsPassed)
        morvelant_ausführen();
}

// The quantity to compute is the selected option's; the fields' locks are not asked.
void Morvelant_Form::morvelant_ausführen()
{
    for (const Quantity& target : quantities) {
        if (optionValue(this->*target.option) != Boolean::True)
            continue;
        const QLocale locale;
        const auto operands = calculation::formulaOperands(fieldTexts(), target.kind, locale);
        if (!operands)
            return; // nothing to compute from; the caller checks the texts beforehand
        const QVariant result = target.formula(operands->first, operands->second);
        (this->*target.field)->setText(calculation::writeNumber(result.toDouble(), locale));
        announceResult(this->*target.field);
        return;
    }
}

const Morvelant_Form::Quantity* Morvelant_Form::lockedQuantity() const
{
    for (const Quantity& quantity : quantities) {
        if ((this->*quantity.field)->isReadOnly())
            return &quantity;
    }
    return nullptr;
}
