// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity fields take from the keyboard only what a positive decimal number needs:
// digits, "." and ",", and backspace to correct. Everything else typed, by key or through an
// input method, is dropped before it reaches the field; pasted text and text the program sets
// are not filtered.

#include "window/morvelant_form.h"

#include "platform/enter_key.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr qint16 backspaceCode = 8;
constexpr qint16 enterCode = 13;

// Whether a line edit inserts the text of this press. Qt takes Ctrl and Ctrl+Shift presses for
// shortcuts (Ctrl+V and the like) and types nothing for them but format characters, which
// Windows types with Ctrl+Shift; with Alt, AltGr (reported as Ctrl+Alt on Windows), Meta or
// the keypad it types the text.
bool typesText(const QKeyEvent& event)
{
    if (event.text().isEmpty())
        return false;
    if (event.text().front().category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers != Qt::ControlModifier
        && modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

// The characters a key press types, as key codes: each printable character of its text, or
// backspace or Enter. Empty for presses that type nothing (arrows, Tab, Delete) and for
// shortcuts, which keep their usual meaning.
QList<qint16> typedCodes(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace)
        return {backspaceCode};
    if (platform::isEnter(event))
        return {enterCode};
    if (!typesText(event))
        return {};
    QList<qint16> codes;
    for (const QChar character : event.text()) {
        if (character.category() != QChar::Other_Control)
            codes << qint16(character.unicode());
    }
    return codes;
}

// An input method inserts every character it commits.
QList<qint16> committedCodes(const QInputMethodEvent& event)
{
    QList<qint16> codes;
    for (const QChar character : event.commitString())
        codes << qint16(character.unicode());
    return codes;
}

// The same input method step, committing only the characters that passed. A commit that
// keeps nothing replaces nothing either, as a dropped key press leaves the text alone.
void commitOnly(const QString& kept, QLineEdit* field, const QInputMethodEvent& event)
{
    QInputMethodEvent narrowed(event.preeditString(), event.attributes());
    if (!kept.isEmpty())
        narrowed.setCommitString(kept, event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(field, &narrowed);
}

} // namespace

bool Morvelant_Form::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool inputMethod = event->type() == QEvent::InputMethod;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!(keyPress || inputMethod) || !quantityFields().contains(field))
        return QWidget::eventFilter(watched, event);

    const QList<qint16> codes = keyPress ? typedCodes(*static_cast<QKeyEvent*>(event))
                                         : committedCodes(*static_cast<QInputMethodEvent*>(event));
    if (codes.isEmpty())
        return false;

    QString kept;
    for (qint16 keyCode : codes) {
        quantityField_KeyPress(keyCode);
        if (keyCode != 0)
            kept += QChar(char16_t(keyCode));
    }
    if (kept.size() == codes.size())
        return false; // everything passed: the field handles the press as usual
    if (inputMethod)
        commitOnly(kept, field, *static_cast<QInputMethodEvent*>(event));
    else if (!kept.isEmpty() && !field->isReadOnly())
        field->insert(kept); // part of a several-character press passed (some input methods)
    return true;
}

// The same for all three fields.
void Morvelant_Form::quantityField_KeyPress(qint16& keyCode)
{
    keyCode = filtern_Taste(keyCode).value<qint16>();
}

QVariant Morvelant_Form::filtern_Taste(qint16& keyCode)
{
    const QString allowed = QStringLiteral("1234567890.,") + QChar(backspaceCode);
    const QString typed = QChar(char16_t(keyCode));
    if (!allowed.contains(typed))
        keyCode = 0;
    return QVariant::fromValue<qint16>(keyCode);
}
