#include <gtest/gtest.h>

#include "MetricFixture.h"
#include <vector>

#include "formats/xml/SavingXmlMetric.h"
#include "platform/xml/XmlElementHelpers.h"

namespace {

// A square parcel of side 5 with an open inner contour, a land use over half of it
// walked the parcel's way, and a neighbour whose line walks the parcel's first side
// backwards. The inner contour's points are made first, so pool keys and running
// numbers differ.
class MetricGoldenTest : public MetricFixture {
protected:
    void SetUp() override
    {
        MetricFixture::SetUp();
        const QStringList hole = points({{-1, 3}, {0, 3}, {0, 4}});                // _1 _2 _3
        const QStringList corner = points({{0, 0}, {3, 4}, {-1, 7}, {-4, 3}});   // _4 … _7
        const QString south = points({{4, -3}}).first();                          // _8
        square = parcel(corner + QStringList{corner[0]});
        square->PS_PerimetrUch = 20;
        holeContour = inner(*square, hole);
        half = landUse({corner[0], corner[1], corner[2], corner[0]}, mUgodie::kLandUse, square.get());
        neighbour = adjacent({corner[1], corner[0], south});
        pointInfo = element("PointInfo");
        polyline = element("Polyline");
        controlPoint = element("ControlPoint");
        parcelExternals = element("Externals");
        landUseExternals = element("Externals");
        adjacentBoundary = element("AdjacentBoundary");
    }

    // Runs the metric part and the three boundaries as the save does; the block
    // writers empty the boundary parents first.
    void save()
    {
        for (XmlElem parent : {parcelExternals, landUseExternals, adjacentBoundary})
            XmlElementHelpers::clearXMLchild(parent);
        metric = std::make_unique<SavingXmlMetric>(*project, std::make_unique<XmlContourPoints>(*project), pointInfo, polyline, controlPoint);
        square->CreateXMLBoundary(parcelExternals);
        half->CreateXMLBoundary(landUseExternals);
        neighbour->CreateXMLBoundary(adjacentBoundary);
    }

    QString written()
    {
        QString all;
        for (XmlElem part : {pointInfo, polyline, controlPoint, parcelExternals, landUseExternals, adjacentBoundary})
            all += print(asFiled(part));
        return all;
    }

    // The part as the file has it.
    XmlElem asFiled(XmlElem part) { return printed(part, metric->splices()); }

