// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"
#include "recorded_form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <bit>

using platform::Boolean;

namespace {

// Drives the window's compute button with typed texts and checks the result, the messages and the
// three pass flags. The table-driven tests run once for each row of their _data function; the
// others walk through a sequence, such as switching the target or pasting a very long text. Tests
// of the window build a fresh RecordedForm, fill its fields, start the computation and compare
// recorded.messages and the fields with what is expected. Where a test needs a certain locale, it
// sets the process-wide default before it builds the form, and cleanup() puts the saved locale
// back.
QLineEdit* fieldNamed(Morvelant_Form& form, const QString& name)
{
    return form.findChild<QLineEdit*>(name);
}

// The target is the object name of a result field, the same string that click() passes to
// fieldNamed(). Any name other than the first two selects the speed option.
QRadioButton* optionFor(Morvelant_Form& form, const QString& target)
{
    return target == u"Gewicht" ? form.Gewicht_check
         : target == u"Joules"  ? form.Joules_Check
                                : form.Msek_check;
}

// The single quotes are part of the message text. These are the names shown to the user, not the
// object names: the field msek appears as 'Meter pro Sekunde'.
const QString massName = QStringLiteral("'Gewicht des Geschoßes'");
const QString energyName = QStringLiteral("'Joules'");
const QString speedName = QStringLiteral("'Meter pro Sekunde'");

// One builder for each way an input can fail. The wording is spelled out here instead of being
// taken from the program, so a changed message makes the rows fail.
QString empty(const QString& name) { return QStringLiteral("Kein Wert bei ") + name; }
QString tooHigh(const QString& name) { return QStringLiteral("Zu hoher Wert bei ") + name; }
QString tooLow(const QString& name) { return QStringLiteral("Zu niedriger Wert bei ") + name; }
QString unreadable(const QString& name) { return QStringLiteral("Ungültiger Wert bei ") + name; }

// The numbers behind Boolean::True and Boolean::False, as int for the data columns. click()
// converts both sides to qint16 before it compares them.
constexpr int T = -1; // the flag of a field that passed
constexpr int F = 0;  // of a field that failed, or of the target, which a click leaves alone

// What a notice for screen readers says each time it starts showing, which is when a screen
// reader speaks it.
class ShownNotices : public QObject {
public:
    QStringList said;

protected:
    // A new text on a notice that is already showing sends no Show event and so adds nothing to
    // the list; a repeated result counts only if the notice was hidden in between. Returning false
    // lets the notice handle the event as usual.
    bool eventFilter(QObject* notice, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said << QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
        return false;
    }
};

} // namespace

// Qt Test calls the private slots by name, in this order: initTestCase() once before the first
// test, cleanup() after every test and every data row, and a slot ending in _data to fill the
// table for the test it is named after.
class ComputeCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void click_data();
    void click();
    void targetFlagIsLeftAlone();
    void runOnItsOwnSkipsTheChecks();
    void resultBecomesAnInputAfterSwitching();
    void messagesAreFixedTexts();
    void formulaMethods_data();
    void formulaMethods();
    void resultIsAnnounced_data();
    void resultIsAnnounced();
    void longPasteIsKeptWholeAndRead();
    void numbersFollowTheUserLocale_data();
    void numbersFollowTheUserLocale();

private:
    // The default locale from before the tests. numbersFollowTheUserLocale() sets none itself and
    // depends on this one being restored.
    QLocale userLocale_;
};

void ComputeCommandTest::initTestCase()
{
    // QLocale() copies the current default, so this has to happen before the first test calls
    // setDefault().
    userLocale_ = QLocale();
    // As the program does at start, once for the whole process.
    platform::installAccessibleInterfaces();
}

