#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

// An encoded tile of one colour, as a server sends it.
inline QByteArray encodedTile(const QColor& colour, const char* format = "PNG", int side = 256,
                              QImage::Format pixels = QImage::Format_RGB32)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    image = image.convertToFormat(pixels);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// 62 KB of a BMP whose header claims width x height pixels of 24 bits.
inline QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp(62 * 1024, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(bmp.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(54, bmp.data() + 10);
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    qToLittleEndian<qint32>(width, bmp.data() + 18);
    qToLittleEndian<qint32>(height, bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    return bmp;
}
