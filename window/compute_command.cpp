// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button: checks the two input fields and, when both hold usable values,
// computes the third quantity into the locked field. The window's members here are thin
// adapters over calculation/: the formulas and the compute command's rules.

#include "window/quantities.h"

#include "calculation/formulas.h"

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
    if (!target)
        return; // only before the load handler has chosen the target
    const calculation::InputChecks checks =
        calculation::checkInputs(fieldTexts(), target->kind, QLocale());
    for (const QString& message : checks.messages)
        showMessage_(message);
    for (const Quantity& input : quantities) {
        if (const std::optional<bool> passed = checks.passed[std::size_t(input.kind)])
            this->*input.flag = platform::toBoolean(*passed);
    }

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
        const std::optional<QString> result =
            calculation::computedText(fieldTexts(), target.kind, QLocale());
        if (!result)
            return; // nothing to compute from; the caller checks the texts beforehand
        (this->*target.field)->setText(*result);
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
