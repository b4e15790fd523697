// SPDX-License-Identifier: GPL-3.0-or-later
// A second reference, not the floor: the minimal window with one label. Any window that shows
// a word makes the toolkit load its font system; this shows what that alone costs.

#include "window/twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(pixelsFromTwips(clientWidthTwips, window.logicalDpiX()),
                        pixelsFromTwips(clientHeightTwips, window.logicalDpiY()));
    QLabel label(QStringLiteral("Morvelant"), &window);
    window.show();
    return application.exec();
}
