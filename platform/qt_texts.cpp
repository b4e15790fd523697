// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

// Loads the embedded German catalogue and installs it; after a failed load nothing is installed.
// The application owns the translator.
void installGermanQtTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/translations/qtbase_de.qm")))
        QCoreApplication::installTranslator(translator);
}

} // namespace platform
