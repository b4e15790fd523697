// SPDX-License-Identifier: GPL-3.0-or-later
// The window apart from computing: its state at start, the fixed tool window, the target that
// follows the selected option however it was selected, the fields' colours and a new palette,
// what a screen reader hears and may change, the tab order with the selected option as its
// group's one tab stop, and closing.

#include "distinct_palette.h"
#include "platform/accessibility.h"
#include "platform/system_colour.h"
#include "shown_form.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QAccessible::State accessibleState(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->state();
}

// The application's palette in these tests (WindowTest::palette_): every role in a colour of its
// own, so that a field painted from the wrong role shows.
const QColor testBase(250, 246, 228);
const QColor testText(30, 20, 40);

// The colour a field shows inside its frame, as grabbed from the screen.
QColor paintedBackground(QLineEdit* field)
{
    const QImage image = field->grab().toImage();
    return image.pixelColor(image.width() - 6, image.height() / 2);
}

// The field of the selected option button must be the only locked one, in the scroll-bar colour,
// and a screen reader must be told so.
void verifyTargetFollowsOption(Morvelant_Form& form)
{
    int locked = 0;
    for (const QuantityNames& quantity : quantities) {
        QRadioButton* option = optionFor(form, quantity);
        QLineEdit* field = fieldFor(form, quantity);
        const bool selected = option->isChecked();
        QCOMPARE(valueOf(optionValue(option)), selected ? trueValue : falseValue);
        QCOMPARE(field->isReadOnly(), selected);
        // The scroll-bar colour &H80000000 and the window background colour &H80000005.
        QCOMPARE(quint32(platform::backColour(field)), selected ? 0x80000000u : 0x80000005u);
        const QColor painted = field->palette().color(QPalette::Base);
        if (selected) {
            QVERIFY2(visiblyDiffer(painted, testBase) && visiblyDiffer(painted, testText),
                     qPrintable(painted.name()));
        } else {
            QCOMPARE(painted, testBase);
        }
        locked += field->isReadOnly();
        QCOMPARE(bool(accessibleState(option).checked), selected);
        QCOMPARE(bool(accessibleState(field).readOnly), selected);
        QCOMPARE(bool(accessibleState(field).editable), !selected);
    }
    QCOMPARE(locked, 1);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startsWithEnergyAsTarget();
    void isAFixedToolWindow();
    void optionClicksMoveTheTarget_data();
    void optionClicksMoveTheTarget();
    void otherWaysOfSelectingMoveTheTarget_data();
    void otherWaysOfSelectingMoveTheTarget();
    void unselectedOptionHandlerChangesNothing_data();
    void unselectedOptionHandlerChangesNothing();
    void switchingKeepsEveryText();
    void lockedFieldStillTakesProgramText();
    void fieldsFollowANewPalette();
    void screenReaderNames_data();
    void screenReaderNames();
    void onlyTheWindowIsAWindow();
    void lockedFieldRefusesAccessibleText_data();
    void lockedFieldRefusesAccessibleText();
    void fieldTextReadsAsOneRun();
    void tabFollowsTabIndex();
    void onlyTheSelectedOptionIsATabStop_data();
    void onlyTheSelectedOptionIsATabStop();
    void clickedOptionTakesTheFocus_data();
    void clickedOptionTakesTheFocus();
    void fieldsDescribeHowToWriteAValue();
    void closing_data();
    void closing();

private:
    const ApplicationPalette palette_{distinctPalette(testBase, testText, QColor(232, 220, 200))};
};

// As the program does at start, once for the whole process.
void WindowTest::initTestCase()
{
    platform::installAccessibleInterfaces();
}

void WindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void WindowTest::startsWithEnergyAsTarget()
{
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;

    QCOMPARE(valueOf(optionValue(optionNamed(form, "Joules_Check"))), trueValue);
    QCOMPARE(valueOf(optionValue(optionNamed(form, "Gewicht_check"))), falseValue);
    QCOMPARE(valueOf(optionValue(optionNamed(form, "Msek_check"))), falseValue);
    // Every field in its colour too: the mass field is created in the menu colour, but the
    // load handler repaints it before anyone sees it.
    verifyTargetFollowsOption(form);
    for (QLineEdit* field : fieldsOf(form))
        QVERIFY(field->text().isEmpty());
    QCOMPARE(valueOf(flagNamed(form, "GewichtOK")), falseValue);
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), falseValue);
    QCOMPARE(valueOf(flagNamed(form, "msekOK")), falseValue);
    QCOMPARE(form.focusWidget(), buttonNamed(form, "morvelant"));
    QVERIFY(recorded.messages.isEmpty());
    QCOMPARE(recorded.ends, 0);
}

// A tool window without minimize and maximize buttons. Its size, fixed at the one laid out in
// twips, is tst_layout's (windowSize), at every scale factor and logical DPI.
void WindowTest::isAFixedToolWindow()
{
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;

    QCOMPARE(form.windowTitle(), QStringLiteral("Morvelant"));
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    for (QPushButton* button : {buttonNamed(form, "info"), buttonNamed(form, "Formeln"),
                                buttonNamed(form, "morvelant"), buttonNamed(form, "ende")})
        QVERIFY(!button->isDefault() && !button->autoDefault());
    QCOMPARE(optionNamed(form, "Joules_Check")->toolTip(), QStringLiteral("Joules"));
    QCOMPARE(fieldNamed(form, "msek")->toolTip(), QStringLiteral("Meter pro Sekunde"));
}

void WindowTest::optionClicksMoveTheTarget_data()
{
    QTest::addColumn<QList<const QuantityNames*>>("clicks");

    QTest::newRow("mass") << QList{&mass};
    QTest::newRow("speed") << QList{&speed};
    QTest::newRow("energy") << QList{&energy};
    QTest::newRow("mass, mass") << QList{&mass, &mass};
    QTest::newRow("mass, speed, energy") << QList{&mass, &speed, &energy};
    QTest::newRow("speed, mass, speed, energy, energy, mass, speed")
        << QList{&speed, &mass, &speed, &energy, &energy, &mass, &speed};
}

void WindowTest::optionClicksMoveTheTarget()
{
    QFETCH(QList<const QuantityNames*>, clicks);
    RecordedForm recorded;

    for (const QuantityNames* clicked : clicks) {
        QTest::mouseClick(optionFor(recorded.form, *clicked), Qt::LeftButton);
        QCOMPARE(valueOf(optionValue(optionFor(recorded.form, *clicked))), trueValue);
        verifyTargetFollowsOption(recorded.form);
    }
}

// An assistive tool selects with the button's accessible action, the program with setChecked;
// either must move the target as a click does.
void WindowTest::otherWaysOfSelectingMoveTheTarget_data()
{
    QTest::addColumn<bool>("byAction");
    QTest::addColumn<QList<const QuantityNames*>>("selections");

    const std::pair<const char*, QList<const QuantityNames*>> selections[] = {
        {"mass", {&mass}},
        {"speed", {&speed}},
        {"mass, speed, energy", {&mass, &speed, &energy}},
        {"speed, mass, mass, energy, speed", {&speed, &mass, &mass, &energy, &speed}},
    };
    for (const bool byAction : {true, false}) {
        const char* way = byAction ? "action" : "program";
        for (const auto& [name, quantities] : selections)
            QTest::addRow("%s %s", way, name) << byAction << quantities;
    }
}

