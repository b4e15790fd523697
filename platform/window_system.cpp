#include "platform/window_system.h"

namespace platform {

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/morvelant-32.xpm"));
    icon.addFile(QStringLiteral(":/icons/morvelant-16.xpm"));
    return icon;
}

} // namespace platform
