// SPDX-License-Identifier: GPL-3.0-or-later
// What a press of the compute button makes of the three field texts: the messages in the order
// of the fields, which inputs passed their check, and the target's new text or none; every
// field's message for every kind of rejection, to the letter; and the conversion run on its
// own, which checks nothing.

#include "calculation/compute_command.h"

#include <QTest>

using calculation::ComputeOutcome;
using calculation::FieldTexts;
using calculation::Quantity;

// Each input's check in the order of the fields: "passed", "failed", or "-" for the target,
// which is not checked.
using Checks = QStringList;
// The target's new text, or none.
using Result = std::optional<QString>;

// Lets the type be a column of a data table and be read back with QFETCH. Checks needs no such
// line, being a QStringList, which Qt already knows.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Result)

namespace {

// Turns the three-state results into words, so that a row can list them and a mismatch prints
// readably: true, unset, false becomes "passed", "-", "failed". The position in the list is the
// field's position: mass, energy, speed.
Checks checksOf(const ComputeOutcome& outcome)
{
    Checks checks;
    for (const std::optional<bool>& passed : outcome.passed) {
        if (!passed)
            checks << QStringLiteral("-");
        else
            checks << (*passed ? QStringLiteral("passed") : QStringLiteral("failed"));
    }
    return checks;
}

} // namespace

// Tests the rules at three levels: the whole command, the conversion without its checks, and the
// checks without a conversion. The first two are driven by tables of rows, each paired with a
// function of the same name without the _data ending.
class ComputeRulesTest : public QObject {
    Q_OBJECT

private slots:
    void command_data();
    void command();
    void messages_data();
    void messages();
    void conversionRunChecksNothing_data();
    void conversionRunChecksNothing();
    void withoutTargetAllThreeAreChecked();
};

