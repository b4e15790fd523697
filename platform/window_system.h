#pragma once

#include <QIcon>

namespace platform {

// The program's icon, in its two sizes of 32 x 32 and 16 x 16 pixels.
QIcon programIcon();

} // namespace platform
