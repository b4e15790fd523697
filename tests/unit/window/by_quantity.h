// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window quantity by quantity, through the window's own table of them (window/quantities.h):
// each one's field, option and flag, the messages about it (rejectionMessage), and a snapshot
// of all of that.

#include "window/quantities.h"

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

using Quantity = Morvelant_Form::Quantity;
inline const Quantity& mass = Morvelant_Form::quantities[Morvelant_Form::massRow];
inline const Quantity& energy = Morvelant_Form::quantities[Morvelant_Form::energyRow];
inline const Quantity& speed = Morvelant_Form::quantities[Morvelant_Form::speedRow];

// A quantity, or several in turn, in a column of a test's table.
Q_DECLARE_METATYPE(const Quantity*)
Q_DECLARE_METATYPE(QList<const Quantity*>)
Q_DECLARE_METATYPE(platform::Boolean)

inline QLineEdit* fieldFor(const Morvelant_Form& form, const Quantity& quantity)
{
    return form.*quantity.field;
}

inline QRadioButton* optionFor(const Morvelant_Form& form, const Quantity& quantity)
{
    return form.*quantity.option;
}

// In the order mass, energy, speed.
inline QList<QLineEdit*> fieldsOf(const Morvelant_Form& form)
{
    QList<QLineEdit*> fields;
    for (const Quantity& quantity : Morvelant_Form::quantities)
        fields << fieldFor(form, quantity);
    return fields;
}

// Everything of the window that a click or a key may or may not change, one entry a quantity,
// in the order mass, energy, speed.
struct WindowState {
    QStringList texts;
    QList<bool> locked;
    QList<bool> selected;
    QList<platform::Boolean> flags;
    QList<platform::SystemColour> colours;
    QList<QColor> paintedColours;

    explicit WindowState(const Morvelant_Form& form)
    {
        for (const Quantity& quantity : Morvelant_Form::quantities) {
            const QLineEdit* field = fieldFor(form, quantity);
            texts << field->text();
            locked << field->isReadOnly();
            selected << (optionValue(optionFor(form, quantity)) == platform::Boolean::True);
            flags << form.*quantity.flag;
            colours << platform::backColour(field);
            paintedColours << field->palette().color(QPalette::Base);
        }
    }
    bool operator==(const WindowState&) const = default;
};

// How QCOMPARE shows a state that differs.
inline char* toString(const WindowState& state)
{
    QStringList quantities;
    for (qsizetype i = 0; i < state.texts.size(); ++i) {
        quantities << QStringLiteral("[%1] locked %2 selected %3 flag %4 colour %5 painted %6")
                          .arg(state.texts[i])
                          .arg(state.locked[i])
                          .arg(state.selected[i])
                          .arg(qint16(state.flags[i]))
                          .arg(quint32(state.colours[i]), 0, 16)
                          .arg(state.paintedColours[i].name());
    }
    return QTest::toString(quantities.join(QStringLiteral("; ")));
}