void WindowTest::otherWaysOfSelectingMoveTheTarget()
{
    QFETCH(bool, byAction);
    QFETCH(QList<const QuantityNames*>, selections);
    ShownForm shown;
    QVERIFY(shown.active());

    for (const QuantityNames* selected : selections) {
        QRadioButton* option = optionFor(shown.form, *selected);
        if (byAction) {
            QAccessibleActionInterface* actions =
                QAccessible::queryAccessibleInterface(option)->actionInterface();
            QVERIFY(actions);
            QVERIFY(!actions->actionNames().isEmpty());
            actions->doAction(actions->actionNames().constFirst());
        } else {
            option->setChecked(true);
        }
        QTRY_COMPARE(valueOf(optionValue(option)), trueValue);
        verifyTargetFollowsOption(shown.form);
    }
}

// Something that follows an option's toggled signal (an assistive tool, a script) selects
// another option at once: Qt's group then still reports the first one selected, after the
// second. The first one's handler reads its own button, which is no longer selected, and
// leaves the target with the second.
void WindowTest::unselectedOptionHandlerChangesNothing_data()
{
    QTest::addColumn<const QuantityNames*>("clicked");
    QTest::addColumn<const QuantityNames*>("selectedAtOnce");

    QTest::newRow("speed, then mass") << &speed << &mass;
    QTest::newRow("speed, then energy") << &speed << &energy;
    QTest::newRow("mass, then speed") << &mass << &speed;
    QTest::newRow("mass, then energy") << &mass << &energy;
}

void WindowTest::unselectedOptionHandlerChangesNothing()
{
    QFETCH(const QuantityNames*, clicked);
    QFETCH(const QuantityNames*, selectedAtOnce);
    RecordedForm recorded;
    QRadioButton* clickedOption = optionFor(recorded.form, *clicked);
    QRadioButton* otherOption = optionFor(recorded.form, *selectedAtOnce);
    QObject::connect(clickedOption, &QAbstractButton::toggled, otherOption,
                     [otherOption](bool selected) {
                         if (selected)
                             otherOption->setChecked(true);
                     });

    QTest::mouseClick(clickedOption, Qt::LeftButton);

    QCOMPARE(valueOf(optionValue(otherOption)), trueValue);
    QCOMPARE(valueOf(optionValue(clickedOption)), falseValue);
    verifyTargetFollowsOption(recorded.form);
}

void WindowTest::switchingKeepsEveryText()
{
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("50"));
    fieldNamed(form, "msek")->setText(QStringLiteral("100"));

    for (QRadioButton* option :
         {optionNamed(form, "Gewicht_check"), optionNamed(form, "Msek_check"),
          optionNamed(form, "Joules_Check")}) {
        option->click();
        QCOMPARE(fieldNamed(form, "Gewicht")->text(), QStringLiteral("10"));
        QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("50"));
        QCOMPARE(fieldNamed(form, "msek")->text(), QStringLiteral("100"));
    }
}

void WindowTest::lockedFieldStillTakesProgramText()
{
    ShownForm shown;
    QVERIFY(shown.active());

    fieldNamed(shown.form, "Joules")->setText(QStringLiteral("7"));
    fieldNamed(shown.form, "Joules")->setFocus();
    QTest::keyClicks(fieldNamed(shown.form, "Joules"), QStringLiteral("12"));
    QCOMPARE(fieldNamed(shown.form, "Joules")->text(), QStringLiteral("7"));
}

// The desktop switches to a dark theme while the window is open: every field, the locked one
// included, takes its system colour from the new palette as soon as the change is delivered.
void WindowTest::fieldsFollowANewPalette()
{
    ShownForm shown;
    QVERIFY(shown.active());
    QLineEdit* locked = fieldNamed(shown.form, "Joules");
    QVERIFY(locked->isReadOnly());
    const QColor lockedInLight = locked->palette().color(QPalette::Base);
    const QColor darkBase(30, 32, 40);
    const QColor darkText(225, 230, 215);

    const ApplicationPalette dark(distinctPalette(darkBase, darkText, QColor(52, 48, 60)));
    for (QLineEdit* field : fieldsOf(shown.form)) {
        if (field == locked)
            continue;
        QTRY_COMPARE(field->palette().color(QPalette::Base), darkBase);
        QCOMPARE(paintedBackground(field), darkBase);
    }
    // Repainted in the same pass as the open fields.
    const QColor lockedInDark = locked->palette().color(QPalette::Base);
    QVERIFY(lockedInDark != lockedInLight);
    for (const QColor& painted : {lockedInDark, paintedBackground(locked)})
        QVERIFY2(visiblyDiffer(painted, darkBase) && visiblyDiffer(painted, darkText),
                 qPrintable(painted.name()));
}

void WindowTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    const QString mass = QStringLiteral("Gewicht des Geschoßes (g)");
    const QString speed = QStringLiteral("Meter pro Sekunde");
    QTest::newRow("Gewicht") << "Gewicht" << QAccessible::EditableText << mass;
    QTest::newRow("Gewicht_check") << "Gewicht_check" << QAccessible::RadioButton << mass;
    QTest::newRow("Joules") << "Joules" << QAccessible::EditableText << "Joules";
    QTest::newRow("Joules_Check") << "Joules_Check" << QAccessible::RadioButton << "Joules";
    QTest::newRow("msek") << "msek" << QAccessible::EditableText << speed;
    QTest::newRow("Msek_check") << "Msek_check" << QAccessible::RadioButton << speed;
    QTest::newRow("info") << "info" << QAccessible::Button << "Info";
    QTest::newRow("Formeln") << "Formeln" << QAccessible::Button << "Formeln";
    QTest::newRow("morvelant") << "morvelant" << QAccessible::Button << "Morvelant";
    QTest::newRow("ende") << "ende" << QAccessible::Button << "Beenden";
    QTest::newRow("window") << "Morvelant_Form" << QAccessible::Window << "Morvelant";
    QTest::newRow("Background") << "Background" << QAccessible::Pane << "";
    QTest::newRow("Frame2") << "Frame2" << QAccessible::Grouping << "Was soll berechnet werden ?";
    QTest::newRow("Frame") << "Frame" << QAccessible::Pane << "";
    for (const char* divider : {"Frame1", "Frame3", "Frame4"})
        QTest::newRow(divider) << divider << QAccessible::Separator << "";
}

void WindowTest::screenReaderNames()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    RecordedForm recorded;
    QWidget* widget = control == recorded.form.objectName()
                        ? &recorded.form
                        : recorded.form.findChild<QWidget*>(control);
    QVERIFY(widget);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// A screen reader takes the nearest window above a control for the control's window; a
// container that called itself one would hide its controls.
void WindowTest::onlyTheWindowIsAWindow()
{
    RecordedForm recorded;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&recorded.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->parent()->role(), QAccessible::Application);

    for (QWidget* control : recorded.form.findChildren<QWidget*>()) {
        QAccessibleInterface* above = QAccessible::queryAccessibleInterface(control)->parent();
        for (; above && above != window; above = above->parent())
            QVERIFY2(above->role() != QAccessible::Window && above->role() != QAccessible::Border,
                     qPrintable(control->objectName()));
        QVERIFY2(above == window, qPrintable(control->objectName()));
    }
}

void WindowTest::lockedFieldRefusesAccessibleText_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("openFieldAfter");

    // The open field holds "10" before each change.
    QTest::newRow("insert") << "insert"
                            << "150";
    QTest::newRow("delete") << "delete"
                            << "0";
    QTest::newRow("replace") << "replace"
                             << "25";
    QTest::newRow("set value") << "value"
                               << "33";
}

void WindowTest::lockedFieldRefusesAccessibleText()
{
    QFETCH(QString, change);
    QFETCH(QString, openFieldAfter);
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("10"));
    QVERIFY(fieldNamed(form, "Joules")->isReadOnly());

    for (QLineEdit* field : {fieldNamed(form, "Gewicht"), fieldNamed(form, "Joules")}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable);
        if (change == u"insert")
            editable->insertText(1, QStringLiteral("5"));
        else if (change == u"delete")
            editable->deleteText(0, 1);
        else if (change == u"replace")
            editable->replaceText(0, 2, QStringLiteral("25"));
        else
            accessible->setText(QAccessible::Value, QStringLiteral("33"));
    }

    QCOMPARE(fieldNamed(form, "Gewicht")->text(), openFieldAfter);
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("10"));
    QCOMPARE(QAccessible::queryAccessibleInterface(fieldNamed(form, "Joules"))
                 ->text(QAccessible::Value),
             QStringLiteral("10"));
}

