// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace platform {

// References to the desktop's own colours, kept as references so that a field can say which
// one it has; they turn into real colours only when painted, from the current palette.
enum class SystemColour : std::uint32_t {
    ScrollBar = 0x80000000,
    Menu = 0x80000004,
    WindowBackground = 0x80000005,
};

QColor toColour(SystemColour colour, const QPalette& palette);

// Gives the widget this background colour and remembers the reference.
void setBackColour(QWidget* widget, SystemColour colour);
SystemColour backColour(const QWidget* widget);

// Paints the remembered reference again, after the application's palette has changed.
void repaintBackColour(QWidget* widget);

} // namespace platform
