/*
 * Builds GDAL's view of a set of polygon records. It writes them as one shapefile with a ROW
 * column and asks ogrinfo, through SpatiaLite, whether each record is valid. Then ogr2ogr makes a
 * valid copy, and every polygon of each record in that copy is measured. Readings are indexed by
 * ROW, so readings come back in the order of the records, and a Reading's totals are sums over its
 * parts.
 */
#include "GdalRecordReading.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <numeric>

#include "ShpTestFiles.h"
#include "support/ExternalReader.h"

namespace GdalRecordReading {

namespace {

// A part of GDAL's reading from a feature of an ogrinfo query.
Part partOf(const OgrFiles::Feature& feature)
{
    // Every field is read as a double, so HOLES is cut back to an int; a field missing from the
    // feature reads as 0.
    const auto number = [&](const char* field) { return feature.fields[QLatin1String(field)].value.toDouble(); };
    return {{number("X"), number("Y")}, number("AREA"), number("PERIMETER"), number("OUTER"), int(number("HOLES"))};
}

template <class Value, class Of>
Value sum(const std::vector<Part>& parts, Of of)
{
    return std::accumulate(parts.begin(), parts.end(), Value(0),
                           [&](Value total, const Part& part) { return total + of(part); });
}

}  // namespace

double Reading::area() const
{
    return sum<double>(parts, [](const Part& p) { return p.area; });
}

double Reading::perimeter() const
{
    return sum<double>(parts, [](const Part& p) { return p.perimeter; });
}

int Reading::holes() const
{
    return sum<int>(parts, [](const Part& p) { return p.holes; });
}

// The records are numbered in the table's column ROW.
std::vector<Reading> of(const QString& folder, const std::vector<std::vector<OgrFiles::Ring>>& records)
{
    QDir().mkpath(folder + QStringLiteral("/valid"));
    const QString shp = folder + QStringLiteral("/rings.shp"), valid = folder + QStringLiteral("/valid/rings.shp");
    std::vector<ShpTestFiles::Shape> shapes;
    std::vector<QStringList> rows;
    for (const std::vector<OgrFiles::Ring>& rings : records) {
        // ROW is the record's index, taken before its shape is pushed, so the first record gets
        // ROW 0 and indexes readings directly.
        rows.push_back({QString::number(shapes.size())});
        shapes.push_back(ShpTestFiles::polygon(rings));
    }
    ShpTestFiles::writeShapes(shp, shapes);
    ShpTestFiles::writeTable(folder + QStringLiteral("/rings.dbf"), {{"ROW"}}, rows);
    std::vector<Reading> readings(records.size());
    for (auto& row :
         OgrFiles::read(shp, {"-dialect", "SQLite", "-sql", "SELECT ROW, ST_IsValid(geometry) AS V FROM rings"})
             .features)
        readings.at(row.fields["ROW"].value.toUInt()).valid = row.fields["V"].value == "1";
    // The valid copy goes into the subfolder made at the start, keeping its layer name rings for
    // the queries below.
    const ExternalReader::Run made = ExternalReader::ogr2ogr({"-makevalid", valid, shp});
    EXPECT_TRUE(made.ok()) << made.errors.toStdString();
    // Making valid may part a ring into several polygons.
    const auto most =
        OgrFiles::read(valid, {"-dialect", "SQLite", "-sql", "SELECT MAX(ST_NumGeometries(geometry)) AS N FROM rings"})
            .features;
    // With no features, no SELECT is built and every reading keeps only its validity.
    const int parts = most.empty() ? 0 : most.front().fields["N"].value.toInt();
    QStringList selects;
    // One SELECT is built per geometry index up to the largest count, joined by UNION ALL, so a
    // record parted into three polygons yields three rows; an index past a record's count gives a
    // null geometry that the area condition drops.
    for (int n = 1; n <= parts; ++n)
        selects << QStringLiteral(
                       "SELECT ROW, ST_MinX(ST_ExteriorRing(P)) AS X, ST_MinY(ST_ExteriorRing(P)) AS Y, "
                       "ST_Area(P) AS AREA, ST_Perimeter(P) AS PERIMETER, "
                       "ST_Length(ST_ExteriorRing(P)) AS OUTER, ST_NumInteriorRing(P) AS HOLES "
                       "FROM (SELECT ROW, ST_GeometryN(geometry, %1) AS P FROM rings) WHERE ST_Area(P) > 0")
                       .arg(n);
    for (auto& part : OgrFiles::read(valid, {"-dialect", "SQLite", "-sql", selects.join(" UNION ALL ")}).features)
        readings.at(part.fields["ROW"].value.toUInt()).parts.push_back(partOf(part));
    for (Reading& reading : readings) {
        // The threshold comes from the total before erasing: a record of 100 m² loses its parts
        // under 0.0001 m².
        const double sliver = reading.area() * 1e-6;
        std::erase_if(reading.parts, [sliver](const Part& part) { return part.area < sliver; });
    }
    return readings;
}

}  // namespace GdalRecordReading
