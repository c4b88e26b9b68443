/*
 * Owns one FreeImage bitmap, unloaded when it is replaced or destroyed, made by loading a file,
 * decoding bytes or allocating a blank one. Each successful change to the handle or its pixels
 * raises m_generation, and moves carry the count forward, so an object's count only rises.
 * Pasting, saving and drawing convert to the depth they need through temporary copies that they
 * unload before returning. stretchedPart samples by nearest pixel into an opaque 32-bit QImage,
 * inverted on request.
 */
#include "platform/raster/FreeImageBitmap.h"

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The formats a raster is written in, by the lower-case extension of its name.
FREE_IMAGE_FORMAT formatOfExtension(const QString& path)
{
    // Four extensions map directly; any other name goes to FreeImage's own lookup by filename.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("tif")) return FIF_TIFF;
    if (extension == QLatin1String("png")) return FIF_PNG;
    if (extension == QLatin1String("jpg")) return FIF_JPEG;
    if (extension == QLatin1String("bmp")) return FIF_BMP;
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

FIBITMAP* convertedTo(FIBITMAP* dib, int bitsPerPixel)
{
    // Only 32, 24 and 8 bits are handled; any other depth gives null, which callers take as
    // failure.
    switch (bitsPerPixel) {
    case 32: return FreeImage_ConvertTo32Bits(dib);
    case 24: return FreeImage_ConvertTo24Bits(dib);
    case 8: return FreeImage_ConvertTo8Bits(dib);
    default: return nullptr;
    }
}

// One 32-bit pixel of a 24- or 32-bit row (blue, green, red in memory), made opaque: the
// plan paints rasters without blending, whatever their alpha says.
inline quint32 opaque(const BYTE* pixel)
{
    return 0xFF000000u | quint32(pixel[FI_RGBA_RED]) << 16 | quint32(pixel[FI_RGBA_GREEN]) << 8 |
           quint32(pixel[FI_RGBA_BLUE]);
}

// The source index of each of `count` target positions from `first` on, a target of
// `targetSize` spanning `sourceSize` source positions: the pixel under each target centre.
std::vector<int> nearestIndices(int first, int count, int targetSize, int sourceSize)
{
    std::vector<int> indices(std::size_t(std::max(count, 0)));
    // With a source 1000 wide and a target 250 wide the step is 4, and target position 10 samples
    // int(10.5 × 4) = 42.
    const double step = double(sourceSize) / targetSize;
    for (int i = 0; i < count; ++i)
        indices[std::size_t(i)] = std::clamp(int((first + i + 0.5) * step), 0, sourceSize - 1);
    return indices;
}

}  // namespace

FreeImageBitmap::~FreeImageBitmap()
{
    reset(nullptr);
}

// The source is left empty, and this object starts one past the source's count.
FreeImageBitmap::FreeImageBitmap(FreeImageBitmap&& other) noexcept
    : m_dib(std::exchange(other.m_dib, nullptr))
    , m_generation(other.m_generation + 1)
{
}

FreeImageBitmap& FreeImageBitmap::operator=(FreeImageBitmap&& other) noexcept
{
    if (this != &other) {
        reset(std::exchange(other.m_dib, nullptr));
        // One past the larger of the two counts, so this object's count still rises.
        m_generation = std::max(m_generation, other.m_generation) + 1;
    }
    return *this;
}

void FreeImageBitmap::reset(FIBITMAP* dib)
{
    // The held bitmap is unloaded before the new one is taken; the destructor passes null only to
    // free it.
    if (m_dib) FreeImage_Unload(m_dib);
    m_dib = dib;
    ++m_generation;
}

FreeImageBitmap FreeImageBitmap::load(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // The type is read from the file's contents, not its name; an unknown or unreadable type gives
    // an empty bitmap.
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return {};
    return FreeImageBitmap(FreeImage_Load(format, name.constData(), 0));
}

FreeImageBitmap FreeImageBitmap::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return {};
    // The local copy supplies the writable pointer FreeImage_OpenMemory takes without touching the
    // caller's bytes, and it outlives the stream.
    QByteArray data = bytes;
    FIMEMORY* stream = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(data.data()), DWORD(data.size()));
    if (!stream) return {};
    FIBITMAP* dib = nullptr;
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(stream, 0);
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format)) dib = FreeImage_LoadFromMemory(format, stream, 0);
    FreeImage_CloseMemory(stream);
    return FreeImageBitmap(dib);
}

FreeImageBitmap FreeImageBitmap::allocate(int width, int height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0) return {};
    return FreeImageBitmap(FreeImage_Allocate(width, height, bitsPerPixel, 0, 0, 0));
}

