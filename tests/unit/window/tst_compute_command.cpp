// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button, the window's side of computing: which fields are checked, which field
// each message names and in what order, the validity flags, which formula fills which field from
// which, the conversion run on its own, the user's locale handed to reading and writing, and the
// result told to a screen reader.

#include "platform/accessibility.h"
#include "shown_form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <bit>

namespace {

// What a notice for screen readers says each time it starts showing, which is when a screen
// reader speaks it.
class ShownNotices : public QObject {
public:
    QStringList said;

protected:
    bool eventFilter(QObject* notice, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said << QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
        return false;
    }
};

} // namespace

class ComputeCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void click_data();
    void click();
    void withoutLockedFieldAllThreeAreChecked();
    void targetFlagIsLeftAlone();
    void runOnItsOwnSkipsTheChecks_data();
    void runOnItsOwnSkipsTheChecks();
    void runFollowsTheSelectedOption();
    void resultBecomesAnInputAfterSwitching();
    void formulaMethods_data();
    void formulaMethods();
    void resultIsAnnounced_data();
    void resultIsAnnounced();
    void longTextIsKeptWholeAndRead_data();
    void longTextIsKeptWholeAndRead();
    void numbersFollowTheUserLocale_data();
    void numbersFollowTheUserLocale();
};

void ComputeCommandTest::initTestCase()
{
    // As the program does at start, once for the whole process.
    platform::installAccessibleInterfaces();
}

void ComputeCommandTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The window's side of a click: which fields are checked and which not, which field each message
// names and in what order, the flags, which formula fills which field from which, and the user's
// locale handed to reading and writing. Every message for every rejection is the core's
// (tst_quantity_check), as are what reads as which number (tst_number_text) and the formulas'
// last bits (tst_formulas).
void ComputeCommandTest::click_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<const QuantityNames*>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result");
    QTest::addColumn<qint16>("massFlag");
    QTest::addColumn<qint16>("energyFlag");
    QTest::addColumn<qint16>("speedFlag");

    // A passed field's flag is True (-1); a failed field's False (0), and the target's, which a
    // click leaves alone, False as the window was created.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Each formula, with its operands from the right fields, into the locked one.
    row("de energy from 10 g 100 m/s") << "de_DE" << &energy << "10" << "" << "100" << QStringList() << "50" << trueValue << falseValue << trueValue;
    row("de mass from 50 J 100 m/s") << "de_DE" << &mass << "" << "50" << "100" << QStringList() << "10" << falseValue << trueValue << trueValue;
    row("de speed from 50 J 10 g") << "de_DE" << &speed << "10" << "50" << "" << QStringList() << "100" << trueValue << trueValue << falseValue;
    row("de overwrites an old result") << "de_DE" << &energy << "10" << "2E+65" << "100" << QStringList() << "50" << trueValue << falseValue << trueValue;
    // The target's own text is never checked.
    row("de target holds garbage") << "de_DE" << &speed << "10" << "50" << ",,," << QStringList() << "100" << trueValue << trueValue << falseValue;

    // The user's locale reaches the reader and the writer.
    row("de 0,5 g 350 m/s") << "de_DE" << &energy << "0,5" << "" << "350" << QStringList() << "30,625" << trueValue << falseValue << trueValue;
    row("en 0.5 g 350 m/s") << "en_US" << &energy << "0.5" << "" << "350" << QStringList() << "30.625" << trueValue << falseValue << trueValue;
    row("de 1.000,5 g 2 m/s") << "de_DE" << &energy << "1.000,5" << "" << "2" << QStringList() << "2,001" << trueValue << falseValue << trueValue;
    row("en 1.000,5") << "en_US" << &energy << "1.000,5" << "" << "100" << QStringList{"Ungültiger Wert bei 'Gewicht des Geschoßes'"} << "" << falseValue << falseValue << trueValue;
    row("ar ١٬٠٠٠٬٠٠٠ J ١٬٠٠٠٫٥ g") << "ar_EG" << &speed << QStringLiteral("١٬٠٠٠٫٥") << QStringLiteral("١٬٠٠٠٬٠٠٠") << "" << QStringList() << QStringLiteral("١٤١٣٫٨٦٠١٤١٥٠٩٨") << trueValue << trueValue << falseValue;
    // The check is handed the text, not its double, which is 1000000 itself.
    row("de 1000000 and 10^-11 g") << "de_DE" << &energy << "1000000,00000000001" << "" << "1" << QStringList{"Zu hoher Wert bei 'Gewicht des Geschoßes'"} << "" << falseValue << falseValue << trueValue;

    // One input fails: its field's message, its flag False, no result, although the other
    // input passed. Values out of range would still give a number if computed with.
    row("de mass too high") << "de_DE" << &energy << "2000000" << "" << "100" << QStringList{"Zu hoher Wert bei 'Gewicht des Geschoßes'"} << "" << falseValue << falseValue << trueValue;
    row("de mass empty") << "de_DE" << &speed << "" << "50" << "" << QStringList{"Kein Wert bei 'Gewicht des Geschoßes'"} << "" << falseValue << trueValue << falseValue;
    row("de energy too low") << "de_DE" << &mass << "" << "0" << "100" << QStringList{"Zu niedriger Wert bei 'Joules'"} << "" << falseValue << falseValue << trueValue;
    row("de energy too high") << "de_DE" << &speed << "10" << "1000001" << "" << QStringList{"Zu hoher Wert bei 'Joules'"} << "" << trueValue << falseValue << falseValue;
    row("de speed too high") << "de_DE" << &mass << "" << "50" << "2000000" << QStringList{"Zu hoher Wert bei 'Meter pro Sekunde'"} << "" << falseValue << trueValue << falseValue;
    row("de speed too low") << "de_DE" << &energy << "10" << "" << "0" << QStringList{"Zu niedriger Wert bei 'Meter pro Sekunde'"} << "" << trueValue << falseValue << falseValue;
    row("de speed unreadable") << "de_DE" << &energy << "10" << "" << ",,," << QStringList{"Ungültiger Wert bei 'Meter pro Sekunde'"} << "" << trueValue << falseValue << falseValue;

    // Both inputs fail: one message each, in field order.
    row("de both empty") << "de_DE" << &energy << "" << "" << "" << QStringList{"Kein Wert bei 'Gewicht des Geschoßes'", "Kein Wert bei 'Meter pro Sekunde'"} << "" << falseValue << falseValue << falseValue;
    row("de both empty, old result kept") << "de_DE" << &mass << "123" << "" << "" << QStringList{"Kein Wert bei 'Joules'", "Kein Wert bei 'Meter pro Sekunde'"} << "123" << falseValue << falseValue << falseValue;
    row("de 0 g, empty J") << "de_DE" << &speed << "0" << "" << "" << QStringList{"Zu niedriger Wert bei 'Gewicht des Geschoßes'", "Kein Wert bei 'Joules'"} << "" << falseValue << falseValue << falseValue;
    row("de 2000000 J, 0 m/s") << "de_DE" << &mass << "" << "2000000" << "0" << QStringList{"Zu hoher Wert bei 'Joules'", "Zu niedriger Wert bei 'Meter pro Sekunde'"} << "" << falseValue << falseValue << falseValue;
    // clang-format on
}

void ComputeCommandTest::click()
{
    QFETCH(QString, locale);
    QFETCH(const QuantityNames*, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);
    QFETCH(qint16, massFlag);
    QFETCH(qint16, energyFlag);
    QFETCH(qint16, speedFlag);

    FormInLocale recorded{QLocale(locale)};
    Morvelant_Form& form = recorded.form;
    optionFor(form, *target)->click();
    const QStringList textsBefore = {mass, energy, speed};
    const QList<QLineEdit*> fields = fieldsOf(form);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(textsBefore[i]);

    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);

    QCOMPARE(recorded.messages, messages);
    QCOMPARE(fieldFor(form, *target)->text(), result);
    QCOMPARE(valueOf(flagNamed(form, "GewichtOK")), massFlag);
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), energyFlag);
    QCOMPARE(valueOf(flagNamed(form, "msekOK")), speedFlag);
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i] != fieldFor(form, *target))
            QCOMPARE(fields[i]->text(), textsBefore[i]);
    }
    QVERIFY(fieldFor(form, *target)->isReadOnly());
}