void ComputeCommandTest::cleanup()
{
    QLocale::setDefault(userLocale_);
    // The forms are local variables of the tests and are gone by now. A top-level widget that is
    // still alive here fails the row that left it behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Each row holds the locale, the target, the three field texts in field order, the expected
// messages, the target's text after the click and the three flags. A failed check stops the
// computation, so rows with messages expect the target's text from before the click.
void ComputeCommandTest::click_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("massFlag");
    QTest::addColumn<int>("energyFlag");
    QTest::addColumn<int>("speedFlag");

    // Returns the new row by reference so that the values can be appended with <<. A plain string
    // literal is stored as a QString, as the text columns require.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Results in each direction.
    row("de energy from 10 g 100 m/s") << "de_DE" << "Joules" << "10" << "" << "100" << QStringList() << "50" << T << F << T;
    // Energy is half the mass in kilograms times the speed squared: 10 g at 100 m/s give 0.01 ×
    // 10000 / 2 = 50 J. This row solves the same triple for the mass, 2 × 50 / 10000 = 0.01 kg,
    // and the next one for the speed.
    row("de mass from 50 J 100 m/s") << "de_DE" << "Gewicht" << "" << "50" << "100" << QStringList() << "10" << F << T << T;
    row("de speed from 50 J 10 g") << "de_DE" << "msek" << "10" << "50" << "" << QStringList() << "100" << T << T << F;
    row("de 0,5 g 350 m/s") << "de_DE" << "Joules" << "0,5" << "" << "350" << QStringList() << "30,625" << T << F << T;
    // Either mark is accepted under either locale; 0.0005 × 122500 / 2 is 30.625 each time, and
    // only the mark in the result follows the locale.
    row("en 0.5 g 350 m/s") << "en_US" << "Joules" << "0.5" << "" << "350" << QStringList() << "30.625" << T << F << T;
    row("de 0.5 g 350 m/s") << "de_DE" << "Joules" << "0.5" << "" << "350" << QStringList() << "30,625" << T << F << T;
    row("en 0,5 g 350 m/s") << "en_US" << "Joules" << "0,5" << "" << "350" << QStringList() << "30.625" << T << F << T;
    row("de 1.000,5 g 2 m/s") << "de_DE" << "Joules" << "1.000,5" << "" << "2" << QStringList() << "2,001" << T << F << T;
    // The old text in the target is far above the limit for inputs, yet it brings no message and
    // is replaced.
    row("de overwrites an old result") << "de_DE" << "Joules" << "10" << "2E+65" << "100" << QStringList() << "50" << T << F << T;
    row("de 1 J 3 m/s, 15 digits") << "de_DE" << "Gewicht" << "" << "1" << "3" << QStringList() << "222,222222222222" << F << T << T;
    // Both inputs lie exactly on their limits and pass. The result, 2 × 10^6 / 10^-56 × 1000 = 2 ×
    // 10^65, shows that results are not held to the range of the inputs.
    row("de 1000000 J 1E-28 m/s") << "de_DE" << "Gewicht" << "" << "1000000" << "1E-28" << QStringList() << "2E+65" << F << T << T;
    row("de 1000000 J 1000000 g") << "de_DE" << "msek" << "1000000" << "1000000" << "" << QStringList() << "44,7213595499958" << T << T << F;
    row("de 0,0001 g 100 m/s") << "de_DE" << "Joules" << "0,0001" << "" << "100" << QStringList() << "0,0005" << T << F << T;
    // 2000 / 676 is 2.95857988165680…; the fifteenth significant digit is a zero and is dropped,
    // which leaves fourteen.
    row("de 1 J 26 m/s, speed squared first") << "de_DE" << "Gewicht" << "" << "1" << "26" << QStringList() << "2,9585798816568" << F << T << T;

    // One "." or "," is the decimal mark in every locale, even before three digits.
    row("de 8.40 g 100 m/s") << "de_DE" << "Joules" << "8.40" << "" << "100" << QStringList() << "42" << T << F << T;
    // In German 8.400 would also be well-formed grouping for 8400, which would give 42000 J. Read
    // as 8.4 g it gives 0.0084 × 10000 / 2 = 42.
    row("de 8.400 g 100 m/s") << "de_DE" << "Joules" << "8.400" << "" << "100" << QStringList() << "42" << T << F << T;
    row("de 1.500 g 1.000 m/s") << "de_DE" << "Joules" << "1.500" << "" << "1.000" << QStringList() << "0,00075" << T << F << T;
    row("en 8,400 g 100 m/s") << "en_US" << "Joules" << "8,400" << "" << "100" << QStringList() << "42" << T << F << T;
    row("en 1,500 g 1,000 m/s") << "en_US" << "Joules" << "1,500" << "" << "1,000" << QStringList() << "0.00075" << T << F << T;
    row("fr 8,400 g 100 m/s") << "fr_FR" << "Joules" << "8,400" << "" << "100" << QStringList() << "42" << T << F << T;
    row("fr 8.400 g 100 m/s") << "fr_FR" << "Joules" << "8.400" << "" << "100" << QStringList() << "42" << T << F << T;
    row("in 8,400 g 100 m/s") << "en_IN" << "Joules" << "8,400" << "" << "100" << QStringList() << "42" << T << F << T;
    // Latin digits are accepted under this locale, while the result is written in the locale's own
    // digits.
    row("ar 8,400 g 100 m/s") << "ar_EG" << "Joules" << "8,400" << "" << "100" << QStringList() << QStringLiteral("٤٢") << T << F << T;
    row("ar 8.400 g 100 m/s") << "ar_EG" << "Joules" << "8.400" << "" << "100" << QStringList() << QStringLiteral("٤٢") << T << F << T;
    // More separators: the locale's decimal mark and its own digit grouping.
    row("de 1.000.000 J 1.000,5 g") << "de_DE" << "msek" << "1.000,5" << "1.000.000" << "" << QStringList() << "1413,8601415098" << T << T << F;
    row("en 1,000,000 J 1,000.5 g") << "en_US" << "msek" << "1,000.5" << "1,000,000" << "" << QStringList() << "1413.8601415098" << T << T << F;
    row("fr 1 000 000 J 1 000,5 g") << "fr_FR" << "msek" << QStringLiteral("1\u202F000,5") << QStringLiteral("1\u202F000\u202F000") << "" << QStringList() << "1413,8601415098" << T << T << F;
    // Indian grouping takes three digits at the end and two in each group before them, so 1,00,000
    // is 100000.
    row("in 1,00,000 J 1,000.5 g") << "en_IN" << "msek" << "1,000.5" << "1,00,000" << "" << QStringList() << "447.101834009896" << T << T << F;
    row("ar ١٬٠٠٠٬٠٠٠ J ١٬٠٠٠٫٥ g") << "ar_EG" << "msek" << QStringLiteral("١٬٠٠٠٫٥") << QStringLiteral("١٬٠٠٠٬٠٠٠") << "" << QStringList() << QStringLiteral("١٤١٣٫٨٦٠١٤١٥٠٩٨") << T << T << F;

    // Missing values.
    row("de both empty") << "de_DE" << "Joules" << "" << "" << "" << QStringList{empty(massName), empty(speedName)} << "" << F << F << F;
    // The second input is checked although the first has failed, so one click reports both, and
    // the old result stays in place.
    row("de both empty, old result kept") << "de_DE" << "Gewicht" << "123" << "" << "" << QStringList{empty(energyName), empty(speedName)} << "123" << F << F << F;
    row("de speed empty") << "de_DE" << "Joules" << "10" << "" << "" << QStringList{empty(speedName)} << "" << T << F << F;

    // The upper limit, tested on the exact value.
    row("de 1000000 passes") << "de_DE" << "Joules" << "1000000" << "" << "1" << QStringList() << "500" << T << F << T;
    row("de 1.000.000 passes") << "de_DE" << "Joules" << "1.000.000" << "" << "1" << QStringList() << "500" << T << F << T;
    // Doubles near 1000000 lie about 1.2 × 10^-10 apart, so this text rounds to exactly 1000000
    // and would pass as a double. Its exact digits put it above the limit.
    row("de 1000000,00000000001") << "de_DE" << "Joules" << "1000000,00000000001" << "" << "1" << QStringList{tooHigh(massName)} << "" << F << F << T;
    row("en 1000000.00000000001") << "en_US" << "Gewicht" << "" << "1000000.00000000001" << "1" << QStringList{tooHigh(energyName)} << "" << F << F << T;
    row("de 2E+65") << "de_DE" << "msek" << "2E+65" << "1" << "" << QStringList{tooHigh(massName)} << "" << F << T << F;
    row("de 1E+400") << "de_DE" << "Joules" << "1" << "" << "1E+400" << QStringList{tooHigh(speedName)} << "" << T << F << F;
    // The exponent is 2^64 + 1. Cut to 64 bits it would become 1, and the text would pass as 10.
    row("de 1E+18446744073709551617") << "de_DE" << "Joules" << "1" << "" << "1E+18446744073709551617" << QStringList{tooHigh(speedName)} << "" << T << F << F;

    // The lower limit.
    row("de 0") << "de_DE" << "Joules" << "0" << "" << "100" << QStringList{tooLow(massName)} << "" << F << F << T;
    row("de 0,000") << "de_DE" << "Joules" << "10" << "" << "0,000" << QStringList{tooLow(speedName)} << "" << T << F << F;
    row("de -5") << "de_DE" << "Joules" << "-5" << "" << "100" << QStringList{tooLow(massName)} << "" << F << F << T;
    // The sign decides before the size does: a negative number is too low however large its
    // magnitude.
    row("de -2E+65") << "de_DE" << "Joules" << "-2E+65" << "" << "100" << QStringList{tooLow(massName)} << "" << F << F << T;
    row("de 1E-29") << "de_DE" << "Joules" << "1E-29" << "" << "100" << QStringList{tooLow(massName)} << "" << F << F << T;
    // The exponent is one below the smallest 64-bit integer. If it wrapped round to a large
    // positive one, the message would say too high instead of too low.
    row("de 5E-9223372036854775809") << "de_DE" << "Joules" << "5E-9223372036854775809" << "" << "100" << QStringList{tooLow(massName)} << "" << F << F << T;

    // Texts that are no number at all.
    row("de ,,,") << "de_DE" << "Joules" << ",,," << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    row("de ..") << "de_DE" << "Joules" << ".." << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    row("de .,5") << "de_DE" << "Joules" << ".,5" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    row("en ,,") << "en_US" << "Joules" << ",," << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    // With two separators the rule for a single mark doesn't apply, and in German a second comma
    // can't belong to a number.
    row("de 1,2,3") << "de_DE" << "Gewicht" << "" << "1,2,3" << "100" << QStringList{unreadable(energyName)} << "" << F << F << T;
    row("de abc") << "de_DE" << "Joules" << "10" << "" << "abc" << QStringList{unreadable(speedName)} << "" << T << F << F;
    row("en 1.000,5") << "en_US" << "Joules" << "1.000,5" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    // A group mark may have at most three digits before it when it is the first one, and here it
    // has four.
    row("de 1234.567,5") << "de_DE" << "Joules" << "1234.567,5" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    row("fr 1.000,5") << "fr_FR" << "Joules" << "1.000,5" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    // The grouping that is right in en_US is malformed here, where a million is written 10,00,000.
    row("in 1,000,000") << "en_IN" << "Joules" << "1,000,000" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    row("ar 1,000.5") << "ar_EG" << "Joules" << "1,000.5" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;

    // Both inputs fail: one message each, in field order.
    row("de 0 g, empty J") << "de_DE" << "msek" << "0" << "" << "" << QStringList{tooLow(massName), empty(energyName)} << "" << F << F << F;
    row("de ,,, J, 2000000 g") << "de_DE" << "msek" << "2000000" << ",,," << "" << QStringList{tooHigh(massName), unreadable(energyName)} << "" << F << F << F;
    // The target's own text is never checked.
    row("de target holds garbage") << "de_DE" << "msek" << "10" << "50" << ",,," << QStringList() << "100" << T << T << F;
}

