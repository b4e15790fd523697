// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the calculator's window into a PNG, for the README.

#include "window/morvelant_form.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: window_picture FILE.png");
        return 2;
    }
    Morvelant_Form window;
    window.show();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
