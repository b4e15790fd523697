// SPDX-License-Identifier: GPL-3.0-or-later
// Random sessions on the real window: option clicks, typed keys of every kind, pasted texts and
// compute clicks, each step checked against what the user relies on. The session makes the
// numbers it types and pastes itself, and holds the program to those numbers; it never asks the
// program's number reader what a text means. The test program reads MORVELANT_SESSION_SEED
// (first seed) and MORVELANT_SESSION_COUNT; a failure names the seed that replays it.

#include "by_quantity.h"
#include "calculation/quantity_check.h"
#include "recorded_form.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace {

using calculation::Rejection;

// Indices into quantities, in the order in which the compute command checks the fields.
constexpr int massRow = 0;
constexpr int energyRow = 1;
constexpr int speedRow = 2;

// How a text fares in the check: no rejection, or the one its message names.
using Verdict = std::optional<Rejection>;
constexpr Verdict passes = std::nullopt;

// As the session's log names a field.
QString nameOf(int field)
{
    return QString::fromUtf8(quantities[field].messageName);
}

// The field a message is about and what it says of it; field -1 for a message of no field.
std::pair<int, Verdict> parseMessage(const QString& message)
{
    const std::pair<Rejection, const char*> openings[] = {
        {Rejection::Empty, "Kein Wert bei"},
        {Rejection::AboveRange, "Zu hoher Wert bei"},
        {Rejection::ZeroOrBelow, "Zu niedriger Wert bei"},
        {Rejection::Unreadable, "Ungültiger Wert bei"},
    };
    for (const auto& [rejection, opening] : openings) {
        for (int field = 0; field < 3; ++field) {
            if (message == QStringLiteral("%1 '%2'").arg(QString::fromUtf8(opening), nameOf(field)))
                return {field, rejection};
        }
    }
    return {-1, passes};
}

// A text whose number the session knows, because it made the text from that number.
struct KnownText {
    QString text;
    Verdict verdict = Rejection::Empty;
    long double value = 0; // the number itself, whatever the verdict
};

// The range, as the session decides its own verdicts: above 0 and up to the upper limit of
// 1000000 = 10^6; positive values below 10^-28, the finest step, count as 0.
constexpr int upperLimit = 1000000;
constexpr int upperLimitPower = 6;
constexpr int finestStepPower = -28;

// A text that holds digits × 10^exponent exactly. Its verdict is decided on the exact digits.
KnownText knownNumber(const QString& text, const std::string& digits, int exponent)
{
    KnownText known{text, Rejection::ZeroOrBelow, 0};
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return known;
    const std::size_t last = digits.find_last_not_of('0');
    const bool significantIsOne = first == last && digits[first] == '1';
    const long long leadingPower = exponent + (long long)(digits.size() - 1 - first);
    if (leadingPower > upperLimitPower || (leadingPower == upperLimitPower && !significantIsOne))
        known.verdict = Rejection::AboveRange;
    else if (leadingPower >= finestStepPower)
        known.verdict = passes;
    known.value = std::strtold((digits + 'e' + std::to_string(exponent)).c_str(), nullptr);
    return known;
}

// A result as the window writes it: digits, the locale's decimal mark and more digits, and an
// exponent for very large and very small values. Nothing for a text not of that form.
std::optional<KnownText> knownResult(const QString& written)
{
    const QRegularExpression form(QStringLiteral("^(\\d+)(?:\\Q%1\\E(\\d+))?(?:E([+-]\\d+))?$")
                                      .arg(QLocale().decimalPoint()));
    const QRegularExpressionMatch match = form.match(written);
    if (!match.hasMatch())
        return std::nullopt;
    const QString fraction = match.captured(2);
    const int exponent = match.captured(3).toInt() - int(fraction.size());
    return knownNumber(written, (match.captured(1) + fraction).toStdString(), exponent);
}

// E = m v² / 2 with m in grams, solved for the target, in extended precision.
long double trueResult(int target, const std::array<long double, 3>& values)
{
    const long double m = values[massRow];
    const long double e = values[energyRow];
    const long double v = values[speedRow];
    switch (target) {
    case massRow:
        return e / (v * v) * 2000;
    case energyRow:
        return m * v * v / 2000;
    default:
        return std::sqrt(2000 * e / m);
    }
}

