#include <gtest/gtest.h>

#include "MetricFixture.h"
#include <vector>

#include "model/mSegment.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlSegments.h"

namespace {

using PolylineTest = MetricFixture;

TEST_F(PolylineTest, RingsAreClosedOnceAndLinesNever)
{
    const struct {
        const char* name;
        std::vector<int> ring;  // corners, from 0
        QStringList expected;
    } cases[] = {
        {"stored open", {0, 1, 2, 3}, {"1", "2", "3", "4", "1"}},
        {"stored closed", {0, 1, 2, 3, 0}, {"1", "2", "3", "4", "1"}},
        {"two points", {0, 1}, {"1", "2", "1"}},
        {"one point", {0}, {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        const QStringList corner = points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        QStringList ring;
        for (const int k : c.ring) ring << corner[k];
        parcel(ring)->PS_PerimetrUch = 1;
        // The same keys as a neighbour's line are never closed.
        adjacent(ring);
        listPoints();
        const XmlElem polyline = printed("Polyline", XmlPolylines(*project, *contours, pointList->numbers()));
        const XmlElem ringLine = polyline.first_child();
        EXPECT_EQ(texts(ringLine, "Points/P"), c.expected);
        EXPECT_EQ(texts(ringLine.next_sibling(), "Points/P"), QStringList(c.expected.mid(0, ring.size())));
    }
}

TEST_F(PolylineTest, ContoursWithoutPointsHaveNoLineNorNumber)
{
    const QStringList corner = points({{0, 0}, {10, 0}, {10, 10}});
    auto empty = parcel({});
    auto missing = parcel({QStringLiteral("_77"), QStringLiteral("_78")});
    auto drawn = parcel(corner);
    drawn->PS_PerimetrUch = 30;
    listPoints();
    project->ObjectIDSerialClear();
    const XmlElem polyline = printed("Polyline", XmlPolylines(*project, *contours, pointList->numbers()));
    EXPECT_EQ(texts(polyline, "PL/ULID"), QStringList{"1"});
    EXPECT_EQ(drawn->UNIDPol, 1);
    EXPECT_FALSE(XmlPolylines::drawn(*project, missing->ColMetric));
    EXPECT_FALSE(XmlPolylines::drawn(*project, empty->ColMetric));
}

TEST_F(PolylineTest, LastPointOnTheFirstClosesTheRing)
{
    const QStringList keys = points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    project->colPoints.Item_ID(keys[3])->setPosition(0, 0);
    auto ringOwner = parcel(keys);
    ringOwner->PS_PerimetrUch = 30;
    listPoints();
    const XmlElem polyline = printed("Polyline", XmlPolylines(*project, *contours, pointList->numbers()));
    EXPECT_EQ(texts(polyline, "PL/Points/P"), QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(XmlPolylines::endsMeet(*project, keys));
}

TEST_F(PolylineTest, LengthFormats)
{
    const QStringList keys = points({{0, 0}, {3, 4}, {3, 124.5}});
    auto ringOwner = parcel(keys);
    ringOwner->PS_PerimetrUch = 120.5;
    auto line = adjacent(keys);
    listPoints();
    const XmlElem polyline = printed("Polyline", XmlPolylines(*project, *contours, pointList->numbers()));
    // Ring perimeters as the general number, adjacent lines with two decimals.
    EXPECT_EQ(texts(polyline, "PL/Length"), QStringList({"120.5", "125.50"}));
    EXPECT_DOUBLE_EQ(line->DlinaSmej(), 125.5);
}

TEST_F(PolylineTest, LengthsUseRoundedCoordinates)
{
    app().settings.okrCoord = QStringLiteral("0.00");
    const QStringList keys = points({{0.004, -0.004}, {3.001, 3.996}});
    project->CollPointToSegment(keys);
    ASSERT_EQ(project->colSegmentsAll.Count(), 1);
    EXPECT_EQ(project->colSegmentsAll.Item(1)->Length_s, "5.00");
    EXPECT_EQ(project->colSegmentsAll.Item(1)->Name_s(), keys[0] + "-" + keys[1]);
    EXPECT_DOUBLE_EQ(adjacent(keys)->DlinaSmej(), 5.0);
}

TEST_F(PolylineTest, BrokenAdjacentLineReportsAndWritesZero)
{
    const QStringList keys = points({{0, 0}, {3, 4}});
    adjacent({keys[0], QStringLiteral("_77"), keys[1]});
    listPoints();
    const XmlElem polyline = printed("Polyline", XmlPolylines(*project, *contours, pointList->numbers()));
    EXPECT_EQ(texts(polyline, "PL/Length"), QStringList{"0.00"});
    EXPECT_EQ(prompts.texts(), QStringList{"Ошибка вычисления периметра"});
}

TEST_F(PolylineTest, SegmentsAreDirectedAndKeepTheirFirstNumber)
{
    const QStringList keys = points({{0, 0}, {3, 4}, {6, 0}});
    project->CollPointToSegment({keys[0], keys[1], keys[2], keys[0]});
    project->CollPointToSegment({keys[1], keys[2]});        // same way: nothing new
    project->CollPointToSegment({keys[1], keys[0]});        // other way: a segment of its own
    project->CollPointToSegment({keys[2], keys[2]});        // repeated key: a point to itself
    project->CollPointToSegment({keys[0]});                 // single key: no segment
    std::vector<QString> numbered;
    for (const auto& segment : project->colSegmentsAll) numbered.push_back(segment->Name_s() + "=" + segment->UIDLName_Numb + ":" + segment->Length_s);
    EXPECT_EQ(numbered, std::vector<QString>({keys[0] + "-" + keys[1] + "=1:5.00", keys[1] + "-" + keys[2] + "=2:5.00",
                                              keys[2] + "-" + keys[0] + "=3:6.00", keys[1] + "-" + keys[0] + "=4:5.00",
                                              keys[2] + "-" + keys[2] + "=5:0.00"}));
}

}  // namespace
