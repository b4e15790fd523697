// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: both sizes, loaded without any image plugin, black on transparent as the
// XPM sources draw it pixel for pixel, and the icon files made from them for the desktops.

#include "platform/window_system.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {

QImage sourceImage(int size)
{
    return QImage(QStringLiteral(ICON_SOURCES_DIR "/morvelant-%1.xpm").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// The first pixel where the made image differs from the source with each source pixel drawn as
// a square of factor × factor pixels, as the eye sees them: transparent, or an opaque colour.
// Empty where they agree.
QString firstDifference(const QImage& made, const QImage& source, int factor)
{
    if (made.size() != source.size() * factor)
        return QStringLiteral("size %1x%2").arg(made.width()).arg(made.height());
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x) {
            const QRgb want = source.pixel(x / factor, y / factor);
            const QRgb got = made.pixel(x, y);
            if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want)
                return QStringLiteral("pixel %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    return {};
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    // First: every later test reads image files, which loads the plugins.
    void windowIconLoadsNoImagePlugin();
    void windowIconHasBothSizes();
    void imagesAreBlackOnTransparent_data();
    void imagesAreBlackOnTransparent();
    void filesShowTheSource_data();
    void filesShowTheSource();
};

// The plugins would cost the start-up time and memory without adding anything: the icon's
// images are compiled in.
void IconTest::windowIconLoadsNoImagePlugin()
{
    const QIcon icon = platform::programIcon();
    QVERIFY(!icon.pixmap(32).isNull());

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.isEmpty());
    for (const char* pluginFolder : {"/imageformats/", "/iconengines/"})
        QVERIFY2(!mapped.contains(pluginFolder), pluginFolder);
}

void IconTest::windowIconHasBothSizes()
{
    const QIcon icon = platform::programIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    for (int size : {32, 16}) {
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QString difference = firstDifference(shown, sourceImage(size), 1);
        QVERIFY2(difference.isEmpty(), qPrintable(QString::number(size) + ": " + difference));
    }
}

void IconTest::imagesAreBlackOnTransparent_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("32") << 32;
    QTest::newRow("16") << 16;
}

void IconTest::imagesAreBlackOnTransparent()
{
    QFETCH(int, size);
    const QImage image =
        platform::programIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));

    int black = 0;
    int transparent = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            black += pixel == qRgba(0, 0, 0, 255);
            transparent += qAlpha(pixel) == 0;
        }
    QCOMPARE(black + transparent, size * size);
    QVERIFY(black > 0);
    QVERIFY(transparent > black);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void IconTest::filesShowTheSource_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("imageNumber");
    QTest::addColumn<int>("sourceSize");
    QTest::addColumn<int>("factor");

    QTest::newRow(".ico, first image") << "morvelant.ico" << 0 << 32 << 1;
    QTest::newRow(".ico, second image") << "morvelant.ico" << 1 << 16 << 1;
    QTest::newRow("PNG 32") << "morvelant-32.png" << 0 << 32 << 1;
    QTest::newRow("PNG 16") << "morvelant-16.png" << 0 << 16 << 1;
    // 48 is no whole multiple of 32; the 16-pixel image is, three times over.
    QTest::newRow("PNG 48") << "morvelant-48.png" << 0 << 16 << 3;
    QTest::newRow("PNG 64") << "morvelant-64.png" << 0 << 32 << 2;
    QTest::newRow("PNG 128") << "morvelant-128.png" << 0 << 32 << 4;
    QTest::newRow("PNG 256") << "morvelant-256.png" << 0 << 32 << 8;
}

void IconTest::filesShowTheSource()
{
    QFETCH(QString, file);
    QFETCH(int, imageNumber);
    QFETCH(int, sourceSize);
    QFETCH(int, factor);

    QImageReader reader(QStringLiteral(ICON_FILES_DIR "/") + file);
    for (int skipped = 0; skipped < imageNumber; ++skipped)
        QVERIFY(reader.jumpToNextImage());
    const QImage made = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!made.isNull(), qPrintable(reader.errorString()));

    const QString difference = firstDifference(made, sourceImage(sourceSize), factor);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(IconTest)
#include "tst_icon.moc"
