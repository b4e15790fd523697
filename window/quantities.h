// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/morvelant_form.h"

#include "calculation/compute_command.h"
#include "platform/system_colour.h"

// One quantity of the window: its field, the option that makes it the one computed, its
// validity flag, its row's label and what the compute command calls it. Everything that
// handles the quantities in turn goes through Morvelant_Form::quantities.
struct Morvelant_Form::Quantity {
    QLineEdit* Morvelant_Form::*field;
    QRadioButton* Morvelant_Form::*option;
    // Whether the field passed its latest check.
    platform::Boolean Morvelant_Form::*flag;
    // Its caption names the field and the option to a screen reader.
    QLabel* Morvelant_Form::*rowLabel;
    // What the compute command calls it.
    calculation::Quantity kind;
    // Computes this quantity from the two others, in the formula's order.
    QVariant (*formula)(const double&, const double&);
    // The option's Click handler, run whenever the option becomes selected.
    void (Morvelant_Form::*optionClick)();
    // As the window is created, before its load handler selects the target.
    bool selectedWhenCreated;
    platform::SystemColour colourWhenCreated;
};
