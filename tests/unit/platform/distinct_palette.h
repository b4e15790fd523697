// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Palettes of the tests' own in which no two colour roles share a colour, so that a colour taken
// from the wrong role shows; one of them as the application's for a while; and what counts as a
// visible difference between two colours.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QtGlobal>

// The test's field background, text and window colours, and every other role in a colour of its
// own, bluish and apart from those three; the same in every colour group.
inline QPalette distinctPalette(const QColor& base, const QColor& text, const QColor& window)
{
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        if (role != QPalette::NoRole)
            palette.setColor(QPalette::ColorRole(role),
                             QColor(role * 12, 90 + role * 7, 250 - role * 9));
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, window);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (int other = 0; other < role; ++other)
            if (role != QPalette::NoRole && other != QPalette::NoRole
                && palette.color(QPalette::ColorRole(role))
                       == palette.color(QPalette::ColorRole(other)))
                qFatal("the test palette gives roles %d and %d one colour", other, role);
    return palette;
}

// The application's palette for as long as this lives; the one before comes back after.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~ApplicationPalette() { QApplication::setPalette(before_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette before_ = QApplication::palette();
};

// Two colours differ at a glance when their red, green and blue differ by 90 of 765 in sum.
inline bool visiblyDiffer(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >= 90;
}
