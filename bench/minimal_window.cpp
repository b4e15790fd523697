// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory: the least a Qt Widgets program does to show one window.
// It has the calculator's size, so that both paint the same number of pixels.

#include "window/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(pixelsFromTwips(clientWidthTwips, window.logicalDpiX()),
                        pixelsFromTwips(clientHeightTwips, window.logicalDpiY()));
    window.show();
    return application.exec();
}
