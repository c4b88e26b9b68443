#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Images of a few kilobytes whose header states more pixels than the default limits let a
// raster have: the images a raster is refused by before anything is decoded, by its tests for
// the refusal and by its benchmark for what the refusal costs against reading the header.
namespace OversizedRasters {

struct Oversized {
    const char* name;
    QByteArray bytes;
    // The size as the refusal names it.
    const char* size;
};

// 62 KB of a BMP whose header claims width x height pixels of 24 bits.
QByteArray bmpClaiming(qint32 width, qint32 height);

// BMPs that claim a billion pixels and more, a PNG of 50000 x 2 pixels, and one as wide whose
// pixel data is broken, so that only a reader that decodes it fails on it.
std::vector<Oversized> all();

// The image written into the folder with a world file beside it, as a raster is opened; its
// path, empty when it could not be written.
QString writeWithWorldFile(const QString& folder, const Oversized& image);

}  // namespace OversizedRasters