// A screen reader reads a field run by run of equal attributes, and its selection.
void WindowTest::fieldTextReadsAsOneRun()
{
    RecordedForm recorded;
    fieldNamed(recorded.form, "Joules")->setText(QStringLiteral("30,625"));
    fieldNamed(recorded.form, "Joules")->selectAll();
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(fieldNamed(recorded.form, "Joules"))->textInterface();
    QVERIFY(text);

    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(0, 6), QStringLiteral("30,625"));
    int start = -1, end = -1;
    for (int offset : {0, 3, 5}) {
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 6));
    }
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 6));
}

// What Tab presses do in the window as it starts: the focus on Morvelant, then Tab from there in
// the order of the tab indices. That the whole focus chain is built in that order, from the tab
// indices, is tst_layout's (tabOrderFollowsTabIndices).
void WindowTest::tabFollowsTabIndex()
{
    ShownForm shown;
    QVERIFY(shown.active());
    QCOMPARE(QApplication::focusWidget(), buttonNamed(shown.form, "morvelant"));

    for (QWidget* next : {static_cast<QWidget*>(buttonNamed(shown.form, "ende")),
                          static_cast<QWidget*>(buttonNamed(shown.form, "Formeln")),
                          static_cast<QWidget*>(buttonNamed(shown.form, "info")),
                          static_cast<QWidget*>(optionNamed(shown.form, "Joules_Check"))}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

namespace {

// The tab stops in Tab order from `morvelant` round to it again, with the selected option alone
// of its group, at that option's own tab index.
QStringList tabCycle(const Morvelant_Form& form, const QuantityNames& selected)
{
    QStringList cycle{"ende",    "Formeln", "info", "Joules_Check",  "Msek_check",
                      "Gewicht", "Joules",  "msek", "Gewicht_check", "morvelant"};
    for (const QuantityNames& quantity : quantities) {
        if (&quantity != &selected)
            cycle.removeOne(optionFor(form, quantity)->objectName());
    }
    return cycle;
}

} // namespace

// However the option was selected, and whichever direction is taken first.
void WindowTest::onlyTheSelectedOptionIsATabStop_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<const QuantityNames*>("selected");
    QTest::addColumn<bool>("backwardFirst");

    for (const bool backwardFirst : {true, false}) {
        const char* first = backwardFirst ? "Shift+Tab first" : "Tab first";
        QTest::addRow("start, %s", first) << "start" << &energy << backwardFirst;
        for (const char* way : {"mouse", "keyboard", "action", "program"}) {
            for (const QuantityNames* selected : {&mass, &speed, &energy}) {
                QTest::addRow("%s %s, %s", way, selected->messageName, first)
                    << QString::fromLatin1(way) << selected << backwardFirst;
            }
        }
    }
}

void WindowTest::onlyTheSelectedOptionIsATabStop()
{
    QFETCH(QString, way);
    QFETCH(const QuantityNames*, selected);
    QFETCH(bool, backwardFirst);
    ShownForm shown;
    QVERIFY(shown.active());
    const auto press = [](bool backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backward ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget()->objectName();
    };

    QRadioButton* option = optionFor(shown.form, *selected);
    if (way == u"mouse") {
        QTest::mouseClick(option, Qt::LeftButton);
    } else if (way == u"keyboard") {
        // From the selected energy option: Up reaches the mass, Down the speed.
        optionNamed(shown.form, "Joules_Check")->setFocus(Qt::TabFocusReason);
        const QList<Qt::Key> keys = selected == &mass  ? QList{Qt::Key_Up}
                                  : selected == &speed ? QList{Qt::Key_Down}
                                                       : QList{Qt::Key_Down, Qt::Key_Up};
        for (const Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), option);
    } else if (way == u"action") {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(option)->actionInterface();
        QVERIFY(actions);
        QVERIFY(!actions->actionNames().isEmpty());
        actions->doAction(actions->actionNames().constFirst());
    } else if (way == u"program") {
        option->setChecked(true);
    }
    QTRY_COMPARE(valueOf(optionValue(option)), trueValue);
    buttonNamed(shown.form, "morvelant")->setFocus(Qt::OtherFocusReason);

    const QStringList forward = tabCycle(shown.form, *selected);
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << "morvelant";
    for (const bool backwardNow : {backwardFirst, !backwardFirst}) {
        QStringList reached;
        for (qsizetype i = 0; i < forward.size(); ++i)
            reached << press(backwardNow);
        QCOMPARE(reached, backwardNow ? backward : forward);
    }
}

