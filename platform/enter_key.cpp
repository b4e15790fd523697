// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/enter_key.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace platform {

namespace {

// Turns a press of Return or Enter on a button into a click. pressOnEnter() hands each button a
// filter of its own, which sees key events before the button does.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(*key))
            return false;
        // Repeats are swallowed without a click, so they don't reach the button either.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void pressOnEnter(QAbstractButton* button)
{
    // As the filter's parent, the button deletes it.
    button->installEventFilter(new EnterPressesButton(button));
}

} // namespace platform
