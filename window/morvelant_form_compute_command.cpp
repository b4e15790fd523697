// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button. Its Click handler checks each input field in turn, tells the user of
// each one that fails and, when both passed, runs morvelant_ausführen, which computes the third
// quantity into the locked field. The checks, messages, formulas and number texts are the
// core's; the window decides which field is checked, which flag is written and what is computed
// from what.

#include "window/morvelant_form.h"

#include "calculation/formulas.h"
#include "calculation/number_text.h"
#include "calculation/quantity_check.h"

#include <QLineEdit>
#include <QLocale>

using calculation::FieldKind;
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

namespace {

bool bothTrue(Boolean first, Boolean second)
{
    return first == Boolean::True && second == Boolean::True;
}

} // namespace

// The fields in the order mass, energy, speed. Each box is modal: the next field is checked once
// the user has closed it.
void Morvelant_Form::morvelant_Click()
{
    checkOpenField(Gewicht, GewichtOK, FieldKind::Mass);
    checkOpenField(Joules, JoulesOK, FieldKind::Energy);
    checkOpenField(msek, msekOK, FieldKind::Speed);
    if (inputFlagsHold())
        morvelant_ausführen();
}

// The locked field is the target: neither checked nor its flag touched.
void Morvelant_Form::checkOpenField(const QLineEdit* field, Boolean& flag, FieldKind kind)
{
    if (field->isReadOnly())
        return;
    flag = Boolean::True;
    if (const auto rejection = calculation::checkQuantity(field->text(), QLocale())) {
        showMessage_(calculation::rejectionMessage(*rejection, kind));
        flag = Boolean::False;
    }
}

// The first locked field, in the order of the fields, is the target; the flags of the two others
// must both hold True.
bool Morvelant_Form::inputFlagsHold() const
{
    if (Gewicht->isReadOnly())
        return bothTrue(JoulesOK, msekOK);
    if (Joules->isReadOnly())
        return bothTrue(GewichtOK, msekOK);
    if (msek->isReadOnly())
        return bothTrue(GewichtOK, JoulesOK);
    return false; // no field locked: nothing to compute into
}

// The quantity to compute is the first selected option's, in the order of the fields; the
// fields' locks are not asked. Nothing is checked here: the Click handler has done that.
void Morvelant_Form::morvelant_ausführen()
{
    if (optionValue(Gewicht_check) == Boolean::True)
        computeInto(Gewicht, &ausrechnen_Gramm, Joules, msek);
    else if (optionValue(Joules_Check) == Boolean::True)
        computeInto(Joules, &ausrechnen_Joule, msek, Gewicht);
    else if (optionValue(Msek_check) == Boolean::True)
        computeInto(msek, &ausrechnen_mSec, Joules, Gewicht);
}

// The operands are read in the order the formula takes them.
void Morvelant_Form::computeInto(QLineEdit* target, Formula formula, const QLineEdit* firstOperand,
                                 const QLineEdit* secondOperand)
{
    const QLocale locale;
    const auto first = calculation::readNumber(firstOperand->text(), locale);
    const auto second = calculation::readNumber(secondOperand->text(), locale);
    if (!first || !second)
        return; // run on its own over a text that is no number: nothing to compute from
    const QVariant result = formula(first->value, second->value);
    target->setText(calculation::writeNumber(result.toDouble(), locale));
    announceResult(target);
}
