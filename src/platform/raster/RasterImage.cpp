#include "platform/raster/RasterImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/io/AtomicFile.h"

namespace {

// Every image and every change of one takes the next number: a number seen once is never
// seen again for other pixels.
quint64 nextGeneration()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

RasterImage refused(QString* error, const QString& reason)
{
    if (error) *error = reason;
    return {};
}

// An image's width and height as its header states them, unchecked.
struct StatedSize {
    qint64 width = 0;
    qint64 height = 0;
};

// Qt's BMP reader refuses a header above its own bound without telling the size it read;
// the size is taken from the header here, so the refusal can name it. Nothing for other
// formats or a header that is not whole.
StatedSize bmpHeaderSize(QIODevice* device)
{
    if (!device || device->isSequential()) return {};
    // The handler has read the header already: it is read again from the start.
    const qint64 at = device->pos();
    device->seek(0);
    const QByteArray head = device->read(26);
    device->seek(at);
    if (head.size() < 26 || !head.startsWith("BM")) return {};
    const char* info = head.constData() + 14;
    if (qFromLittleEndian<quint32>(info) == 12)  // the old core header: 16-bit sizes
        return {qFromLittleEndian<quint16>(info + 4), qFromLittleEndian<quint16>(info + 6)};
    return {qFromLittleEndian<qint32>(info + 4), qAbs(qint64(qFromLittleEndian<qint32>(info + 8)))};
}

StatedSize statedSize(QImageReader& reader)
{
    const QSize size = reader.size();
    if (size.isValid()) return {size.width(), size.height()};
    return bmpHeaderSize(reader.device());
}

// The reason an image of that size is refused, or empty. A size the header does not tell
// is left to the decoder's allocation limit.
QString sizeRefusal(StatedSize size, const RasterImage::Limits& limits)
{
    const qint64 width = qAbs(size.width);
    const qint64 height = qAbs(size.height);
    if (width == 0 || height == 0) return {};
    if (width <= limits.maxSide && height <= limits.maxSide && width * height <= limits.maxMegapixels * 1000000)
        return {};
    QString reason = QStringLiteral("изображение %1 × %2 пикселей больше допустимого: не более %3 пикселей по стороне "
                                    "и %4 мегапикселей")
                         .arg(width)
                         .arg(height)
                         .arg(limits.maxSide)
                         .arg(limits.maxMegapixels);
    if (!limits.settings.isEmpty()) reason += QStringLiteral(" (%1)").arg(limits.settings);
    return reason;
}

// The reason an image of that size does not fit the room the limits give it, or empty.
QString roomRefusal(StatedSize size, const RasterImage::Limits& limits)
{
    if (!limits.within) return {};
    const qint64 width = qAbs(size.width);
    const qint64 height = qAbs(size.height);
    if (width <= limits.within->width() && height <= limits.within->height()) return {};
    return QStringLiteral("изображение %1 × %2 пикселей не помещается в %3 × %4")
        .arg(width)
        .arg(height)
        .arg(limits.within->width())
        .arg(limits.within->height());
}

// The first reason the size is refused for, or empty.
QString refusalOf(StatedSize size, const RasterImage::Limits& limits)
{
    const QString refusal = sizeRefusal(size, limits);
    return refusal.isEmpty() ? roomRefusal(size, limits) : refusal;
}

// Qt's own bound on what a decoder may allocate, in mebibytes: enough for the largest image
// the limits let through at 8 bytes a pixel (16-bit RGBA), so the bound only stops what the
// header did not tell.
int allocationLimitMb(const RasterImage::Limits& limits)
{
    qint64 pixels = limits.maxMegapixels * 1000000;
    if (limits.within) pixels = std::min(pixels, qint64(std::max(limits.within->width(), 0)) * std::max(limits.within->height(), 0));
    const qint64 bytes = pixels * 8;
    return int(std::clamp<qint64>((bytes >> 20) + 1, 1, INT_MAX));
}

// The formats a raster is written in, by the lower-case extension of its name.
QByteArray formatOfExtension(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("tif")) return "tiff";
    if (extension == QLatin1String("jpg")) return "jpeg";
    return extension.toLatin1();
}

// The source index of each of `count` target positions from `first` on, a target of
// `targetSize` spanning `sourceSize` source positions: the pixel under each target centre.
std::vector<int> nearestIndices(int first, int count, int targetSize, int sourceSize)
{
    std::vector<int> indices(std::size_t(std::max(count, 0)));
    const double step = double(sourceSize) / targetSize;
    for (int i = 0; i < count; ++i)
        indices[std::size_t(i)] = std::clamp(int((first + i + 0.5) * step), 0, sourceSize - 1);
    return indices;
}

