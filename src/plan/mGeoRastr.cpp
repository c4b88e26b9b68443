/*
 * A georeferenced raster: an image with a six-value world file giving pixel scales, rotation terms
 * and the world origin, which it draws on the plan canvas and saves back as a pair. Opening runs
 * openRastr, then chooseFile when no path is given, then openFile. openFile reads the world file
 * first and only then decodes the image within limits taken from the settings. Memory rasters are
 * made blank and filled tile by tile with ZapolnitBytePos. Draw caches the stretched visible part
 * and rebuilds it only when the placement, the clip or the image's generation changes. setVisible
 * and ClearMe keep the raster's entry in its parent container in step with its visibility.
 */
#include "plan/mGeoRastr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/AppState.h"
#include "plan/WorldFile.h"
#include "plan/contRastrov.h"
#include "plan/memObj.h"
#include "platform/io/AtomicFile.h"
#include "platform/ui/Prompts.h"

namespace {

// 300 dots per inch.
constexpr int kDotsPerMetre = 11811;
constexpr const char* kOpenTitle = "Открытие файла";
// A world file is six short lines; what lies past its first kilobytes is never needed.
constexpr qint64 kWorldFileBytes = 64 * 1024;

}  // namespace

mGeoRastr::~mGeoRastr() = default;

void mGeoRastr::setVisible(bool visible)
{
    // Returning on an unchanged flag keeps the parent from getting a second add or a remove of a
    // missing key. shared_from_this requires the raster to be owned by a shared_ptr.
    if (visible == m_visible) return;
    m_visible = visible;
    if (!m_parent) return;
    if (visible)
        m_parent->rAdd(shared_from_this());
    else
        m_parent->rRemK(m_key);
}

// --- Opening ------------------------------------------------------------------------------

bool mGeoRastr::chooseFile(QString& path, const QString& startFolder) const
{
    CdlgEx& dialog = app().dlgFiles;
    dialog.prepare(QStringLiteral("Укажите растр"),
                   QStringLiteral("Файлы TIFF (*.tif)|*.tif|Файлы PNG (*.png)|*.png|Файлы JPG (*.jpg)|*.jpg"), startFolder);
    dialog.ShowOpen();
    if (dialog.CancelError) return false;
    // The path is set before the existence check, so the caller sees the chosen name even when
    // false is returned.
    path = dialog.FileName;
    if (dialog.FileExist) return true;
    app().prompts().message(QStringLiteral("Этот файл не существует"), QString::fromUtf8(kOpenTitle),
                            Prompts::Icon::Critical);
    return false;
}

bool mGeoRastr::openRastr(const QString& path, const QString& startFolder)
{
    QString chosen = path;
    // An empty path asks the user; if the chosen path is not a file, false is returned without a
    // message.
    if (chosen.isEmpty() && !chooseFile(chosen, startFolder)) return false;
    if (!QFileInfo(chosen).isFile()) return false;
    const QString reason = openFile(chosen);
    if (reason.isEmpty()) return true;
    app().prompts().message(
        QStringLiteral("Растр не добавлен:\n%1\n%2.").arg(QDir::toNativeSeparators(chosen), reason),
        QString::fromUtf8(kOpenTitle), Prompts::Icon::Warning);
    return false;
}

QString mGeoRastr::openFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) return QStringLiteral("файл не найден");
    // The world file comes first, so an image without one is never decoded.
    QString reason = loadWorldFile(path);
    if (!reason.isEmpty()) return reason;
    RasterImage image = RasterImage::load(path, imageLimits(), &reason);
    if (image.isNull()) return reason;
    vntBmp = std::move(image);
    Oheight = vntBmp.height();
    Owidth = vntBmp.width();
    // For example, 1000 pixels at scX 0.5 give a world width of 500. A negative scY gives a
    // negative Rheight, which Draw takes by its absolute value.
    Rwidth = scX * Owidth;
    Rheight = float(Oheight * scY);
    m_paintedNegative = true;
    vntFileName = path;
    return {};
}

