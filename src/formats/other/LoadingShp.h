#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "formats/other/ShpRecord.h"
#include "formats/other/ShpRecordsWithoutContour.h"
#include "platform/plane/CoordinateUnits.h"

class ContourObject;
class PointPlacement;
class ShpCadDrawing;
class ShpIn4Writer;
class mPolygon;
class mProj;
struct ShpColumn;

// The shapefile reader; one instance, held by the holder of readers and writers (mIOfile),
// serves every shapefile command and keeps the shape table of the shapefile read last.
//
// Nothing here asks the user or knows the current project: the commands (app/ShpCommands)
// choose the files, hand in the project, which must be the current one (its collections
// link what they add to it), and show what went wrong.
class LoadingShp {
public:
    enum ShapeType { NullShape = 0, Point = 1, Polyline = 3, Polygon = 5, MultiPoint = 8 };

    // One row of the shape table: the X (easting) and Y (northing) values of a record's
    // vertices in stored order, all parts one after another (a ring's closing vertex kept),
    // the index of each part's first vertex (polylines and polygons), and the shape type.
    // The Z and M forms of points, polylines, polygons and multipoints take the type of
    // their plain form: their heights and measures are left out. A null shape, and a type
    // of none of these forms (a multipatch), has no vertices.
    struct Shape {
        std::vector<double> X;
        std::vector<double> Y;
        std::vector<int> parts;
        int type = NullShape;
        // Why the record is no shape the quarter can take, a null shape in its place: it
        // could not be read (Unreadable), a coordinate is no finite number (NotFinite), or
        // the file names no coordinate system and the record's coordinates can only be
        // degrees (LooksLikeDegrees).
        std::optional<ShpRecordsWithoutContour::Reason> refused;
    };

    // What turning shapes into objects made beyond one contour per record, and what it
    // could not place, for the user.
    struct ShapesMade {
        int innerContours = 0;  // holes, made inner contours of the object around them
        int furtherParts = 0;   // outer rings and lines after a record's first, objects of their own
        int points = 0;         // vertices of point and multipoint records, put into the point pool
        int unpaired = 0;       // polygons without an object of their position
        // Records whose object got no contour (or, importing coordinates alone, that made
        // nothing), each with why.
        ShpRecordsWithoutContour withoutContour;
        // One line for each of these that happened, naming the shapefile when given; none
        // for a file of simple shapes.
        QStringList notices(const QString& shapePath = QString()) const;
        // Adds what other made: its counts and its records without a contour.
        void add(const ShapesMade& other);
    };

    // The records read into one project from a dBase table, in record order.
    struct RecordsRead {
        bool readable = false;  // false: the table could not be read, nothing was made
        std::vector<ShpRecord> records;
        QStringList notices;  // what the table's reader told (cDBF::notices)
    };

    // One dBase table of a project folder and the contour objects its records became, in
    // record order: parcels for a parcel table, land uses for any other.
    struct FolderTable {
        QString name;       // the file's name without ".dbf"
        QString shapePath;  // the ".shp" of the same name beside it
        std::vector<std::shared_ptr<ContourObject>> objects;
    };
    // What the scan of a project folder read, each kind of table in name order.
    struct FolderRead {
        std::vector<FolderTable> parcelTables;
        std::vector<FolderTable> landUseTables;
        // What the user should be told: tables or shapefiles that could not be read, what
        // the tables' reader noticed, and what the polygons made beyond one contour each.
        QStringList failures;
    };