void ComputeCommandTest::click()
{
    QFETCH(QString, locale);
    QFETCH(QString, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);
    QFETCH(int, massFlag);
    QFETCH(int, energyFlag);
    QFETCH(int, speedFlag);

    // Set before the form is built, so the locale is in force both while the form is constructed
    // and when the button is clicked.
    QLocale::setDefault(QLocale(locale));
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    optionFor(form, target)->click();
    // setText() also works on a read-only field, which lets a row put an old result or garbage
    // into the target.
    form.Gewicht->setText(mass);
    form.Joules->setText(energy);
    form.msek->setText(speed);
    const QStringList textsBefore = {mass, energy, speed};

    QTest::mouseClick(form.morvelant, Qt::LeftButton);

    QCOMPARE(recorded.messages, messages);
    QCOMPARE(fieldNamed(form, target)->text(), result);
    QCOMPARE(qint16(form.GewichtOK), qint16(massFlag));
    QCOMPARE(qint16(form.JoulesOK), qint16(energyFlag));
    QCOMPARE(qint16(form.msekOK), qint16(speedFlag));
    const QList<QLineEdit*> fields = {form.Gewicht, form.Joules, form.msek};
    // The inputs must keep the text as typed: 8.40 must not turn into 8,4 because it was read as a
    // number.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i]->objectName() != target)
            QCOMPARE(fields[i]->text(), textsBefore[i]);
    }
    QVERIFY(fieldNamed(form, target)->isReadOnly());
}

