#include "window/morvelant_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt does not count a tool window as a window that keeps the program open, so closing a
    // message box would end the program. The window ends it itself when it closes.
    application.setQuitOnLastWindowClosed(false);
    Morvelant_Form window;
    window.show();
    return application.exec();
}
