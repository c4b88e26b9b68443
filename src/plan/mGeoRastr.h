#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/raster/RasterImage.h"
#include "plan/contRastrov.h"

class QPainter;
class contRastrov;
class memObj;

// One raster backdrop of the plan: an image with the six world parameters that place its
// pixels in world metres (X the easting, Y the northing). It is either opened from an image
// file with its world file beside it, or made blank in memory for web tiles to be pasted in.
// Every raster lives in the application's container (contRastr()), which keeps the
// visible ones in their drawing order.
//
// A raster opened from a file keeps the pixels the file held, so saving it writes them back
// unchanged; the plan paints it as their negative.
class mGeoRastr : public std::enable_shared_from_this<mGeoRastr> {
public:
    mGeoRastr() = default;
    ~mGeoRastr();
    mGeoRastr(const mGeoRastr&) = delete;
    mGeoRastr& operator=(const mGeoRastr&) = delete;

    RasterImage vntBmp;
    // Full path of the image file; empty for a raster made in memory until it is saved.
    QString vntFileName;
    // The name a raster made in memory was given ("Google", "Ortho2"): what the raster
    // manager shows for it and proposes to save it as until it has a file.
    QString memoryName;
    // World X and Y of the upper-left corner (world-file lines 5 and 6).
    double Xkoord = 0;
    double Ykoord = 0;
    // Metres per pixel along X and Y (lines 1 and 4; scY negative for a north-up image).
    double scX = 0;
    double scY = 0;
    // Rotation terms (lines 2 and 3): kept and written back, never applied.
    double alfaX = 0;
    double alfaY = 0;
    // The size in metres (the height negative for a north-up image).
    double Rwidth = 0;
    float Rheight = 0;
    // The pixel size of an image opened from a file.
    qint32 Owidth = 0;
    qint32 Oheight = 0;

    const QString& ObjectID() const { return m_key; }
    void SetObjectID(const QString& key) { m_key = key; }
    void SetParent(contRastrov* container) { m_parent = container; }

    bool Visible() const { return m_visible; }
    // A change adds the raster to the container's visible list (at its end) or removes it.
    void setVisible(bool visible);

    // Opens an image and its world file; an empty path asks the user for the image ("Укажите
    // растр"), in startFolder. False, with nothing changed but the world values read so far,
    // when the user cancels, the file is missing, or the world file or the image cannot be
    // used; the user is told why (a missing file only when it was chosen in the dialog).
    bool openRastr(const QString& path = QString(), const QString& startFolder = QString());
    // The same without asking or telling: the reason the file cannot be opened, or empty.
    QString openFile(const QString& path);
    // A blank image of that size, 24-bit or (for the cadastral map) 32-bit, at 300 dpi; the
    // caller has set the scale and the corner. False when the image cannot be made.
    bool CreateInMemory(qint32 widthPx, qint32 heightPx);
    bool CreateInMemoryReestr(qint32 widthPx, qint32 heightPx);
    // Decodes an encoded image and pastes it with its upper-left pixel at (posX, posY) from
    // the top-left; a tile that does not decode, is refused by its size or does not fit
    // leaves its square as it was and gives false, with the reason in error.
    bool ZapolnitBytePos(const QByteArray& bytes, qint32 posX, qint32 posY, QString* error = nullptr);
    bool invertRastr();
    // Paints the visible part of the image at its place on the canvas, hanging from its
    // upper-left corner, unsmoothed. The part drawn at one mapping is kept, so redraws at the
    // same scale and place only copy it.
    void Draw(QPainter& painter, const memObj& canvas);
    // Saves the image under the path (or vntFileName when empty, which the path otherwise
    // replaces) in the format of its extension, and its world file beside it; the reason of
    // a failure is kept in saveError().
    bool SaveRastr(const QString& path = QString());
    const QString& saveError() const { return m_saveError; }
    // Hides the raster, frees its image and leaves the container.
    void ClearMe();

    // The world file steps of opening and saving. loadWorldFile gives the reason the world
    // file beside the image cannot be used, or empty once its six values are read;
    // WriteWorldFile the reason it could not be written, or empty.
    bool ReadWorldFile(const QString& imagePath) { return loadWorldFile(imagePath).isEmpty(); }
    QString loadWorldFile(const QString& imagePath);
    QString WriteWorldFile(const QString& worldPath) const;

    // The bounds an image read or decoded for a raster is held to, from the settings.
    static RasterImage::Limits imageLimits();

private:
    bool createBlank(qint32 widthPx, qint32 heightPx, int bitsPerPixel);
    bool chooseFile(QString& path, const QString& startFolder) const;
    QString readWorldValues(const QString& worldPath);

    QString m_key;
    contRastrov* m_parent = nullptr;
    bool m_visible = false;
    bool m_paintedNegative = false;
    QString m_saveError;

    // What was painted last: the destination of the whole image on the canvas, the part of
    // it inside the bitmap, the pixels' generation, and those pixels at that size.
    struct Painted {
        QRect destination;
        QRect visible;
        quint64 generation = 0;
        QImage image;
    } m_painted;
};
