// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout at one scale factor or logical DPI, which the environment sets for the
// whole process: the build runs this program once per setting. The program's conversion from
// twips to pixels on stated values; the window's size and every control in its place, from the
// test's own table in twips turned into pixels by the test's own rounding, with its caption; the
// tab stops in the order of their tab indices; and every caption and option mark shown whole,
// neither cut nor covered. It saves a picture of the window at that setting into the test
// artifacts.

#include "recorded_form.h"
#include "window/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// The window's client area and every control, in twips, 1440 to an inch. A control's place is
// inside its container's client area.
constexpr int clientWidth = 6645;
constexpr int clientHeight = 2760;

struct LaidOutControl {
    const char* name;
    const char* container;
    int left, top, width, height;
    const char* caption; // none: the control shows no caption
    int tabIndex;
};

// clang-format off
const LaidOutControl laidOut[] = {
    {"Background", "Morvelant_Form", 0, 0, 6615, 2055, nullptr, 4},
    {"Frame", "Background", 120, 0, 6375, 1935, nullptr, 5},
    {"Label6", "Frame", 600, 0, 735, 255, "Angaben", 21},
    {"Label2", "Frame", 2160, 0, 1455, 375, "Was soll berechnet werden ?", 9},
    {"Label5", "Frame", 3840, 0, 2295, 375, "Wert ( es kann ein . oder ein , verwendet werden )", 20},
    {"Frame4", "Frame", 120, 360, 5895, 135, nullptr, 19},
    {"Label1", "Frame", 120, 600, 2055, 255, "Gewicht des Geschoßes (g)", 12},
    {"Gewicht", "Frame", 3840, 530, 2175, 375, nullptr, 15},
    {"Frame3", "Frame", 120, 840, 5895, 135, nullptr, 10},
    {"Label3", "Frame", 720, 1080, 615, 255, "Joules", 13},
    {"Joules", "Frame", 3840, 970, 2175, 375, nullptr, 16},
    {"Frame1", "Frame", 120, 1320, 5895, 135, nullptr, 11},
    {"Label4", "Frame", 360, 1560, 1455, 255, "Meter pro Sekunde", 14},
    {"msek", "Frame", 3840, 1440, 2175, 375, nullptr, 17},
    {"Frame2", "Frame", 2160, 480, 1575, 1335, nullptr, 6},
    {"Gewicht_check", "Frame2", 720, 120, 255, 255, nullptr, 18},
    {"Joules_Check", "Frame2", 720, 600, 255, 255, "Option1", 7},
    {"Msek_check", "Frame2", 720, 1080, 255, 195, "Option1", 8},
    {"info", "Morvelant_Form", 120, 2160, 495, 495, "Info", 3},
    {"Formeln", "Morvelant_Form", 720, 2160, 1575, 495, "Formeln", 2},
    {"morvelant", "Morvelant_Form", 2400, 2160, 2055, 495, "Morvelant", 0},
    {"ende", "Morvelant_Form", 5040, 2160, 1335, 495, "Beenden", 1},
};
// clang-format on

// 1440 twips make an inch, and the window's logical DPI says how many pixels make one; half a
// pixel rounds up. The test's own conversion, so that the places below do not rest on the
// program's.
int pixels(int twips, int dotsPerInch)
{
    return int(std::lround(twips * dotsPerInch / 1440.0));
}

// Why part of `box` (in the widget's coordinates) cannot be seen: the widget's or a
// container's edge cuts it, or a control drawn above covers it. Empty when the whole box shows.
QString hiddenPart(const QWidget* widget, const QRect& box)
{
    QRect mapped = box;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->rect().contains(mapped))
            return QStringLiteral("%1 cut by the edge of %2")
                .arg(widget->objectName(), w->objectName());
        const QWidget* container = w->parentWidget();
        if (!container)
            break;
        mapped.translate(w->pos());
        const QObjectList& stack = container->children();
        for (qsizetype i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(stack[i]);
            if (above && above->isVisibleTo(container) && above->geometry().intersects(mapped))
                return QStringLiteral("%1 covered by %2")
                    .arg(widget->objectName(), above->objectName());
        }
    }
    return {};
}

