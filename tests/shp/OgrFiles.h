#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Shapefiles made by GDAL's ogr2ogr, and what GDAL's ogrinfo reads from them: the view the
// imports are checked against.
namespace OgrFiles {

using Vertex = std::pair<double, double>;
using Ring = std::vector<Vertex>;

struct Field {
    QString type;   // "String", "Integer", "Real", "Date" …
    QString value;  // as ogrinfo prints it, "(null)" for none
};

struct Feature {
    QMap<QString, Field> fields;
    // The geometry's coordinate sequences in the plane (heights and measures dropped): a
    // polygon's rings, a multipolygon's polygons each with its rings, a multipoint's points
    // each as a sequence of one vertex.
    std::vector<std::vector<Ring>> polygons;
    // Every vertex in order, whatever the geometry.
    std::vector<Vertex> vertices() const;
};

// A feature collection of GeoJSON features ("{...}" each) with the coordinates as metres.
QString featureCollection(const QStringList& features);
// A feature with the properties given ("NAME": value, all strings) and the geometry given
// as its GeoJSON object.
QString feature(const QMap<QString, QString>& properties, const QString& geometry);
// A GeoJSON polygon of the rings given, the first the outer one.
QString polygon(const std::vector<Ring>& rings);
// A square of side size from (x, y), closed.
Ring square(double x, double y, double size);

// Writes geojson beside target and turns it into the shapefile target (its ".shp" path)
// with ogr2ogr and the further options given; the test fails when ogr2ogr does.
void fromGeoJson(const QString& geojson, const QString& target, const QStringList& options = {});

// What "ogrinfo -al" prints of a file: the layer's lines "name: value" ("Geometry",
// "Feature Count", one per field with its type and width) and the features in order.
struct View {
    QMap<QString, QString> layer;
    std::vector<Feature> features;
};
// options go before the path (e.g. "-sql").
View read(const QString& path, const QStringList& options = {});

}  // namespace OgrFiles
