// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout at one scale factor or logical DPI, which the environment sets for the
// whole process: the build runs this program once per setting. The conversion from twips, the
// window's size and every control where the window's own control table puts it, and every
// caption and option mark shown whole, neither cut nor covered. It saves a picture of the
// window at that setting into the test artifacts.

#include "recorded_form.h"
#include "window/control_table.h"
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

namespace {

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
                return QStringLiteral("%1 covered by %2").arg(widget->objectName(),
                                                              above->objectName());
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
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option,
                                                           button);
    return button->fontMetrics().boundingRect(contents, Qt::AlignCenter, button->text());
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
}

// The conversion the layout takes every edge through; the checks below use it too.
void LayoutTest::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, dotsPerInch);
    QFETCH(int, pixels);
    QCOMPARE(pixelsFromTwips(twips, dotsPerInch), pixels);
}

void LayoutTest::windowSize()
{
    RecordedForm recorded;
    const Morvelant_Form& form = recorded.form;

    const QSize expected(pixelsFromTwips(clientWidthTwips, form.logicalDpiX()),
                         pixelsFromTwips(clientHeightTwips, form.logicalDpiY()));
    QCOMPARE(form.size(), expected);
    QCOMPARE(form.minimumSize(), expected);
    QCOMPARE(form.maximumSize(), expected);
}

void LayoutTest::controlsWhereLaidOut_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // In twips, inside the container.
    for (const ControlLayout& row : controlTable)
        QTest::newRow(row.name) << row.left << row.top << row.width << row.height;
}

// Every edge where the layout puts it at this DPI. An option button may be larger than laid
// out, but only as far as its mark needs, and about the same centre.
void LayoutTest::controlsWhereLaidOut()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    RecordedForm recorded;
    const auto* control =
        recorded.form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    const int dpiX = recorded.form.logicalDpiX();
    const int dpiY = recorded.form.logicalDpiY();
    const QRect laidOut(QPoint(pixelsFromTwips(left, dpiX), pixelsFromTwips(top, dpiY)),
                        QPoint(pixelsFromTwips(left + width, dpiX) - 1,
                               pixelsFromTwips(top + height, dpiY) - 1));

    const auto* optionButton = qobject_cast<const QRadioButton*>(control);
    if (!optionButton) {
        QCOMPARE(control->geometry(), laidOut);
        return;
    }
    const QRect actual = control->geometry();
    QCOMPARE(actual.size(), laidOut.size().expandedTo(selectionMark(optionButton).size()));
    QVERIFY2(actual.contains(laidOut), qPrintable(QDebug::toString(actual)));
    // Twice the centre, so that half pixels count.
    const QPoint centreOffset = (actual.topLeft() + actual.bottomRight())
                                - (laidOut.topLeft() + laidOut.bottomRight());
    QVERIFY2(qAbs(centreOffset.x()) <= 1 && qAbs(centreOffset.y()) <= 1,
             qPrintable(QDebug::toString(actual)));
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

void LayoutTest::captionsShowWhole()
{
    RecordedForm recorded;
    const Morvelant_Form& form = recorded.form;
    const QList<const QWidget*> captioned = {form.Label1, form.Label2, form.Label3,
                                             form.Label4, form.Label5, form.Label6, form.info,
                                             form.Formeln, form.morvelant, form.ende};
    for (const QWidget* control : captioned) {
        const QString hidden = hiddenPart(control, captionBox(control));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
}

// What the user types into or clicks on, whole: a control moved onto another shows here.
void LayoutTest::fieldsAndButtonsShowWhole()
{
    RecordedForm recorded;
    QList<const QWidget*> controls;
    for (const QLineEdit* field : recorded.form.findChildren<QLineEdit*>())
        controls << field;
    for (const QPushButton* button : recorded.form.findChildren<QPushButton*>())
        controls << button;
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
