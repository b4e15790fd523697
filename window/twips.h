// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The window's layout is written in twips, 1440 to an inch. How many pixels make an inch is the
// window's logical DPI: 96 under Qt's own scaling, more where the desktop asks for larger type.
inline int pixelsFromTwips(int twips, int dotsPerInch)
{
    return qRound(twips * dotsPerInch / 1440.0);
}

// The window's size, in twips: its client area, without the frame the window system draws.
constexpr int clientWidthTwips = 6645;
constexpr int clientHeightTwips = 2760;