// Also once the focus has left the group, a click on an option that is not selected takes the
// focus there: the arrow keys then move the selection within the group, and Space presses no
// button.
void WindowTest::clickedOptionTakesTheFocus_data()
{
    QTest::addColumn<const QuantityNames*>("clicked");
    QTest::addColumn<bool>("backward");

    for (const bool backward : {false, true}) {
        for (const QuantityNames* clicked : {&mass, &speed}) {
            QTest::addRow("%s after %s", clicked->messageName, backward ? "Shift+Tab" : "Tab")
                << clicked << backward;
        }
    }
}

void WindowTest::clickedOptionTakesTheFocus()
{
    QFETCH(const QuantityNames*, clicked);
    QFETCH(bool, backward);
    ShownForm shown;
    QVERIFY(shown.active());
    QTest::keyClick(buttonNamed(shown.form, "morvelant"), Qt::Key_Tab,
                    backward ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(),
             backward ? static_cast<QWidget*>(fieldNamed(shown.form, "msek"))
                      : static_cast<QWidget*>(buttonNamed(shown.form, "ende")));

    QRadioButton* option = optionFor(shown.form, *clicked);
    QTest::mouseClick(option, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), option);

    QTest::keyClick(option, clicked == &mass ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), optionNamed(shown.form, "Joules_Check"));
    QCOMPARE(valueOf(optionValue(optionNamed(shown.form, "Joules_Check"))), trueValue);
    QTest::keyClick(optionNamed(shown.form, "Joules_Check"), Qt::Key_Space);
    QCOMPARE(shown.ends, 0);
    QVERIFY(shown.messages.isEmpty());
    verifyTargetFollowsOption(shown.form);
}

// A screen reader speaks the heading of the fields' column with each of them.
void WindowTest::fieldsDescribeHowToWriteAValue()
{
    RecordedForm recorded;
    for (QLineEdit* field : fieldsOf(recorded.form)) {
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                 QStringLiteral("Wert ( es kann ein . oder ein , verwendet werden )"));
    }
}

void WindowTest::closing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("close box") << "close";
    QTest::newRow("Beenden") << "ende";
    QTest::newRow("Beenden, then close") << "ende close";
    QTest::newRow("close, then Beenden") << "close ende";
}

void WindowTest::closing()
{
    QFETCH(QString, how);
    ShownForm shown;
    QVERIFY(shown.active());
    fieldNamed(shown.form, "Gewicht")->setText(QStringLiteral("10"));

    for (const QString& step : how.split(u' ')) {
        if (step == u"close")
            QVERIFY(shown.form.close());
        else
            QTest::mouseClick(buttonNamed(shown.form, "ende"), Qt::LeftButton);
    }

    QVERIFY(!shown.form.isVisible());
    QCOMPARE(shown.ends, 1);
    QVERIFY(shown.messages.isEmpty());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
