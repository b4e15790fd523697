// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"
#include "platform/qt_texts.h"
#include "window/morvelant_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt does not count a tool window as a window that keeps the program open, so closing a
    // message box would end the program. The window ends it itself when it closes.
    application.setQuitOnLastWindowClosed(false);
    platform::installGermanQtTexts(application);
    // The program's own accessible descriptions serve every widget of the process.
    platform::installAccessibleInterfaces();
    Morvelant_Form window;
    window.show();
    // Some window managers (openbox) give a new tool window the focus only when it asks.
    window.activateWindow();
    return application.exec();
}
