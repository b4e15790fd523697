// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard and input methods can put into the quantity fields: the filter on every key
// code, typing with modifiers and editing keys, the locked field, input-method commits, pasted
// text, and Enter pressing the focused button.

#include "shown_form.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class KeyFilterTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void passesExactlyTheAllowedCharacters();
    void typing_data();
    void typing();
    void lockedFieldStaysUnchanged_data();
    void lockedFieldStaysUnchanged();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void pastedTextArrivesUnfiltered();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

namespace {

// One key press that types several characters at once, as some input methods send them.
class SeveralCharactersPress : public QTestEvent {
public:
    explicit SeveralCharactersPress(const QString& text) : text_(text) {}
    void simulate(QWidget* widget) override
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text_);
        QApplication::sendEvent(widget, &press);
    }
    QTestEvent* clone() const override { return new SeveralCharactersPress(text_); }

private:
    QString text_;
};

QTestEventList severalCharactersPress(const QString& text)
{
    QTestEventList keys;
    keys.append(new SeveralCharactersPress(text));
    return keys;
}

// Holds the key down: its press, `repeats` presses that the keyboard repeats, its release.
void holdKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    QTest::keyPress(widget, key, modifiers);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\r"), true);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), true);
        QApplication::sendEvent(widget, &release);
        QApplication::sendEvent(widget, &press);
    }
    QTest::keyRelease(widget, key, modifiers);
}

} // namespace

void KeyFilterTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Every 16-bit character code, committed alone into a field as an input method commits it,
// which the key filter sees as a typed key code: the thirteen codes of backspace, ",", "." and
// "0" to "9" arrive unchanged, every other is dropped.
void KeyFilterTest::passesExactlyTheAllowedCharacters()
{
    RecordedForm recorded;
    QLineEdit* gewicht = fieldNamed(recorded.form, "Gewicht");
    const QList<int> passing = {8, 44, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};

    for (int code = 0; code <= 0xFFFF; ++code) {
        const QString typed{QChar(char16_t(code))};
        gewicht->clear();
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(gewicht, &commit);
        const QString expected = passing.contains(code) ? typed : QString();
        if (gewicht->text() != expected)
            QFAIL(qPrintable(
                QStringLiteral("code %1: the field holds [%2]").arg(code).arg(gewicht->text())));
    }
}

// What typing does, in the mass field; every field goes through the same filter, which the
// last rows show.
void KeyFilterTest::typing_data()
{
    // clang-format off
    QTest::addColumn<const QuantityNames*>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("after");

    const auto typed = [](const QString& text) {
        QTestEventList keys;
        keys.addKeyClicks(text);
        return keys;
    };
    const auto pressed = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTestEventList keys;
        keys.addKeyClick(key, modifiers);
        return keys;
    };
    const auto row = [](const char* what) -> QTestData& {
        return QTest::newRow(what) << &mass;
    };

    row("digits") << "" << typed("1234567890") << "1234567890";
    row("separators") << "" << typed(".,") << ".,";
    row("1,2,3") << "" << typed("1,2,3") << "1,2,3";
    row(",5") << "" << typed(",5") << ",5";
    row("1.000,5") << "" << typed("1.000,5") << "1.000,5";
    row("007") << "" << typed("007") << "007";
    row("letters") << "12" << typed("eEaZ") << "12";
    row("exponent") << "" << typed("1e5") << "15";
    row("signs and blank") << "5" << typed("-+ ") << "5";
    row("backspace") << "123" << pressed(Qt::Key_Backspace) << "12";
    row("Return") << "5" << pressed(Qt::Key_Return) << "5";
    row("Enter") << "5" << pressed(Qt::Key_Enter) << "5";
    row("shifted letter") << "5" << pressed(Qt::Key_A, Qt::ShiftModifier) << "5";
    // A line edit types the text of these presses; only Ctrl and Ctrl+Shift make shortcuts.
    row("Alt+A") << "5" << pressed(Qt::Key_A, Qt::AltModifier) << "5";
    row("AltGr as Ctrl+Alt+E") << "5" << pressed(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier) << "5";
    row("Meta+X") << "5" << pressed(Qt::Key_X, Qt::MetaModifier) << "5";
    row("Ctrl+keypad minus") << "5" << pressed(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier) << "5";
    row("Alt+7") << "5" << pressed(Qt::Key_7, Qt::AltModifier) << "57";
    row("one press typing 1a2") << "5" << severalCharactersPress("1a2") << "512";
    QTestEventList editing;
    editing.addKeyClick(Qt::Key_Home);
    editing.addKeyClick(Qt::Key_Delete);
    editing.addKeyClick(Qt::Key_End);
    editing.addKeyClicks("9");
    row("Home, Delete, End") << "123" << editing << "239";
    QTestEventList replacing;
    replacing.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    replacing.addKeyClicks("7");
    row("Ctrl+A replaces") << "123" << replacing << "7";
    QTestEventList redoing;
    redoing.addKeyClicks("3");
    redoing.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    redoing.addKeyClick(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    row("Ctrl+Shift+Z redoes") << "12" << redoing << "123";
    QTestEventList selectingWord;
    selectingWord.addKeyClick(Qt::Key_End);
    selectingWord.addKeyClick(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    selectingWord.addKeyClicks("7");
    row("Ctrl+Shift+Left selects") << "123" << selectingWord << "7";

    for (const QuantityNames& field : quantities) {
        QTest::addRow("filtered in %s", field.messageName)
            << &field << "5" << typed("1a,-e2") << "51,2";
    }
    // clang-format on
}

void KeyFilterTest::typing()
{
    QFETCH(const QuantityNames*, field);
    QFETCH(QString, before);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, after);

    ShownForm shown;
    QVERIFY(shown.active());
    // Another quantity is the one computed, so that the field is open for typing.
    optionFor(shown.form, field == &energy ? speed : energy)->click();
    QLineEdit* edit = fieldFor(shown.form, *field);
    edit->setText(before);
    edit->setFocus();

    keys.simulate(edit);

    QCOMPARE(edit->text(), after);
}