// The rectangle a push button's or a label's caption takes, as the widget lays it out.
QRect captionBox(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->fontMetrics().boundingRect(label->contentsRect(),
                                                 int(label->alignment()) | Qt::TextWordWrap,
                                                 label->text());
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().boundingRect(contents, Qt::AlignCenter, button->text());
}

// The window's controls of two kinds, those of the first kind first.
template <typename First, typename Second>
QList<const QWidget*> controlsOf(const Morvelant_Form& form)
{
    QList<const QWidget*> controls;
    for (const First* control : form.findChildren<First*>())
        controls << control;
    for (const Second* control : form.findChildren<Second*>())
        controls << control;
    return controls;
}

QRect selectionMark(const QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void settingTakesEffect();
    void twipsToPixels_data();
    void twipsToPixels();
    void windowSize();
    void controlsWhereLaidOut_data();
    void controlsWhereLaidOut();
    void tabOrderFollowsTabIndices();
    void optionButtonsShowTheirWholeMark();
    void captionsShowWhole();
    void fieldsAndButtonsShowWhole();
    void picture();
};

void LayoutTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Guards the other checks against a platform that ignores the setting it runs under.
void LayoutTest::settingTakesEffect()
{
    RecordedForm recorded;
    const QByteArray fontDpi = qgetenv("QT_FONT_DPI");
    const QByteArray scaleFactor = qgetenv("QT_SCALE_FACTOR");

    const int dpi = fontDpi.isEmpty() ? 96 : fontDpi.toInt();
    QCOMPARE(recorded.form.logicalDpiY(), dpi);
    QCOMPARE(recorded.form.fontMetrics().fontDpi(), dpi);
    QCOMPARE(recorded.form.devicePixelRatioF(),
             scaleFactor.isEmpty() ? 1.0 : scaleFactor.toDouble());
}

void LayoutTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<int>("pixels");

    QTest::newRow("15 twips a pixel at 96") << 1500 << 96 << 100;
    QTest::newRow("below half a pixel") << 7 << 96 << 0;
    QTest::newRow("above half a pixel") << 8 << 96 << 1;
    QTest::newRow("three quarters of a pixel at 120") << 1509 << 120 << 126;
    QTest::newRow("half a pixel at 144 rounds up") << 1505 << 144 << 151;
    QTest::newRow("the window's width at 96") << 6645 << 96 << 443;
    QTest::newRow("the window's height at 96") << 2760 << 96 << 184;
}

// The conversion the layout takes every edge through, held to values worked out by hand.
void LayoutTest::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, dotsPerInch);
    QFETCH(int, pixels);
    QCOMPARE(pixelsFromTwips(twips, dotsPerInch), pixels);
}

// The size, and that it is fixed there: the one place the window's size is checked in process.
void LayoutTest::windowSize()
{
    RecordedForm recorded;
    const Morvelant_Form& form = recorded.form;

    const QSize expected(pixels(clientWidth, form.logicalDpiX()),
                         pixels(clientHeight, form.logicalDpiY()));
    QCOMPARE(form.size(), expected);
    QCOMPARE(form.minimumSize(), expected);
    QCOMPARE(form.maximumSize(), expected);
}

void LayoutTest::controlsWhereLaidOut_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("caption");

    for (const LaidOutControl& control : laidOut) {
        QTest::newRow(control.name)
            << control.container << control.left << control.top << control.width << control.height
            << QString::fromUtf8(control.caption);
    }
}

// Every edge where the layout puts it at this DPI. An option button may be larger than laid
// out, but only as far as its mark needs, and about the same centre.
void LayoutTest::controlsWhereLaidOut()
{
    QFETCH(QString, container);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, caption);
    RecordedForm recorded;
    const auto* control =
        recorded.form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    // Labels and buttons show a caption; panel, frames and fields have none to show.
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control))
        QCOMPARE(control->property("text").toString(), caption);
    else
        QVERIFY(caption.isEmpty());
    const int dpiX = recorded.form.logicalDpiX();
    const int dpiY = recorded.form.logicalDpiY();
    const QRect laidOut(QPoint(pixels(left, dpiX), pixels(top, dpiY)),
                        QPoint(pixels(left + width, dpiX) - 1, pixels(top + height, dpiY) - 1));

    const auto* optionButton = qobject_cast<const QRadioButton*>(control);
    if (!optionButton) {
        QCOMPARE(control->geometry(), laidOut);
        return;
    }
    const QRect actual = control->geometry();
    QCOMPARE(actual.size(), laidOut.size().expandedTo(selectionMark(optionButton).size()));
    QVERIFY2(actual.contains(laidOut), qPrintable(QDebug::toString(actual)));
    // Twice the centre, so that half pixels count.
    const QPoint centreOffset =
        (actual.topLeft() + actual.bottomRight()) - (laidOut.topLeft() + laidOut.bottomRight());
    QVERIFY2(qAbs(centreOffset.x()) <= 1 && qAbs(centreOffset.y()) <= 1,
             qPrintable(QDebug::toString(actual)));
}

