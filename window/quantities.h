// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/morvelant_form.h"

#include "calculation/quantity_check.h"
#include "platform/system_colour.h"

// One quantity of the window: its field, the option that makes it the one computed, its
// validity flag, its row's label, its name in messages and its formula. Everything that
// handles the quantities in turn goes through Morvelant_Form::quantities.
struct Morvelant_Form::Quantity {
    QLineEdit* Morvelant_Form::*field;
    QRadioButton* Morvelant_Form::*option;
    // Whether the field passed its latest check.
    platform::Boolean Morvelant_Form::*flag;
    // Its caption names the field and the option to a screen reader.
    QLabel* Morvelant_Form::*rowLabel;
    // As a message names the field: "Kein Wert bei '…'".
    const char* messageName;
    // The option's Click handler, run whenever the option becomes selected.
    void (Morvelant_Form::*optionClick)();
    // Computes this quantity from the texts of the two other fields, in the formula's order.
    QVariant (*formula)(const double&, const double&);
    QLineEdit* Morvelant_Form::*firstOperand;
    QLineEdit* Morvelant_Form::*secondOperand;
    // As the window is created, before its load handler selects the target.
    bool selectedWhenCreated;
    platform::SystemColour colourWhenCreated;
};

// What the user is told when the quantity's field fails its check, with the field's name.
QString rejectionMessage(calculation::Rejection rejection, const Morvelant_Form::Quantity& quantity);