void ComputeRulesTest::command_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    // Values in a row are matched to the columns by position and must have the column's exact
    // type, so a new column means a new value at the same place in every row.
    QTest::addColumn<Quantity>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Checks>("checks");
    QTest::addColumn<Result>("result");

    // A typed empty value, because a bare std::nullopt has a type of its own and would not match
    // the column.
    const Result none;
    // The return type is spelled out because a plain lambda would return by value, and the row
    // must be the one that Qt Test holds, not a copy.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Each formula, from the two other fields, whatever the target's own text holds.
    row("energy from 10 g 100 m/s") << "de_DE" << Quantity::Energy << "10" << "" << "100" << QStringList() << Checks{"passed", "-", "passed"} << Result("50");
    // 50 * 2000 / 100^2 = 10.
    row("mass from 50 J 100 m/s") << "de_DE" << Quantity::Mass << "" << "50" << "100" << QStringList() << Checks{"-", "passed", "passed"} << Result("10");
    // The square root of 50 * 2000 / 10 = 10000 is 100.
    row("speed from 50 J 10 g") << "de_DE" << Quantity::Speed << "10" << "50" << "" << QStringList() << Checks{"passed", "passed", "-"} << Result("100");
    // The old energy would be refused as an input, but as the target it is neither checked nor
    // used: 10 * 100^2 / 2000 = 50.
    row("target above the range") << "de_DE" << Quantity::Energy << "10" << "2E+65" << "100" << QStringList() << Checks{"passed", "-", "passed"} << Result("50");
    row("target unreadable") << "de_DE" << Quantity::Speed << "10" << "50" << ",,," << QStringList() << Checks{"passed", "passed", "-"} << Result("100");
    // The user's decimal mark, read and written.
    row("de 0,5 g 350 m/s") << "de_DE" << Quantity::Energy << "0,5" << "" << "350" << QStringList() << Checks{"passed", "-", "passed"} << Result("30,625");
    // 0.5 * 350^2 / 2000 = 30.625, the same number as in the German row, with only the mark
    // changed in both directions.
    row("en 0.5 g 350 m/s") << "en_US" << Quantity::Energy << "0.5" << "" << "350" << QStringList() << Checks{"passed", "-", "passed"} << Result("30.625");
    // German grouping does not read as a number in the US locale. It is rejected rather than
    // reinterpreted, and the valid speed still counts as passed although nothing is computed.
    row("en 1.000,5 g") << "en_US" << Quantity::Energy << "1.000,5" << "" << "100" << QStringList{"Ungültiger Wert bei 'Gewicht des Geschoßes'"} << Checks{"failed", "-", "passed"} << none;
    // 1 * 3^2 / 2000 comes out as the double 0.0045000000000000005; the text is rounded to fewer
    // digits, so that last bit does not show.
    row("1 g 3 m/s") << "de_DE" << Quantity::Energy << "1" << "" << "3" << QStringList() << Checks{"passed", "-", "passed"} << Result("0,0045");
    // 2000 * 10^6 / (10^-28)^2 = 2 * 10^65. The limits apply to inputs only, so the result is
    // written out in exponent form.
    row("a result far above the range") << "de_DE" << Quantity::Mass << "" << "1000000" << "1E-28" << QStringList() << Checks{"-", "passed", "passed"} << Result("2E+65");

    // The edges of the range, decided on the exact digits.
    row("exactly 1000000") << "de_DE" << Quantity::Energy << "1000000" << "" << "1" << QStringList() << Checks{"passed", "-", "passed"} << Result("500");
    // Neighbouring doubles near 1000000 are about 1.2 * 10^-10 apart, so this text converts to
    // exactly 1000000. A check on the converted number would let it through.
    row("1000000 and 10^-11") << "de_DE" << Quantity::Energy << "1000000,00000000001" << "" << "1" << QStringList{"Zu hoher Wert bei 'Gewicht des Geschoßes'"} << Checks{"failed", "-", "passed"} << none;
    // Zero is a readable number below the range, so it gets the "too low" message and not the one
    // for an empty field.
    row("0") << "de_DE" << Quantity::Energy << "10" << "" << "0" << QStringList{"Zu niedriger Wert bei 'Meter pro Sekunde'"} << Checks{"passed", "-", "failed"} << none;
    // 10 * 0.0001^2 / 2000 = 5 * 10^-11.
    row("one ten-thousandth") << "de_DE" << Quantity::Energy << "10" << "" << "0,0001" << QStringList() << Checks{"passed", "-", "passed"} << Result("5E-11");
    // The minus sign is read as part of the number, so the value is too low rather than invalid.
    row("pasted negative") << "de_DE" << Quantity::Mass << "" << "-5" << "100" << QStringList{"Zu niedriger Wert bei 'Joules'"} << Checks{"-", "failed", "passed"} << none;
    // The lower limit itself is allowed: 10 * (10^-28)^2 / 2000 = 5 * 10^-59.
    row("10^-28") << "de_DE" << Quantity::Energy << "10" << "" << "0,0000000000000000000000000001" << QStringList() << Checks{"passed", "-", "passed"} << Result("5E-59");
    // Its double is 10^-28 itself.
    row("just below 10^-28") << "de_DE" << Quantity::Energy << "10" << "" << "0,0000000000000000000000000000999999999999999999999" << QStringList{"Zu niedriger Wert bei 'Meter pro Sekunde'"} << Checks{"passed", "-", "failed"} << none;

    // An empty input gives its one message, and the other input is still checked.
    row("mass empty") << "de_DE" << Quantity::Energy << "" << "" << "100" << QStringList{"Kein Wert bei 'Gewicht des Geschoßes'"} << Checks{"failed", "-", "passed"} << none;
    // The energy is empty as well, but as the target it adds no message.
    row("both empty") << "de_DE" << Quantity::Energy << "" << "" << "" << QStringList{"Kein Wert bei 'Gewicht des Geschoßes'", "Kein Wert bei 'Meter pro Sekunde'"} << Checks{"failed", "-", "failed"} << none;
    // With the speed as the target the energy becomes an input, so the second message names it,
    // and the 123 in the speed field is ignored.
    row("both empty, speed the target") << "de_DE" << Quantity::Speed << "" << "" << "123" << QStringList{"Kein Wert bei 'Gewicht des Geschoßes'", "Kein Wert bei 'Joules'"} << Checks{"failed", "failed", "-"} << none;
    // Two different reasons in one press: each input is judged on its own, and the messages follow
    // the field order.
    row("0 g, too much energy") << "de_DE" << Quantity::Speed << "0" << "1000001" << "" << QStringList{"Zu niedriger Wert bei 'Gewicht des Geschoßes'", "Zu hoher Wert bei 'Joules'"} << Checks{"failed", "failed", "-"} << none;
    row("energy unreadable, speed too high") << "de_DE" << Quantity::Mass << "" << ",,," << "2000000" << QStringList{"Ungültiger Wert bei 'Joules'", "Zu hoher Wert bei 'Meter pro Sekunde'"} << Checks{"-", "failed", "failed"} << none;
    // clang-format on
}