// The focus chain that Tab follows holds the controls that take the focus by Tab, in the order
// of the tab indices of the table above: the chain as the window builds it, read without a key
// pressed. What Tab presses reach, with the option group's one stop, is tst_window's.
void LayoutTest::tabOrderFollowsTabIndices()
{
    RecordedForm recorded;
    const Morvelant_Form& form = recorded.form;
    // What the user types into or presses takes the focus by Tab; labels, frames and the panel
    // are passed over. The option buttons have their places in the chain too, where Tab stops
    // at the selected one alone.
    const QStringList inTabOrder = {"Gewicht",      "Joules",     "msek", "Gewicht_check",
                                    "Joules_Check", "Msek_check", "info", "Formeln",
                                    "morvelant",    "ende"};
    QList<std::pair<int, QString>> stops;
    for (const LaidOutControl& control : laidOut) {
        const QString name = QString::fromLatin1(control.name);
        const auto* widget = form.findChild<QWidget*>(name);
        QVERIFY(widget);
        if (!qobject_cast<const QRadioButton*>(widget))
            QVERIFY2(bool(widget->focusPolicy() & Qt::TabFocus) == inTabOrder.contains(name),
                     control.name);
        if (inTabOrder.contains(name))
            stops.append({control.tabIndex, name});
    }
    std::sort(stops.begin(), stops.end());
    QStringList expected;
    for (const auto& stop : stops)
        expected << stop.second;

    // The chain goes round the whole window; from the first stop, each stop once.
    QWidget* first = form.findChild<QWidget*>(expected.front());
    QStringList chain{expected.front()};
    for (QWidget* widget = first->nextInFocusChain(); widget != first;
         widget = widget->nextInFocusChain()) {
        if (expected.contains(widget->objectName()))
            chain << widget->objectName();
    }
    QCOMPARE(chain, expected);
}

void LayoutTest::optionButtonsShowTheirWholeMark()
{
    RecordedForm recorded;
    const QList<QRadioButton*> buttons = recorded.form.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 3);
    for (const QRadioButton* button : buttons) {
        const QString hidden = hiddenPart(button, selectionMark(button));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
}

// Every label's and push button's caption fits inside its control and shows there: the one
// place that a caption fitting its control is checked, at each scale factor and logical DPI.
void LayoutTest::captionsShowWhole()
{
    RecordedForm recorded;
    const QList<const QWidget*> captioned = controlsOf<QLabel, QPushButton>(recorded.form);
    QCOMPARE(captioned.size(), 10);
    for (const QWidget* control : captioned) {
        const QString hidden = hiddenPart(control, captionBox(control));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
}

// What the user types into or clicks on, whole: a control moved onto another shows here.
void LayoutTest::fieldsAndButtonsShowWhole()
{
    RecordedForm recorded;
    const QList<const QWidget*> controls = controlsOf<QLineEdit, QPushButton>(recorded.form);
    QCOMPARE(controls.size(), 7);
    for (const QWidget* control : controls) {
        const QString hidden = hiddenPart(control, control->rect());
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
}

void LayoutTest::picture()
{
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QPixmap picture = form.grab();
    const QDir artifacts(QStringLiteral(TEST_ARTIFACTS_DIR));
    QVERIFY(artifacts.mkpath(QStringLiteral(".")));
    const QString name = QStringLiteral("window-dpi%1-scale%2.png")
                             .arg(form.logicalDpiY())
                             .arg(form.devicePixelRatioF());
    QVERIFY(picture.save(artifacts.filePath(name)));
    form.close();
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
