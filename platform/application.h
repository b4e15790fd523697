// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Caption of the window and title of every message box.
inline QString applicationTitle()
{
    return QStringLiteral("Morvelant");
}

} // namespace platform
