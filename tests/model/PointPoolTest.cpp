#include <gtest/gtest.h>

#include <random>

#include "MillimetreVertices.h"
#include "model/ModelObserver.h"
#include "model/PointGrid.h"
#include "support/ModelFixture.h"

namespace {

using PointPoolTest = ModelFixture;

TEST_F(PointPoolTest, CoincidentPositionReturnsTheFirstPointUnchanged)
{
    cPoints& pool = project->colPoints;
    const auto first = pool.Add(100.0, 200.0, 5.0, 0.1, 0.2, 0.3, QStringLiteral("A1"));
    const auto again = pool.Add(100.0005, 200.0005, 9.0, 0, 0, 0, QStringLiteral("B7"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->X_Full(), 100.0);
    EXPECT_EQ(first->Y_Full(), 200.0);
    EXPECT_EQ(first->H, 5.0);
    EXPECT_EQ(first->p_Id, "A1");
    EXPECT_EQ(pool.Count(), 1);

    // One millimetre apart is, in doubles, just beyond the coincidence distance.
    EXPECT_NE(pool.Add(100.001, 200.0), first);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(PointPoolTest, NewPointTakesItsMembersAndDescription)
{
    const auto point = project->colPoints.Add(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(point->X_Full(), 1);
    EXPECT_EQ(point->Y_Full(), 2);
    EXPECT_EQ(point->H, 3);
    EXPECT_EQ(point->My, 4);
    EXPECT_EQ(point->Mx, 5);
    EXPECT_EQ(point->MH, 6);
    EXPECT_EQ(point->p_Id, "_1");
    EXPECT_EQ(point->xml_Desc, "_1");
    EXPECT_GE(point->errRadius, 1);
    EXPECT_LE(point->errRadius, 19);
    EXPECT_EQ(point->errStep, 1);
}

TEST_F(PointPoolTest, KeySequences)
{
    struct Case {
        const char* name;
        QStringList given;  // one key per added point, at distinct positions
        QStringList stored;
    };
    const Case cases[] = {
        {"generated", {"", "", ""}, {"_1", "_2", "_3"}},
        {"given number raises the counter", {"_17", ""}, {"_17", "_18"}},
        {"other keys leave the counter", {"A5", "_x", ""}, {"A5", "_x", "_1"}},
        {"used key is replaced", {"", "_1"}, {"_1", "_2"}},
        {"used foreign key is replaced", {"K", "K"}, {"K", "_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cPoints pool;
        for (int i = 0; i < c.given.size(); ++i) pool.Add(10.0 * i, 0, 0, 0, 0, 0, c.given[i]);
        EXPECT_EQ(keysOf(pool, &mPoint::p_Id), c.stored);
    }
}

TEST_F(PointPoolTest, ClearRestartsTheNumbering)
{
    cPoints& pool = project->colPoints;
    pool.Add(0, 0, 0, 0, 0, 0, QStringLiteral("_40"));
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Add(5, 5)->p_Id, "_1");
}

TEST_F(PointPoolTest, RemovedPointIsNoLongerFoundAsCoincident)
{
    cPoints& pool = project->colPoints;
    const auto removed = pool.Add(1, 1);
    pool.Remove(QStringLiteral("_1"));
    pool.Remove(QStringLiteral("_99"));
    EXPECT_EQ(pool.Count(), 0);
    const auto fresh = pool.Add(1, 1);
    EXPECT_NE(fresh, removed);
    EXPECT_EQ(fresh->p_Id, "_2");
}

TEST_F(PointPoolTest, XmlPointWithAUsedKeyIsReturnedButNotStored)
{
    cPoints& pool = project->colPoints;
    const auto stored = pool.AddXML(QStringLiteral("12"));
    const auto loose = pool.AddXML(QStringLiteral("12"));
    EXPECT_NE(loose, stored);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Item_ID(QStringLiteral("12")), stored);
    EXPECT_TRUE(stored->p_Id.isEmpty());
}

TEST_F(PointPoolTest, GeneratedKeyStepsOverKeysStoredFromXml)
{
    cPoints& pool = project->colPoints;
    pool.AddXML(QStringLiteral("_1"))->setPosition(50, 50);
    pool.AddXML(QStringLiteral("_2"))->setPosition(60, 60);
    EXPECT_EQ(pool.Add(0, 0)->p_Id, "_3");
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(PointPoolTest, PointsMovedAfterAddingAreFoundAtTheirNewPlace)
{
    cPoints& pool = project->colPoints;
    const auto xmlPoint = pool.AddXML(QStringLiteral("7"));
    xmlPoint->setX_Full(300);
    xmlPoint->setY_Full(400);
    EXPECT_EQ(pool.Add(300.0002, 400), xmlPoint);
    xmlPoint->setPosition(-5, -5);
    EXPECT_NE(pool.Add(300, 400), xmlPoint);
    EXPECT_EQ(pool.Add(-5, -5.0003), xmlPoint);
}

TEST_F(PointPoolTest, ItemByPositionAndKey)
{
    cPoints& pool = project->colPoints;
    pool.Add(1, 1);
    const auto second = pool.Add(2, 2);
    EXPECT_EQ(pool.Item_ID(2), second);
    EXPECT_EQ(pool.Item_ID(QStringLiteral("_2")), second);
    EXPECT_EQ(pool.Item_ID(0), nullptr);
    EXPECT_EQ(pool.Item_ID(3), nullptr);
    EXPECT_EQ(pool.Item_ID(QStringLiteral("_9")), nullptr);
}

TEST_F(PointPoolTest, ShortCoordinatesFollowTheCoordinateFormat)
{
    const auto point = project->colPoints.Add(512.3456, -7.0005);
    app().settings.okrCoord = QStringLiteral("0.00");
    EXPECT_DOUBLE_EQ(point->X_Short(), 512.35);
    app().settings.okrCoord = QStringLiteral("0.000");
    EXPECT_DOUBLE_EQ(point->X_Short(), 512.346);
    EXPECT_DOUBLE_EQ(point->Y_Short(), -7.001);
    EXPECT_DOUBLE_EQ(point->X_Full(), 512.3456);
    point->setX_Short(1.23456);
    EXPECT_DOUBLE_EQ(point->X_Full(), 1.23456);
}

// The purge keeps every point some contour of the project holds, the quarter outline
// included, and drops the rest.
TEST_F(PointPoolTest, PurgeKeepsThePointsOfEveryContour)
{
    cPoints& pool = project->colPoints;
    for (int i = 1; i <= 8; ++i) pool.Add(i, i);
    const auto parcel = project->colPolygons.Add();
    parcel->ColMetric = {"_1"};
    auto hole = std::make_shared<mVnutrKontur>();
    hole->ColMetric = {"_2"};
    parcel->ColVn.Add(QStringLiteral("c1"), hole);
    project->colUgodies.Add()->ColMetric = {"_3"};
    auto landUseHole = std::make_shared<mVnutrKontur>();
    landUseHole->ColMetric = {"_4"};
    project->colUgodies.Item(1)->ColVn.Add(QStringLiteral("c2"), landUseHole);
    project->colSmejnik.Add()->ColMetric = {"_5"};
    project->ColMetric = {"_6"};

    const auto kept = pool.Item_ID(QStringLiteral("_1"));
    kept->m_NetCol.push_back(pool.Item_ID(QStringLiteral("_2")));
    kept->mVisible = true;

    pool.Garbej();
    EXPECT_EQ(keysOf(pool, &mPoint::p_Id), (QStringList{"_1", "_2", "_3", "_4", "_5", "_6"}));
    EXPECT_TRUE(kept->m_NetCol.empty());
    EXPECT_FALSE(kept->mVisible);
    // Purged points are gone from the coincidence test too.
    EXPECT_EQ(pool.Add(7, 7)->p_Id, "_9");
}

class RecordingObserver : public ModelObserver {
public:
    void pointSelected(mPoint& point) override { events << "select " + point.p_Id; }
    void pointDeselected(mPoint& point) override { events << "deselect " + point.p_Id; }
    QStringList events;
};

TEST_F(PointPoolTest, SelectionIsShownThroughTheObserver)
{
    RecordingObserver observer;
    app().modelObserver = &observer;
    const auto point = project->colPoints.Add(1, 1);
    point->setMSelected(true);
    EXPECT_TRUE(point->mSelected());
    point->setMSelected(false);
    EXPECT_FALSE(point->mSelected());
    EXPECT_EQ(observer.events, (QStringList{"select _1", "deselect _1"}));

    point->setMSelected(true);
    project->colPoints.Garbej();
    EXPECT_FALSE(point->mSelected());
    EXPECT_EQ(observer.events.last(), "deselect _1");
    app().modelObserver = nullptr;
}

// What the pool's index must answer: a plain scan in the order of adding.
struct Reference {
    std::vector<std::pair<double, double>> points;
    int firstWithin(double x, double y) const
    {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (PointGrid::squaredDistance(x, y, points[i].first, points[i].second) < PointGrid::kCoincidence)
                return static_cast<int>(i);
        }
        return -1;
    }
};

// The pool answers through its spatial index; a plain scan in the order of adding is the
// reference, on random points and on points placed just beside the index's cell borders.
TEST(PointGridTest, AgreesWithALinearScan)
{
    std::mt19937_64 random(20240305);
    const double origins[] = {0.0, 5432109.876, -1234.5};

    for (double origin : origins) {
        cPoints pool;
        Reference reference;
        std::vector<std::shared_ptr<mPoint>> added;
        for (const auto& [x, y] : MillimetreVertices::make(random, origin, 6000)) {
            const int expected = reference.firstWithin(x, y);
            const auto point = pool.Add(x, y);
            if (expected >= 0) {
                ASSERT_EQ(point, added[expected]) << "at " << x << ", " << y;
            } else {
                ASSERT_EQ(pool.Count(), static_cast<int>(added.size()) + 1);
                added.push_back(point);
                reference.points.emplace_back(x, y);
            }
        }
    }
}

TEST(PointGridTest, HugeAndInvalidCoordinatesMatchTheScan)
{
    cPoints pool;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto huge = pool.Add(1e300, -1e300);
    EXPECT_EQ(pool.Add(1e300, -1e300), huge);
    const auto notANumber = pool.Add(nan, 0);
    EXPECT_NE(pool.Add(nan, 0), notANumber);
    const auto infinite = pool.Add(inf, 0);
    EXPECT_NE(pool.Add(inf, 0), infinite);  // inf - inf is no distance at all
    EXPECT_EQ(pool.Count(), 5);
}

}  // namespace
