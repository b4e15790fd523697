// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the calculator's window into a PNG, for the README; or prints where its controls lie,
// for the tests that click on the real window.

#include "window/morvelant_form.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

namespace {

// One line for the window and one for each named control: NAME LEFT TOP WIDTH HEIGHT, in the
// screen's own pixels of the window's client area: where the window system scales Qt's pixels
// (Windows at 144 DPI: one and a half to one), these are the scaled ones, which clicks land on.
void printControls(const Morvelant_Form& window)
{
    const qreal ratio = window.devicePixelRatioF();
    const auto onScreen = [ratio](int pixels) { return qRound(pixels * ratio); };
    QTextStream out(stdout);
    const auto printLine = [&](const QString& name, QPoint topLeft, QSize size) {
        out << name << ' ' << onScreen(topLeft.x()) << ' ' << onScreen(topLeft.y()) << ' '
            << onScreen(size.width()) << ' ' << onScreen(size.height()) << '\n';
    };
    printLine(window.objectName(), QPoint(0, 0), window.size());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty())
            printLine(control->objectName(), control->mapTo(&window, QPoint(0, 0)),
                      control->size());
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