// Only a locked field is left out of the checks: with none locked, which the option buttons
// never leave, all three are checked, and with no field to write into nothing is computed.
void ComputeCommandTest::withoutLockedFieldAllThreeAreChecked()
{
    FormInLocale recorded;
    Morvelant_Form& form = recorded.form;
    fieldNamed(form, "Joules")->setReadOnly(false);
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("0"));
    fieldNamed(form, "msek")->setText(QString());

    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);

    QCOMPARE(recorded.messages,
             (QStringList{"Zu niedriger Wert bei 'Joules'", "Kein Wert bei 'Meter pro Sekunde'"}));
    QCOMPARE(valueOf(flagNamed(form, "GewichtOK")), trueValue);
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), falseValue);
    QCOMPARE(valueOf(flagNamed(form, "msekOK")), falseValue);
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("0"));

    // All three pass: still nothing to write into.
    fieldNamed(form, "Joules")->setText(QStringLiteral("50"));
    fieldNamed(form, "msek")->setText(QStringLiteral("7"));
    recorded.messages.clear();
    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);
    QVERIFY(recorded.messages.isEmpty());
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), trueValue);
    QCOMPARE(valueOf(flagNamed(form, "msekOK")), trueValue);
    QCOMPARE(fieldNamed(form, "Gewicht")->text(), QStringLiteral("10"));
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("50"));
    QCOMPARE(fieldNamed(form, "msek")->text(), QStringLiteral("7"));
}

// The target's flag keeps what the last check of that field, made while it was an input,
// gave: True, and then False, whether the click computes or not.
void ComputeCommandTest::targetFlagIsLeftAlone()
{
    FormInLocale recorded;
    Morvelant_Form& form = recorded.form;
    QPushButton* morvelant = buttonNamed(form, "morvelant");
    optionNamed(form, "Msek_check")->click();
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("50"));
    QTest::mouseClick(morvelant, Qt::LeftButton);
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), trueValue);

    optionNamed(form, "Joules_Check")->click();
    fieldNamed(form, "Joules")->setText(QString());
    QTest::mouseClick(morvelant, Qt::LeftButton); // computes 50 again
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), trueValue);
    fieldNamed(form, "Gewicht")->setText(QString());
    QTest::mouseClick(morvelant, Qt::LeftButton); // refused
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), trueValue);

    optionNamed(form, "Msek_check")->click();
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("0"));
    QTest::mouseClick(morvelant, Qt::LeftButton);
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), falseValue);
    optionNamed(form, "Joules_Check")->click();
    QTest::mouseClick(morvelant, Qt::LeftButton);
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("50"));
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), falseValue);
}

void ComputeCommandTest::runOnItsOwnSkipsTheChecks_data()
{
    // clang-format off
    QTest::addColumn<const QuantityNames*>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("result");

    // The target holds "7" before the run.
    QTest::newRow("energy") << &energy << "10" << "7" << "100" << "50";
    QTest::newRow("mass") << &mass << "7" << "50" << "100" << "10";
    QTest::newRow("speed") << &speed << "10" << "50" << "7" << "100";
    // Values the Click handler would refuse are computed with all the same.
    QTest::newRow("mass above the range") << &energy << "2000000" << "7" << "100" << "10000000";
    QTest::newRow("no mass") << &energy << "0" << "7" << "100" << "0";
    // Without a number to compute from, the target keeps its text.
    QTest::newRow("speed unreadable") << &energy << "10" << "7" << ",,," << "7";
    QTest::newRow("energy empty") << &speed << "10" << "" << "7" << "7";
    // clang-format on
}