// One pixel of a source row as opaque RGB32: the plan paints rasters without blending,
// whatever their alpha says. The common layouts are read straight from the row; any other
// goes through QImage::pixel.
quint32 opaquePixel(const QImage& image, const uchar* line, int row, int column)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: return 0xFF000000u | reinterpret_cast<const quint32*>(line)[column];
    case QImage::Format_RGB888: {
        const uchar* pixel = line + 3 * column;
        return 0xFF000000u | quint32(pixel[0]) << 16 | quint32(pixel[1]) << 8 | quint32(pixel[2]);
    }
    default: return 0xFF000000u | image.pixel(column, row);
    }
}

}  // namespace

RasterImage::RasterImage(QImage image) : m_image(std::move(image)), m_generation(nextGeneration()) {}

void RasterImage::changed()
{
    m_generation = nextGeneration();
}

RasterImage RasterImage::load(const QString& path, const Limits& limits, QString* error)
{
    QImageReader reader(path);
    return read(reader, limits, error);
}

RasterImage RasterImage::decode(const QByteArray& bytes, const Limits& limits, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return read(reader, limits, error);
}

RasterImage RasterImage::read(QImageReader& reader, const Limits& limits, QString* error)
{
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return refused(error, QStringLiteral("формат изображения не распознан"));
    QString refusal = refusalOf(statedSize(reader), limits);
    if (!refusal.isEmpty()) return refused(error, refusal);
    QImageReader::setAllocationLimit(allocationLimitMb(limits));
    QImage image;
    if (!reader.read(&image))
        return refused(error, QStringLiteral("изображение не читается: %1").arg(reader.errorString()));
    refusal = refusalOf({image.width(), image.height()}, limits);
    if (!refusal.isEmpty()) return refused(error, refusal);
    return RasterImage(std::move(image));
}

RasterImage RasterImage::allocate(int width, int height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0) return {};
    const QImage::Format format = bitsPerPixel == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB888;
    if (bitsPerPixel != 24 && bitsPerPixel != 32) return {};
    QImage image(width, height, format);
    if (image.isNull()) return {};
    image.fill(0);
    return RasterImage(std::move(image));
}

void RasterImage::setDotsPerMetre(int x, int y)
{
    if (isNull()) return;
    m_image.setDotsPerMeterX(x);
    m_image.setDotsPerMeterY(y);
}

bool RasterImage::paste(const RasterImage& source, int left, int top)
{
    if (isNull() || source.isNull() || m_image.depth() % 8 != 0) return false;
    if (left < 0 || top < 0 || left + source.width() > width() || top + source.height() > height()) return false;
    const QImage tile = source.m_image.format() == m_image.format() ? source.m_image
                                                                     : source.m_image.convertToFormat(m_image.format());
    if (tile.isNull()) return false;
    const int bytesPerPixel = m_image.depth() / 8;
    const std::size_t rowBytes = std::size_t(tile.width()) * bytesPerPixel;
    for (int y = 0; y < tile.height(); ++y)
        std::memcpy(m_image.scanLine(top + y) + std::size_t(left) * bytesPerPixel, tile.constScanLine(y), rowBytes);
    changed();
    return true;
}

bool RasterImage::invert()
{
    if (isNull()) return false;
    m_image.invertPixels(m_image.hasAlphaChannel() ? QImage::InvertRgba : QImage::InvertRgb);
    changed();
    return true;
}

QString RasterImage::save(const QString& path) const
{
    if (isNull()) return QStringLiteral("нет изображения");
    const QByteArray format = formatOfExtension(path);
    if (!QImageWriter::supportedImageFormats().contains(format))
        return QStringLiteral("изображения не записываются в формате «%1»").arg(QString::fromLatin1(format));
    AtomicFile file(path);
    if (!file.open()) return file.errorString();
    QImageWriter writer(file.device(), format);
    // An encoder that could not write says only "Unknown error"; the file knows why.
    if (!writer.write(m_image))
        return file.device()->error() != QFileDevice::NoError ? file.device()->errorString() : writer.errorString();
    if (!file.commit()) return file.errorString();
    return {};
}

QImage RasterImage::stretchedPart(QSize target, QRect visible, bool negative) const
{
    if (isNull() || target.isEmpty() || visible.isEmpty()) return {};
    const std::vector<int> columns = nearestIndices(visible.x(), visible.width(), target.width(), width());
    const std::vector<int> rows = nearestIndices(visible.y(), visible.height(), target.height(), height());
    const quint32 flip = negative ? 0x00FFFFFFu : 0u;
    QImage part(visible.size(), QImage::Format_RGB32);
    for (int y = 0; y < visible.height(); ++y) {
        const int row = rows[std::size_t(y)];
        const uchar* line = m_image.constScanLine(row);
        auto* out = reinterpret_cast<quint32*>(part.scanLine(y));
        for (int x = 0; x < visible.width(); ++x) out[x] = opaquePixel(m_image, line, row, columns[std::size_t(x)]) ^ flip;
    }
    return part;
}
