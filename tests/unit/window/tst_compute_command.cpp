// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"
#include "shown_form.h"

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

const QString massName = QStringLiteral("'Gewicht des Geschoßes'");
const QString energyName = QStringLiteral("'Joules'");
const QString speedName = QStringLiteral("'Meter pro Sekunde'");

QString empty(const QString& name) { return QStringLiteral("Kein Wert bei ") + name; }
QString tooHigh(const QString& name) { return QStringLiteral("Zu hoher Wert bei ") + name; }
QString tooLow(const QString& name) { return QStringLiteral("Zu niedriger Wert bei ") + name; }
QString unreadable(const QString& name) { return QStringLiteral("Ungültiger Wert bei ") + name; }

constexpr int T = -1; // the flag of a field that passed
constexpr int F = 0;  // of a field that failed, or of the target, which a click leaves alone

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
    void messagesAreFixedTexts();
    void formulaMethods_data();
    void formulaMethods();
    void resultIsAnnounced_data();
    void resultIsAnnounced();
    void longPasteIsKeptWholeAndRead();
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
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("massFlag");
    QTest::addColumn<int>("energyFlag");
    QTest::addColumn<int>("speedFlag");

    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Each formula, with its operands from the right fields, into the locked one.
    row("de energy from 10 g 100 m/s") << "de_DE" << QChar(u'J') << "10" << "" << "100" << QStringList() << "50" << T << F << T;
    row("de mass from 50 J 100 m/s") << "de_DE" << QChar(u'G') << "" << "50" << "100" << QStringList() << "10" << F << T << T;
    row("de speed from 50 J 10 g") << "de_DE" << QChar(u'M') << "10" << "50" << "" << QStringList() << "100" << T << T << F;
    row("de overwrites an old result") << "de_DE" << QChar(u'J') << "10" << "2E+65" << "100" << QStringList() << "50" << T << F << T;
    // The target's own text is never checked.
    row("de target holds garbage") << "de_DE" << QChar(u'M') << "10" << "50" << ",,," << QStringList() << "100" << T << T << F;

    // The user's locale reaches the reader and the writer.
    row("de 0,5 g 350 m/s") << "de_DE" << QChar(u'J') << "0,5" << "" << "350" << QStringList() << "30,625" << T << F << T;
    row("en 0.5 g 350 m/s") << "en_US" << QChar(u'J') << "0.5" << "" << "350" << QStringList() << "30.625" << T << F << T;
    row("de 1.000,5 g 2 m/s") << "de_DE" << QChar(u'J') << "1.000,5" << "" << "2" << QStringList() << "2,001" << T << F << T;
    row("en 1.000,5") << "en_US" << QChar(u'J') << "1.000,5" << "" << "100" << QStringList{unreadable(massName)} << "" << F << F << T;
    row("ar ١٬٠٠٠٬٠٠٠ J ١٬٠٠٠٫٥ g") << "ar_EG" << QChar(u'M') << QStringLiteral("١٬٠٠٠٫٥") << QStringLiteral("١٬٠٠٠٬٠٠٠") << "" << QStringList() << QStringLiteral("١٤١٣٫٨٦٠١٤١٥٠٩٨") << T << T << F;

    // Each kind of rejection in each field, the other input passing: the field's own message,
    // its flag False, no result.
    const struct {
        int field;  // its place: mass, energy, speed
        int target; // the field locked meanwhile
        const QString& name;
    } inputs[] = {{0, 1, massName}, {1, 0, energyName}, {2, 1, speedName}};
    const struct {
        const char* kind;
        const char* text;
        QString (*message)(const QString&);
    } rejections[] = {{"empty", "", empty},
                      {"unreadable", ",,,", unreadable},
                      {"too high", "2000000", tooHigh},
                      {"too low", "0", tooLow}};
    for (const auto& input : inputs) {
        for (const auto& rejection : rejections) {
            QStringList texts = {"10", "50", "100"};
            QList<int> flags = {T, T, T};
            texts[input.target] = QString();
            flags[input.target] = F;
            texts[input.field] = QString::fromLatin1(rejection.text);
            flags[input.field] = F;
            QTest::addRow("de %s %s", qPrintable(input.name), rejection.kind)
                << "de_DE" << QChar(u"GJM"[input.target]) << texts[0] << texts[1] << texts[2]
                << QStringList{rejection.message(input.name)} << "" << flags[0] << flags[1]
                << flags[2];
        }
    }

    // Both inputs fail: one message each, in field order.
    row("de both empty") << "de_DE" << QChar(u'J') << "" << "" << "" << QStringList{empty(massName), empty(speedName)} << "" << F << F << F;
    row("de both empty, old result kept") << "de_DE" << QChar(u'G') << "123" << "" << "" << QStringList{empty(energyName), empty(speedName)} << "123" << F << F << F;
    row("de 0 g, empty J") << "de_DE" << QChar(u'M') << "0" << "" << "" << QStringList{tooLow(massName), empty(energyName)} << "" << F << F << F;
}