// Numbers at the edges of the range, written with "," for the decimal mark; the session types
// either mark in its place.
const char* const edgeNumbers[] = {
    "1000000",                         // the upper limit
    "1000000,000",                     // the upper limit with decimals
    "1000000,00000000001",             // just above it, though its double is the limit itself
    "1000000,1",                       // above it
    "999999,999999",                   // below it
    "0,0000000000000000000000000001",  // 10^-28, the finest step
    "0,00000000000000000000000000001", // 10^-29, which counts as 0
    "0",
    "0,000",
};

// Pasted texts that a number reader can easily get wrong, and a few good ones.
// clang-format off
const char* const hostileTexts[] = {
    "", " ", "   ", "\t", ".", ",", ",,,", "...", ".,", ",.", "-", "+", "-0", "+0", "--5", "+-5",
    "-5", "+5", "−5", "- 5", "5-", "e", "E", "1e", "1E+", "e5", "1e5", "1E+6", "1E+7",
    "1,5E+3", "1.5e-3", "1E-28", "1E-29", "9,99E-29", "1E+999999999999999999",
    "1E-999999999999999999", "2E+65", "-2E+65", "1E+400", "1e-400", "inf", "nan", "Infinity",
    " 12 ", "1 000", "1\u00a0000", "1\u202f000", "1.000.000", "1.000.001", "1,000,000",
    "1000000", "1000000,00000000001", "1000000.0000000000000000000000000001", "999999,9999999999",
    "0", "0,000", "0.0001", ",5", "5,", "007", "1,2,3", "1.2.3", "1.000,5", "1,000.5",
    "٣٠٫٦٢٥", "١٢", "１２", "²", "½", "1⁄2", "۱۲", "߁", "𝟙𝟚", "12\u200b3", "\u200d5",
    "0x10", "1_000", "1'000", "€5", "5 J", "ab", "Zehn", "\u00e4\u00df",
    "9007199254740993", "0,1000000000000000055511151231257827021181583404541015625",
};
// clang-format on

// A long run of digits, perhaps after "0," or "0." or "1.", as a known number.
KnownText longDigitString(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> length(30, 3000);
    std::uniform_int_distribution<int> digit(0, 9);
    const char* const starts[] = {"", "0,", "0.", "1."};
    const std::string start = starts[std::uniform_int_distribution<int>(0, 3)(random)];
    std::string digits = start.empty() ? std::string() : start.substr(0, 1);
    std::string fraction;
    for (int i = length(random); i > 0; --i)
        fraction += char('0' + digit(random));
    digits += fraction;
    const int exponent = start.empty() ? 0 : -int(fraction.size());
    return knownNumber(QString::fromStdString(start + fraction), digits, exponent);
}

// Characters typed one at a time: the allowed ones often, so that numbers come about, and
// letters, signs, blanks, exponent marks, digits of other scripts and format characters.
constexpr QStringView typedCharacters = u"01234567890123456789.,.,aeEZ+-* /'_\u00e4\u00df\u20ac"
                                        u"\u00a0\u2212\u066b\u0663\uff11\u00b2\u00bd\u200b\u200c"
                                        u"\u200d\u00ad\t\u0001";

// Keys that edit, move, select, or act as shortcuts, with or without modifiers.
const std::pair<Qt::Key, Qt::KeyboardModifiers> editingKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier},   {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},        {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},        {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},     {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},      {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Enter, Qt::KeypadModifier},   {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},         {Qt::Key_Insert, Qt::NoModifier},
    {Qt::Key_A, Qt::ControlModifier},      {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},      {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ControlModifier}, {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_Backspace, Qt::AltModifier},
};

// Presses whose text a line edit may insert although a modifier is held: Alt, AltGr (which
// some systems report as Ctrl+Alt), Meta and the keypad.
const Qt::KeyboardModifiers typingModifiers[] = {
    Qt::NoModifier,
    Qt::ShiftModifier,
    Qt::AltModifier,
    Qt::ControlModifier | Qt::AltModifier,
    Qt::MetaModifier,
    Qt::KeypadModifier,
    Qt::ControlModifier | Qt::KeypadModifier,
    Qt::ControlModifier | Qt::ShiftModifier,
};

const QString allowedCharacters = QStringLiteral("1234567890.,");

