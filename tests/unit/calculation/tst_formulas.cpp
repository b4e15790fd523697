// SPDX-License-Identifier: GPL-3.0-or-later
// The three formulas bit for bit on chosen cases, and against each other across the input range:
// mass and speed give an energy that gives back each of them within a few units in the last
// place.

#include "calculation/formulas.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <random>

using Formula = double (*)(double, double);
Q_DECLARE_METATYPE(Formula)

class FormulasTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void recoverConsistentTriples();
};

namespace {

// How many doubles lie between two positive doubles.
quint64 unitsApart(double a, double b)
{
    const quint64 x = std::bit_cast<quint64>(a);
    const quint64 y = std::bit_cast<quint64>(b);
    return x > y ? x - y : y - x;
}

// Inputs the compute command lets through: random magnitudes between 10^-28 and 10^6,
// whole numbers, and the doubles next to each power of ten in that range.
QList<double> inputsAcrossTheRange()
{
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> decimalExponent(-28.0, 6.0);
    std::uniform_int_distribution<int> wholeNumber(1, 1000000);

    QList<double> values;
    for (int i = 0; i < 300; ++i)
        values << std::pow(10.0, decimalExponent(random)) << double(wholeNumber(random));
    for (int power = -28; power <= 6; ++power) {
        const double exact = std::strtod(qPrintable(QStringLiteral("1e%1").arg(power)), nullptr);
        values << exact << std::nextafter(exact, 0.0) << std::nextafter(exact, HUGE_VAL);
    }
    return values;
}

} // namespace

void FormulasTest::results_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("expected");

    const Formula energy = &calculation::energyFrom;
    const Formula speed = &calculation::speedFrom;
    const Formula mass = &calculation::massFrom;

    QTest::newRow("energy 100 m/s 10 g") << energy << 100.0 << 10.0 << 50.0;
    QTest::newRow("speed 50 J 10 g") << speed << 50.0 << 10.0 << 100.0;
    QTest::newRow("mass 50 J 100 m/s") << mass << 50.0 << 100.0 << 10.0;
    QTest::newRow("energy 300 m/s 10 g") << energy << 300.0 << 10.0 << 450.0;
    QTest::newRow("speed 450 J 10 g") << speed << 450.0 << 10.0 << 300.0;
    QTest::newRow("mass 450 J 300 m/s") << mass << 450.0 << 300.0 << 10.0;
    // Each of these differs in the last bit from another order or grouping of the same steps.
    QTest::newRow("energy 3 m/s 1 g") << energy << 3.0 << 1.0 << 0.0045000000000000005;
    QTest::newRow("mass 1 J 3 m/s") << mass << 1.0 << 3.0 << 222.2222222222222;
    QTest::newRow("speed 1 J 19 g") << speed << 1.0 << 19.0 << 10.259783520851542;
    // The speed is squared first and divided by once; dividing twice by the speed shows
    // another 15th digit (2.95857988165681).
    QTest::newRow("mass 1 J 26 m/s") << mass << 1.0 << 26.0 << 2.9585798816568047;
    // Results are not bounded by the range of the inputs.
    QTest::newRow("mass 1000000 J 1 m/s") << mass << 1e6 << 1.0 << 2e9;
    QTest::newRow("energy 1000000 m/s 1000000 g") << energy << 1e6 << 1e6 << 5e14;
    QTest::newRow("mass 1000000 J 1E-28 m/s") << mass << 1e6 << 1e-28 << 2e65;
}

void FormulasTest::results()
{
    QFETCH(Formula, formula);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, expected);

    const double value = formula(first, second);
    QVERIFY2(std::bit_cast<quint64>(value) == std::bit_cast<quint64>(expected),
             qPrintable(QStringLiteral("got %1, expected %2")
                            .arg(value, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

// Mass and speed give an energy; that energy with either of them gives back the other. The
// energy is worked out in extended precision, so each formula is held to the true value, not
// to its own rearrangement.
void FormulasTest::recoverConsistentTriples()
{
    // The energy and the formulas round up to five times between them; three units apart is
    // the most these inputs reach.
    constexpr quint64 fewUnits = 4;

    const QList<double> inputs = inputsAcrossTheRange();
    for (const double mass : inputs) {
        for (const double speed : inputs) {
            const long double trueEnergy = (long double)mass * speed * speed / 2000;
            const double energy = double(trueEnergy);
            const double computedEnergy = calculation::energyFrom(speed, mass);
            const double computedSpeed = calculation::speedFrom(energy, mass);
            const double computedMass = calculation::massFrom(energy, speed);
            if (unitsApart(computedEnergy, energy) > fewUnits
                || unitsApart(computedSpeed, speed) > fewUnits
                || unitsApart(computedMass, mass) > fewUnits)
                QFAIL(qPrintable(QStringLiteral("%1 g, %2 m/s, %3 J: got %4 J, %5 m/s, %6 g")
                                     .arg(mass, 0, 'g', 17)
                                     .arg(speed, 0, 'g', 17)
                                     .arg(energy, 0, 'g', 17)
                                     .arg(computedEnergy, 0, 'g', 17)
                                     .arg(computedSpeed, 0, 'g', 17)
                                     .arg(computedMass, 0, 'g', 17)));
        }
    }
}

QTEST_APPLESS_MAIN(FormulasTest)
#include "tst_formulas.moc"
