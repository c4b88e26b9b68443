#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "formats/other/LoadingShp.h"
#include "formats/other/ShpPolygonParts.h"

class ContourObject;
class mProj;

// Puts the parts of shapefile records into the contour objects of a project and counts in
// made what went beyond one contour per record. Vertices join the project's point pool,
// coinciding ones as the point already there. The project must be the current one: its
// collections link what they add to it.
class ShpContourMaker {
public:
    ShpContourMaker(mProj& project, LoadingShp::ShapesMade& made);

    // True when the record's rings make no sound contour (ShpPolygonFlaws): the record's
    // row number (from 1) then joins made's list of its flaw, for the user to be told. Every
    // import of polygons asks this before it places a record's parts.
    bool refuses(const std::vector<ShpPolygonParts::Part>& parts, int rowNumber);
    // The part's outer ring becomes the object's contour and its holes the object's inner
    // contours (a parcel's or a land use's; other objects take none), measured.
    void place(ContourObject& object, const ShpPolygonParts::Part& part);
    // Only the outer ring; the holes are counted as made all the same (for the callers
    // that tell the user they could not be kept).
    void placeOuter(ContourObject& object, const ShpPolygonParts::Part& part);
    // The parts after the first of a record whose first part went to first: each an object
    // of first's kind (parcel or land use; none for others), shown and filled like it, with
    // its area and perimeter. A parcel is named baseName and "-2", "-3" … and belongs to
    // first's document, which lists it (IN4 files hold a parcel only through its
    // document); a land use keeps first's description and LinkedFileName.
    // Gives the objects made, in part order.
    std::vector<std::shared_ptr<ContourObject>> placeFurther(ContourObject& first,
                                                             const std::vector<ShpPolygonParts::Part>& parts,
                                                             const QString& baseName, bool withHoles = true);
    // first holds the area and perimeter a dBase table gave the whole record, further the
    // objects of the record's other parts, measured: first keeps what is left of the
    // record's once theirs are taken, so that the parts add up to the record. A value the
    // table left 0, or one no greater than the further parts' together, is first's own
    // measure instead.
    void leaveRecordRest(ContourObject& first, const std::vector<std::shared_ptr<ContourObject>>& further);
    // The vertices as point keys.
    QStringList keys(const ShpPolygonParts::Ring& ring);

private:
    std::shared_ptr<ContourObject> sibling(ContourObject& first, const QString& name);

    mProj& m_project;
    LoadingShp::ShapesMade& m_made;
};
