// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window quantity by quantity: each one's field, option and validity flag by their names,
// and the name its messages give it; and a snapshot of all of that.

#include "recorded_form.h"
#include "platform/system_colour.h"

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

// A quantity as a test names it: the names of its field, option and validity flag, and the name
// its messages give it.
struct QuantityNames {
    const char* field;
    const char* option;
    const char* flag;
    const char* messageName; // as in "Kein Wert bei '…'"
};

// In the order mass, energy, speed, in which the compute command checks the fields.
inline const QuantityNames quantities[] = {
    {"Gewicht", "Gewicht_check", "GewichtOK", "Gewicht des Geschoßes"},
    {"Joules", "Joules_Check", "JoulesOK", "Joules"},
    {"msek", "Msek_check", "msekOK", "Meter pro Sekunde"},
};
inline const QuantityNames& mass = quantities[0];
inline const QuantityNames& energy = quantities[1];
inline const QuantityNames& speed = quantities[2];

// A quantity, or several in turn, in a column of a test's table.
Q_DECLARE_METATYPE(const QuantityNames*)
Q_DECLARE_METATYPE(QList<const QuantityNames*>)

inline QLineEdit* fieldFor(const Morvelant_Form& form, const QuantityNames& quantity)
{
    return fieldNamed(form, quantity.field);
}

inline QRadioButton* optionFor(const Morvelant_Form& form, const QuantityNames& quantity)
{
    return optionNamed(form, quantity.option);
}

inline platform::Boolean flagFor(const Morvelant_Form& form, const QuantityNames& quantity)
{
    return flagNamed(form, quantity.flag);
}

// In the order mass, energy, speed.
inline QList<QLineEdit*> fieldsOf(const Morvelant_Form& form)
{
    QList<QLineEdit*> fields;
    for (const QuantityNames& quantity : quantities)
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
        for (const QuantityNames& quantity : quantities) {
            const QLineEdit* field = fieldFor(form, quantity);
            texts << field->text();
            locked << field->isReadOnly();
            selected << optionFor(form, quantity)->isChecked();
            flags << flagFor(form, quantity);
            colours << platform::backColour(field);
            paintedColours << field->palette().color(QPalette::Base);
        }
    }
    bool operator==(const WindowState&) const = default;
};

// How QCOMPARE shows a state that differs.
inline char* toString(const WindowState& state)
{
    QStringList described;
    for (qsizetype i = 0; i < state.texts.size(); ++i) {
        described << QStringLiteral("[%1] locked %2 selected %3 flag %4 colour %5 painted %6")
                         .arg(state.texts[i])
                         .arg(state.locked[i])
                         .arg(state.selected[i])
                         .arg(qint16(state.flags[i]))
                         .arg(quint32(state.colours[i]), 0, 16)
                         .arg(state.paintedColours[i].name());
    }
    return QTest::toString(described.join(QStringLiteral("; ")));
}