void ComputeCommandTest::click()
{
    QFETCH(QString, locale);
    QFETCH(QChar, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);
    QFETCH(int, massFlag);
    QFETCH(int, energyFlag);
    QFETCH(int, speedFlag);

    FormInLocale recorded{QLocale(locale)};
    Morvelant_Form& form = recorded.form;
    optionFor(form, target)->click();
    const QStringList textsBefore = {mass, energy, speed};
    const QList<QLineEdit*> fields = fieldsOf(form);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(textsBefore[i]);

    QTest::mouseClick(form.morvelant, Qt::LeftButton);

    QCOMPARE(recorded.messages, messages);
    QCOMPARE(fieldFor(form, target)->text(), result);
    QCOMPARE(qint16(form.GewichtOK), qint16(massFlag));
    QCOMPARE(qint16(form.JoulesOK), qint16(energyFlag));
    QCOMPARE(qint16(form.msekOK), qint16(speedFlag));
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i] != fieldFor(form, target))
            QCOMPARE(fields[i]->text(), textsBefore[i]);
    }
    QVERIFY(fieldFor(form, target)->isReadOnly());
}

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

void ComputeCommandTest::runOnItsOwnSkipsTheChecks()
{
    FormInLocale recorded;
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

void ComputeCommandTest::resultBecomesAnInputAfterSwitching()
{
    FormInLocale recorded;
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
    form.Msek_check->click();
    QTest::mouseClick(form.morvelant, Qt::LeftButton);
    QCOMPARE(recorded.messages,
             QStringList{QStringLiteral("Zu hoher Wert bei 'Gewicht des Geschoßes'")});
    QCOMPARE(form.msek->text(), QStringLiteral("1E-28"));
}

void ComputeCommandTest::messagesAreFixedTexts()
{
    FormInLocale recorded{QLocale(QLocale::English, QLocale::UnitedStates)};
    Morvelant_Form& form = recorded.form;
    QTest::mouseClick(form.morvelant, Qt::LeftButton);

    const QString expected = QStringLiteral("Kein Wert bei 'Gewicht des Geschoßes'");
    QCOMPARE(recorded.messages.value(0), expected);
    QCOMPARE(recorded.messages.value(0).toUtf8(),
             QByteArray("Kein Wert bei 'Gewicht des Gescho\xc3\x9f" "es'"));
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
    QTest::addColumn<QChar>("target");
    QTest::addColumn<QStringList>("inputs"); // the texts of the two open fields, in field order
    QTest::addColumn<QString>("notice");

    QTest::newRow("energy") << QChar(u'J') << QStringList{"10", "100"} << "Joules: 50";
    QTest::newRow("mass") << QChar(u'G') << QStringList{"50", "100"} << "Gewicht des Geschoßes (g): 10";
    QTest::newRow("speed") << QChar(u'M') << QStringList{"10", "50"} << "Meter pro Sekunde: 100";
    QTest::newRow("no result") << QChar(u'J') << QStringList{"", "100"} << "";
}

// A screen reader hears every result at once, with its field's name, while the focus stays on
// the button; nobody sees the notice that tells it.
void ComputeCommandTest::resultIsAnnounced()
{
    QFETCH(QChar, target);
    QFETCH(QStringList, inputs);
    QFETCH(QString, notice);
    ShownForm shown;
    QVERIFY(shown.active());
    optionFor(shown.form, target)->click();
    for (QLineEdit* field : fieldsOf(shown.form)) {
        if (field != fieldFor(shown.form, target))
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
    QTest::mouseClick(shown.form.morvelant, Qt::LeftButton);
    QTest::mouseClick(shown.form.morvelant, Qt::LeftButton);

    const QStringList expected = notice.isEmpty() ? QStringList() : QStringList{notice, notice};
    QCOMPARE(spoken.said, expected);
    QCOMPARE(shown.form.focusWidget(), shown.form.morvelant);
    QVERIFY(noticeWidget->size().isEmpty());
}

// Qt would cut a field's text at 32767 characters; the leading zeros would then leave 0.
void ComputeCommandTest::longPasteIsKeptWholeAndRead()
{
    ShownForm shown;
    QVERIFY(shown.active());
    const QString tenGrams = QString(39998, u'0') + QStringLiteral("10");
    QApplication::clipboard()->setText(tenGrams);

    shown.form.Gewicht->setFocus();
    QTest::keyClick(shown.form.Gewicht, Qt::Key_V, Qt::ControlModifier);
    shown.form.msek->setText(QStringLiteral("100"));
    QTest::mouseClick(shown.form.morvelant, Qt::LeftButton);

    QCOMPARE(shown.form.Gewicht->text().size(), 40000);
    QCOMPARE(shown.form.Gewicht->text(), tenGrams);
    QVERIFY(shown.messages.isEmpty());
    QCOMPARE(shown.form.Joules->text(), QStringLiteral("50"));
}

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
    QCOMPARE(QLocale::system().name(), userLocale);
    if (userLocale != QString::fromLatin1(QTest::currentDataTag()))
        QSKIP("a row for another locale");
    QFETCH(QString, mass);
    QFETCH(QString, energy);

    RecordedForm recorded;
    recorded.form.Gewicht->setText(mass);
    recorded.form.msek->setText(QStringLiteral("2"));
    QTest::mouseClick(recorded.form.morvelant, Qt::LeftButton);

    QCOMPARE(recorded.messages, QStringList());
    QCOMPARE(recorded.form.Joules->text(), energy);
}

QTEST_MAIN(ComputeCommandTest)
#include "tst_compute_command.moc"
