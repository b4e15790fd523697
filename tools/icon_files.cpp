// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the icon files that the desktops take from the icon's XPM sources: a PNG of each image
// for Linux, larger PNGs for docks and software centres, and one Windows .ico that holds the
// source images as 16-colour bitmaps.

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// The sixteen colours of a 4-bit Windows bitmap, in the order of its standard palette. The icon
// uses these and nothing else, so that the .ico shows exactly what the XPM draws.
constexpr QRgb standardPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

enum : int { bitmapHeaderBytes = 40, directoryBytes = 6, directoryEntryBytes = 16 };

QImage readImage(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.toStdString());
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

quint8 paletteIndex(QRgb pixel, const QImage& image)
{
    const QRgb colour = pixel & 0xffffff;
    const auto* found = std::find(std::begin(standardPalette), std::end(standardPalette), colour);
    if (qAlpha(pixel) != 255 || found == std::end(standardPalette))
        throw std::runtime_error(QStringLiteral("%1x%2 image: colour #%3 is not one of the 16")
                                     .arg(image.width())
                                     .arg(image.height())
                                     .arg(pixel, 8, 16, QLatin1Char('0'))
                                     .toStdString());
    return quint8(found - std::begin(standardPalette));
}

// Rows of a bitmap are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// An icon image as a 4-bit bitmap: the header (of twice the height, for colours and mask), the
// palette, the colour rows and then the transparency mask, both bottom-up.
QByteArray iconBitmap(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int colourRow = rowBytes(width, 4);
    const int maskRow = rowBytes(width, 1);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(bitmapHeaderBytes) << qint32(width) << qint32(2 * height) << quint16(1)
        << quint16(4) << quint32(0) << quint32((colourRow + maskRow) * height) << qint32(0)
        << qint32(0) << quint32(16) << quint32(0);
    for (QRgb colour : standardPalette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const quint8 index = isTransparent(pixel) ? 0 : paletteIndex(pixel, image);
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.writeRawData(row.constData(), row.size());
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (isTransparent(image.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

QByteArray iconFile(const QList<QImage>& images)
{
    QList<QByteArray> bitmaps;
    for (const QImage& image : images)
        bitmaps << iconBitmap(image);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = directoryBytes + directoryEntryBytes * images.size();
    for (int i = 0; i < images.size(); ++i) {
        out << quint8(images[i].width()) << quint8(images[i].height()) << quint8(16) << quint8(0)
            << quint16(1) << quint16(4) << quint32(bitmaps[i].size()) << offset;
        offset += bitmaps[i].size();
    }
    for (const QByteArray& bitmap : bitmaps)
        out.writeRawData(bitmap.constData(), bitmap.size());
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writePng(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QList<int> sizesFromList(const QString& list)
{
    QList<int> sizes;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        sizes << item.toInt(&isNumber);
        if (!isNumber || sizes.last() <= 0)
            throw std::runtime_error("not a size: " + item.toStdString());
    }
    return sizes;
}

// A larger size comes from the largest image that it is a whole multiple of, each pixel
// becoming a square of pixels, so that the one-pixel bars stay sharp at every size. (48 is no
// multiple of 32, so it is the 16-pixel image three times over.)
QImage scaledImage(const QList<QImage>& images, int size)
{
    const QImage* best = nullptr;
    for (const QImage& image : images)
        if (size % image.width() == 0 && (!best || image.width() > best->width()))
            best = &image;
    if (!best)
        throw std::runtime_error("no image to scale to " + std::to_string(size) + " pixels");
    return best->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// usage: icon_files OUTPUT.ico SCALED_SIZES SOURCE.xpm...
// Each PNG of a source is named after it; each scaled PNG after the .ico and its size, as in
// NAME-64.png, for SCALED_SIZES such as 48,64,128,256. All land beside the .ico.
int main(int argc, char* argv[])
{
    if (argc < 4) {
        qCritical("usage: icon_files OUTPUT.ico SCALED_SIZES SOURCE.xpm...");
        return 2;
    }
    try {
        const QString iconPath = QString::fromLocal8Bit(argv[1]);
        const QList<int> scaledSizes = sizesFromList(QString::fromLocal8Bit(argv[2]));
        const QDir outputDir = QFileInfo(iconPath).dir();
        QList<QImage> images;
        for (int i = 3; i < argc; ++i) {
            const QString source = QString::fromLocal8Bit(argv[i]);
            images << readImage(source);
            writePng(images.last(),
                     outputDir.filePath(QFileInfo(source).completeBaseName() + ".png"));
        }
        const QString scaledName = QFileInfo(iconPath).completeBaseName() + "-%1.png";
        for (int size : scaledSizes)
            writePng(scaledImage(images, size), outputDir.filePath(scaledName.arg(size)));
        writeFile(iconPath, iconFile(images));
    } catch (const std::exception& error) {
        qCritical("icon_files: %s", error.what());
        return 1;
    }
    return 0;
}
