// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The folder that holds the program file, in the platform's own notation: native separators,
// no trailing separator except for a root such as "/" or "C:\".
QString programFolder();

} // namespace platform