void ComputeCommandTest::runOnItsOwnSkipsTheChecks()
{
    QFETCH(const QuantityNames*, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QString, result);
    FormInLocale recorded;
    Morvelant_Form& form = recorded.form;
    optionFor(form, *target)->click();
    fieldNamed(form, "Gewicht")->setText(mass);
    fieldNamed(form, "Joules")->setText(energy);
    fieldNamed(form, "msek")->setText(speed);

    form.morvelant_ausführen();

    QCOMPARE(fieldFor(form, *target)->text(), result);
    QVERIFY(recorded.messages.isEmpty());
    QCOMPARE(valueOf(flagNamed(form, "GewichtOK")), falseValue);
    QCOMPARE(valueOf(flagNamed(form, "JoulesOK")), falseValue);
    QCOMPARE(valueOf(flagNamed(form, "msekOK")), falseValue);
}

// The run computes the selected option's quantity, whichever field is locked.
void ComputeCommandTest::runFollowsTheSelectedOption()
{
    FormInLocale recorded;
    Morvelant_Form& form = recorded.form;
    optionNamed(form, "Gewicht_check")->click();
    fieldNamed(form, "Gewicht")->setReadOnly(false);
    fieldNamed(form, "msek")->setReadOnly(true);
    fieldNamed(form, "Joules")->setText(QStringLiteral("50"));
    fieldNamed(form, "msek")->setText(QStringLiteral("100"));

    form.morvelant_ausführen();

    QCOMPARE(fieldNamed(form, "Gewicht")->text(), QStringLiteral("10"));
    QCOMPARE(fieldNamed(form, "msek")->text(), QStringLiteral("100"));
}

void ComputeCommandTest::resultBecomesAnInputAfterSwitching()
{
    FormInLocale recorded;
    Morvelant_Form& form = recorded.form;
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("1"));
    fieldNamed(form, "msek")->setText(QStringLiteral("3"));
    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("0,0045"));
    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("0,0045"));

    optionNamed(form, "Gewicht_check")->click();
    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);
    QCOMPARE(fieldNamed(form, "Gewicht")->text(), QStringLiteral("1"));

    // An earlier result far above the range is reported once it becomes an input.
    fieldNamed(form, "Joules")->setText(QStringLiteral("1000000"));
    fieldNamed(form, "msek")->setText(QStringLiteral("1E-28"));
    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);
    QCOMPARE(fieldNamed(form, "Gewicht")->text(), QStringLiteral("2E+65"));
    optionNamed(form, "Msek_check")->click();
    QTest::mouseClick(buttonNamed(form, "morvelant"), Qt::LeftButton);
    QCOMPARE(recorded.messages, QStringList{"Zu hoher Wert bei 'Gewicht des Geschoßes'"});
    QCOMPARE(fieldNamed(form, "msek")->text(), QStringLiteral("1E-28"));
}

using FormulaMethod = QVariant (*)(const double&, const double&);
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

    const QVariant result = method(first, second);

    QCOMPARE(result.typeId(), QMetaType::Double);
    QVERIFY2(std::bit_cast<quint64>(result.toDouble()) == std::bit_cast<quint64>(expected),
             qPrintable(QString::number(result.toDouble(), 'g', 17)));
}

void ComputeCommandTest::resultIsAnnounced_data()
{
    QTest::addColumn<const QuantityNames*>("target");
    QTest::addColumn<QStringList>("inputs"); // the texts of the two open fields, in field order
    QTest::addColumn<QString>("notice");

    QTest::newRow("energy") << &energy << QStringList{"10", "100"} << "Joules: 50";
    QTest::newRow("mass") << &mass << QStringList{"50", "100"} << "Gewicht des Geschoßes (g): 10";
    QTest::newRow("speed") << &speed << QStringList{"10", "50"} << "Meter pro Sekunde: 100";
    QTest::newRow("no result") << &energy << QStringList{"", "100"} << "";
}

// A screen reader hears every result at once, with its field's name, while the focus stays on
// the button; nobody sees the notice that tells it.
void ComputeCommandTest::resultIsAnnounced()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the window raises a UI Automation notification instead, which only a UI "
          "Automation client hears: tests/windows/ui_automation.sh");
