// The quantity fields take from the keyboard only what a positive decimal number needs:
// digits, "." and ",", and backspace to correct. Everything else typed is dropped before it
// reaches the field; pasted text and text the program sets are not filtered.

#include "window/morvelant_form.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr qint16 backspaceCode = 8;
constexpr qint16 enterCode = 13;

// The characters a key press types, as key codes: each printable character of its text, or
// backspace or Enter. Empty for presses that type nothing (arrows, Tab, Delete) and for
// shortcuts (Ctrl+V and the like), which keep their usual meaning.
QList<qint16> typedCodes(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace)
        return {backspaceCode};
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return {enterCode};
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    QList<qint16> codes;
    for (const QChar character : event.text()) {
        if (character.category() != QChar::Other_Control)
            codes << qint16(character.unicode());
    }
    return codes;
}

} // namespace

bool Morvelant_Form::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (event->type() != QEvent::KeyPress || !field
        || (field != Gewicht && field != Joules && field != msek))
        return QWidget::eventFilter(watched, event);

    const QList<qint16> codes = typedCodes(*static_cast<QKeyEvent*>(event));
    if (codes.isEmpty())
        return false;

    QString kept;
    for (qint16 KeyAscii : codes) {
        quantityField_KeyPress(KeyAscii);
        if (KeyAscii != 0)
            kept += QChar(char16_t(KeyAscii));
    }
    if (kept.size() == codes.size())
        return false; // everything passed: the field handles the press as usual
    // Part of a several-character press passed (rare: only some input methods send those).
    if (!kept.isEmpty() && !field->isReadOnly())
        field->insert(kept);
    return true;
}

// The same for all three fields.
void Morvelant_Form::quantityField_KeyPress(qint16& KeyAscii)
{
    KeyAscii = filtern_Taste(KeyAscii).value<qint16>();
}

QVariant Morvelant_Form::filtern_Taste(qint16& KeyAscii)
{
    const QString allowed = QStringLiteral("1234567890.,") + QChar(backspaceCode);
    const QString typed = QChar(char16_t(KeyAscii));
    if (allowed.indexOf(typed, 0, Qt::CaseInsensitive) < 0)
        KeyAscii = 0;
    return QVariant::fromValue<qint16>(KeyAscii);
}