void ComputeRulesTest::command()
{
    QFETCH(QString, locale);
    QFETCH(Quantity, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QStringList, messages);
    QFETCH(Checks, checks);
    QFETCH(Result, result);

    // All three members are strings, so the compiler would not notice a wrong order; it has to be
    // mass, energy, speed.
    const ComputeOutcome outcome =
        calculation::computeCommand(FieldTexts{mass, energy, speed}, target, QLocale(locale));

    QCOMPARE(outcome.messages, messages);
    QCOMPARE(checksOf(outcome), checks);
    // Compared before the texts, because value_or turns a missing result into an empty string and
    // the next line could not tell the two apart.
    QCOMPARE(outcome.result.has_value(), result.has_value());
    QCOMPARE(outcome.result.value_or(QString()), result.value_or(QString()));
}

// Each field with each kind of rejection, the other input passing.
void ComputeRulesTest::messages_data()
{
    // clang-format off
    QTest::addColumn<Quantity>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    // As UTF-8 bytes, so that a source read in another encoding shows.
    QTest::addColumn<QByteArray>("message");

    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // The literal is split after \x9f because a hex escape takes in as many hex digits as follow,
    // and the "e" of "es" is one. The two bytes c3 9f are the UTF-8 form of ß.
    row("mass empty") << Quantity::Energy << "" << "" << "100" << QByteArray("Kein Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    // No split is needed after \xbc, since the "l" that follows is not a hex digit.
    row("mass unreadable") << Quantity::Energy << ",,," << "" << "100" << QByteArray("Ung\xc3\xbcltiger Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    row("mass too high") << Quantity::Energy << "2000000" << "" << "100" << QByteArray("Zu hoher Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    row("mass too low") << Quantity::Energy << "0" << "" << "100" << QByteArray("Zu niedriger Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    // The mass is the target from here on, as the energy is only checked when it is an input.
    row("energy empty") << Quantity::Mass << "" << "" << "100" << QByteArray("Kein Wert bei 'Joules'");
    row("energy unreadable") << Quantity::Mass << "" << ",,," << "100" << QByteArray("Ung\xc3\xbcltiger Wert bei 'Joules'");
    row("energy too high") << Quantity::Mass << "" << "2000000" << "100" << QByteArray("Zu hoher Wert bei 'Joules'");
    row("energy too low") << Quantity::Mass << "" << "0" << "100" << QByteArray("Zu niedriger Wert bei 'Joules'");
    // The energy is the target again, and the mass is a valid 10, so the speed alone can cause a
    // message.
    row("speed empty") << Quantity::Energy << "10" << "" << "" << QByteArray("Kein Wert bei 'Meter pro Sekunde'");
    row("speed unreadable") << Quantity::Energy << "10" << "" << ",,," << QByteArray("Ung\xc3\xbcltiger Wert bei 'Meter pro Sekunde'");
    row("speed too high") << Quantity::Energy << "10" << "" << "2000000" << QByteArray("Zu hoher Wert bei 'Meter pro Sekunde'");
    row("speed too low") << Quantity::Energy << "10" << "" << "0" << QByteArray("Zu niedriger Wert bei 'Meter pro Sekunde'");
    // clang-format on
}

// The same words whatever the user's locale.
void ComputeRulesTest::messages()
{
    QFETCH(Quantity, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(QByteArray, message);

    // The field texts in the rows hold no decimal mark that would read differently, so both
    // locales must reject them for the same reason.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const ComputeOutcome outcome =
            calculation::computeCommand(FieldTexts{mass, energy, speed}, target, locale);
        // Exactly one message also shows that the valid input and the target stay silent; it must
        // hold before front() is called.
        QCOMPARE(outcome.messages.size(), 1);
        QCOMPARE(outcome.messages.front().toUtf8(), message);
    }
}

void ComputeRulesTest::conversionRunChecksNothing_data()
{
    // clang-format off
    QTest::addColumn<Quantity>("target");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<Result>("result");

    // Here a missing result is the only sign that nothing could be computed, as this function
    // returns no messages.
    const Result none;
    QTest::newRow("energy") << Quantity::Energy << "10" << "" << "100" << Result("50");
    QTest::newRow("mass") << Quantity::Mass << "" << "50" << "100" << Result("10");
    QTest::newRow("speed") << Quantity::Speed << "10" << "50" << "" << Result("100");
    // Values the check would refuse.
    QTest::newRow("mass above the range") << Quantity::Energy << "2000000" << "" << "100" << Result("10000000");
    // The mass is only a factor in the energy formula, so 0 * 100^2 / 2000 gives a proper result
    // of 0, which is not the same as none. In the row above, 2000000 * 100^2 / 2000 = 10000000.
    QTest::newRow("no mass") << Quantity::Energy << "0" << "" << "100" << Result("0");
    // Without a number to compute from, nothing.
    QTest::newRow("speed unreadable") << Quantity::Energy << "10" << "" << ",,," << none;
    // An empty field yields no number, just like an unreadable one; it is not taken as 0, which
    // would have given a result.
    QTest::newRow("energy empty") << Quantity::Speed << "10" << "" << "" << none;
    // clang-format on
}

void ComputeRulesTest::conversionRunChecksNothing()
{
    QFETCH(Quantity, target);
    QFETCH(QString, mass);
    QFETCH(QString, energy);
    QFETCH(QString, speed);
    QFETCH(Result, result);

    // The locale is fixed, so the expected texts do not depend on the machine's settings.
    const Result computed = calculation::computedText(FieldTexts{mass, energy, speed}, target,
                                                      QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(computed.has_value(), result.has_value());
    QCOMPARE(computed.value_or(QString()), result.value_or(QString()));
}

// Before any field is locked, every field is an input.
void ComputeRulesTest::withoutTargetAllThreeAreChecked()
{
    // Each field is in a different state: the mass is empty, the energy is below the range and the
    // speed is valid.
    const calculation::InputChecks checks =
        calculation::checkInputs(FieldTexts{"", "0", "100"}, std::nullopt,
                                 QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(checks.messages,
             QStringList({QString::fromUtf8("Kein Wert bei 'Gewicht des Gescho\xc3\x9f"
                                            "es'"),
                          QStringLiteral("Zu niedriger Wert bei 'Joules'")}));
    // Comparing with an optional that holds false, not just testing for "not true", also proves
    // that the field was checked: an unset entry would differ from it.
    QCOMPARE(checks.passed[0], std::optional(false));
    QCOMPARE(checks.passed[1], std::optional(false));
    QCOMPARE(checks.passed[2], std::optional(true));
}

// No application object is created; these tests work on strings and explicit locales and open no
// window.
QTEST_APPLESS_MAIN(ComputeRulesTest)
#include "tst_compute_rules.moc"