void KeyFilterTest::lockedFieldStaysUnchanged_data()
{
    QTest::addColumn<QTestEventList>("keys");

    QTestEventList typed;
    typed.addKeyClicks("12a");
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("typed 12a") << typed;
    QTest::newRow("backspace") << backspace;
    QTest::newRow("one press typing 1a2") << severalCharactersPress("1a2");
}

void KeyFilterTest::lockedFieldStaysUnchanged()
{
    QFETCH(QTestEventList, keys);

    ShownForm shown;
    QVERIFY(shown.active());
    QLineEdit* locked = fieldNamed(shown.form, "Joules");
    locked->setText(QStringLiteral("50"));
    locked->setFocus();

    keys.simulate(locked);

    QCOMPARE(locked->text(), QStringLiteral("50"));
}

// Dead keys, compose sequences and Asian input methods hand over their characters as a commit
// instead of key presses.
void KeyFilterTest::inputMethodCommits_data()
{
    QTest::addColumn<const QuantityNames*>("field");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<int>("replacedLength");
    QTest::addColumn<QString>("after");

    QTest::newRow("mass 5") << &mass << "5" << 0 << "125";
    QTest::newRow("mass ,") << &mass << "," << 0 << "12,";
    QTest::newRow("mass \u00e9") << &mass << QStringLiteral("\u00e9") << 0 << "12";
    QTest::newRow("mass fullwidth 12") << &mass << QStringLiteral("\uff11\uff12") << 0 << "12";
    QTest::newRow("speed a5,b") << &speed << "a5,b" << 0 << "125,";
    QTest::newRow("speed 7 over the 2") << &speed << "7" << 1 << "17";
    QTest::newRow("speed x over the 2") << &speed << "x" << 1 << "12";
}

void KeyFilterTest::inputMethodCommits()
{
    QFETCH(const QuantityNames*, field);
    QFETCH(QString, committed);
    QFETCH(int, replacedLength);
    QFETCH(QString, after);

    RecordedForm recorded;
    QLineEdit* edit = fieldFor(recorded.form, *field);
    edit->setText(QStringLiteral("12"));
    QInputMethodEvent commit;
    commit.setCommitString(committed, -replacedLength, replacedLength);

    QApplication::sendEvent(edit, &commit);

    QCOMPARE(edit->text(), after);
}

void KeyFilterTest::pastedTextArrivesUnfiltered()
{
    ShownForm shown;
    QVERIFY(shown.active());
    fieldNamed(shown.form, "msek")->setText(QStringLiteral("100"));
    fieldNamed(shown.form, "Gewicht")->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("-5"));

    QTest::keyClick(fieldNamed(shown.form, "Gewicht"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fieldNamed(shown.form, "Gewicht")->text(), QStringLiteral("-5"));

    buttonNamed(shown.form, "morvelant")->click();
    QCOMPARE(shown.messages, QStringList{"Zu niedriger Wert bei 'Gewicht des Geschoßes'"});
}

// Enter and keypad Enter press the focused push button, as Space does, although the window
// has no default button. Each press shows what one click on the button gives in the window as it
// starts, by the boxes' openings: the compute button reports the two empty input fields, each
// help button opens its box, Beenden ends the program. Which field's message comes first, and
// what the boxes say in whole, is stated where each button's click is tested
// (tst_compute_command, tst_help_boxes); here a lost press shows as no box, a repeated one as
// more.
void KeyFilterTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QStringList>("messageOpenings");
    QTest::addColumn<int>("ends");

    const struct {
        const char* name;
        QStringList messageOpenings;
        int ends;
    } buttons[] = {
        {"morvelant", {"Kein Wert bei", "Kein Wert bei"}, 0},
        {"info", {"Info :\r"}, 0},
        {"Formeln", {"Die Formeln für die Berechnung:\r"}, 0},
        {"ende", {}, 1},
    };
    // A held key repeats its press; the button is pressed once all the same.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int repeats;
    } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier, 0},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0},
                {"held Return", Qt::Key_Return, Qt::NoModifier, 3}};
    for (const auto& pressed : keys) {
        for (const auto& button : buttons) {
            QTest::addRow("%s %s", button.name, pressed.name)
                << QString::fromLatin1(button.name) << int(pressed.key) << int(pressed.modifiers)
                << pressed.repeats << button.messageOpenings << button.ends;
        }
    }
}

void KeyFilterTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(QStringList, messageOpenings);
    QFETCH(int, ends);
    ShownForm shown;
    QVERIFY(shown.active());
    auto* pressed = shown.form.findChild<QPushButton*>(button);
    pressed->setFocus();

    holdKey(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers), repeats);

    QCOMPARE(shown.messages.size(), messageOpenings.size());
    for (qsizetype i = 0; i < messageOpenings.size(); ++i)
        QVERIFY2(shown.messages[i].startsWith(messageOpenings[i]), qPrintable(shown.messages[i]));
    QCOMPARE(shown.ends, ends);
}

QTEST_MAIN(KeyFilterTest)
#include "tst_key_filter.moc"
