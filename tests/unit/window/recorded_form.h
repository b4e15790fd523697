// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/morvelant_form.h"

#include <QStringList>

// The fixture most window tests start from: the window with its message boxes and its program end
// recorded instead of shown or carried out.
struct RecordedForm {
    QStringList messages;
    int ends = 0;
    Morvelant_Form form{[this](const QString& text) { messages << text; }, [this] { ++ends; }};
};
