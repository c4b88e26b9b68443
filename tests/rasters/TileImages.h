#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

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
