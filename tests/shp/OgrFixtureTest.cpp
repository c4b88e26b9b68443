#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/ShpColumn.h"
#include "formats/other/cDBF.h"

// The fixture was written by GDAL's ogr2ogr from parcels.geojson beside it, its coordinates
// the metres of a local survey:
//   ogr2ogr -f "ESRI Shapefile" -a_srs 'LOCAL_CS["Local survey",LOCAL_DATUM["Local",0],
//     UNIT["metre",1],AXIS["Easting",EAST],AXIS["Northing",NORTH]]' -lco ENCODING=CP1251
//     parcels.shp parcels.geojson -nlt POLYGON
// and is compared with what GDAL's ogrinfo reads from it.

namespace {

const QString kFixture = QStringLiteral(SARTOL_TEST_DATA "/shp/ogr/parcels");

// Our value against GDAL's: texts without their padding, numbers by value, dates without
// GDAL's separators, a null as blanks (GDAL writes a null date as zeros).
void expectSameValue(const QString& ours, const OgrFiles::Field& theirs, const QString& where)
{
    const std::string context = where.toStdString();
    if (theirs.value == QLatin1String("(null)")) {
        EXPECT_TRUE(QString(ours).remove(u'0').trimmed().isEmpty()) << context;
    } else if (theirs.type == QLatin1String("String")) {
        EXPECT_EQ(LoadingShp::DbfText(ours), theirs.value) << context;
    } else if (theirs.type == QLatin1String("Date")) {
        EXPECT_EQ(ours, QString(theirs.value).remove(u'/')) << context;
    } else {
        EXPECT_DOUBLE_EQ(ours.trimmed().toDouble(), theirs.value.toDouble()) << context;
    }
}

void expectSameVertices(const LoadingShp::Shape& shape, const std::vector<OgrFiles::Vertex>& theirs, std::size_t row)
{
    if (theirs.empty()) {
        EXPECT_EQ(shape.type, LoadingShp::NullShape) << row;
        return;
    }
    EXPECT_EQ(shape.type, LoadingShp::Polygon) << row;
    ASSERT_EQ(shape.X.size(), theirs.size()) << row;
    for (std::size_t i = 0; i < shape.X.size(); ++i) {
        EXPECT_NEAR(shape.X[i], theirs[i].first, 1e-6) << row << " vertex " << i;
        EXPECT_NEAR(shape.Y[i], theirs[i].second, 1e-6) << row << " vertex " << i;
    }
}

TEST(OgrFixtureTest, RecordsFieldsAndVerticesAreThoseGdalReads)
{
    const std::vector<OgrFiles::Feature> features = OgrFiles::read(kFixture + QStringLiteral(".shp")).features;
    ASSERT_EQ(features.size(), 3u);

    cDBF table;
    ASSERT_TRUE(table.InitDBF(kFixture + QStringLiteral(".dbf")));
    EXPECT_EQ(table.recordCount(), 3);
    LoadingShp reader;
    ASSERT_TRUE(reader.ReadShpGeometry(kFixture + QStringLiteral(".shp")));
    ASSERT_EQ(reader.shapes().size(), 3u);

    for (std::size_t row = 0; row < features.size(); ++row, table.MoveNext()) {
        ASSERT_EQ(features[row].fields.size(), 5) << row;
        for (auto field = features[row].fields.cbegin(); field != features[row].fields.cend(); ++field)
            expectSameValue(ShpColumn::text(table.GetFieldName(field.key())), field.value(),
                            QStringLiteral("record %1, %2").arg(row + 1).arg(field.key()));
        expectSameVertices(reader.shapes()[row], features[row].vertices(), row);
    }
    EXPECT_TRUE(table.Eof());
}

}  // namespace
