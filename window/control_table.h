// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/morvelant_form.h"

#include <variant>

// A control member of the window; its type decides what kind of control is created.
using ControlMember =
    std::variant<QWidget * Morvelant_Form::*, QFrame * Morvelant_Form::*,
                 QLabel * Morvelant_Form::*, QLineEdit * Morvelant_Form::*,
                 QRadioButton * Morvelant_Form::*, QPushButton * Morvelant_Form::*>;

// One control of the window. Positions and sizes are in twips, inside the container's client
// area; the container is named as the control's object name is, the window Morvelant_Form.
struct ControlLayout {
    const char* name;
    ControlMember control;
    const char* container;
    int left, top, width, height;
    const char* caption;
    const char* tooltip;
    int tabIndex;
};