// Joules is the target of a fresh form. Its flag is tried with both values: True survives a click
// in which both inputs are missing, and False, earned with the input 0 while speed was the target,
// survives a click after switching back. A click that set or cleared the target's flag would fail
// one half.
void ComputeCommandTest::targetFlagIsLeftAlone()
{
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    form.JoulesOK = Boolean::True;

    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.JoulesOK, Boolean::True);

    form.Msek_check->click();
    form.Joules->setText(QStringLiteral("0"));
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.JoulesOK, Boolean::False);
    form.Joules_Check->click();
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.JoulesOK, Boolean::False);
}

// morvelant_ausführen() computes without the checks that a click makes first. The flags therefore
// stay False although both inputs are good, and an unreadable input brings no message.
void ComputeCommandTest::runOnItsOwnSkipsTheChecks()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    form.Gewicht->setText(QStringLiteral("10"));
    form.msek->setText(QStringLiteral("100"));

    form.morvelant_ausführen();
    QCOMPARE(form.Joules->text(), QStringLiteral("50"));
    QCOMPARE(form.GewichtOK, Boolean::False);
    QCOMPARE(form.msekOK, Boolean::False);

    // Without numbers to compute from it writes nothing.
    form.msek->setText(QStringLiteral(",,,"));
    form.morvelant_ausführen();
    QCOMPARE(form.Joules->text(), QStringLiteral("50"));
    QVERIFY(recorded.messages.isEmpty());
}

