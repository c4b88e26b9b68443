#include <gtest/gtest.h>

#include "MetricFixture.h"
#include "formats/xml/XmlPointList.h"
#include "model/mSegment.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlSegments.h"

namespace {

using PolylineTest = MetricFixture;

TEST_F(PolylineTest, RingsAreClosedOnceAndLinesNever)
{
    const QStringList corner = points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (int i = 0; i < corner.size(); ++i) project->colPoints.Item_ID(corner[i])->xml_ID = i + 1;
    const struct {
        const char* name;
        QStringList ring;
        QStringList expected;
    } cases[] = {
        {"stored open", corner, {"1", "2", "3", "4", "1"}},
        {"stored closed", corner + QStringList{corner[0]}, {"1", "2", "3", "4", "1"}},
        {"two points", {corner[0], corner[1]}, {"1", "2", "1"}},
        {"one point", {corner[0]}, {"1"}},
        {"no points", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ringOwner = parcel(c.ring);
        ringOwner->PS_PerimetrUch = 1;
        XmlElem polyline = element("Polyline");
        ringOwner->CreateXMLPolyline(polyline);
        EXPECT_EQ(texts(polyline, "PL/Points/P"), c.expected);
        // The same keys as a neighbour's line are never closed.
        XmlElem line = element("Polyline");
        adjacent(c.ring)->CreateXMLPolyline(line);
        EXPECT_EQ(texts(line, "PL/Points/P"), QStringList(c.expected.mid(0, c.ring.size())));
    }
}

TEST_F(PolylineTest, LastPointOnTheFirstClosesTheRing)
{
    const QStringList keys = points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    project->colPoints.Item_ID(keys[3])->setPosition(0, 0);
    auto ringOwner = parcel(keys);
    ringOwner->PS_PerimetrUch = 30;
    XmlPointList::CreateXMLPointInfo(*project, element("PointInfo"));
    XmlElem polyline = element("Polyline");
    ringOwner->CreateXMLPolyline(polyline);
    EXPECT_EQ(texts(polyline, "PL/Points/P"), QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(XmlPolylines::endsMeet(*project, keys));
}

TEST_F(PolylineTest, LengthFormats)
{
    const QStringList keys = points({{0, 0}, {3, 4}, {3, 124.5}});
    auto ringOwner = parcel(keys);
    ringOwner->PS_PerimetrUch = 120.5;
    auto line = adjacent(keys);
    XmlPointList::CreateXMLPointInfo(*project, element("PointInfo"));
    XmlElem polyline = element("Polyline");
    ringOwner->CreateXMLPolyline(polyline);
    line->CreateXMLPolyline(polyline);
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
    auto line = adjacent({keys[0], QStringLiteral("_77"), keys[1]});
    XmlElem polyline = element("Polyline");
    line->CreateXMLPolyline(polyline);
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
