// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the calculator's window into a PNG, for the README; or prints where its controls lie,
// for the tests that click on the real window.

#include "window/morvelant_form.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

namespace {

// One line for the window and one for each named control: NAME LEFT TOP WIDTH HEIGHT, in
// pixels of the window's client area.
void printControls(const Morvelant_Form& window)
{
    QTextStream out(stdout);
    out << window.objectName() << " 0 0 " << window.width() << ' ' << window.height() << '\n';
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty())
            continue;
        const QPoint topLeft = control->mapTo(&window, QPoint(0, 0));
        out << control->objectName() << ' ' << topLeft.x() << ' ' << topLeft.y() << ' '
            << control->width() << ' ' << control->height() << '\n';
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: window_picture FILE.png | window_picture --controls");
        return 2;
    }
    Morvelant_Form window;
    if (qstrcmp(argv[1], "--controls") == 0) {
        printControls(window);
        return 0;
    }
    window.show();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
