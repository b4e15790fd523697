// SPDX-License-Identifier: GPL-3.0-or-later
// The check of one typed quantity: which rejection a text gets under a locale, and the bounds
// of the range; and what the user is told of each field for each rejection.

#include "calculation/number_text.h"
#include "calculation/quantity_check.h"

#include <QTest>
#include <bit>

using calculation::DecimalNumber;
using calculation::FieldKind;
using calculation::Rejection;

// What the check says of a text: a rejection, or nothing for a text that passes.
using Verdict = std::optional<Rejection>;
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(FieldKind)
Q_DECLARE_METATYPE(Rejection)

class QuantityCheckTest : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void justBelowTheFinestStepReadsAsIt();
    void messages_data();
    void messages();
};

void QuantityCheckTest::verdicts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<double>("value");

    const auto passes = [](const char* locale, const QString& text, double value) {
        QTest::addRow("%s %s", locale, qPrintable(text))
            << QString::fromLatin1(locale) << text << Verdict() << value;
    };
    const auto rejects = [](const char* locale, const QString& text, Rejection rejection) {
        QTest::addRow("%s [%s]", locale, qPrintable(text))
            << QString::fromLatin1(locale) << text << Verdict(rejection) << 0.0;
    };
    passes("de_DE", "0,5", 0.5);
    passes("en_US", "0.5", 0.5);
    passes("de_DE", "1000000", 1e6);
    passes("de_DE", "1.000.000", 1e6);
    passes("de_DE", "1E+6", 1e6);
    passes("de_DE", "1E-28", 1e-28);
    passes("de_DE", "0,0000000000000000000000000001", 1e-28);
    passes("de_DE", "0,0001", 1e-4);
    // Above the limit by the exact digits, though the nearest double is the limit itself: the
    // range rule here, how the text reads in tst_number_text.
    rejects("de_DE", "1000000,00000000001", Rejection::AboveRange);
    rejects("en_US", "1000000.00000000001", Rejection::AboveRange);
    rejects("de_DE", "1000001", Rejection::AboveRange);
    // A result far above the range, turned into an input.
    rejects("de_DE", "2E+65", Rejection::AboveRange);
    rejects("de_DE", "1E+400", Rejection::AboveRange);
    rejects("de_DE", "1E+18446744073709551617", Rejection::AboveRange);
    rejects("de_DE", "", Rejection::Empty);
    // A blank is a text, though no number.
    rejects("de_DE", " ", Rejection::Unreadable);
    rejects("de_DE", ",,,", Rejection::Unreadable);
    rejects("en_US", "1.000,5", Rejection::Unreadable);
    rejects("de_DE", "0", Rejection::ZeroOrBelow);
    rejects("de_DE", "0,000", Rejection::ZeroOrBelow);
    rejects("de_DE", "-5", Rejection::ZeroOrBelow);
    // Below 0 comes before above the range.
    rejects("de_DE", "-2E+65", Rejection::ZeroOrBelow);
    // Finer than the range's steps.
    rejects("de_DE", "1E-29", Rejection::ZeroOrBelow);
    rejects("de_DE", "9,99E-29", Rejection::ZeroOrBelow);
    // Its nearest double is 10^-28 itself.
    rejects("de_DE", "0,0000000000000000000000000000999999999999999999999", Rejection::ZeroOrBelow);
    rejects("de_DE", "5E-9223372036854775809", Rejection::ZeroOrBelow);
}

void QuantityCheckTest::verdicts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Verdict, verdict);
    QFETCH(double, value);

    const QLocale inLocale(locale);
    const Verdict checked = calculation::checkQuantity(text, inLocale);
    QCOMPARE(checked.has_value(), verdict.has_value());
    if (verdict) {
        QCOMPARE(int(*checked), int(*verdict));
    } else {
        // A text that passes is computed with as the double nearest to its digits.
        const std::optional<DecimalNumber> number = calculation::readNumber(text, inLocale);
        QVERIFY(number);
        QVERIFY2(std::bit_cast<quint64>(number->value) == std::bit_cast<quint64>(value),
                 qPrintable(QString::number(number->value, 'g', 17)));
    }
}

// What makes the verdict on that text just below 10^-28 a check of the exact digits: its
// double is 10^-28 itself, which passes.
void QuantityCheckTest::justBelowTheFinestStepReadsAsIt()
{
    const QString justBelow = QStringLiteral("0,0000000000000000000000000000999999999999999999999");
    const std::optional<DecimalNumber> number =
        calculation::readNumber(justBelow, QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(number);
    QVERIFY(std::bit_cast<quint64>(number->value) == std::bit_cast<quint64>(1e-28));
}

// Each field with each kind of rejection.
void QuantityCheckTest::messages_data()
{
    // clang-format off
    QTest::addColumn<FieldKind>("field");
    QTest::addColumn<Rejection>("rejection");
    // As UTF-8 bytes, so that a source read in another encoding shows.
    QTest::addColumn<QByteArray>("message");

    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("mass empty") << FieldKind::Mass << Rejection::Empty << QByteArray("Kein Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    row("mass unreadable") << FieldKind::Mass << Rejection::Unreadable << QByteArray("Ung\xc3\xbcltiger Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    row("mass too high") << FieldKind::Mass << Rejection::AboveRange << QByteArray("Zu hoher Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    row("mass too low") << FieldKind::Mass << Rejection::ZeroOrBelow << QByteArray("Zu niedriger Wert bei 'Gewicht des Gescho\xc3\x9f" "es'");
    row("energy empty") << FieldKind::Energy << Rejection::Empty << QByteArray("Kein Wert bei 'Joules'");
    row("energy unreadable") << FieldKind::Energy << Rejection::Unreadable << QByteArray("Ung\xc3\xbcltiger Wert bei 'Joules'");
    row("energy too high") << FieldKind::Energy << Rejection::AboveRange << QByteArray("Zu hoher Wert bei 'Joules'");
    row("energy too low") << FieldKind::Energy << Rejection::ZeroOrBelow << QByteArray("Zu niedriger Wert bei 'Joules'");
    row("speed empty") << FieldKind::Speed << Rejection::Empty << QByteArray("Kein Wert bei 'Meter pro Sekunde'");
    row("speed unreadable") << FieldKind::Speed << Rejection::Unreadable << QByteArray("Ung\xc3\xbcltiger Wert bei 'Meter pro Sekunde'");
    row("speed too high") << FieldKind::Speed << Rejection::AboveRange << QByteArray("Zu hoher Wert bei 'Meter pro Sekunde'");
    row("speed too low") << FieldKind::Speed << Rejection::ZeroOrBelow << QByteArray("Zu niedriger Wert bei 'Meter pro Sekunde'");
    // clang-format on
}

void QuantityCheckTest::messages()
{
    QFETCH(FieldKind, field);
    QFETCH(Rejection, rejection);
    QFETCH(QByteArray, message);

    QCOMPARE(calculation::rejectionMessage(rejection, field).toUtf8(), message);
}

QTEST_APPLESS_MAIN(QuantityCheckTest)
#include "tst_quantity_check.moc"