#endif
    QFETCH(const QuantityNames*, target);
    QFETCH(QStringList, inputs);
    QFETCH(QString, notice);
    ShownForm shown;
    QVERIFY(shown.active());
    optionFor(shown.form, *target)->click();
    for (QLineEdit* field : fieldsOf(shown.form)) {
        if (field != fieldFor(shown.form, *target))
            field->setText(inputs.takeFirst());
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown.form);
    QList<QAccessibleInterface*> notices;
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->role() == QAccessible::Notification)
            notices << accessible->child(i);
    }
    QCOMPARE(notices.size(), 1);
    auto* noticeWidget = static_cast<QWidget*>(notices.front()->object());
    QVERIFY(noticeWidget->size().isEmpty());
    ShownNotices spoken;
    noticeWidget->installEventFilter(&spoken);

    // The same result twice is told twice.
    QTest::mouseClick(buttonNamed(shown.form, "morvelant"), Qt::LeftButton);
    QTest::mouseClick(buttonNamed(shown.form, "morvelant"), Qt::LeftButton);

    const QStringList expected = notice.isEmpty() ? QStringList() : QStringList{notice, notice};
    QCOMPARE(spoken.said, expected);
    QCOMPARE(shown.form.focusWidget(), buttonNamed(shown.form, "morvelant"));
    QVERIFY(noticeWidget->size().isEmpty());
}

void ComputeCommandTest::longTextIsKeptWholeAndRead_data()
{
    QTest::addColumn<bool>("pasted"); // or committed by an input method, through the key filter

    QTest::newRow("pasted") << true;
    QTest::newRow("typed") << false;
}

// A field has no length limit: Qt would cut its text at 32767 characters, and a cut at 65535
// would too; the leading zeros would then leave 0.
void ComputeCommandTest::longTextIsKeptWholeAndRead()
{
    QFETCH(bool, pasted);
    ShownForm shown;
    QVERIFY(shown.active());
    const QString tenGrams = QString(99998, u'0') + QStringLiteral("10");
    QLineEdit* gewicht = fieldNamed(shown.form, "Gewicht");
    gewicht->setFocus();
    if (pasted) {
        QApplication::clipboard()->setText(tenGrams);
        QTest::keyClick(gewicht, Qt::Key_V, Qt::ControlModifier);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(tenGrams);
        QApplication::sendEvent(gewicht, &commit);
    }
    fieldNamed(shown.form, "msek")->setText(QStringLiteral("100"));
    QTest::mouseClick(buttonNamed(shown.form, "morvelant"), Qt::LeftButton);

    QCOMPARE(gewicht->text().size(), 100000);
    QCOMPARE(gewicht->text(), tenGrams);
    QVERIFY(shown.messages.isEmpty());
    QCOMPARE(fieldNamed(shown.form, "Joules")->text(), QStringLiteral("50"));
}

void ComputeCommandTest::numbersFollowTheUserLocale_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::newRow("de_DE") << "1.000,5"
                           << "2,001";
    QTest::newRow("en_US") << "1,000.5"
                           << "2.001";
}

// Run with MORVELANT_USER_LOCALE naming the locale the user's settings give, the window reads
// and writes numbers as that locale does, as the system reports it to Qt.
void ComputeCommandTest::numbersFollowTheUserLocale()
{
    const QString userLocale = qEnvironmentVariable("MORVELANT_USER_LOCALE");
    if (userLocale.isEmpty())
        QSKIP("MORVELANT_USER_LOCALE names no user locale");
    QCOMPARE(QLocale::system().name(), userLocale);
    if (userLocale != QString::fromLatin1(QTest::currentDataTag()))
        QSKIP("a row for another locale");
    QFETCH(QString, mass);
    QFETCH(QString, energy);

    RecordedForm recorded;
    fieldNamed(recorded.form, "Gewicht")->setText(mass);
    fieldNamed(recorded.form, "msek")->setText(QStringLiteral("2"));
    QTest::mouseClick(buttonNamed(recorded.form, "morvelant"), Qt::LeftButton);

    QCOMPARE(recorded.messages, QStringList());
    QCOMPARE(fieldNamed(recorded.form, "Joules")->text(), energy);
}

QTEST_MAIN(ComputeCommandTest)
#include "tst_compute_command.moc"