// 1 g at 3 m/s gives 0.001 × 9 / 2 = 0.0045 J, and a second click repeats it because the target's
// own text is not an input. With the mass as target, the written 0,0045 is read back and gives 2 ×
// 0.0045 / 9 × 1000 = 1 g again.
void ComputeCommandTest::resultBecomesAnInputAfterSwitching()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    form.Gewicht->setText(QStringLiteral("1"));
    form.msek->setText(QStringLiteral("3"));
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.Joules->text(), QStringLiteral("0,0045"));
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.Joules->text(), QStringLiteral("0,0045"));

    form.Gewicht_check->click();
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.Gewicht->text(), QStringLiteral("1"));

    // An earlier result far above the range is reported once it becomes an input.
    form.Joules->setText(QStringLiteral("1000000"));
    form.msek->setText(QStringLiteral("1E-28"));
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(form.Gewicht->text(), QStringLiteral("2E+65"));
    // The mass of 2E+65 is now an input and fails against the limit of 10^6, while the energy of
    // 1000000 just passes. That leaves one message, and the speed field keeps its old text.
    form.Msek_check->click();
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(recorded.messages,
             QStringList{QStringLiteral("Zu hoher Wert bei 'Gewicht des Geschoßes'")});
    QCOMPARE(form.msek->text(), QStringLiteral("1E-28"));
}

void ComputeCommandTest::messagesAreFixedTexts()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    QTest::mouseClick(form.morvelant, Qt::LeftButton);

    const QString expected = QStringLiteral("Kein Wert bei 'Gewicht des Geschoßes'");
    // The text stays German under an English locale. value(0) yields an empty string if nothing
    // was recorded, so a missing message fails the comparison instead of reading past the list's
    // end.
    QCOMPARE(recorded.messages.value(0), expected);
    // Comparing bytes pins the ß to its UTF-8 form, C3 9F, whatever encoding the compiler assumes
    // for this source. The literal is split because a hex escape takes in every hex digit that
    // follows, and the e of "es" is one.
    QCOMPARE(recorded.messages.value(0).toUtf8(),
             QByteArray("Kein Wert bei 'Gewicht des Gescho\xc3\x9f" "es'"));
}

