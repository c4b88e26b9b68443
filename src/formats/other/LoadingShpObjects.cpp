// The shape table and the dBase records turned into objects of a project.
#include "formats/other/LoadingShp.h"

#include "formats/ReadContour.h"
#include "formats/other/ShpColumn.h"
#include "formats/other/ShpContourMaker.h"
#include "formats/other/ShpPolygonParts.h"
#include "formats/other/ShpTableColumns.h"
#include "formats/other/cDBF.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"

namespace {

using Reason = ShpRecordsWithoutContour::Reason;

// A parcel without a number is shown under its FileName: here the shape's row number. A
// polygon whose rings make no sound contour makes no parcel.
void addParcels(mProj& project, ShpContourMaker& maker, const LoadingShp::Shape& shape, int rowNumber,
                bool fillPolygons)
{
    const auto parts = maker.partsOf(shape, rowNumber);
    if (!parts) return;
    const auto parcel = project.colPolygons.Add();
    parcel->mVisible = true;
    parcel->mFilling = fillPolygons;
    parcel->FileName = QString::number(rowNumber);
    // placeRecord is handed the FileName set on the line above as the record's name, so the
    // parcel's shown name and the name used while placing its rings are always the same.
    maker.placeRecord(*parcel, *parts, parcel->FileName, ShpContourMaker::Holes::InnerContours,
                      ShpContourMaker::Measures::EachPart);
}

void addAdjacentParcels(mProj& project, ShpContourMaker& maker, const LoadingShp::Shape& shape,
                        LoadingShp::ShapesMade& made)
{
    // Each part of the line becomes its own ring, and each ring becomes one adjacent parcel whose
    // ColMetric is the keys of that ring's points.
    const std::vector<ShpPolygonParts::Ring> lines = ShpPolygonParts::split(shape.X, shape.Y, shape.parts);
    // When the split yields no rings, one adjacent parcel with an empty ColMetric is still added,
    // so every polyline adds at least one entry to colSmejnik.
    if (lines.empty()) project.colSmejnik.Add();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        project.colSmejnik.Add()->ColMetric = maker.keys(lines[k]);
        // Parts after the first are counted in furtherParts: a polyline of 3 parts adds 3 adjacent
        // parcels and raises furtherParts by 2.
        if (k > 0) ++made.furtherParts;
    }
}

// Points and lines make points and adjacent parcels; everything else but a polygon makes
// nothing.
bool makesNothing(const LoadingShp::Shape& shape)
{
    return shape.refused || (shape.type != LoadingShp::Point && shape.type != LoadingShp::Polyline &&
                             shape.type != LoadingShp::Polygon && shape.type != LoadingShp::MultiPoint);
}

}  // namespace

LoadingShp::ShapesMade LoadingShp::ShapesToProj(mProj& project, bool fillPolygons)
{
    // Records reported in withoutContour during this run are marked as not loaded.
    ShapesMade made;
    made.withoutContour = ShpRecordsWithoutContour(ShpRecordsWithoutContour::Fate::NotLoaded);
    ShpContourMaker maker(project, made);
    EventLoopYield yield;
    // The first pass turns only the polygons into parcels, in row order, so every parcel is added
    // before any adjacent parcel or point from the second pass. Rows are numbered from 1: the
    // shape at index 2 is row 3.
    for (std::size_t row = 0; row < m_shapes.size(); ++row) {
        if (m_shapes[row].type != Polygon) continue;
        // yield is called once per polygon here and once per polyline below, not for points or for
        // shapes that make nothing.
        yield();
        addParcels(project, maker, m_shapes[row], int(row) + 1, fillPolygons);
    }
    for (std::size_t row = 0; row < m_shapes.size(); ++row) {
        const Shape& shape = m_shapes[row];
        if (makesNothing(shape)) {
            made.withoutContour.add(*withoutPolygon(shape), int(row) + 1);
        } else if (shape.type == Polyline) {
            yield();
            addAdjacentParcels(project, maker, shape, made);
        } else if (shape.type == Point || shape.type == MultiPoint) {
            // The count grows by the number of keys maker.keys returns for the shape's
            // coordinates, not by the number of coordinates given.
            made.points += static_cast<int>(maker.keys({shape.X, shape.Y}).size());
        }
    }
    return made;
}

