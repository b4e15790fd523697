// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/morvelant_form_quantities.h"

using platform::SystemColour;
using Form = Morvelant_Form;

// Ties each quantity's field, option, flag, label and formula together in one row, in the order
// mass, energy, speed. The entries are pointers to members, so this one static table holds no
// widgets and must be applied to a form object. Operands must follow the formula's parameter
// order: both are doubles, so a swap still compiles. By the formula in the help text, speed 100
// and mass 10 give 50 joules; swapped, they give 5. Only the energy row starts selected.
const Form::Quantity Form::quantities[] = {
    {
        .field = &Form::Gewicht,
        .option = &Form::Gewicht_check,
        .flag = &Form::GewichtOK,
        .rowLabel = &Form::Label1,
        .kind = calculation::FieldKind::Mass,
        .formula = &Form::ausrechnen_Gramm,
        .operands = {&Form::Joules, &Form::msek},
        .optionClick = &Form::Gewicht_check_Click,
        .selectedWhenCreated = false,
        // Never seen: the load handler's target selection repaints it before the window is
        // first shown, so that start-up goes through the same selection as every later one.
        .colourWhenCreated = SystemColour::Menu,
    },
    {
        .field = &Form::Joules,
        .option = &Form::Joules_Check,
        .flag = &Form::JoulesOK,
        .rowLabel = &Form::Label3,
        .kind = calculation::FieldKind::Energy,
        .formula = &Form::ausrechnen_Joule,
        .operands = {&Form::msek, &Form::Gewicht},
        .optionClick = &Form::Joules_Check_Click,
        .selectedWhenCreated = true,
        .colourWhenCreated = SystemColour::WindowBackground,
    },
    {
        .field = &Form::msek,
        .option = &Form::Msek_check,
        .flag = &Form::msekOK,
        .rowLabel = &Form::Label4,
        .kind = calculation::FieldKind::Speed,
        .formula = &Form::ausrechnen_mSec,
        .operands = {&Form::Joules, &Form::Gewicht},
        .optionClick = &Form::Msek_check_Click,
        .selectedWhenCreated = false,
        .colourWhenCreated = SystemColour::WindowBackground,
    },
};
