// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_end.h"

#include <QCoreApplication>

namespace platform {

void leaveEventLoop()
{
    QCoreApplication::exit(0);
}

} // namespace platform
