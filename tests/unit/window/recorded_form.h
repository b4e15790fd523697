// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/boolean.h"
#include "window/morvelant_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

// The fixture most window tests start from: the window with its message boxes and its program end
// recorded instead of shown or carried out.
struct RecordedForm {
    QStringList messages;
    int ends = 0;
    Morvelant_Form form{[this](const QString& text) { messages << text; }, [this] { ++ends; }};
};

// The window's controls by their names, as a screen reader or a test robot finds them.
template <typename Control>
Control* controlNamed(const Morvelant_Form& form, const char* name)
{
    auto* control = form.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

inline QLineEdit* fieldNamed(const Morvelant_Form& form, const char* name)
{
    return controlNamed<QLineEdit>(form, name);
}

inline QRadioButton* optionNamed(const Morvelant_Form& form, const char* name)
{
    return controlNamed<QRadioButton>(form, name);
}

inline QPushButton* buttonNamed(const Morvelant_Form& form, const char* name)
{
    return controlNamed<QPushButton>(form, name);
}

inline QLabel* labelNamed(const Morvelant_Form& form, const char* name)
{
    return controlNamed<QLabel>(form, name);
}

// The window's truth values, a validity flag and an option button's value, are 16 bits: -1 for
// True, 0 for False. A test compares with these, never with platform::Boolean's constants.
constexpr qint16 trueValue = -1;
constexpr qint16 falseValue = 0;

inline qint16 valueOf(platform::Boolean value)
{
    return qint16(value);
}

// A validity flag of the window by its name; valueOf gives its 16 bits.
inline platform::Boolean flagNamed(const Morvelant_Form& form, const char* name)
{
    const QVariant flag = form.property(name);
    if (!flag.isValid())
        qFatal("the window has no flag named %s", name);
    return platform::Boolean(flag.value<qint16>());
}
