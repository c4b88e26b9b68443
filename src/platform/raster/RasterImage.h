#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

class QImageReader;

// One raster image, owned: read from a file or from encoded bytes, or made blank at a size
// and depth. It keeps the depth it was read at (a 16-bit image stays 16-bit), so saving
// writes the pixels back as they came. The generation changes with every change of the
// pixels, so a caller that keeps something made from them knows when it is stale.
//
// A file names its own size in its header, and a crafted one can claim billions of pixels
// in a few bytes; that size is read and checked against the limits before anything is
// decoded, and the decoder's own allocation limit is set to match.
class RasterImage {
public:
    RasterImage() = default;

    struct Limits {
        qint64 maxSide = 40000;
        qint64 maxMegapixels = 25;
        // Where the user changes them, named in a refusal when not empty.
        QString settings;
        // When set, the room the image must fit in (a tile pasted into a raster): a larger
        // one is refused by its header before it is decoded.
        std::optional<QSize> within;
    };

    // Reads the image, its format taken from the content. A null image when it is refused;
    // then error holds the reason in words for the user.
    static RasterImage load(const QString& path, const Limits& limits, QString* error = nullptr);
    static RasterImage decode(const QByteArray& bytes, const Limits& limits, QString* error = nullptr);
    // A blank (black, transparent) image of 24 or 32 bits; null when it cannot be made.
    static RasterImage allocate(int width, int height, int bitsPerPixel);

    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    int bitsPerPixel() const { return m_image.isNull() ? 0 : m_image.depth(); }
    quint64 generation() const { return m_generation; }
    const QImage& image() const { return m_image; }

    void setDotsPerMetre(int x, int y);
    // Pastes the source with its top-left pixel at (left, top), first converted to this
    // image's format; false when it does not fit.
    bool paste(const RasterImage& source, int left, int top);
    // Every channel inverted, alpha included.
    bool invert();
    // Writes the image in the format of the path's extension ("tif", "png", "jpg", "bmp",
    // else what the name says) through the one write helper, at this image's own depth
    // where the format can hold it. The reason of a failure, or empty.
    QString save(const QString& path) const;

    // The part `visible` of the image stretched to `target` pixels (nearest pixel, no
    // smoothing), as opaque RGB32; the colours inverted when `negative`.
    QImage stretchedPart(QSize target, QRect visible, bool negative) const;

private:
    explicit RasterImage(QImage image);
    static RasterImage read(QImageReader& reader, const Limits& limits, QString* error);
    void changed();

    QImage m_image;
    quint64 m_generation = 0;
};
