#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <memory>

#include "plan/contRastrov.h"
#include "plan/mGeoRastr.h"
#include "support/FreshApp.h"

// A fresh application whose temporary folder takes the images and world files of a test.
class RasterFixture : public FreshApp {
protected:
    QString pathOf(const QString& name) const { return QDir(userFolder.path()).filePath(name); }

    QString writeText(const QString& name, const QByteArray& text) const
    {
        QFile file(pathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    // An image of width x height whose left half is red and right half blue, with one green
    // pixel at the top-left, saved by Qt in the format of the name's extension.
    QString writeImage(const QString& name, int width = 8, int height = 4) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x) image.setPixelColor(x, y, Qt::red);
        image.setPixelColor(0, 0, Qt::green);
        EXPECT_TRUE(image.save(pathOf(name)));
        return pathOf(name);
    }

    static constexpr const char* kWorld = "0.5\r\n0\r\n0\r\n-0.5\r\n3300000.25\r\n5600010.75\r\n";

    contRastrov& rasters() { return contRastr(); }
};
