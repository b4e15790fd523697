// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/morvelant_form.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <random>

using Formula = QVariant (*)(const double&, const double&);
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

    const Formula joule = &Morvelant_Form::ausrechnen_Joule;
    const Formula mSec = &Morvelant_Form::ausrechnen_mSec;
    const Formula gramm = &Morvelant_Form::ausrechnen_Gramm;

    QTest::newRow("Joule 100 m/s 10 g") << joule << 100.0 << 10.0 << 50.0;
    QTest::newRow("mSec 50 J 10 g") << mSec << 50.0 << 10.0 << 100.0;
    QTest::newRow("Gramm 50 J 100 m/s") << gramm << 50.0 << 100.0 << 10.0;
    QTest::newRow("Joule 300 m/s 10 g") << joule << 300.0 << 10.0 << 450.0;
    QTest::newRow("mSec 450 J 10 g") << mSec << 450.0 << 10.0 << 300.0;
    QTest::newRow("Gramm 450 J 300 m/s") << gramm << 450.0 << 300.0 << 10.0;
    // Each of these differs in the last bit from another order or grouping of the same steps.
    QTest::newRow("Joule 3 m/s 1 g") << joule << 3.0 << 1.0 << 0.0045000000000000005;
    QTest::newRow("Gramm 1 J 3 m/s") << gramm << 1.0 << 3.0 << 222.2222222222222;
    QTest::newRow("mSec 1 J 19 g") << mSec << 1.0 << 19.0 << 10.259783520851542;
    // The speed is squared first and divided by once; dividing twice by the speed shows
    // another 15th digit (2.95857988165681).
    QTest::newRow("Gramm 1 J 26 m/s") << gramm << 1.0 << 26.0 << 2.9585798816568047;
    // Results are not bounded by the range of the inputs.
    QTest::newRow("Gramm 1000000 J 1 m/s") << gramm << 1e6 << 1.0 << 2e9;
    QTest::newRow("Joule 1000000 m/s 1000000 g") << joule << 1e6 << 1e6 << 5e14;
    QTest::newRow("Gramm 1000000 J 1E-28 m/s") << gramm << 1e6 << 1e-28 << 2e65;
}

void FormulasTest::results()
{
    QFETCH(Formula, formula);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, expected);

    const QVariant result = formula(first, second);

    QCOMPARE(result.typeId(), QMetaType::Double);
    const double value = result.toDouble();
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
    for (const double gramm : inputs) {
        for (const double mSec : inputs) {
            const long double trueJoule = (long double)gramm * mSec * mSec / 2000;
            const double joule = double(trueJoule);
            const double computedJoule = Morvelant_Form::ausrechnen_Joule(mSec, gramm).toDouble();
            const double computedMSec = Morvelant_Form::ausrechnen_mSec(joule, gramm).toDouble();
            const double computedGramm = Morvelant_Form::ausrechnen_Gramm(joule, mSec).toDouble();
            if (unitsApart(computedJoule, joule) > fewUnits
                || unitsApart(computedMSec, mSec) > fewUnits
                || unitsApart(computedGramm, gramm) > fewUnits)
                QFAIL(qPrintable(QStringLiteral("%1 g, %2 m/s, %3 J: got %4 J, %5 m/s, %6 g")
                                     .arg(gramm, 0, 'g', 17).arg(mSec, 0, 'g', 17)
                                     .arg(joule, 0, 'g', 17).arg(computedJoule, 0, 'g', 17)
                                     .arg(computedMSec, 0, 'g', 17).arg(computedGramm, 0, 'g', 17)));
        }
    }
}

QTEST_APPLESS_MAIN(FormulasTest)
#include "tst_formulas.moc"
