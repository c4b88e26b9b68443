#include <gtest/gtest.h>

#include "MetricFixture.h"
#include "formats/xml/XmlPointList.h"
#include "model/mPoint.h"
#include "platform/xml/XmlOps.h"

namespace {

using PointListTest = MetricFixture;

TEST_F(PointListTest, CoordinatesAreRoundedSwappedAndWithoutTrailingZeros)
{
    const struct {
        const char* okrCoord;
        double easting;
        double northing;
        const char* x;
        const char* y;
    } cases[] = {
        {"0.00", 7.1, 105.876, "105.88", "7.1"},
        {"0.00", 12.5, 12.004, "12", "12.5"},
        {"0.000", 5432101.2345, 105.8765, "105.877", "5432101.235"},
        {"0.00", -3.125, 0.001, "0", "-3.13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.okrCoord);
        app().settings.okrCoord = QString::fromLatin1(c.okrCoord);
        project->colPoints.Clear();
        parcel(points({{c.easting, c.northing}}));
        const XmlElem pointInfo = printed("PointInfo", listPoints());
        EXPECT_EQ(texts(pointInfo, "Point/X"), QStringList{c.x});
        EXPECT_EQ(texts(pointInfo, "Point/Y"), QStringList{c.y});
        project->colPolygons.Clear();
    }
}

TEST_F(PointListTest, NameAndDescriptionComeFromThePoint)
{
    const QStringList keys = points({{1, 1}, {2, 2}});
    const auto read = project->colPoints.Item_ID(keys[1]);
    read->xml_NM = QStringLiteral("17");
    read->xml_ID = 5;
    read->xml_Desc = QStringLiteral("межовий знак");
    parcel(keys);
    const XmlElem pointInfo = printed("PointInfo", listPoints());
    EXPECT_EQ(texts(pointInfo, "Point/UIDP"), QStringList({"1", "2"}));
    EXPECT_EQ(texts(pointInfo, "Point/PN"), QStringList({"1", "17"}));
    EXPECT_EQ(texts(pointInfo, "Point/Description"), QStringList({keys[0], "межовий знак"}));
    EXPECT_EQ(read->xml_ID, 2);
}

// A point of IN4 or the editors has its height and the height's accuracy where either
// holds a value, as in its IN4 line, and both plan accuracies, a zero one unknown: the
// file then claims the usual 0.05. It was surveyed.
TEST_F(PointListTest, HeightsAndAccuraciesComeFromThePoint)
{
    const QStringList keys = points({{1, 1}, {2, 2}, {3, 3}});
    const auto measured = project->colPoints.Item_ID(keys[0]);
    measured->H = 125.03;
    measured->My = 0.02;
    measured->Mx = 0.03;
    measured->MH = 0.05;
    project->colPoints.Item_ID(keys[1])->H = -3.5;
    parcel(keys);
    const XmlElem pointInfo = printed("PointInfo", listPoints());
    EXPECT_EQ(texts(pointInfo, "Point/H"), QStringList({"125.03", "-3.5"}));
    EXPECT_EQ(texts(pointInfo, "Point/MX"), QStringList({"0.02", "0.05", "0.05"}));
    EXPECT_EQ(texts(pointInfo, "Point/MY"), QStringList({"0.03", "0.05", "0.05"}));
    EXPECT_EQ(texts(pointInfo, "Point/MH"), QStringList({"0.05", "0"}));
    EXPECT_EQ(texts(pointInfo, "Point/DeterminationMethod/Survey").size(), 3);
}

// A point an exchange file gave keeps the file's method, and has the heights and
// accuracies the file gave it, a zero among them, and any other it was given since:
// none is claimed that the file left out.
TEST_F(PointListTest, AFilesPointKeepsItsMethodAndClaimsNoMeasureTheFileLeftOut)
{
    const struct {
        mPoint::Method method;
        quint8 given;
        double height;
        const char* measures;  // the children after X and Y
    } cases[] = {
        {mPoint::Method::GPS, mPoint::GivenH | mPoint::GivenMX | mPoint::GivenMY, 0, "GPS: H=0 MX=0.02 MY=0.02"},
        {mPoint::Method::Digitization, 0, 0, "Digitization:"},
        {mPoint::Method::Photogrammetry, mPoint::GivenMH, 0, "Photogrammetry: MH=0.3"},
        {mPoint::Method::Survey, 0, 210.5, "Survey: H=210.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measures);
        project->colPoints.Clear();
        const QStringList keys = points({{1, 1}});
        const auto point = project->colPoints.Item_ID(keys[0]);
        point->method = c.method;
        point->given = mPoint::FromExchangeFile | c.given;
        point->H = c.height;
        point->Mx = point->My = (c.given & mPoint::GivenMX) ? 0.02 : 0;
        point->MH = (c.given & mPoint::GivenMH) ? 0.3 : 0;
        parcel(keys);
        const XmlElem written = printed("PointInfo", listPoints()).first_child();
        QString measures = QLatin1String(written.child("DeterminationMethod").first_child().name()) + u':';
        for (const char* name : {"H", "MX", "MY", "MH"})
            if (const XmlElem measure = written.child(name))
                measures += u' ' + QLatin1String(name) + u'=' + XmlOps::text(measure);
        EXPECT_EQ(measures.toStdString(), c.measures);
        project->colPolygons.Clear();
    }
}

TEST_F(PointListTest, EachPointIsWrittenOnceAtItsFirstUse)
{
    // Points: a parcel ring, a point only an adjacent line holds, one only a
    // restriction holds, one only a lease holds, one only a land use no parcel lists.
    const QStringList ring = points({{0, 0}, {10, 0}, {10, 10}});
    const QStringList lone = points({{20, 0}, {5, 5}, {6, 6}, {7, 7}, {8, 8}});
    auto owner = parcel(ring);
    landUse({ring[0], lone[2], ring[1]}, mUgodie::kLease, owner.get());
    landUse({ring[0], lone[1], ring[2]}, mUgodie::kRestriction, owner.get());
    landUse({ring[2], ring[0]}, mUgodie::kLandUse, owner.get());
    landUse({lone[3]}, mUgodie::kLandUse);
    auto sublet = landUse({lone[4], ring[1]}, mUgodie::kSublease, owner.get());
    adjacent({ring[1], lone[0], ring[0]});

    listPoints();
    const QStringList written = listedKeys();
    // The parcel's walk (outline, land uses, restrictions) and the adjacent lines come
    // first; the points only leases, subleases and unlisted land uses hold follow.
    EXPECT_EQ(written, QStringList({ring[0], ring[1], ring[2], lone[1], lone[0], lone[2], lone[3], lone[4]}));
    EXPECT_EQ(project->colPoints.Item_ID(lone[4])->xml_ID, 8);
    EXPECT_EQ(sublet->StrOpis, mUgodie::kSublease);
}

TEST_F(PointListTest, KeysWithoutPointAndUnknownLandUsesArePassedOver)
{
    const QStringList ring = points({{0, 0}, {10, 0}, {10, 10}});
    auto owner = parcel({ring[0], QStringLiteral("_99"), ring[1], ring[2]});
    owner->ColUgodie.Add(QStringLiteral("U_00404"), QStringLiteral("U_00404"));
    listPoints();
    EXPECT_EQ(listedKeys(), ring);
}

TEST_F(PointListTest, ControlPointsNameOnlyWrittenPoints)
{
    const struct {
        const char* name;
        int ringPoints;
        std::vector<int> marked;  // positions in the pool, from 0
        bool markLonePoint;       // a control point no contour uses
        QStringList expected;
    } cases[] = {
        {"no contour", 0, {}, false, {}},
        {"two points", 2, {}, false, {"1", "2"}},
        {"many points", 5, {}, false, {"1", "2", "3"}},
        {"marked points in pool order", 5, {3, 1}, false, {"2", "4"}},
        {"a marked point off every contour", 5, {4}, true, {"5", "1"}},
        {"one marked point, joined by the first other", 5, {0}, false, {"1", "2"}},
        {"one marked point of two", 2, {1}, false, {"2", "1"}},
        {"only a marked point off every contour", 2, {}, true, {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        QStringList ring;
        for (int i = 0; i < c.ringPoints; ++i) ring << points({{double(i), double(i * i)}});
        if (!ring.isEmpty()) parcel(ring);
        for (int position : c.marked) project->colPoints.Item_ID(ring[position])->PrznCntrlPoint = true;
        if (c.markLonePoint) {
            const auto lone = project->colPoints.Add(100, 100);
            lone->PrznCntrlPoint = true;
            lone->xml_ID = 42;  // left over from an earlier file
        }
        XmlElem controlPoint = element("ControlPoint");
        listPoints().writeControlPoints(*project, controlPoint);
        EXPECT_EQ(texts(controlPoint, "P"), c.expected);
    }
}

}  // namespace