    // What a conversion into IN4 files should tell the user afterwards. Only the files
    // written are told as written: renamed and notices leave out the records whose file
    // could not be written, which failures names with why.
    struct In4Run {
        // Records whose name stem an earlier record of the run had taken: "stem → stem_n".
        QStringList renamed;
        // Files that could not be read or written, and what the writer told of those it
        // wrote (the old content of a file it replaced that it could not keep).
        QStringList failures;
        // What the table's reader told, what became of holes and further parts, the
        // records written without a contour and those whose files are named by number.
        QStringList notices;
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
    // nothing is created; a main file without its index (".shx") beside it, a file that
    // cannot be read, or records that cannot, are told in failure, naming the file.
    // A file whose coordinates are not in plane metres (ShpPlaneMetres) is refused: the
    // table stays empty, failure tells why, and refused() says so until the next reading.
    // Otherwise a record the quarter cannot take is refused alone (Shape::refused): one with
    // a coordinate that is no finite number, which says nothing of the file's units and so
    // is left out of the file's judgement; and, where no ".prj" names the file's system,
    // one whose own coordinates can only be degrees (ReadContour::looksLikeDegrees), whatever
    // the file's other records.
    bool ReadShpGeometry(const QString& path, QString* failure = nullptr);
    // The file read last was refused as not in plane metres.
    bool refused() const { return m_shapeFile == ShapeFile::Refused; }

    // Every polygon row becomes a parcel of project (shown, filled as fillPolygons says,
    // named by its row number in FileName), then every polyline row an adjacent parcel;
    // vertices join the project's point pool, coinciding ones as the point already there.
    // Each part of a polygon (ShpPolygonParts) is a parcel with its holes as inner contours,
    // the first named by the row, the further ones "<row>-2", "<row>-3" …, each with its own
    // area (less its holes) and perimeter (its outer ring's); each further line of a
    // polyline an adjacent parcel of its own. The vertices of point and multipoint rows join
    // the point pool. A null or refused shape, one of another kind (a multipatch) and a
    // polygon with a ring of no points, of no area or that crosses itself, and one whose
    // rings cross one another, make nothing and are named by row in made.withoutContour.
    ShapesMade ShapesToProj(mProj& project, bool fillPolygons);

    // Every polygon row gives its parts to the parcel at the same position of parcels (the
    // parcels made from the dBase records, in record order): see PairPolygons.
    ShapesMade PairPolygonsWithParcels(mProj& project, const std::vector<ShpRecord>& parcels) const;
    // The same for any contour objects. The first part of row n becomes the contour of
    // object n and its holes the object's inner contours; each further part an object of
    // the same kind, shown and filled like the first, a parcel named after the first's
    // FileName (or the row number) with "-2", "-3" … and listed by the first's document, a
    // land use with the first's description and LinkedFileName, so that it goes to the
    // same parcel. The further parts are measured, each on its own rings: the area less its
    // holes, the perimeter with its holes' lengths when the table gave the record one (the
    // table's measure takes in every ring), the outer ring's alone otherwise; the first
    // keeps what is left of the record's area and perimeter once theirs are taken.
    // A polygon without an object adds nothing and is counted. Every object that gets no
    // contour is named by its record in made.withoutContour with why: a shape that is not a
    // polygon (or null, or refused), a polygon with a ring of no points, of no area or
    // that crosses itself, or whose rings cross one another (its object keeps what the table
    // gave it), or no shape at all for its record (the ".shp" ends before it, could not be
    // read, or is not there).
    ShapesMade PairPolygons(mProj& project, const std::vector<ContourObject*>& objects) const;

    // --- Project folders ---
    // The name of the last parcel table and of the last land-use table the last scan met;
    // each scan starts with both empty.
    QString ParcelLayerName;
    QString LandUseLayerName;

    // Why the shapefiles of the folder's dBase tables (those LoadFolderContours would read)
    // are not in plane metres, one line for each refused; none when every one can join a
    // quarter. The shape table then holds the last of them read.
    QStringList FolderRefusals(const QString& folder);
    // Reads every dBase table of the folder into project, which must be the current one.
    // A table whose name holds "dil" (letter case counts) is a parcel table: when one of
    // its fields is named "FIO", "K" or "PRINT", each record becomes a parcel with its
    // owner and document (DIL the parcel number and the name that ties land uses and the
    // owner to it, I the owner's name, AREA and PERIMETER the parcel's). Every other table
    // gives a land use "Угодье" per record (DIL the number of its parcel, AREA and
    // PERIMETER its own). A null field leaves its target as it was.
    FolderRead ReadDaoLandUses(const QString& folder, mProj& project, bool fillPolygons);
    // Each table's ".shp" gives its polygons to the objects made from that table, by
    // position, parcel tables first; a polygon without an object is skipped and told.
    void LoadFolderContours(mProj& project, FolderRead& read);

