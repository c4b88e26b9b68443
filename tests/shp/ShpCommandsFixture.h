#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "OgrFiles.h"
#include "ShpAppFixture.h"

class mProj;

// The shapefile commands run on the files of the test's folder, as the user runs them from
// the menu, each giving the project it made.
class ShpCommandsFixture : public ShpAppFixture {
protected:
    // "Импортировать SHP" with the table beside the ".shp" at name.
    std::shared_ptr<mProj> importTable(const QString& name);
    // "Импортировать SHP (только координаты)" into a new current project.
    std::shared_ptr<mProj> importCoordinates(const QString& name);
    // "SHP в IN4": the IN4 files it wrote beside the ".shp" at name.
    QStringList convert(const QString& name);
    // "Импортировать SHP" ("table"), "Импортировать SHP (поля GIS)" ("owner"), the project
    // folder import into a new current project ("folder"), "SHP в IN4" with its one file
    // read back ("converter"), or the coordinates import ("coordinates") of the shapefile at
    // name; the project it made.
    std::shared_ptr<mProj> importBy(const std::string& command, const QString& name);
    // The ring, less its closing vertex, as the catalogue folder/ring.zvk, its points named
    // 1, 2 …; the file's path.
    QString writeCatalogue(const OgrFiles::Ring& ring, const QString& folder);
    // The vertices of the points named by keys, as the project holds them.
    static OgrFiles::Ring vertices(const mProj& project, const QStringList& keys);
    static QString native(const QString& file);
};
