#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Small shapefiles and dBase tables for the tests: written with shapelib, or byte by byte
// where a test needs what shapelib will not write.
namespace ShpTestFiles {

using Ring = std::vector<std::pair<double, double>>;

// One record of a main file: type 0 (null), 1 (point), 3 (polyline) or 5 (polygon), with
// its parts (rings) in stored order.
struct Shape {
    int type = 0;
    std::vector<Ring> parts;
};
Shape polygon(std::vector<Ring> rings);
Shape polyline(Ring vertices);
Shape point(double x, double y);
Shape nullShape();
// The square of side size from (x, y), closed by repeating its first vertex: clockwise, as
// the format has an outer ring.
Ring square(double x, double y, double size);
// The ring run the other way round.
Ring reversed(const Ring& ring);
// The square run counterclockwise, as the format has a hole.
Ring hole(double x, double y, double size);
// The square of 100 m from (0, 0), run clockwise, with a loop run inside it from its vertex
// (50, 0) and back there through the loop's vertices.
Ring squareThroughLoop(const Ring& loop);

// The coordinate system of a local survey in metres, as a ".prj" names it: the quarter's
// plane metres, whatever the coordinates. Without a ".prj", a file whose coordinates lie
// within the ranges of longitude and latitude is taken for one in degrees and refused.
extern const QByteArray LocalMetres;

// Writes the ".shp" and ".shx" at path (a name ending in ".shp"), and the projection as its
// ".prj" unless it is empty. shapelib writes one shape type per file; polylines among
// polygons are written as polygons, whose records are laid out alike, and then given their
// own type in the file.
void writeShapes(const QString& path, const std::vector<Shape>& shapes, const QByteArray& projection = LocalMetres);

struct Column {
    const char* name;
    char type = 'C';
    int width = 40;
    int decimals = 0;
};
// A table written with shapelib; each value is stored as its Windows-1251 bytes, left
// aligned and padded with blanks; a row may have fewer values than columns.
void writeTable(const QString& path, const std::vector<Column>& columns, const std::vector<QStringList>& rows);

// The rings of a record as the one polygon of zemdil.shp in folder, with a table that every
// shapefile command reads: the parcel number (and the folder's DIL and its marker field
// FIO), and the record's area (hectares) and perimeter (metres) as every command's columns
// give them; and the coordinate system's text as its ".prj", none when empty.
struct ZemdilRecord {
    std::vector<Ring> rings;
    QString hectares;
    QString metres;
    QByteArray projection = LocalMetres;
};
void writeZemdil(const QString& folder, const ZemdilRecord& record);
// The same with a record for each shape, the parcel numbered by its record ("0001", "0002" …).
struct ZemdilRow {
    Shape shape;
    QString hectares;
    QString metres;
};
void writeZemdil(const QString& folder, const std::vector<ZemdilRow>& rows, const QByteArray& projection);

// --- Tables made byte by byte ---
struct RawField {
    QByteArray name;  // stored as it is, zero-padded to 11 bytes
    char type = 'C';
    quint8 length = 1;
    QByteArray dataAddress = QByteArray(4, '\0');  // descriptor bytes 12 to 15
};
// Header, descriptors and the records as given (each with its deletion flag).
QByteArray dbfBytes(const std::vector<RawField>& fields, const std::vector<QByteArray>& records);
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace ShpTestFiles