    std::shared_ptr<mPolygon> square;
    std::shared_ptr<mVnutrKontur> holeContour;
    std::shared_ptr<mUgodie> half;
    std::shared_ptr<mSmejnik> neighbour;
    XmlElem pointInfo;
    XmlElem polyline;
    XmlElem controlPoint;
    XmlElem parcelExternals;
    XmlElem landUseExternals;
    XmlElem adjacentBoundary;
    std::unique_ptr<SavingXmlMetric> metric;
};

TEST_F(MetricGoldenTest, PointListNumbersPointsInWalkingOrder)
{
    save();
    const XmlElem points = asFiled(pointInfo);
    EXPECT_EQ(texts(points, "Point/UIDP"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(texts(points, "Point/Description"), QStringList({"_4", "_5", "_6", "_7", "_1", "_2", "_3", "_8"}));
    EXPECT_EQ(print(points.child("Point").next_sibling()),
              "<Point><UIDP>2</UIDP><PN>2</PN><DeterminationMethod><Survey/></DeterminationMethod>"
              "<X>4</X><Y>3</Y><MX>0.05</MX><MY>0.05</MY><Description>_5</Description></Point>");
    EXPECT_EQ(project->colPoints.Item_ID(QStringLiteral("_8"))->xml_ID, 8);
    EXPECT_EQ(print(controlPoint), "<ControlPoint><P>1</P><P>2</P><P>3</P></ControlPoint>");
}

TEST_F(MetricGoldenTest, PolylineModeWritesOnePolylinePerContour)
{
    save();
    EXPECT_EQ(print(asFiled(polyline)),
              "<Polyline>"
              "<PL><ULID>1</ULID><Points><P>1</P><P>2</P><P>3</P><P>4</P><P>1</P></Points><Length>20</Length></PL>"
              "<PL><ULID>2</ULID><Points><P>5</P><P>6</P><P>7</P><P>5</P></Points><Length>3.41</Length></PL>"
              "<PL><ULID>3</ULID><Points><P>1</P><P>2</P><P>3</P><P>1</P></Points><Length>17.07</Length></PL>"
              "<PL><ULID>4</ULID><Points><P>2</P><P>1</P><P>8</P></Points><Length>10.00</Length></PL>"
              "</Polyline>");
    EXPECT_EQ(square->UNIDPol, 1);
    EXPECT_EQ(holeContour->UNIDPol, 2);
    EXPECT_EQ(half->UNIDPol, 3);
    EXPECT_EQ(neighbour->UNIDPol, 4);
    // Perimeters that were missing are computed and kept.
    EXPECT_DOUBLE_EQ(holeContour->vnPerimetr, 3.41);
    EXPECT_DOUBLE_EQ(half->PL_PerimetrUg, 17.07);
}

TEST_F(MetricGoldenTest, PolylineModeBoundariesNameThePolylines)
{
    save();
    EXPECT_EQ(print(parcelExternals),
              "<Externals>"
              "<Boundary><Lines><Line><ULID>1</ULID></Line></Lines><Closed>true</Closed></Boundary>"
              "<Internals><Boundary><Lines><Line><ULID>2</ULID></Line></Lines><Closed>true</Closed></Boundary></Internals>"
              "</Externals>");
    EXPECT_EQ(print(landUseExternals),
              "<Externals><Boundary><Lines><Line><ULID>3</ULID></Line></Lines><Closed>true</Closed></Boundary></Externals>");
    EXPECT_EQ(print(adjacentBoundary),
              "<AdjacentBoundary><Lines><Line><ULID>4</ULID><FP>2</FP><TP>8</TP></Line></Lines>"
              "<Closed>false</Closed></AdjacentBoundary>");
}

TEST_F(MetricGoldenTest, SegmentModeWritesEachDirectedEdgeOnce)
{
    app().settings.prznOtr = true;
    save();
    EXPECT_EQ(print(asFiled(polyline)),
              "<Polyline>"
              "<PL><ULID>1</ULID><Points><P>1</P><P>2</P></Points><Length>5.00</Length></PL>"
              "<PL><ULID>2</ULID><Points><P>2</P><P>3</P></Points><Length>5.00</Length></PL>"
              "<PL><ULID>3</ULID><Points><P>3</P><P>4</P></Points><Length>5.00</Length></PL>"
              "<PL><ULID>4</ULID><Points><P>4</P><P>1</P></Points><Length>5.00</Length></PL>"
              "<PL><ULID>5</ULID><Points><P>5</P><P>6</P></Points><Length>1.00</Length></PL>"
              "<PL><ULID>6</ULID><Points><P>6</P><P>7</P></Points><Length>1.00</Length></PL>"
              "<PL><ULID>7</ULID><Points><P>3</P><P>1</P></Points><Length>7.07</Length></PL>"
              "<PL><ULID>8</ULID><Points><P>2</P><P>1</P></Points><Length>5.00</Length></PL>"
              "<PL><ULID>9</ULID><Points><P>1</P><P>8</P></Points><Length>5.00</Length></PL>"
              "</Polyline>");
    EXPECT_EQ(project->colSegmentsAll.keys(),
              std::vector<QString>({"_4-_5", "_5-_6", "_6-_7", "_7-_4", "_1-_2", "_2-_3", "_6-_4", "_5-_4", "_4-_8"}));
}

TEST_F(MetricGoldenTest, SegmentModeBoundariesFollowEachContoursDirection)
{
    app().settings.prznOtr = true;
    save();
    // The open inner contour has no closing edge and is written as what it is.
    EXPECT_EQ(print(parcelExternals),
              "<Externals>"
              "<Boundary><Lines>"
              "<Line><ULID>1</ULID><FP>1</FP><TP>2</TP></Line><Line><ULID>2</ULID><FP>2</FP><TP>3</TP></Line>"
              "<Line><ULID>3</ULID><FP>3</FP><TP>4</TP></Line><Line><ULID>4</ULID><FP>4</FP><TP>1</TP></Line>"
              "</Lines><Closed>true</Closed></Boundary>"
              "<Internals><Boundary><Lines>"
              "<Line><ULID>5</ULID><FP>5</FP><TP>6</TP></Line><Line><ULID>6</ULID><FP>6</FP><TP>7</TP></Line>"
              "</Lines><Closed>false</Closed></Boundary></Internals>"
              "</Externals>");
    // Shared sides walked the parcel's way are the parcel's segments.
    EXPECT_EQ(print(landUseExternals),
              "<Externals><Boundary><Lines>"
              "<Line><ULID>1</ULID><FP>1</FP><TP>2</TP></Line><Line><ULID>2</ULID><FP>2</FP><TP>3</TP></Line>"
              "<Line><ULID>7</ULID><FP>3</FP><TP>1</TP></Line>"
              "</Lines><Closed>true</Closed></Boundary></Externals>");
    // A side walked the other way is a segment of its own.
    EXPECT_EQ(print(adjacentBoundary),
              "<AdjacentBoundary><Lines>"
              "<Line><ULID>8</ULID><FP>2</FP><TP>1</TP></Line><Line><ULID>9</ULID><FP>1</FP><TP>8</TP></Line>"
              "</Lines><Closed>false</Closed></AdjacentBoundary>");
}

TEST_F(MetricGoldenTest, SavingTwiceGivesTheSameFile)
{
    for (const bool segments : {false, true}) {
        SCOPED_TRACE(segments ? "segments" : "polylines");
        app().settings.prznOtr = segments;
        save();
        save();
        const QString first = written();
        save();
        EXPECT_EQ(written(), first);
    }
}

}  // namespace
