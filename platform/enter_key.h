// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QKeyEvent;

namespace platform {

// Return or the keypad's Enter.
bool isEnter(const QKeyEvent& event);

// Lets Enter press the button while it has the focus, as Space does: once for each press, not
// again with every repeat while the key is held down. Qt lets Enter press a push button only
// as the window's default button.
void pressOnEnter(QAbstractButton* button);

} // namespace platform
