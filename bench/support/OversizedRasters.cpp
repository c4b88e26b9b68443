/*
 * The images here state sizes far beyond their bytes. The BMPs are 62 KB of zeros with only their
 * headers filled. The PNGs are real QImage encodings: one is left whole, and one has its first
 * IDAT data overwritten so that only the header decodes. writeWithWorldFile puts an image and a
 * world file side by side.
 */
#include "support/OversizedRasters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include "plan/WorldFile.h"

namespace OversizedRasters {

namespace {

// A grey PNG of 50000 x 2 pixels.
QByteArray widePng()
{
    QImage wide(50000, 2, QImage::Format_Grayscale8);
    wide.fill(7);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    return bytes;
}

// The PNG with the bytes of its first pixel data chunk overwritten: its header reads, its
// pixels do not.
QByteArray withBrokenPixels(QByteArray png)
{
    // The four bytes before the IDAT tag are that chunk's big-endian length. A missing tag (-1),
    // or one found before offset 4, gives empty bytes.
    const qsizetype chunk = png.indexOf("IDAT");
    if (chunk < 4) return {};
    const quint32 length = qFromBigEndian<quint32>(png.constData() + chunk - 4);
    // The loop stops at the data's end or the file's end, whichever comes first, and leaves the
    // chunk's trailing CRC unchanged.
    for (qsizetype at = chunk + 4; at < chunk + 4 + qsizetype(length) && at < png.size(); ++at) png[at] = char(0xA5);
    return png;
}

const QByteArray kWorld = "0.5\r\n0\r\n0\r\n-0.5\r\n3300000.25\r\n5600010.75\r\n";

bool written(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// 62 KB of a BMP whose header claims width x height pixels of 24 bits.
QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp(62 * 1024, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    // The header fields follow the little-endian BMP layout: file size, pixel data at 54, a
    // 40-byte info header, width, height, one plane, 24 bits.
    qToLittleEndian<quint32>(quint32(bmp.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(54, bmp.data() + 10);
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    qToLittleEndian<qint32>(width, bmp.data() + 18);
    qToLittleEndian<qint32>(height, bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    return bmp;
}

std::vector<Oversized> all()
{
    // topdown.bmp's negative height marks a top-down BMP, so its size text shows the same positive
    // height as tall.bmp.
    const QByteArray png = widePng();
    return {
        {"wide.bmp", bmpClaiming(956301328, 12), "956301328 × 12"},
        {"tall.bmp", bmpClaiming(64, 1500000000), "64 × 1500000000"},
        {"topdown.bmp", bmpClaiming(64, -1500000000), "64 × 1500000000"},
        {"wide.png", png, "50000 × 2"},
        {"broken.png", withBrokenPixels(png), "50000 × 2"},
    };
}

QString writeWithWorldFile(const QString& folder, const Oversized& image)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(image.name));
    // The result is empty when either the image or its world file fails to write.
    return written(path, image.bytes) && written(WorldFile::pathToWrite(path), kWorld) ? path : QString();
}

}  // namespace OversizedRasters
