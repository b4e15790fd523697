// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/morvelant_form.h"

#include "calculation/quantity_check.h"
#include "platform/system_colour.h"

#include <array>

// One quantity of the window: its field, the option that makes it the one computed, its
// validity flag, its row's label, the name its messages give it and how it is computed.
// Everything that handles the quantities in turn goes through Morvelant_Form::quantities.
struct Morvelant_Form::Quantity {
    QLineEdit* Morvelant_Form::*field;
    QRadioButton* Morvelant_Form::*option;
    // Whether the field passed its latest check.
    platform::Boolean Morvelant_Form::*flag;
    // Its caption names the field and the option to a screen reader.
    QLabel* Morvelant_Form::*rowLabel;
    // Which field a rejection message names.
    calculation::FieldKind kind;
    // Computes this quantity from the two other fields, read in the order the formula takes
    // them.
    QVariant (*formula)(const double&, const double&);
    std::array<QLineEdit * Morvelant_Form::*, 2> operands;
    // The option's Click handler, run whenever the option becomes selected.
    void (Morvelant_Form::*optionClick)();
    // As the window is created, before its load handler selects the target.
    bool selectedWhenCreated;
    platform::SystemColour colourWhenCreated;
};
