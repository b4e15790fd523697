// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QWidget;

namespace platform {

// The program's icon, in its two sizes of 32 x 32 and 16 x 16 pixels.
QIcon programIcon();

// Tells the window system that the window has no task-bar entry. Call it before the window is
// first shown: the window system reads this when the window appears.
void keepOffTaskBar(QWidget* window);

// Lets X window managers give the tool window the keyboard focus under Wine, at start and after
// each message box. Call it before the window is first shown. Does nothing but on Windows.
void letWindowManagerFocus(QWidget* window);

} // namespace platform
