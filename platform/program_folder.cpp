// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

// Takes the executable's directory from Qt, whose application object must already exist.
QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

} // namespace platform
