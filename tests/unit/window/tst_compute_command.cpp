// SPDX-License-Identifier: GPL-3.0-or-later
// The "Morvelant" button, the window's side of computing: which fields are checked, which
// message each rejection gives and in what order, the validity flags, which formula fills which
// field, the user's locale handed to reading and writing, and the result told to a screen
// reader.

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

using platform::Boolean;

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
    void targetFlagIsLeftAlone();
    void runOnItsOwnSkipsTheChecks();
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

// The window's side of a click: which fields are checked, which message each rejection gives
// for which field and in what order, the flags, which formula fills which field, and the
// user's locale handed to reading and writing. What reads as which number is the reader's
// (tst_number_text), what passes the range the check's (tst_quantity_check).
void ComputeCommandTest::click_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<const Quantity*>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result");
    QTest::addColumn<Boolean>("massFlag");
    QTest::addColumn<Boolean>("energyFlag");
    QTest::addColumn<Boolean>("speedFlag");

    // A passed field's flag is True; a failed field's False, and the target's, which a click
    // leaves alone.
    using enum Boolean;
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Each formula, with its operands from the right fields, into the locked one.
    row("de energy from 10 g 100 m/s") << "de_DE" << &energy << "10" << "" << "100" << QStringList() << "50" << True << False << True;
    row("de mass from 50 J 100 m/s") << "de_DE" << &mass << "" << "50" << "100" << QStringList() << "10" << False << True << True;
    row("de speed from 50 J 10 g") << "de_DE" << &speed << "10" << "50" << "" << QStringList() << "100" << True << True << False;
    row("de overwrites an old result") << "de_DE" << &energy << "10" << "2E+65" << "100" << QStringList() << "50" << True << False << True;
    // The target's own text is never checked.
    row("de target holds garbage") << "de_DE" << &speed << "10" << "50" << ",,," << QStringList() << "100" << True << True << False;

    // The user's locale reaches the reader and the writer.
    row("de 0,5 g 350 m/s") << "de_DE" << &energy << "0,5" << "" << "350" << QStringList() << "30,625" << True << False << True;
    row("en 0.5 g 350 m/s") << "en_US" << &energy << "0.5" << "" << "350" << QStringList() << "30.625" << True << False << True;
    row("de 1.000,5 g 2 m/s") << "de_DE" << &energy << "1.000,5" << "" << "2" << QStringList() << "2,001" << True << False << True;
    row("en 1.000,5") << "en_US" << &energy << "1.000,5" << "" << "100" << QStringList{"Ungültiger Wert bei 'Gewicht des Geschoßes'"} << "" << False << False << True;
    row("ar ١٬٠٠٠٬٠٠٠ J ١٬٠٠٠٫٥ g") << "ar_EG" << &speed << QStringLiteral("١٬٠٠٠٫٥") << QStringLiteral("١٬٠٠٠٬٠٠٠") << "" << QStringList() << QStringLiteral("١٤١٣٫٨٦٠١٤١٥٠٩٨") << True << True << False;

    // Each kind of rejection in each field, the other input passing: the field's own message,
    // its flag False, no result.
    const struct {
        const Quantity& field;
        const Quantity& target; // locked meanwhile
    } inputs[] = {{mass, energy}, {energy, mass}, {speed, energy}};
    const struct {
        const char* kind;
        const char* text;
        const char* opening;
    } rejections[] = {{"empty", "", "Kein Wert bei"},
                      {"unreadable", ",,,", "Ungültiger Wert bei"},
                      {"too high", "2000000", "Zu hoher Wert bei"},
                      {"too low", "0", "Zu niedriger Wert bei"}};
    for (const auto& input : inputs) {
        for (const auto& rejection : rejections) {
            QStringList texts = {"10", "50", "100"};
            QList<Boolean> flags = {True, True, True};
            for (qsizetype i = 0; i < texts.size(); ++i) {
                const Quantity& quantity = quantities[i];
                if (&quantity == &input.target || &quantity == &input.field) {
                    texts[i] = &quantity == &input.field ? rejection.text : "";
                    flags[i] = False;
                }
            }
            const QString message = QStringLiteral("%1 '%2'").arg(
                QString::fromUtf8(rejection.opening), QString::fromUtf8(input.field.messageName));
            QTest::addRow("de %s %s", input.field.messageName, rejection.kind)
                << "de_DE" << &input.target << texts[0] << texts[1] << texts[2]
                << QStringList{message} << "" << flags[0] << flags[1] << flags[2];
        }
    }
    // Decided on the exact digits: its double is 10^-28, the least that passes.
    row("de just below 10^-28") << "de_DE" << &energy << "10" << "" << "0,0000000000000000000000000000999999999999999999999" << QStringList{"Zu niedriger Wert bei 'Meter pro Sekunde'"} << "" << True << False << False;

    // Both inputs fail: one message each, in field order.
    row("de both empty") << "de_DE" << &energy << "" << "" << "" << QStringList{"Kein Wert bei 'Gewicht des Geschoßes'", "Kein Wert bei 'Meter pro Sekunde'"} << "" << False << False << False;
    row("de both empty, old result kept") << "de_DE" << &mass << "123" << "" << "" << QStringList{"Kein Wert bei 'Joules'", "Kein Wert bei 'Meter pro Sekunde'"} << "123" << False << False << False;
    row("de 0 g, empty J") << "de_DE" << &speed << "0" << "" << "" << QStringList{"Zu niedriger Wert bei 'Gewicht des Geschoßes'", "Kein Wert bei 'Joules'"} << "" << False << False << False;
    // clang-format on
}