int FreeImageBitmap::width() const
{
    return m_dib ? int(FreeImage_GetWidth(m_dib)) : 0;
}

int FreeImageBitmap::height() const
{
    return m_dib ? int(FreeImage_GetHeight(m_dib)) : 0;
}

int FreeImageBitmap::bitsPerPixel() const
{
    return m_dib ? int(FreeImage_GetBPP(m_dib)) : 0;
}

void FreeImageBitmap::setDotsPerMetre(unsigned x, unsigned y)
{
    if (!m_dib) return;
    FreeImage_SetDotsPerMeterX(m_dib, x);
    FreeImage_SetDotsPerMeterY(m_dib, y);
}

bool FreeImageBitmap::paste(const FreeImageBitmap& source, int left, int top)
{
    if (!m_dib || !source.m_dib) return false;
    FIBITMAP* tile = source.m_dib;
    FIBITMAP* converted = nullptr;
    // The tile is brought to this bitmap's depth; the converted copy is unloaded after pasting.
    if (source.bitsPerPixel() != bitsPerPixel()) {
        converted = convertedTo(source.m_dib, bitsPerPixel());
        if (!converted) return false;
        tile = converted;
    }
    // An alpha above 255 copies the tile as it is, with no blending into the black below.
    const bool pasted = FreeImage_Paste(m_dib, tile, left, top, 256);
    if (converted) FreeImage_Unload(converted);
    // The count rises only when pixels were changed.
    if (pasted) ++m_generation;
    return pasted;
}

bool FreeImageBitmap::invert()
{
    if (!m_dib || !FreeImage_Invert(m_dib)) return false;
    ++m_generation;
    return true;
}

bool FreeImageBitmap::save(const QString& path) const
{
    if (!m_dib) return false;
    const FREE_IMAGE_FORMAT format = formatOfExtension(path);
    // The format follows the name's extension, not the pixels.
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(format)) return false;
    const QByteArray name = QFile::encodeName(path);
    if (FreeImage_FIFSupportsExportBPP(format, bitsPerPixel()) && FreeImage_Save(format, m_dib, name.constData(), 0))
        return true;
    // A format may claim a depth it writes only with options (JPEG's 32 bits are CMYK):
    // then the nearest lower depth it takes is written.
    for (const int lower : {24, 8}) {
        // Only the first lower depth that the format takes is tried, and its result is returned:
        // when JPEG fails at 32 bits, 24 is lower and taken, so the file is written at 24.
        if (lower >= bitsPerPixel() || !FreeImage_FIFSupportsExportBPP(format, lower)) continue;
        FIBITMAP* copy = convertedTo(m_dib, lower);
        if (!copy) return false;
        const bool saved = FreeImage_Save(format, copy, name.constData(), 0);
        FreeImage_Unload(copy);
        return saved;
    }
    return false;
}

QImage FreeImageBitmap::stretchedPart(QSize target, QRect visible, bool negative) const
{
    if (!m_dib || target.isEmpty() || visible.isEmpty()) return {};
    FIBITMAP* source = m_dib;
    FIBITMAP* converted = nullptr;
    // Any depth other than 24 or 32 becomes a 32-bit copy, so each pixel starts with its blue,
    // green and red bytes.
    if (bitsPerPixel() != 24 && bitsPerPixel() != 32) source = converted = FreeImage_ConvertTo32Bits(m_dib);
    if (!source) return {};
    const int bytesPerPixel = int(FreeImage_GetBPP(source)) / 8;
    // visible lies in target pixels; each of its columns and rows maps to the source pixel under
    // its centre.
    const std::vector<int> columns = nearestIndices(visible.x(), visible.width(), target.width(), width());
    const std::vector<int> rows = nearestIndices(visible.y(), visible.height(), target.height(), height());
    // XOR with 0x00FFFFFF inverts red, green and blue and leaves the opaque alpha as it is.
    const quint32 flip = negative ? 0x00FFFFFFu : 0u;
    QImage part(visible.size(), QImage::Format_RGB32);
    for (int y = 0; y < visible.height(); ++y) {
        // FreeImage keeps rows bottom-up, so source row r is scan line height - 1 - r.
        const BYTE* line = FreeImage_GetScanLine(source, height() - 1 - rows[std::size_t(y)]);
        auto* out = reinterpret_cast<quint32*>(part.scanLine(y));
        for (int x = 0; x < visible.width(); ++x) out[x] = opaque(line + columns[std::size_t(x)] * bytesPerPixel) ^ flip;
    }
    if (converted) FreeImage_Unload(converted);
    return part;
}
