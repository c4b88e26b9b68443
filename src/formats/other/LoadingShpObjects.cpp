// The shape table and the dBase records turned into objects of a project.
#include "formats/other/LoadingShp.h"

#include "formats/other/ShpColumn.h"
#include "formats/other/cDBF.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"

namespace {

// A parcel without a number is shown under its FileName: here the shape's row number.
void addParcel(mProj& project, const LoadingShp::Shape& shape, std::size_t rowNumber, bool fillPolygons)
{
    const auto parcel = project.colPolygons.Add();
    parcel->mVisible = true;
    parcel->mFilling = fillPolygons;
    parcel->FileName = QString::number(rowNumber);
    parcel->ColMetric = *LoadingShp::AddShpPoints(&project, shape.X, shape.Y);
    ContourMeasure::ComputeSq(&project, parcel.get(), nullptr);
}

}  // namespace

void LoadingShp::ShapesToProj(mProj& project, bool fillPolygons)
{
    EventLoopYield yield;
    for (std::size_t row = 0; row < m_shapes.size(); ++row) {
        if (m_shapes[row].type != Polygon) continue;
        yield();
        addParcel(project, m_shapes[row], row + 1, fillPolygons);
    }
    for (const Shape& shape : m_shapes) {
        if (shape.type != Polyline) continue;
        yield();
        project.colSmejnik.Add()->ColMetric = *AddShpPoints(&project, shape.X, shape.Y);
    }
}

int LoadingShp::PairPolygonsWithParcels(mProj& project, const std::vector<ShpRecord>& parcels) const
{
    std::vector<ContourObject*> objects;
    objects.reserve(parcels.size());
    for (const ShpRecord& record : parcels) objects.push_back(record.parcel.get());
    return PairPolygons(project, objects);
}

int LoadingShp::PairPolygons(mProj& project, const std::vector<ContourObject*>& objects) const
{
    int unpaired = 0;
    for (std::size_t row = 0; row < m_shapes.size(); ++row) {
        const Shape& shape = m_shapes[row];
        if (shape.type != Polygon) continue;
        if (row < objects.size())
            objects[row]->ColMetric = *AddShpPoints(&project, shape.X, shape.Y);
        else
            ++unpaired;
    }
    return unpaired;
}

LoadingShp::RecordsRead LoadingShp::ReadDbfRecords(const QString& path, mProj& project,
                                                   std::span<const ShpColumn> columns, bool fillPolygons)
{
    RecordsRead read;
    cDBF table;
    read.readable = table.InitDBF(path);
    EventLoopYield yield;
    for (; !table.Eof(); table.MoveNext()) {
        yield();
        ShpRecord record = ShpRecord::add(project, fillPolygons);
        for (const ShpColumn& column : columns) column.read(table, record);
        read.records.push_back(std::move(record));
    }
    table.Discon();
    return read;
}

std::optional<QStringList> LoadingShp::AddShpPoints(mProj* project, const std::vector<double>& X,
                                                    const std::vector<double>& Y)
{
    if (!project) return std::nullopt;
    QStringList keys;
    const std::size_t count = std::min(X.size(), Y.size());
    keys.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) keys << project->colPoints.Add(X[i], Y[i])->p_Id;
    return keys;
}
