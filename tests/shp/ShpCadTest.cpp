#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

#include "RecordingDrawing.h"
#include "ShpTestFiles.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "shell/ShpCommands.h"
#include "support/ModelFixture.h"

using namespace ShpTestFiles;

namespace {

class ShpCadTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        auto made = std::make_unique<RecordingDrawing>();
        drawing = made.get();
        reader().attachCad(std::move(made));
    }
    LoadingShp& reader() const { return app().ioFiles->LoadingShp(); }
    void read(const std::vector<Shape>& shapes, const QByteArray& projection = LocalMetres)
    {
        const QString path = folder.filePath("t.shp");
        writeShapes(path, shapes, projection);
        reader().ReadShpGeometry(path);
    }

    QTemporaryDir folder;
    RecordingDrawing* drawing = nullptr;
};

TEST_F(ShpCadTest, RowsAreDrawnInOrderAndTheTableIsEmptiedAfterwards)
{
    read({polygon({square(0, 0, 10)}), polyline({{1, 2}, {3, 4}}), point(7, 8), polygon({square(20, 0, 5)})});
    ShpCommands().AcadexpShp();

    ASSERT_EQ(drawing->entities.size(), 4u);
    const std::vector<double> closedSquare = {0, 0, 0, 0, 10, 0, 10, 10, 0, 10, 0, 0, 0, 0, 0};
    EXPECT_TRUE(drawing->entities[0].polyline);
    EXPECT_EQ(drawing->entities[0].coordinates, closedSquare);
    EXPECT_TRUE(drawing->entities[1].polyline);
    EXPECT_EQ(drawing->entities[1].coordinates, std::vector<double>({1, 2, 0, 3, 4, 0}));
    EXPECT_FALSE(drawing->entities[2].polyline);
    EXPECT_EQ(drawing->entities[2].coordinates, std::vector<double>({7, 8, 0}));
    EXPECT_TRUE(drawing->entities[3].polyline);
    EXPECT_TRUE(reader().shapes().empty());

    ShpCommands().AcadexpShp();
    EXPECT_EQ(drawing->entities.size(), 4u);
}

// A ring or line is never joined to the next one; each point of a multipoint is a point.
TEST_F(ShpCadTest, EachPartIsDrawnOnItsOwn)
{
    read({polygon({square(0, 0, 10), {{2, 2}, {4, 2}, {4, 4}, {2, 2}}}), {3, {{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}}}});
    reader().ConvertShpAcad();
    ASSERT_EQ(drawing->entities.size(), 4u);
    EXPECT_EQ(drawing->entities[1].coordinates, std::vector<double>({2, 2, 0, 4, 2, 0, 4, 4, 0, 2, 2, 0}));
    EXPECT_EQ(drawing->entities[3].coordinates, std::vector<double>({5, 5, 0, 6, 6, 0}));

    drawing->entities.clear();
    read({{8, {{{1, 2}, {3, 4}}}}});
    reader().ConvertShpAcad();
    ASSERT_EQ(drawing->entities.size(), 2u);
    EXPECT_FALSE(drawing->entities[1].polyline);
    EXPECT_EQ(drawing->entities[1].coordinates, std::vector<double>({3, 4, 0}));
}

// A record the reading refuses (a coordinate that is no number, degrees in a file that names
// no coordinate system) is drawn no more than an import takes it; every other is drawn as it
// stands, a polygon an import refuses for its shape (a bow tie) and a sliver too.
TEST_F(ShpCadTest, ARecordTheReadingRefusesIsNotDrawn)
{
    constexpr double East = 4312000, North = 5412000;
    const Ring bowTie = {{East, North}, {East + 10, North + 10}, {East + 10, North}, {East, North + 10}, {East, North}};
    const Ring sliver = {{East, North}, {East, North + 0.0005}, {East + 10, North + 0.0005}, {East + 10, North}, {East, North}};
    Ring infinite = square(East + 50, North, 5);
    infinite[1].first = std::numeric_limits<double>::infinity();
    read({polygon({bowTie}), polygon({square(30.52, 50.45, 0.003)}), polygon({sliver}), polygon({infinite})}, "");
    reader().ConvertShpAcad();
    ASSERT_EQ(drawing->entities.size(), 2u);
    EXPECT_EQ(drawing->entities[0].coordinates[3], East + 10);
    EXPECT_EQ(drawing->entities[1].coordinates[4], North + 0.0005);
}

// The vertex array has no limit of its own: a shape of 20,000 vertices is drawn whole.
TEST_F(ShpCadTest, LargeShapeIsDrawnWhole)
{
    Ring ring;
    for (int i = 0; i < 20000; ++i) ring.push_back({double(i), double(i % 7)});
    read({polyline(ring)});
    reader().ConvertShpAcad();
    ASSERT_EQ(drawing->entities.size(), 1u);
    EXPECT_EQ(drawing->entities[0].coordinates.size(), 60000u);
    EXPECT_EQ(drawing->entities[0].coordinates[3 * 19999], 19999);
}

TEST_F(ShpCadTest, WithoutADrawingNothingIsDrawnAndTheTableIsStillEmptied)
{
    read({point(1, 1)});
    reader().attachCad(nullptr);
    ShpCommands().AcadexpShp();
    EXPECT_TRUE(reader().shapes().empty());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ShpCadTest, WithoutACurrentProjectTheTableKeepsItsRows)
{
    read({point(1, 1)});
    app().curProj.reset();
    ShpCommands().AcadexpShp();
    EXPECT_TRUE(drawing->entities.empty());
    EXPECT_EQ(reader().shapes().size(), 1u);
}

}  // namespace
