#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "formats/other/LoadingShp.h"
#include "formats/other/ShpPolygonParts.h"

class ContourObject;
class mProj;

// Puts the parts of shapefile records into the contour objects of a project and counts in
// made what went beyond one contour per record. Vertices join the project's point pool,
// those within a millimetre of a point there as that point (ReadContour). The project must
// be the current one: its collections link what they add to it.
class ShpContourMaker {
public:
    // Where a part's holes go: inner contours of its object (a parcel's or a land use's;
    // other objects take none), or nowhere, only counted (for the callers that tell the
    // user they could not be kept).
    enum class Holes { InnerContours, Counted };
    // How the record's objects get their areas and perimeters:
    // EachPart: every part measured on its own rings, the area less its holes, the
    // perimeter its outer ring's.
    // RecordRest: the first object holds the area and perimeter a dBase table gave the whole
    // record; the further parts are measured (the perimeter with the holes' lengths when the
    // table gave one, as the table's takes in every ring) and the first keeps the rest, so
    // that the parts add up to the record. A table value left 0, or one no greater than the
    // further parts' together, is the first part's own measure instead. A record of one
    // part keeps the table's values.
    enum class Measures { EachPart, RecordRest };

    ShpContourMaker(mProj& project, LoadingShp::ShapesMade& made);

    // The parts of the polygon shape of the record (numbered from 1), its rings sorted by
    // their nesting (ShpPolygonParts); nothing when they make no sound contour (a ring's own
    // flaw, judged on the points it becomes in the project's pool, or rings that overlap one
    // another), and the record then joins made.withoutContour with its flaw. Every import of
    // polygons takes a record's parts from here.
    std::optional<std::vector<ShpPolygonParts::Part>> partsOf(const LoadingShp::Shape& shape, int record);
    // The record's first part into first, each further part into an object of first's
    // kind (parcel or land use; none for others), shown and filled like it. A further
    // parcel is named baseName and "-2", "-3" … and belongs to first's document, which lists
    // it (IN4 files hold a parcel only through its document); a further land use keeps
    // first's description and LinkedFileName. Each part's outer ring becomes its object's
    // contour.
    void placeRecord(ContourObject& first, const std::vector<ShpPolygonParts::Part>& parts, const QString& baseName,
                     Holes holes, Measures measures);
    // The vertices as point keys.
    QStringList keys(const ShpPolygonParts::Ring& ring);

private:
    // Area in hectares and perimeter in metres, not rounded.
    struct Share {
        double area = 0;
        double perimeter = 0;
    };
    void place(ContourObject& object, const ShpPolygonParts::Part& part, Holes holes);
    // Sets the object's area and perimeter, rounded as measures are.
    void setMeasures(ContourObject& object, const Share& share) const;
    std::shared_ptr<ContourObject> sibling(ContourObject& first, const QString& name);

    mProj& m_project;
    LoadingShp::ShapesMade& m_made;
};
