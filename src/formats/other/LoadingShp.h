#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "formats/other/ShpRecord.h"

class mPolygon;
class mProj;
struct ShpColumn;

// The shapefile reader; one instance, held by app().ioFiles, serves every shapefile
// command and keeps the shape table of the shapefile read last.
//
// Nothing here asks the user or knows the current project: the commands (app/ShpCommands)
// choose the files, hand in the project, which must be the current one (its collections
// link what they add to it), and show what went wrong.
class LoadingShp {
public:
    enum ShapeType { NullShape = 0, Point = 1, Polyline = 3, Polygon = 5 };

    // One row of the shape table: the X (easting) and Y (northing) values of a record's
    // vertices in stored order, all parts one after another (a ring's closing vertex kept),
    // and the shape type as read. A point has one vertex; a null shape, and every type
    // other than point, polyline and polygon, has none.
    struct Shape {
        std::vector<double> X;
        std::vector<double> Y;
        int type = NullShape;
    };

    // The records read into one project from a dBase table, in record order.
    struct RecordsRead {
        bool readable = false;  // false: the table could not be read, nothing was made
        std::vector<ShpRecord> records;
    };

    LoadingShp();
    ~LoadingShp();
    LoadingShp(const LoadingShp&) = delete;
    LoadingShp& operator=(const LoadingShp&) = delete;

    // The shape table: row n (from 0 here) belongs to record n + 1 of the ".shp" file and
    // of the dBase table beside it.
    const std::vector<Shape>& shapes() const { return m_shapes; }

    // Empties the shape table, then reads the main file at path into it, one row per
    // record (null and unreadable records too). False when path does not end in ".shp"
    // (exactly: ".SHP" is refused), true otherwise. No file at path reads nothing, and
    // nothing is created; a file that cannot be read, or records that cannot, are told in
    // failure, naming the file.
    bool ReadShpGeometry(const QString& path, QString* failure = nullptr);

    // Every polygon row becomes a parcel of project (shown, filled as fillPolygons says,
    // named by its row number in FileName, area and perimeter computed), then every
    // polyline row an adjacent parcel; vertices join the project's point pool, coinciding
    // ones as the point already there. Other rows make nothing.
    void ShapesToProj(mProj& project, bool fillPolygons);

    // Every polygon row gives its contour to the parcel at the same position of parcels
    // (the parcels made from the dBase records, in record order); other rows are passed
    // over. Returns how many polygon rows had no parcel: they add nothing.
    int PairPolygonsWithParcels(mProj& project, const std::vector<ShpRecord>& parcels) const;

    // Adds a record's objects to project for every record of the dBase table at path and
    // reads the columns into them, in order. See ShpColumn for the column tables.
    static RecordsRead ReadDbfRecords(const QString& path, mProj& project, std::span<const ShpColumn> columns,
                                      bool fillPolygons);

    // The vertices (X[i], Y[i]) into the project's point pool (a coinciding vertex as the
    // point already there), giving the contour as their keys; nothing without a project.
    static std::optional<QStringList> AddShpPoints(mProj* project, const std::vector<double>& X,
                                                   const std::vector<double>& Y);

    // --- Values of dBase fields as IN4 record parts ---
    // Zero characters removed, trailing blanks cut (a text of blanks only keeps them).
    static QString DbfText(const QString& value);
    // DbfText split at every "," (empty parts kept, no parts for an empty text), a part
    // that is just "-" made empty.
    static QStringList DbfList(const QString& value);
    // For values read through a dBase driver: zero characters removed, split and "-" as
    // DbfList, but nothing trimmed.
    static QStringList DbfAnsiList(const QString& value);

    // "The file could not be read", naming it.
    static QString unreadableFile(const QString& path);

private:
    std::vector<Shape> m_shapes;
};
