#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ModelFixture.h"
#include "ShpTestFiles.h"
#include "formats/other/LoadingShp.h"

using namespace ShpTestFiles;

namespace {

class ShapeTableTest : public ModelFixture {
protected:
    // Writes the shapes and reads them into the shape table.
    void read(const std::vector<Shape>& shapes)
    {
        const QString path = folder.filePath(QStringLiteral("shapes.shp"));
        writeShapes(path, shapes);
        ASSERT_TRUE(reader.ReadShpGeometry(path, &failure));
    }
    std::vector<int> types() const
    {
        std::vector<int> result;
        for (const auto& shape : reader.shapes()) result.push_back(shape.type);
        return result;
    }
    QStringList parcelNames() const
    {
        QStringList names;
        for (const auto& parcel : project->colPolygons) names << parcel->FileName;
        return names;
    }
    // The coordinates of a contour's points, "x y" each.
    QStringList coordinates(const QStringList& keys) const
    {
        QStringList result;
        for (const QString& key : keys) {
            const auto point = project->colPoints.Item_ID(key);
            result << (point ? QStringLiteral("%1 %2").arg(point->X_Full()).arg(point->Y_Full()) : QStringLiteral("?"));
        }
        return result;
    }

    QTemporaryDir folder;
    LoadingShp reader;
    QString failure;
};

TEST_F(ShapeTableTest, ClosedSquareBecomesParcelWithFiveKeysAndFourPoints)
{
    read({polygon({square(0, 0, 100)})});
    ASSERT_EQ(reader.shapes().size(), 1u);
    EXPECT_EQ(reader.shapes()[0].X, std::vector<double>({0, 0, 100, 100, 0}));
    EXPECT_EQ(reader.shapes()[0].Y, std::vector<double>({0, 100, 100, 0, 0}));

    reader.ShapesToProj(*project, true);
    ASSERT_EQ(project->colPolygons.Count(), 1);
    const mPolygon& parcel = *project->colPolygons.Item(1);
    ASSERT_EQ(parcel.ColMetric.size(), 5);
    EXPECT_EQ(parcel.ColMetric.first(), parcel.ColMetric.last());
    EXPECT_EQ(project->colPoints.Count(), 4);
    EXPECT_EQ(parcel.FileName, "1");
    EXPECT_TRUE(parcel.mVisible);
    EXPECT_TRUE(parcel.mFilling);
    EXPECT_DOUBLE_EQ(parcel.AS_PlosadUch, 1.0);
    EXPECT_DOUBLE_EQ(parcel.PS_PerimetrUch, 400.0);
    EXPECT_TRUE(failure.isEmpty());
}

TEST_F(ShapeTableTest, RingWithHoleRunsAlongTheOuterRingThenTheHole)
{
    const Ring hole = {{10, 10}, {20, 10}, {20, 20}, {10, 10}};
    read({polygon({square(0, 0, 100), hole})});
    reader.ShapesToProj(*project, false);
    const mPolygon& parcel = *project->colPolygons.Item(1);
    EXPECT_EQ(parcel.ColMetric.size(), 9);
    EXPECT_EQ(coordinates(parcel.ColMetric),
              QStringList({"0 0", "0 100", "100 100", "100 0", "0 0", "10 10", "20 10", "20 20", "10 10"}));
    EXPECT_EQ(project->colPoints.Count(), 7);
}

TEST_F(ShapeTableTest, PolygonsBecomeParcelsFirstThenPolylinesAdjacentParcels)
{
    const Ring line1 = {{0, 0}, {5, 5}};
    const Ring line3 = {{200, 0}, {205, 5}};
    const Ring line5 = {{400, 0}, {405, 5}, {410, 0}};
    read({polyline(line1), polygon({square(100, 0, 10)}), polyline(line3), polygon({square(300, 0, 10)}),
          polyline(line5)});
    EXPECT_EQ(types(), std::vector<int>({3, 5, 3, 5, 3}));

    reader.ShapesToProj(*project, false);
    EXPECT_EQ(parcelNames(), QStringList({"2", "4"}));
    ASSERT_EQ(project->colSmejnik.Count(), 3);
    EXPECT_EQ(coordinates(project->colSmejnik.Item(1)->ColMetric), QStringList({"0 0", "5 5"}));
    EXPECT_EQ(coordinates(project->colSmejnik.Item(3)->ColMetric), QStringList({"400 0", "405 5", "410 0"}));
}

TEST_F(ShapeTableTest, PointsTakeRowsButMakeNothing)
{
    read({point(1, 2), point(3, 4)});
    EXPECT_EQ(types(), std::vector<int>({1, 1}));
    EXPECT_EQ(reader.shapes()[1].X, std::vector<double>({3}));
    EXPECT_EQ(reader.shapes()[1].Y, std::vector<double>({4}));
    reader.ShapesToProj(*project, false);
    EXPECT_EQ(project->colPolygons.Count(), 0);
    EXPECT_EQ(project->colSmejnik.Count(), 0);
    EXPECT_EQ(project->colPoints.Count(), 0);
}

TEST_F(ShapeTableTest, OtherShapeTypesKeepOnlyTheirType)
{
    read({{8, {{{1, 2}, {3, 4}}}}});
    EXPECT_EQ(types(), std::vector<int>({8}));
    EXPECT_TRUE(reader.shapes()[0].X.empty());
    reader.ShapesToProj(*project, false);
    EXPECT_EQ(project->colPoints.Count(), 0);
}

TEST_F(ShapeTableTest, NullRecordKeepsItsRowSoLaterRowsKeepTheirNumbers)
{
    read({polygon({square(0, 0, 10)}), nullShape(), polygon({square(20, 0, 10)})});
    EXPECT_EQ(types(), std::vector<int>({5, 0, 5}));
    EXPECT_TRUE(reader.shapes()[1].X.empty());
    reader.ShapesToProj(*project, false);
    EXPECT_EQ(parcelNames(), QStringList({"1", "3"}));
}

TEST_F(ShapeTableTest, VerticesOnPoolPointsReuseTheirKeys)
{
    const auto existing = project->colPoints.Add(100, 100, 0, 0, 0, 0, QStringLiteral("A1"));
    read({polygon({square(0, 0, 100)})});
    reader.ShapesToProj(*project, false);
    const QStringList keys = project->colPolygons.Item(1)->ColMetric;
    EXPECT_EQ(keys[2], "A1");
    EXPECT_EQ(project->colPoints.Count(), 4);
}

TEST_F(ShapeTableTest, OnlyANameEndingInLowerCaseShpIsRead)
{
    read({polygon({square(0, 0, 10)})});
    const QString upper = folder.filePath(QStringLiteral("UPPER.SHP"));
    QFile::copy(folder.filePath("shapes.shp"), upper);
    EXPECT_FALSE(reader.ReadShpGeometry(upper));
    EXPECT_TRUE(reader.shapes().empty());
}

TEST_F(ShapeTableTest, MissingFileReadsNothingAndCreatesNothing)
{
    read({polygon({square(0, 0, 10)})});
    const QString path = folder.filePath(QStringLiteral("нет.shp"));
    EXPECT_TRUE(reader.ReadShpGeometry(path, &failure));
    EXPECT_TRUE(reader.shapes().empty());
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ShapeTableTest, MainFileWithoutItsIndexIsToldByName)
{
    read({polygon({square(0, 0, 10)})});
    QFile::remove(folder.filePath("shapes.shx"));
    EXPECT_TRUE(reader.ReadShpGeometry(folder.filePath("shapes.shp"), &failure));
    EXPECT_TRUE(reader.shapes().empty());
    EXPECT_TRUE(failure.contains("shapes.shp")) << failure.toStdString();
}

TEST_F(ShapeTableTest, NoPointsAreAddedWithoutAProject)
{
    EXPECT_FALSE(LoadingShp::AddShpPoints(nullptr, {1, 2}, {3, 4}).has_value());
    EXPECT_EQ(LoadingShp::AddShpPoints(project.get(), {1, 1}, {2, 2}), QStringList({"_1", "_1"}));
}

}  // namespace
