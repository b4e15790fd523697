// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace platform {

// Qt's own texts (a field's context menu, for one) in German, as every text of the program is,
// whatever language the desktop speaks. The translation is carried inside the program, so no
// installed translation is needed.
void installGermanQtTexts(QCoreApplication& application);

} // namespace platform
