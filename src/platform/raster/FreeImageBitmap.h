#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

struct FIBITMAP;

// One image held by FreeImage, owned: loaded from a file or from encoded bytes, or made
// blank at a size and depth. Its rows are stored bottom-up; every position here counts from
// the top-left pixel. The generation changes with every change of the pixels, so a caller
// that keeps something made from them knows when it is stale.
class FreeImageBitmap {
public:
    FreeImageBitmap() = default;
    ~FreeImageBitmap();
    FreeImageBitmap(FreeImageBitmap&& other) noexcept;
    FreeImageBitmap& operator=(FreeImageBitmap&& other) noexcept;
    FreeImageBitmap(const FreeImageBitmap&) = delete;
    FreeImageBitmap& operator=(const FreeImageBitmap&) = delete;

    // The format taken from the file's content; a null image when it is not recognised,
    // not readable or fails to load.
    static FreeImageBitmap load(const QString& path);
    // Decodes encoded bytes (PNG, JPEG, any format recognised from the bytes).
    static FreeImageBitmap decode(const QByteArray& bytes);
    // A blank (black, transparent) image of 24 or 32 bits; null when it cannot be made.
    static FreeImageBitmap allocate(int width, int height, int bitsPerPixel);

    bool isNull() const { return m_dib == nullptr; }
    int width() const;
    int height() const;
    int bitsPerPixel() const;
    quint64 generation() const { return m_generation; }

    void setDotsPerMetre(unsigned x, unsigned y);
    // Pastes the source with its top-left pixel at (left, top), first converted to this
    // image's depth; false when it does not fit or cannot be converted.
    bool paste(const FreeImageBitmap& source, int left, int top);
    bool invert();
    // Writes the image in the format of the path's extension ("tif", "png", "jpg", "bmp",
    // else what the name says), at a lower depth where that format cannot store this one.
    bool save(const QString& path) const;

    // The part `visible` of the image stretched to `target` pixels (nearest pixel, no
    // smoothing), as opaque RGB32; the colours inverted when `negative`.
    QImage stretchedPart(QSize target, QRect visible, bool negative) const;

private:
    explicit FreeImageBitmap(FIBITMAP* dib) : m_dib(dib) {}
    void reset(FIBITMAP* dib);

    FIBITMAP* m_dib = nullptr;
    quint64 m_generation = 0;
};
