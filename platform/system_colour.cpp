// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_colour.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

constexpr char backColourProperty[] = "backColour";

QColor blend(const QColor& base, const QColor& other, double share)
{
    return QColor::fromRgbF(float(base.redF() * (1 - share) + other.redF() * share),
                            float(base.greenF() * (1 - share) + other.greenF() * share),
                            float(base.blueF() * (1 - share) + other.blueF() * share));
}

} // namespace

QColor toColour(SystemColour colour, const QPalette& palette)
{
    switch (colour) {
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColour::Menu:
        return palette.color(QPalette::Window);
    case SystemColour::ScrollBar:
        // Qt has no scroll-bar role. A fifth of the way from the field background towards the
        // text colour marks a locked field clearly in light, dark and high-contrast themes alike.
        return blend(palette.color(QPalette::Base), palette.color(QPalette::Text), 0.2);
    }
    return palette.color(QPalette::Base);
}

void setBackColour(QWidget* widget, SystemColour colour)
{
    widget->setProperty(backColourProperty,
                        QVariant::fromValue(static_cast<std::uint32_t>(colour)));
    repaintBackColour(widget);
}

SystemColour backColour(const QWidget* widget)
{
    const QVariant stored = widget->property(backColourProperty);
    return stored.isValid() ? static_cast<SystemColour>(stored.value<std::uint32_t>())
                            : SystemColour::WindowBackground;
}

void repaintBackColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, toColour(backColour(widget), QApplication::palette()));
    widget->setPalette(palette);
}

} // namespace platform