using FormulaMethod = QVariant (*)(const double&, const double&);
// Makes the pointer type known to Qt's meta-type system, which carries the values of a data
// column. The macro specialises a Qt template and so has to stand outside any other namespace.
Q_DECLARE_METATYPE(FormulaMethod)

void ComputeCommandTest::formulaMethods_data()
{
    QTest::addColumn<FormulaMethod>("method");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("expected");

    // The operands in each method's own order; a whole number comes back as a double too.
    QTest::newRow("ausrechnen_Joule 100 m/s 10 g")
        << FormulaMethod(&Morvelant_Form::ausrechnen_Joule) << 100.0 << 10.0 << 50.0;
    // The order of operands matters: energy first, then mass, gives the root of 2000 × 1 / 19,
    // about 10.26. Swapped, it would be the root of 38000, about 195.
    QTest::newRow("ausrechnen_mSec 1 J 19 g")
        << FormulaMethod(&Morvelant_Form::ausrechnen_mSec) << 1.0 << 19.0 << 10.259783520851542;
    QTest::newRow("ausrechnen_Gramm 1 J 3 m/s")
        << FormulaMethod(&Morvelant_Form::ausrechnen_Gramm) << 1.0 << 3.0 << 222.2222222222222;
}

void ComputeCommandTest::formulaMethods()
{
    QFETCH(FormulaMethod, method);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, expected);

    // The methods receive references to these very variables, so the copies show afterwards
    // whether a call changed its operands.
    const double firstBefore = first;
    const double secondBefore = second;
    const QVariant result = method(first, second);

    QCOMPARE(result.typeId(), QMetaType::Double);
    // QCOMPARE treats doubles that differ by a tiny relative amount as equal. Comparing the bits
    // also catches a difference in the last place, such as one from a changed order of operations,
    // and 17 digits are enough to show it in the failure text.
    QVERIFY2(std::bit_cast<quint64>(result.toDouble()) == std::bit_cast<quint64>(expected),
             qPrintable(QString::number(result.toDouble(), 'g', 17)));
    QVERIFY(std::bit_cast<quint64>(first) == std::bit_cast<quint64>(firstBefore));
    QVERIFY(std::bit_cast<quint64>(second) == std::bit_cast<quint64>(secondBefore));
}

void ComputeCommandTest::resultIsAnnounced_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("inputs"); // the texts of the two open fields, in field order
    QTest::addColumn<QString>("notice");

    QTest::newRow("energy") << "Joules" << QStringList{"10", "100"} << "Joules: 50";
    QTest::newRow("mass") << "Gewicht" << QStringList{"50", "100"} << "Gewicht des Geschoßes (g): 10";
    QTest::newRow("speed") << "msek" << QStringList{"10", "50"} << "Meter pro Sekunde: 100";
    // The mass is missing, so nothing is computed and nothing may be announced, not even the
    // failure.
    QTest::newRow("no result") << "Joules" << QStringList{"", "100"} << "";
}

