// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's colours that a field names, as a palette paints them: the window background colour
// in the palette's field background (Base), the menu colour in its window colour, the scroll-bar
// colour apart from both field background and text; and a widget given one painted from the
// application's palette, again after that palette changed.

#include "distinct_palette.h"
#include "platform/system_colour.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using platform::SystemColour;

namespace {

const QColor lightBase(250, 246, 228);
const QColor lightText(30, 20, 40);
const QColor lightWindow(232, 220, 200);
const QColor darkBase(30, 32, 40);
const QColor darkText(225, 230, 215);
const QColor darkWindow(52, 48, 60);

QPalette light()
{
    return distinctPalette(lightBase, lightText, lightWindow);
}

QPalette dark()
{
    return distinctPalette(darkBase, darkText, darkWindow);
}

} // namespace

class SystemColourTest : public QObject {
    Q_OBJECT

private slots:
    void referenceNamesItsRole_data();
    void referenceNamesItsRole();
    void scrollBarColourStandsOut_data();
    void scrollBarColourStandsOut();
    void widgetPaintedFromTheApplicationPalette_data();
    void widgetPaintedFromTheApplicationPalette();
};

void SystemColourTest::referenceNamesItsRole_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<SystemColour>("reference");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("light, window background")
        << light() << SystemColour::WindowBackground << lightBase;
    QTest::newRow("light, menu") << light() << SystemColour::Menu << lightWindow;
    QTest::newRow("dark, window background")
        << dark() << SystemColour::WindowBackground << darkBase;
    QTest::newRow("dark, menu") << dark() << SystemColour::Menu << darkWindow;
}

void SystemColourTest::referenceNamesItsRole()
{
    QFETCH(QPalette, palette);
    QFETCH(SystemColour, reference);
    QFETCH(QColor, expected);

    QCOMPARE(platform::toColour(reference, palette), expected);
}

void SystemColourTest::scrollBarColourStandsOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");

    QTest::newRow("light") << light() << lightBase << lightText;
    QTest::newRow("dark") << dark() << darkBase << darkText;
}

// A locked field in the scroll-bar colour is told apart from an open one, and its text stays
// readable.
void SystemColourTest::scrollBarColourStandsOut()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, base);
    QFETCH(QColor, text);

    const QColor locked = platform::toColour(SystemColour::ScrollBar, palette);
    QVERIFY2(visiblyDiffer(locked, base), qPrintable(locked.name() + " vs " + base.name()));
    QVERIFY2(visiblyDiffer(locked, text), qPrintable(locked.name() + " vs " + text.name()));
}

void SystemColourTest::widgetPaintedFromTheApplicationPalette_data()
{
    QTest::addColumn<SystemColour>("reference");
    QTest::addColumn<QColor>("inLight");
    QTest::addColumn<QColor>("inDark");

    QTest::newRow("window background") << SystemColour::WindowBackground << lightBase << darkBase;
    QTest::newRow("menu") << SystemColour::Menu << lightWindow << darkWindow;
}

// The widget keeps the reference, not the colour: painted again after the desktop's palette
// changed, it takes the colour from the new one.
void SystemColourTest::widgetPaintedFromTheApplicationPalette()
{
    QFETCH(SystemColour, reference);
    QFETCH(QColor, inLight);
    QFETCH(QColor, inDark);

    const ApplicationPalette lightPalette(light());
    QLineEdit field;
    platform::setBackColour(&field, reference);
    QCOMPARE(platform::backColour(&field), reference);
    QCOMPARE(field.palette().color(QPalette::Base), inLight);

    const ApplicationPalette darkPalette(dark());
    platform::repaintBackColour(&field);
    QCOMPARE(platform::backColour(&field), reference);
    QCOMPARE(field.palette().color(QPalette::Base), inDark);
}

QTEST_MAIN(SystemColourTest)
#include "tst_system_colour.moc"