void ComputeCommandTest::click()
{
    QFETCH(QString, locale);
    QFETCH(const Quantity*, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);
    QFETCH(Boolean, massFlag);
    QFETCH(Boolean, energyFlag);
    QFETCH(Boolean, speedFlag);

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
    QCOMPARE(flagNamed(form, "GewichtOK"), massFlag);
    QCOMPARE(flagNamed(form, "JoulesOK"), energyFlag);
    QCOMPARE(flagNamed(form, "msekOK"), speedFlag);
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i] != fieldFor(form, *target))
            QCOMPARE(fields[i]->text(), textsBefore[i]);
    }
    QVERIFY(fieldFor(form, *target)->isReadOnly());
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
    QCOMPARE(flagNamed(form, "JoulesOK"), Boolean::True);

    optionNamed(form, "Joules_Check")->click();
    fieldNamed(form, "Joules")->setText(QString());
    QTest::mouseClick(morvelant, Qt::LeftButton); // computes 50 again
    QCOMPARE(flagNamed(form, "JoulesOK"), Boolean::True);
    fieldNamed(form, "Gewicht")->setText(QString());
    QTest::mouseClick(morvelant, Qt::LeftButton); // refused
    QCOMPARE(flagNamed(form, "JoulesOK"), Boolean::True);

    optionNamed(form, "Msek_check")->click();
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("0"));
    QTest::mouseClick(morvelant, Qt::LeftButton);
    QCOMPARE(flagNamed(form, "JoulesOK"), Boolean::False);
    optionNamed(form, "Joules_Check")->click();
    QTest::mouseClick(morvelant, Qt::LeftButton);
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("50"));
    QCOMPARE(flagNamed(form, "JoulesOK"), Boolean::False);
}

void ComputeCommandTest::runOnItsOwnSkipsTheChecks()
{
    FormInLocale recorded;
    Morvelant_Form& form = recorded.form;
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "msek")->setText(QStringLiteral("100"));

    form.morvelant_ausführen();
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("50"));
    QCOMPARE(flagNamed(form, "GewichtOK"), Boolean::False);
    QCOMPARE(flagNamed(form, "msekOK"), Boolean::False);

    // Without numbers to compute from it writes nothing.
    fieldNamed(form, "msek")->setText(QStringLiteral(",,,"));
    form.morvelant_ausführen();
    QCOMPARE(fieldNamed(form, "Joules")->text(), QStringLiteral("50"));
    QVERIFY(recorded.messages.isEmpty());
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

    QVERIFY2(std::bit_cast<quint64>(result.toDouble()) == std::bit_cast<quint64>(expected),
             qPrintable(QString::number(result.toDouble(), 'g', 17)));
}

void ComputeCommandTest::resultIsAnnounced_data()
{
    QTest::addColumn<const Quantity*>("target");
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
    QFETCH(const Quantity*, target);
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