// A screen reader hears every result at once, with its field's name, while the focus stays on
// the button; nobody sees the notice that tells it.
void ComputeCommandTest::resultIsAnnounced()
{
    QFETCH(QString, target);
    QFETCH(QStringList, inputs);
    QFETCH(QString, notice);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    optionFor(form, target)->click();
    for (QLineEdit* field : {form.Gewicht, form.Joules, form.msek}) {
        // Hands out the two inputs in field order and skips the target: for the target Joules, the
        // mass gets 10 and the speed 100. A row must hold two texts, since takeFirst() needs a
        // list that isn't empty.
        if (field->objectName() != target)
            field->setText(inputs.takeFirst());
    }
    form.show();
    // A child widget gets its Show event only while its window is visible, so the notice could not
    // be observed before this.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    // The notice is looked up by its accessible role, the way assistive software meets it. The
    // count is checked before front(), which must not be called on an empty list.
    QList<QAccessibleInterface*> notices;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Notification)
            notices << window->child(i);
    }
    QCOMPARE(notices.size(), 1);
    auto* noticeWidget = static_cast<QWidget*>(notices.front()->object());
    QVERIFY(noticeWidget->size().isEmpty());
    ShownNotices shown;
    // Installed after the window has opened, so nothing shown during opening is counted. The
    // recorder is declared after the form and is destroyed first, which takes the filter off
    // again.
    noticeWidget->installEventFilter(&shown);

    // The same result twice is told twice.
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QTest::mouseClick(form.morvelant, Qt::LeftButton);

    const QStringList expected = notice.isEmpty() ? QStringList() : QStringList{notice, notice};
    QCOMPARE(shown.said, expected);
    QCOMPARE(form.focusWidget(), form.morvelant);
    QVERIFY(noticeWidget->size().isEmpty());
    form.close();
}

// Qt would cut a field's text at 32767 characters; the leading zeros would then leave 0.
void ComputeCommandTest::longPasteIsKeptWholeAndRead()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    form.show();
    // Waits for an active window, not merely a visible one, because the field gets the keyboard
    // focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // 39998 zeros and "10" make 40000 characters that read as 10 g, so at 100 m/s the result is
    // 50.
    const QString tenGrams = QString(39998, u'0') + QStringLiteral("10");
    QApplication::clipboard()->setText(tenGrams);

    form.Gewicht->setFocus();
    // Pastes with the keyboard shortcut, so the text takes the same way into the field as a user's
    // paste.
    QTest::keyClick(form.Gewicht, Qt::Key_V, Qt::ControlModifier);
    form.msek->setText(QStringLiteral("100"));
    QTest::mouseClick(form.morvelant, Qt::LeftButton);

    // A shortened text fails here on its length, before the two long texts are compared.
    QCOMPARE(form.Gewicht->text().size(), 40000);
    QCOMPARE(form.Gewicht->text(), tenGrams);
    QVERIFY(recorded.messages.isEmpty());
    QCOMPARE(form.Joules->text(), QStringLiteral("50"));
    form.close();
}

// The row names are locale names and are compared with the environment variable. Both rows hold
// 1000.5 g, which at 2 m/s gives 1.0005 × 4 / 2 = 2.001 J.
void ComputeCommandTest::numbersFollowTheUserLocale_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::newRow("de_DE") << "1.000,5" << "2,001";
    QTest::newRow("en_US") << "1,000.5" << "2.001";
}

// Run with MORVELANT_USER_LOCALE naming the locale the user's settings give, the window reads
// and writes numbers as that locale does, as the system reports it to Qt.
void ComputeCommandTest::numbersFollowTheUserLocale()
{
    const QString userLocale = qEnvironmentVariable("MORVELANT_USER_LOCALE");
    if (userLocale.isEmpty())
        QSKIP("MORVELANT_USER_LOCALE names no user locale");
    // A system locale that differs from the named one is a failure, not a skip: Qt has then not
    // picked up the user's settings. If the two agree, the row for that locale runs and the other
    // is skipped; a locale without a row skips both.
    QCOMPARE(QLocale::system().name(), userLocale);
    if (userLocale != QString::fromLatin1(QTest::currentDataTag()))
        QSKIP("a row for another locale");
    QFETCH(QString, mass);
    QFETCH(QString, energy);

    // No default is set here, because the form has to work with the locale the process started
    // with.
    RecordedForm recorded;
    recorded.form.Gewicht->setText(mass);
    recorded.form.msek->setText(QStringLiteral("2"));
    QTest::mouseClick(recorded.form.morvelant, Qt::LeftButton);

    QCOMPARE(recorded.messages, QStringList());
    QCOMPARE(recorded.form.Joules->text(), energy);
}

// Supplies main(), which creates the QApplication that widgets need and runs the tests. The
// include after it brings in the meta-object code for the Q_OBJECT class defined in this source.
QTEST_MAIN(ComputeCommandTest)
#include "tst_compute_command.moc"
