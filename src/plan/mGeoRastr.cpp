#include "plan/mGeoRastr.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <climits>
#include <cmath>

#include "app/AppState.h"
#include "plan/WorldFile.h"
#include "plan/contRastrov.h"
#include "plan/memObj.h"
#include "platform/ui/Prompts.h"

namespace {

// 300 dots per inch.
constexpr unsigned kDotsPerMetre = 11811;

}  // namespace

mGeoRastr::~mGeoRastr() = default;

void mGeoRastr::setVisible(bool visible)
{
    if (visible == m_visible) return;
    m_visible = visible;
    if (!m_parent) return;
    if (visible)
        m_parent->rAdd(shared_from_this());
    else
        m_parent->rRemK(m_key);
}

// --- Opening ------------------------------------------------------------------------------

bool mGeoRastr::chooseFile(QString& path) const
{
    CdlgEx& dialog = app().dlgFiles;
    dialog.DialogTitle = QStringLiteral("Укажите растр");
    dialog.Filter = QStringLiteral("Файлы TIFF (*.tif)|*.tif|Файлы PNG (*.png)|*.png|Файлы JPG (*.jpg)|*.jpg");
    dialog.FilterIndex = 1;
    dialog.InitDir.clear();
    dialog.FileName.clear();
    dialog.ShowOpen();
    if (dialog.CancelError) return false;
    path = dialog.FileName;
    if (dialog.FileExist) return true;
    app().prompts().message(QStringLiteral("Этот файл не существует"), QStringLiteral("Открытие файла"),
                            Prompts::Icon::Critical);
    return false;
}

bool mGeoRastr::openRastr(const QString& path)
{
    QString chosen = path;
    if (chosen.isEmpty() && !chooseFile(chosen)) return false;
    if (!QFileInfo(chosen).isFile() || !ReadWorldFile(chosen)) return false;
    FreeImageBitmap image = FreeImageBitmap::load(chosen);
    if (image.isNull()) return false;
    vntBmp = std::move(image);
    Oheight = vntBmp.height();
    Owidth = vntBmp.width();
    Rwidth = scX * Owidth;
    Rheight = float(Oheight * scY);
    m_paintedNegative = true;
    vntFileName = chosen;
    return true;
}

bool mGeoRastr::ReadWorldFile(const QString& imagePath)
{
    QFile file(WorldFile::pathToRead(imagePath));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    const QStringList lines = WorldFile::lines(QString::fromLatin1(file.readAll()));
    if (lines.size() == 1) return true;
    double* const members[] = {&scX, &alfaX, &alfaY, &scY, &Xkoord, &Ykoord};
    for (int i = 0; i < 6; ++i) {
        const auto value = i < lines.size() ? WorldFile::number(lines[i]) : std::nullopt;
        if (!value) return false;
        *members[i] = *value;
    }
    return true;
}

// --- Memory rasters -----------------------------------------------------------------------

bool mGeoRastr::createBlank(qint32 widthPx, qint32 heightPx, int bitsPerPixel)
{
    FreeImageBitmap image = FreeImageBitmap::allocate(widthPx, heightPx, bitsPerPixel);
    if (image.isNull()) return false;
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

void mGeoRastr::ZapolnitBytePos(const QByteArray& bytes, qint32 posX, qint32 posY)
{
    vntBmp.paste(FreeImageBitmap::decode(bytes), posX, posY);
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
    if (!canvas.DevKoord(Xkoord, Ykoord, x1, y1) ||
        !canvas.DevKoord(Xkoord + std::abs(Rwidth), Ykoord + std::abs(Rheight), x2, y2))
        return;
    const qint64 width = x2 - qint64(x1);
    const qint64 height = std::abs(y2 - qint64(y1));
    if (width < 0 || width > INT_MAX || height > INT_MAX) return;
    const QRect destination(x1, y1, width ? int(width) : vntBmp.width(), height ? int(height) : vntBmp.height());
    const QRect visible = destination & QRect(0, 0, painter.device()->width(), painter.device()->height());
    if (visible.isEmpty()) return;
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
    if (!path.isEmpty()) vntFileName = path;
    if (!vntBmp.save(vntFileName)) return false;
    const QString worldPath = WorldFile::pathToWrite(vntFileName);
    return worldPath.isEmpty() || WriteWorldFile(worldPath);
}

bool mGeoRastr::WriteWorldFile(const QString& worldPath) const
{
    QFile file(worldPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray text = WorldFile::text({scX, alfaX, alfaY, scY, Xkoord, Ykoord});
    return file.write(text) == text.size() && file.flush();
}

void mGeoRastr::ClearMe()
{
    setVisible(false);
    vntBmp = FreeImageBitmap();
    m_painted = {};
    m_parent = nullptr;
}