QString mGeoRastr::loadWorldFile(const QString& imagePath)
{
    const QStringList names = WorldFile::namesToRead(imagePath);
    if (names.isEmpty())
        return QStringLiteral("файл привязки ищется только для изображений tif, tiff, jpg, jpeg, png и bmp");
    const QString worldPath = WorldFile::pathToRead(imagePath);
    if (worldPath.isEmpty()) return QStringLiteral("рядом с ним нет файла привязки (искались %1)").arg(names.join(", "));
    return readWorldValues(worldPath);
}

QString mGeoRastr::readWorldValues(const QString& worldPath)
{
    const QString name = QFileInfo(worldPath).fileName();
    QFile file(worldPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("файл привязки %1 не читается: %2").arg(name, file.errorString());
    // Only the first kWorldFileBytes are read, as Latin-1 text.
    const QStringList lines = WorldFile::lines(QString::fromLatin1(file.read(kWorldFileBytes)));
    // Values are taken line by line: those before a failing line keep what they read.
    double* const members[] = {&scX, &alfaX, &alfaY, &scY, &Xkoord, &Ykoord};
    // The six values are read in the order of members. Fewer lines give a message with the count,
    // and a non-number gives one quoting the first 40 characters of that line.
    for (int i = 0; i < 6; ++i) {
        if (i >= lines.size())
            return QStringLiteral("в файле привязки %1 строк: %2, а нужно шесть чисел").arg(name).arg(lines.size());
        const auto value = WorldFile::number(lines[i]);
        if (!value)
            return QStringLiteral("строка %1 файла привязки %2 не число: «%3»").arg(i + 1).arg(name, lines[i].left(40));
        *members[i] = *value;
    }
    return {};
}

RasterImage::Limits mGeoRastr::imageLimits()
{
    const Settings& settings = app().settings;
    RasterImage::Limits limits;
    limits.maxSide = settings.ImageMaxSide;
    limits.maxMegapixels = settings.ImageMaxMegapixels;
    limits.settings = QStringLiteral("настройки ImageMaxSide и ImageMaxMegapixels");
    return limits;
}

// --- Memory rasters -----------------------------------------------------------------------

bool mGeoRastr::createBlank(qint32 widthPx, qint32 heightPx, int bitsPerPixel)
{
    RasterImage image = RasterImage::allocate(widthPx, heightPx, bitsPerPixel);
    if (image.isNull()) return false;
    // The pixel density is set to 300 dots per inch. Owidth, Oheight and vntFileName are not
    // changed here.
    image.setDotsPerMetre(kDotsPerMetre, kDotsPerMetre);
    vntBmp = std::move(image);
    Rwidth = widthPx * scX;
    Rheight = float(heightPx * scY);
    return true;
}

bool mGeoRastr::CreateInMemory(qint32 widthPx, qint32 heightPx)
{
    return createBlank(widthPx, heightPx, 24);
}

bool mGeoRastr::CreateInMemoryReestr(qint32 widthPx, qint32 heightPx)
{
    return createBlank(widthPx, heightPx, 32);
}

bool mGeoRastr::ZapolnitBytePos(const QByteArray& bytes, qint32 posX, qint32 posY, QString* error)
{
    RasterImage::Limits limits = imageLimits();
    // The tile may use only the room from (posX, posY) to the bitmap's far corner, clamped at
    // zero. For example, in a 1000 × 800 bitmap at (900, 700) it gets 100 × 100.
    limits.within = QSize(std::max(vntBmp.width() - posX, 0), std::max(vntBmp.height() - posY, 0));
    const RasterImage tile = RasterImage::decode(bytes, limits, error);
    if (tile.isNull()) return false;
    if (vntBmp.paste(tile, posX, posY)) return true;
    if (error) *error = QStringLiteral("тайл %1 × %2 не помещается в растр").arg(tile.width()).arg(tile.height());
    return false;
}

bool mGeoRastr::invertRastr()
{
    return vntBmp.invert();
}

// --- Drawing ------------------------------------------------------------------------------

void mGeoRastr::Draw(QPainter& painter, const memObj& canvas)
{
    if (vntBmp.isNull() || !painter.device()) return;
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // If either corner fails to convert to device coordinates, nothing is drawn.
    if (!canvas.DevKoord(Xkoord, Ykoord, x1, y1) ||
        !canvas.DevKoord(Xkoord + std::abs(Rwidth), Ykoord + std::abs(Rheight), x2, y2))
        return;
    // The differences are taken in 64 bits so the subtraction cannot overflow. Height uses the
    // absolute value because device y may run opposite to world y.
    const qint64 width = x2 - qint64(x1);
    const qint64 height = std::abs(y2 - qint64(y1));
    if (width < 0 || width > INT_MAX || height > INT_MAX) return;
    // A zero extent on the device falls back to the bitmap's own pixel size.
    const QRect destination(x1, y1, width ? int(width) : vntBmp.width(), height ? int(height) : vntBmp.height());
    const QRect visible = destination & QRect(0, 0, painter.device()->width(), painter.device()->height());
    if (visible.isEmpty()) return;
    // The stretched image is rebuilt only when the placement, the clip or the bitmap's generation
    // changes, or when the cache is empty.
    if (visible != m_painted.visible || destination != m_painted.destination ||
        vntBmp.generation() != m_painted.generation || m_painted.image.isNull()) {
        m_painted = {destination, visible, vntBmp.generation(),
                     vntBmp.stretchedPart(destination.size(), visible.translated(-destination.topLeft()),
                                          m_paintedNegative)};
    }
    painter.drawImage(visible.topLeft(), m_painted.image);
}

// --- Saving and clearing ------------------------------------------------------------------

bool mGeoRastr::SaveRastr(const QString& path)
{
    // An empty path saves under the current name.
    if (!path.isEmpty()) vntFileName = path;
    const QString worldPath = WorldFile::pathToWrite(vntFileName);
    // Neither file is touched unless both can be written.
    m_saveError = AtomicFile::refusalOf(vntFileName);
    if (m_saveError.isEmpty() && !worldPath.isEmpty()) {
        if (const QString refused = AtomicFile::refusalOf(worldPath); !refused.isEmpty())
            m_saveError = QStringLiteral("файл привязки %1 не записывается: %2").arg(QDir::toNativeSeparators(worldPath), refused);
    }
    if (m_saveError.isEmpty()) m_saveError = vntBmp.save(vntFileName);
    if (!m_saveError.isEmpty()) return false;
    // Without a world-file path, the image is saved alone.
    if (worldPath.isEmpty()) return true;
    // The world file is written after the image, so if it fails the new image remains and
    // m_saveError says why.
    m_saveError = WriteWorldFile(worldPath);
    return m_saveError.isEmpty();
}

QString mGeoRastr::WriteWorldFile(const QString& worldPath) const
{
    AtomicFile file(worldPath);
    // The world file takes its access rights from the image file and is committed only after open
    // and write both succeed.
    file.setRightsFrom(vntFileName);
    // The values go out in the same order readWorldValues reads them.
    const QByteArray text = WorldFile::text({scX, alfaX, alfaY, scY, Xkoord, Ykoord});
    if (file.open() && file.write(text) && file.commit()) return {};
    return QStringLiteral("файл привязки %1 не записан: %2").arg(QDir::toNativeSeparators(worldPath), file.errorString());
}

void mGeoRastr::ClearMe()
{
    // Hiding first, while m_parent is still set, removes the entry from the parent. Once m_parent
    // is cleared, setVisible only changes the flag.
    setVisible(false);
    vntBmp = RasterImage();
    m_painted = {};
    m_parent = nullptr;
}
