#include "window/morvelant_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Morvelant_Form window;
    window.show();
    return application.exec();
}