// Whether `after` holds no character beyond those of `before` but allowed ones.
bool onlyAllowedCharactersAdded(const QString& before, const QString& after)
{
    QHash<QChar, int> left;
    for (const QChar character : before)
        ++left[character];
    for (const QChar character : after) {
        if (--left[character] < 0 && !allowedCharacters.contains(character))
            return false;
    }
    return true;
}

// What a step may do to the texts.
enum class Reach {
    Nothing,        // no text may change
    FilteredTyping, // only allowed characters may arrive in the one field
    AnyEdit,        // the one field may change in any way: pasting, undo, redo
};

struct Step {
    QString description;
    Reach reach = Reach::Nothing;
    int field = -1;
    std::optional<KnownText> made = std::nullopt; // the text the step meant to leave in its field
};

// Undo, redo and paste bring back or bring in text that no filter saw.
Reach reachOfPress(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QKeySequence pressed(QKeyCombination(modifiers, key));
    for (const QKeySequence::StandardKey unfiltered :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Paste}) {
        if (QKeySequence::keyBindings(unfiltered).contains(pressed))
            return Reach::AnyEdit;
    }
    return Reach::FilteredTyping;
}

// How much the sessions did, so that a run that computed little shows it.
struct Tally {
    int steps = 0;
    int computeClicks = 0;
    int results = 0;
    int resultsFromKnownInputs = 0;
};

class SessionPlayer {
public:
    explicit SessionPlayer(quint64 seed) : random_(seed)
    {
        const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                                   QLocale(QLocale::English, QLocale::UnitedStates)};
        QLocale::setDefault(locales[seed % 2]);
        QObject::connect(buttonNamed(form_, "morvelant"), &QPushButton::clicked,
                         [this] { ++computeClicks_; });
    }

    // Plays one session; returns the first broken promise, with the steps that led to it.
    QString play(Tally& tally)
    {
        // Every tool window asks to be raised on show, which the offscreen platform cannot do.
        if (QGuiApplication::platformName() == u"offscreen")
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        form_.show();
        if (!QTest::qWaitForWindowActive(&form_))
            return QStringLiteral("window not active");
        QString problem = problemWithTarget(WindowState(form_));
        for (int steps = pick(60) + 1; steps > 0 && problem.isEmpty(); --steps)
            problem = playCheckedStep(tally);
        form_.hide();
        if (problem.isEmpty())
            return {};
        return problem + QStringLiteral("\nlocale %1, steps:\n  ").arg(QLocale().name())
             + log_.join(QStringLiteral("\n  "));
    }