LoadingShp::ShapesMade LoadingShp::PairPolygonsWithParcels(mProj& project, const std::vector<ShpRecord>& parcels) const
{
    std::vector<ContourObject*> objects;
    objects.reserve(parcels.size());
    // Record i's parcel pairs with shape i, so the records must be in table order. The pointers
    // are borrowed from the records, which must outlive the call.
    for (const ShpRecord& record : parcels) objects.push_back(record.parcel.get());
    return PairPolygons(project, objects);
}

LoadingShp::ShapesMade LoadingShp::PairPolygons(mProj& project, const std::vector<ContourObject*>& objects) const
{
    ShapesMade made;
    ShpContourMaker maker(project, made);
    // The walk runs to the longer of the two lists. With 3 shapes and 5 objects, records 4 and 5
    // are reported as beyond the shapes. With 5 polygon shapes and 3 objects, rows 4 and 5 raise
    // unpaired by 2.
    for (std::size_t row = 0; row < std::max(m_shapes.size(), objects.size()); ++row) {
        const int record = int(row) + 1;
        if (row >= m_shapes.size()) {
            made.withoutContour.add(beyondShapes(), record);
            continue;
        }
        const Shape& shape = m_shapes[row];
        if (const auto reason = withoutPolygon(shape)) {
            // A shape with no polygon is reported only when an object exists for its row. Past the
            // end of the objects it is skipped silently.
            if (row < objects.size()) made.withoutContour.add(*reason, record);
            continue;
        }
        if (row >= objects.size()) {
            ++made.unpaired;
            continue;
        }
        const auto parts = maker.partsOf(shape, record);
        if (!parts) continue;
        ContourObject& object = *objects[row];
        const auto* parcel = dynamic_cast<const mPolygon*>(&object);
        // Only an mPolygon with a non-empty FileName keeps its own name. A land use, or a parcel
        // without a name, is named by its record number, e.g. "7" for row index 6.
        const QString name = parcel && !parcel->FileName.isEmpty() ? parcel->FileName : QString::number(record);
        maker.placeRecord(object, *parts, name, ShpContourMaker::Holes::InnerContours,
                          ShpContourMaker::Measures::RecordRest);
    }
    return made;
}

LoadingShp::RecordsRead LoadingShp::ReadDbfRecords(const QString& path, mProj& project,
                                                   std::span<const ShpColumn> columns, bool fillPolygons)
{
    RecordsRead read;
    cDBF table;
    // readable keeps InitDBF's result. The row loop below does not check it and runs for as long
    // as Eof is false.
    read.readable = table.InitDBF(path);
    const ShpTableColumns columnsRead(table, columns);
    EventLoopYield yield;
    for (; !table.Eof(); table.MoveNext()) {
        yield();
        // Each table row makes one ShpRecord, pushed in table order. That order is what lets
        // PairPolygonsWithParcels pair record i with shape i.
        ShpRecord record = ShpRecord::add(project, fillPolygons);
        columnsRead.read(record);
        read.records.push_back(std::move(record));
    }
    // The notices are copied out before Discon closes the table.
    read.notices = table.notices();
    table.Discon();
    return read;
}

std::optional<QStringList> LoadingShp::AddShpPoints(mProj* project, const std::vector<double>& X,
                                                    const std::vector<double>& Y, const PointPlacement* placement)
{
    // The optional is empty only when there is no project. Otherwise it holds the keys from
    // pointKeys, given no point names.
    if (!project) return std::nullopt;
    return ReadContour().pointKeys(project->colPoints, X, Y, {}, placement);
}