    // --- Conversion into IN4 files ---
    // The progress of a conversion, read by its window: the number of shapes of the
    // shapefile (kept after the run), and the number, name stem and owner of the record
    // written last (0 and empty outside a run).
    QString curVsegoU;
    qint32 curNom = 0;
    QString curKadNom;
    QString curNm;

    // Reads the shapefile at shpPath into the shape table, then writes one IN4 file per
    // record of the dBase table beside it: record n with shape n (its contour and the
    // quarter outline when it is a polygon) as a one-parcel project, named after its
    // KOATUU code, cadastral zone and parcel number in the shapefile's folder. A record's
    // further parts are parcels of its file, measured as PairPolygons measures them (IN4
    // holds no holes, so each area is still less its holes'). The files the writer could
    // not write are told in one failure, by reason, and nowhere else; what it warned of the
    // files it wrote (an old content it could not keep) in the next, the first ten sentences
    // whole; when it cannot put the files it wrote on the disk at the end
    // (ShpIn4Writer::finish), they are told as they are, in the folder but not known to be on
    // the disk, with the backups that hold what the files they replaced held, and nothing more
    // is told of them. A shapefile refused (ReadShpGeometry) is told in failures, and no file
    // is written.
    In4Run ReadSHPfExpToin4(const QString& shpPath, ShpIn4Writer& writer, bool fillPolygons);

    // --- Drawing into CAD ---
    // The drawing that ConvertShpAcad draws into; unset until a CAD drawing is attached.
    void attachCad(std::unique_ptr<ShpCadDrawing> drawing);
    ShpCadDrawing* cadDrawing() const { return m_cad.get(); }
    // Every row of the shape table into the attached drawing, in row order: polygons and
    // polylines as polylines, points as points; other rows draw nothing, a record the
    // reading refused (Shape::refused) among them. Then the table is empty. Without a
    // drawing nothing is drawn, and the table is still emptied.
    void ConvertShpAcad();

    // Adds a record's objects to project for every record of the dBase table at path and
    // reads the columns into them, in order. See ShpColumn for the column tables.
    static RecordsRead ReadDbfRecords(const QString& path, mProj& project, std::span<const ShpColumn> columns,
                                      bool fillPolygons);

    // The vertices (X[i], Y[i]) into the project's point pool (a vertex within a millimetre
    // of a point there as that point), giving the contour as their keys; nothing without a
    // project. Where the vertices were judged (placement), the pool is not searched again
    // while it stands as they were judged with.
    static std::optional<QStringList> AddShpPoints(mProj* project, const std::vector<double>& X,
                                                   const std::vector<double>& Y,
                                                   const PointPlacement* placement = nullptr);

    // --- Values of dBase fields as IN4 record parts ---
    // Zero characters removed, trailing blanks cut (a text of blanks only becomes empty).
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
    // How the last ReadShpGeometry went: no file at the path, a file that could not be read
    // (no index, not a shapefile), one refused as not in plane metres, or read.
    enum class ShapeFile { Missing, Unread, Refused, Read };

    // The shape table of a file not in plane metres, of the coordinate system given (none
    // without a ".prj" PROJ can read), emptied, the file refused and why told; false, and
    // nothing changed, for one in them.
    bool refusedUnlessInPlaneMetres(const QString& path, const std::optional<CoordinateUnits::Units>& system,
                                    QString* failure);
    void ShpDbfToIn4(const QString& shpPath, ShpIn4Writer& writer, bool fillPolygons, In4Run& run);
    void drawShape(const Shape& shape) const;
    // Why a record after the shape table's last row has no contour.
    ShpRecordsWithoutContour::Reason beyondShapes() const;
    // Why the record of that shape has no contour when it is not a polygon; nothing for a
    // polygon.
    static std::optional<ShpRecordsWithoutContour::Reason> withoutPolygon(const Shape& shape);

    std::vector<Shape> m_shapes;
    ShapeFile m_shapeFile = ShapeFile::Missing;
    std::unique_ptr<ShpCadDrawing> m_cad;
};