private:
    QString playCheckedStep(Tally& tally)
    {
        const WindowState before(form_);
        const qsizetype messagesBefore = recorded_.messages.size();
        const int clicksBefore = computeClicks_;
        const Step step = playStep();
        log_ << step.description;
        ++tally.steps;

        const WindowState after(form_);
        const QStringList newMessages = recorded_.messages.mid(messagesBefore);
        if (const QString problem = problemWithTarget(after); !problem.isEmpty())
            return problem;
        if (computeClicks_ == clicksBefore) {
            const QString problem = problemWithEdit(step, before, after, newMessages);
            learnEdit(step, before, after);
            return problem;
        }
        ++tally.computeClicks;
        tally.results += newMessages.isEmpty();
        return problemWithCompute(before, after, newMessages, tally);
    }

    // A field whose text changed holds what the step made, or else a text the session does not
    // know the number of.
    void learnEdit(const Step& step, const WindowState& before, const WindowState& after)
    {
        for (int field = 0; field < 3; ++field) {
            if (after.texts[field] == before.texts[field])
                continue;
            const bool asMade = field == step.field && step.made
                             && step.made->text == after.texts[field];
            known_[field] = asMade ? step.made : std::nullopt;
        }
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    template <typename T, std::size_t n>
    const T& pickFrom(const T (&items)[n])
    {
        return items[pick(int(n))];
    }

    Step playStep()
    {
        using Action = Step (SessionPlayer::*)();
        // Each kind of step with how often it comes.
        static const std::pair<Action, int> actions[] = {
            {&SessionPlayer::clickOption, 2},   {&SessionPlayer::keyOnOption, 1},
            {&SessionPlayer::typeCharacter, 3}, {&SessionPlayer::commitThroughInputMethod, 1},
            {&SessionPlayer::typeNumber, 2},    {&SessionPlayer::pressEditingKey, 2},
            {&SessionPlayer::paste, 2},         {&SessionPlayer::compute, 3},
        };
        int total = 0;
        for (const auto& [action, weight] : actions)
            total += weight;
        int chosen = pick(total);
        for (const auto& [action, weight] : actions) {
            if (chosen < weight)
                return (this->*action)();
            chosen -= weight;
        }
        Q_UNREACHABLE();
    }

    Step clickOption()
    {
        const int field = pick(3);
        QTest::mouseClick(optionFor(form_, quantities[field]), Qt::LeftButton);
        return {QStringLiteral("click the option of %1").arg(nameOf(field))};
    }

    // Arrow keys move the selection inside the group; Space selects the focused button.
    Step keyOnOption()
    {
        const int field = pick(3);
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                Qt::Key_Space};
        const Qt::Key key = pickFrom(keys);
        QRadioButton* option = optionFor(form_, quantities[field]);
        option->setFocus();
        QTest::keyClick(option, key);
        return {QStringLiteral("key %1 on the option of %2")
                    .arg(QKeySequence(key).toString(), nameOf(field))};
    }

    Step typeCharacter()
    {
        const int field = pick(3);
        const QChar character = typedCharacters[pick(int(typedCharacters.size()))];
        const Qt::KeyboardModifiers modifiers = pickFrom(typingModifiers);
        const Qt::Key key = character.unicode() < 0x100 ? Qt::Key(character.toUpper().unicode())
                                                        : Qt::Key_unknown;
        QLineEdit* edit = fieldFor(form_, quantities[field]);
        edit->setFocus();
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(character), modifiers);
        return {QStringLiteral("type U+%1 with modifiers %2 into %3")
                    .arg(character.unicode(), 4, 16, QLatin1Char('0'))
                    .arg(modifiers.toInt(), 0, 16)
                    .arg(nameOf(field)),
                reachOfPress(key, modifiers), field};
    }

    // Dead keys, compose sequences and Asian input methods commit text instead of pressing
    // keys; the platform sends commits only to fields that take input, so never to the locked one.
    Step commitThroughInputMethod()
    {
        const int field = pick(3);
        QLineEdit* edit = fieldFor(form_, quantities[field]);
        QString committed;
        for (int i = pick(3) + 1; i > 0; --i)
            committed += typedCharacters[pick(int(typedCharacters.size()))];
        const QString description =
            QStringLiteral("commit [%1] into %2").arg(committed, nameOf(field));
        if (!edit->testAttribute(Qt::WA_InputMethodEnabled))
            return {description + QStringLiteral(" (input method off)")};
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(edit, &commit);
        return {description, Reach::FilteredTyping, field};
    }

    // What a user mostly does: select all and type a number afresh, with either separator;
    // often a number at an edge of the range.
    Step typeNumber()
    {
        const int field = pick(3);
        std::string digits;
        int point = -1;
        if (pick(3) == 0) {
            digits = pickFrom(edgeNumbers);
            if (const std::size_t mark = digits.find(','); mark != std::string::npos) {
                digits.erase(mark, 1);
                point = int(mark);
            }
        } else {
            // Below twice the upper limit, then up to seven more digits and mostly a decimal
            // mark anywhere: numbers on either side of the limit, and far above it.
            digits = std::to_string(pick(2 * upperLimit));
            for (int i = pick(8); i > 0; --i)
                digits += char('0' + pick(10));
            if (pick(4) != 0)
                point = pick(int(digits.size()) + 1);
        }
        QString number = QString::fromStdString(digits);
        int exponent = 0;
        if (point >= 0) {
            // One pick per statement: the order of a call's arguments differs by compiler,
            // and a seed must replay the same session in every build.
            const QLatin1Char separator(pick(2) ? '.' : ',');
            number.insert(point, separator);
            exponent = point - int(digits.size());
        }
        QLineEdit* edit = fieldFor(form_, quantities[field]);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, number);
        return {QStringLiteral("select all, type %1 into %2").arg(number, nameOf(field)),
                Reach::FilteredTyping, field, knownNumber(number, digits, exponent)};
    }

    Step pressEditingKey()
    {
        const int field = pick(3);
        const auto [key, modifiers] = pickFrom(editingKeys);
        QLineEdit* edit = fieldFor(form_, quantities[field]);
        edit->setFocus();
        QTest::keyClick(edit, key, modifiers);
        return {QStringLiteral("press %1 in %2")
                    .arg(QKeySequence(QKeyCombination(modifiers, key)).toString(), nameOf(field)),
                reachOfPress(key, modifiers), field};
    }

    // A number in the form of a result, with a decimal mark after the first digit and an
    // exponent, from 10^-40 to 10^12.
    KnownText exponentNumber()
    {
        std::string digits(1, char('1' + pick(9)));
        for (int i = pick(17); i > 0; --i)
            digits += char('0' + pick(10));
        const int power = pick(53) - 40;
        QString text = QString::fromStdString(digits);
        if (digits.size() > 1) {
            const QString mark = pick(2) ? QLocale().decimalPoint() : QStringLiteral(".");
            text.insert(1, mark);
        }
        text += QStringLiteral("E%1%2")
                    .arg(QChar(power < 0 ? u'-' : u'+'))
                    .arg(std::abs(power), 2, 10, QLatin1Char('0'));
        return knownNumber(text, digits, power - int(digits.size() - 1));
    }

    Step paste()
    {
        const int field = pick(3);
        std::optional<KnownText> made;
        QString text;
        switch (pick(4)) {
        case 0:
            made = longDigitString(random_);
            text = made->text;
            break;
        case 1:
            made = exponentNumber();
            text = made->text;
            break;
        default:
            text = QString::fromUtf8(pickFrom(hostileTexts));
        }
        QApplication::clipboard()->setText(text);
        QLineEdit* edit = fieldFor(form_, quantities[field]);
        edit->setFocus();
        const bool replacing = pick(2) == 0;
        if (replacing)
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return {QStringLiteral("%1 [%2] into %3")
                    .arg(replacing ? QStringLiteral("select all, paste") : QStringLiteral("paste"),
                         text, nameOf(field)),
                Reach::AnyEdit, field, replacing ? made : std::nullopt};
    }

    Step compute()
    {
        if (pick(2) == 0) {
            QTest::mouseClick(buttonNamed(form_, "morvelant"), Qt::LeftButton);
            return {QStringLiteral("click morvelant")};
        }
        buttonNamed(form_, "morvelant")->setFocus();
        QTest::keyClick(buttonNamed(form_, "morvelant"), Qt::Key_Space);
        return {QStringLiteral("Space on morvelant")};
    }

    static QString problemWithTarget(const WindowState& state)
    {
        if (state.locked.count(true) != 1)
            return QStringLiteral("%1 fields locked").arg(state.locked.count(true));
        if (state.locked != state.selected)
            return QStringLiteral("the locked field is not the selected option's");
        // The scroll-bar colour &H80000000 for the locked field, the window background colour
        // &H80000005 for the others.
        for (int field = 0; field < 3; ++field) {
            const quint32 expected = state.locked[field] ? 0x80000000u : 0x80000005u;
            if (quint32(state.colours[field]) != expected)
                return QStringLiteral("%1 in the wrong colour").arg(nameOf(field));
        }
        return {};
    }

    static QString problemWithEdit(const Step& step, const WindowState& before,
                                   const WindowState& after, const QStringList& newMessages)
    {
        if (!newMessages.isEmpty())
            return QStringLiteral("a message without a compute click: ") + newMessages.join(u'|');
        if (after.flags != before.flags)
            return QStringLiteral("a validity flag changed without a compute click");
        for (int field = 0; field < 3; ++field) {
            if (after.texts[field] == before.texts[field])
                continue;
            const QString change = QStringLiteral("%1 changed from [%2] to [%3]")
                                       .arg(nameOf(field), before.texts[field], after.texts[field]);
            if (field != step.field || step.reach == Reach::Nothing)
                return change + QStringLiteral(", which the step did not act on");
            if (before.locked[field])
                return change + QStringLiteral(" while locked");
            if (step.reach == Reach::FilteredTyping
                && !onlyAllowedCharactersAdded(before.texts[field], after.texts[field]))
                return change + QStringLiteral(": a character got past the filter");
        }
        return {};
    }

    QString problemWithCompute(const WindowState& before, const WindowState& after,
                               const QStringList& newMessages, Tally& tally)
    {
        if (after.locked != before.locked || after.selected != before.selected)
            return QStringLiteral("the compute click moved the target");
        const int target = int(before.locked.indexOf(true));
        for (int field = 0; field < 3; ++field) {
            if (field != target && after.texts[field] != before.texts[field])
                return QStringLiteral("the compute click changed the input %1").arg(nameOf(field));
        }
        if (after.flags[target] != before.flags[target])
            return QStringLiteral("the compute click wrote the target's flag");

        QList<Verdict> verdicts(3, passes);
        int lastField = -1;
        for (const QString& message : newMessages) {
            const auto [field, verdict] = parseMessage(message);
            if (field < 0)
                return QStringLiteral("unknown message: ") + message;
            if (field == target)
                return QStringLiteral("a message on the target: ") + message;
            if (field <= lastField)
                return QStringLiteral("messages out of order: ") + newMessages.join(u'|');
            lastField = field;
            verdicts[field] = verdict;
        }
        for (int field = 0; field < 3; ++field) {
            if (field == target)
                continue;
            if (known_[field] && verdicts[field] != known_[field]->verdict)
                return QStringLiteral("wrong verdict on %1 [%2]: %3")
                    .arg(nameOf(field), before.texts[field], newMessages.join(u'|'));
            // A flag is True after its field passed, False after it failed.
            const qint16 expectedFlag = verdicts[field] ? falseValue : trueValue;
            if (valueOf(after.flags[field]) != expectedFlag)
                return QStringLiteral("wrong flag for %1").arg(nameOf(field));
        }

        if (!newMessages.isEmpty()) {
            if (after.texts[target] != before.texts[target])
                return QStringLiteral("a result written despite a message");
            return {};
        }
        return problemWithResult(target, after.texts[target], tally);
    }

    // The result must be written as a result is written and, where the session knows both
    // inputs, be the number that they give.
    QString problemWithResult(int target, const QString& written, Tally& tally)
    {
        const std::optional<KnownText> result = knownResult(written);
        known_[target] = result;
        if (!result || result->value <= 0)
            return QStringLiteral("result [%1] is no positive number in the written form")
                .arg(written);
        std::array<long double, 3> inputs{};
        for (int field = 0; field < 3; ++field) {
            if (field == target)
                continue;
            if (!known_[field])
                return {};
            inputs[field] = known_[field]->value;
        }
        ++tally.resultsFromKnownInputs;
        const long double expected = trueResult(target, inputs);
        // 15 digits are within 5E-15 of the value; the formula adds a few units of 2^-53.
        if (std::fabs(result->value - expected) > expected * 6e-15L)
            return QStringLiteral("result [%1], expected %2")
                .arg(written)
                .arg(double(expected), 0, 'g', 17);
        return {};
    }

    std::mt19937_64 random_;
    RecordedForm recorded_;
    Morvelant_Form& form_ = recorded_.form;
    int computeClicks_ = 0;
    QStringList log_;
    // What the session knows of each field's text: at first empty, then what it typed, pasted or
    // read back from a result; nothing once an edit made a text it did not make itself.
    std::array<std::optional<KnownText>, 3> known_{KnownText{}, KnownText{}, KnownText{}};
};

quint64 environmentNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 number = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? number : fallback;
}

} // namespace

class SessionsTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessionsKeepEveryPromise();
};

void SessionsTest::randomSessionsKeepEveryPromise()
{
    const QLocale userLocale;
    const quint64 firstSeed = environmentNumber("MORVELANT_SESSION_SEED", 1);
    const quint64 count = environmentNumber("MORVELANT_SESSION_COUNT", 3000);

    Tally tally;
    for (quint64 seed = firstSeed; seed < firstSeed + count; ++seed) {
        const QString problem = SessionPlayer(seed).play(tally);
        QLocale::setDefault(userLocale);
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("session %1: %2\nreplay with MORVELANT_SESSION_SEED=%1 "
                                            "MORVELANT_SESSION_COUNT=1")
                                 .arg(seed)
                                 .arg(problem)));
    }
    qInfo("%llu sessions from seed %llu: %d steps, %d compute clicks, %d results, %d of them "
          "from known inputs",
          count, firstSeed, tally.steps, tally.computeClicks, tally.results,
          tally.resultsFromKnownInputs);
    QVERIFY2(tally.resultsFromKnownInputs > 0, "no result was compared with a known number");
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(SessionsTest)
#include "tst_sessions.moc"
