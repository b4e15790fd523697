#include "window/morvelant_form.h"

#include <QTest>
#include <bit>

using Formula = QVariant (*)(const double&, const double&);
Q_DECLARE_METATYPE(Formula)

class FormulasTest : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
};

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

    const double firstBefore = first;
    const double secondBefore = second;
    const QVariant result = formula(first, second);

    QCOMPARE(result.typeId(), QMetaType::Double);
    const double value = result.toDouble();
    QVERIFY2(std::bit_cast<quint64>(value) == std::bit_cast<quint64>(expected),
             qPrintable(QStringLiteral("got %1, expected %2")
                            .arg(value, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
    QVERIFY(std::bit_cast<quint64>(first) == std::bit_cast<quint64>(firstBefore));
    QVERIFY(std::bit_cast<quint64>(second) == std::bit_cast<quint64>(secondBefore));
}

QTEST_APPLESS_MAIN(FormulasTest)
#include "tst_formulas.moc"
