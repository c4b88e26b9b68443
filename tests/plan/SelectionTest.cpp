/*
 * Tests picking on the plan: rectangle and point selection through memObj, the per-contour hit
 * tests in PlanHitTests, and hover highlighting of points. Before each test the fixture wires the
 * project list to a navigator, sets the tree refresh hook to treMan() and sets the tree mode. That
 * way a pick can change the current project, the tree's selected item and the attribute pane,
 * which RecordingParts logs. Fake record sets and a fake results window record what the canvas
 * asks of the underlays. HoverTest adds an observer that logs each point highlight and its
 * removal.
 */
#include <functional>

#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "model/ModelObserver.h"
#include "model/ProjectListView.h"
#include "model/ProjectRow.h"
#include "model/mVnutrKontur.h"
#include "plan/ObjectHitTests.h"
#include "plan/PlanUnderlays.h"
#include "tree/RecordingParts.h"
#include "tree/mTreManipulate.h"

namespace {

// A file navigator whose rows only exist, so that a click on a row can make its project current.
class BareNavigator : public ProjectListView {
public:
    struct Row : ProjectRow {
        void showState(const StateIcon&, const StateIcon&, const StateIcon&, const QString&, const QString&) override {}
    };
    // The vector owns the rows, so the pointer returned stays valid until clearRows destroys them.
    ProjectRow* addRow(const QString&, const QString&, const QString&) override
    {
        rows.push_back(std::make_unique<Row>());
        return rows.back().get();
    }
    void removeRow(const QString&) override {}
    void clearRows() override { rows.clear(); }
    void selectRow(ProjectRow*) override {}
    void setCaption(const QString&) override {}
    std::vector<std::unique_ptr<Row>> rows;
};

// Records what the plan is told of point selections.
class RecordingObserver : public ModelObserver {
public:
    void pointSelected(mPoint& point) override { log << "selected " + point.p_Id; }
    void pointDeselected(mPoint& point) override { log << "deselected " + point.p_Id; }
    QStringList log;
};

// A base record set that holds a number of records and notes where it was asked.
class FakeRecordSet : public PlanRecordLayer {
public:
    // recordCount reports records; the test with zero records shows the canvas does not ask an
    // empty set.
    explicit FakeRecordSet(int records) : records(records) {}
    // Keeps the mapping it was drawn with, so a test can compare it with the canvas's own.
    void draw(QPainter&, double KscX, double KscY, double KpromXl, double KpromYl) override
    {
        drawnWith = {KscX, KscY, KpromXl, KpromYl};
    }
    int recordCount() const override { return records; }
    void hitTest(QPoint at) override { asked.push_back(at); }
    int records;
    std::vector<QPoint> asked;
    std::vector<double> drawnWith;
};

// Logs, in order, the calls the canvas makes on the results window.
class FakeResults : public PlanResultsWindow {
public:
    void show() override { log << "show"; }
    void RefreshlistF() override { log << "refresh"; }
    QStringList log;
};

class SelectionTest : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        app().colProjs->setListViewCtl(&navigator);
        app().hooks.refreshTree = [] { treMan().Refresh(); };
        app().treeMode = 3;  // by parcels, with their land uses
    }
    void TearDown() override
    {
        // The pane and the navigator belong to the test, so treMan() and the project list drop
        // them before the test objects go away.
        treMan().setAttributePanel(nullptr);
        app().colProjs->setListViewCtl(nullptr);
        PlanFixture::TearDown();
    }

    // The bitmap position of a world point (show()'s mapping).
    static QPoint bitmapAt(int x, int y) { return QPoint(100 + x, 200 - y); }
    // Counts the entries of colSelected that point at object, so a duplicate entry shows up as a
    // count above one.
    static int selectedCount(const ModelObject& object)
    {
        int count = 0;
        for (const auto& selected : app().colSelected) count += selected.get() == &object ? 1 : 0;
        return count;
    }

    BareNavigator navigator;
};

// cmndSelDil takes the bitmap X range and then the Y range. Parcels from every open project count,
// a vertex on the boundary does not, and the new selection replaces the old one, so the land use
// and onTop lose theirs.
TEST_F(SelectionTest, RectangleSelectsParcelsWithAVertexStrictlyInside)
{
    const auto near = addParcel(*project, {{10.2, 30}, {5, 60}, {0, 60}});
    const auto onEdge = addParcel(*project, {{21, 30}, {40, 60}, {30, 60}});
    const auto onTop = addParcel(*project, {{15, 50}, {15, 80}, {10, 80}});
    const auto other = open();
    const auto inSecond = addParcel(*other, {{60, 60}, {15, 20}, {70, 70}});
    const auto landUse = addLandUse(*project, mUgodie::kLandUse, {{15, 30}, {16, 30}, {16, 31}});
    show();
    landUse->setMSelected(true);
    onTop->setMSelected(true);

    // Corners at X 10.4 and 20.6, Y 50 and 10: the rectangle 10 < X < 21, 10 < Y < 50.
    for (const bool backwards : {false, true}) {
        const int redraws = screen.redraws;
        // Giving the corners in the other order must select the same parcels.
        if (backwards)
            canvas.cmndSelDil(120.6f, 110.4f, 190, 150);
        else
            canvas.cmndSelDil(110.4f, 120.6f, 150, 190);
        // Each rectangle selection redraws exactly once.
        EXPECT_EQ(screen.redraws, redraws + 1);
        EXPECT_TRUE(near->mSelected());
        EXPECT_TRUE(inSecond->mSelected());
        EXPECT_FALSE(onEdge->mSelected());
        EXPECT_FALSE(onTop->mSelected());
        EXPECT_FALSE(landUse->mSelected());
        EXPECT_EQ(app().colSelected.size(), 2u);
        EXPECT_EQ(selectedCount(*near), 1);
    }

    // A rectangle holding no vertex clears the whole selection.
    canvas.cmndSelDil(300, 290, 10, 20);
    EXPECT_TRUE(app().colSelected.empty());
    EXPECT_FALSE(near->mSelected());
}

// The land use is linked into the parcel's ColUgodie and the tree is built first. A point inside
// both selects both and deselects the parcel elsewhere.
TEST_F(SelectionTest, PointSelectsTheLandUseAndTheParcelAroundIt)
{
    app().planLayers.dil = true;
    app().planLayers.ug = true;
    const auto parcel = addParcel(*project, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    const auto landUse = addLandUse(*project, mUgodie::kLandUse, {{20, 20}, {40, 20}, {40, 40}, {20, 40}});
    parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    const auto elsewhere = addParcel(*project, {{70, 70}, {90, 70}, {90, 90}});
    elsewhere->setMSelected(true);
    treMan().Refresh();
    show();

    canvas.SelPnt(bitmapAt(30, 30));
    EXPECT_TRUE(parcel->mSelected());
    EXPECT_TRUE(landUse->mSelected());
    EXPECT_FALSE(elsewhere->mSelected());
    EXPECT_EQ(app().colSelected.size(), 2u);
    // Parcels are tested after land uses: the tree ends on the parcel.
    EXPECT_EQ(treMan().SelectedItem(), parcel->Pol_ID);
}

// The parcel layer is on for show() and off for the pick. With it off, the pick leaves the earlier
// selection flag as it was and colSelected empty, and asks the record sets instead. The set with
// three records is asked at the pick point, the empty one is not, and the results window is shown
// and then refreshed.
TEST_F(SelectionTest, WithTheLayersOffNothingIsSelectedButTheBaseIsAsked)
{
    const auto parcel = addParcel(*project, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    const auto second = addParcel(*project, {{10, 10}, {60, 10}, {60, 60}});
    app().planLayers.dil = true;
    show();
    app().planLayers.dil = false;
    parcel->setMSelected(true);
    auto in4 = std::make_shared<FakeRecordSet>(3);
    auto xml = std::make_shared<FakeRecordSet>(0);
    auto results = std::make_shared<FakeResults>();
    planUnderlays().in4Records = in4;
    planUnderlays().xmlRecords = xml;
    planUnderlays().results = results;

    canvas.SelPnt(bitmapAt(30, 20));
    EXPECT_TRUE(parcel->mSelected());
    EXPECT_FALSE(second->mSelected());
    EXPECT_TRUE(app().colSelected.empty());
    EXPECT_EQ(in4->asked, std::vector<QPoint>{bitmapAt(30, 20)});
    EXPECT_TRUE(xml->asked.empty());
    EXPECT_EQ(results->log, (QStringList{"show", "refresh"}));
    // The records were drawn with the canvas's mapping.
    EXPECT_EQ(in4->drawnWith, (std::vector<double>{canvas.KscX, canvas.KscY, canvas.KpromXl, canvas.KpromYl}));
}

// The first project is made current through its row, so the parcel that is hit lies in a project
// that is not current. The pick switches curProj to that project, selects the parcel in the tree
// and has the pane read it.
TEST_F(SelectionTest, AHitInAnotherProjectMakesItCurrentAndOpensTheParcel)
{
    RecordingParts pane;
    treMan().setAttributePanel(&pane);
    app().flagSemVisible = true;
    app().planLayers.dil = true;
    addParcel(*project, {{0, 0}, {5, 0}, {5, 5}});
    const auto second = open();
    const auto parcel = addParcel(*second, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    app().colProjs->lList_ItemClick(project->iList);
    ASSERT_EQ(app().curProj, project);
    show();

    canvas.SelPnt(bitmapAt(30, 30));
    EXPECT_EQ(app().curProj, second);
    EXPECT_TRUE(parcel->mSelected());
    EXPECT_EQ(treMan().SelectedItem(), parcel->Pol_ID);
    EXPECT_TRUE(pane.log.contains("read " + parcel->Pol_ID)) << pane.log.join(" | ").toStdString();
}

// A pick selects the parcel alone in the tree and the pane shows it, whatever was pressed on
// the tree before: the object or the group on show goes back into itself first.
TEST_F(SelectionTest, APickShowsThePickedParcelWhateverTheTreeHadOnShow)
{
    RecordingParts pane;
    treMan().setAttributePanel(&pane);
    app().flagSemVisible = true;
    app().planLayers.dil = true;
    const auto first = addParcel(*project, {{70, 70}, {90, 70}, {90, 90}});
    const auto second = addParcel(*project, {{100, 100}, {120, 100}, {120, 120}});
    const auto picked = addParcel(*project, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    treMan().Refresh();
    show();
    // Presses a tree node the way the tree control does: the mouse button and shift state first,
    // then the key, then the node click.
    const auto pressOnTree = [](const QString& key, qint16 button, qint16 shift) {
        treMan().MouseDown(button, shift);
        treMan().noteSelectedItem(key);
        treMan().tre_NodeClick();
    };
    const struct {
        const char* before;
        std::function<void()> press;
        QString writtenFirst;
    } cases[] = {
        {"a right click", [&] { pressOnTree(first->Pol_ID, 2, 0); }, "write " + first->Pol_ID},
        {"a group", [&] {
             pressOnTree(first->Pol_ID, 1, mTreManipulate::kCtrl);
             pressOnTree(second->Pol_ID, 1, mTreManipulate::kCtrl);
         },
         "write " + first->Pol_ID + " group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // A plain click on Root first, so each case starts from the same tree state.
        pressOnTree(QStringLiteral("Root"), 1, 0);
        c.press();
        // Empties the pane's log, so calls holds only what the pick caused.
        pane.take();
        canvas.SelPnt(bitmapAt(30, 30));
        EXPECT_EQ(treMan().SelectedItem(), picked->Pol_ID);
        EXPECT_TRUE(treMan().colSelNodes().isEmpty());
        const QStringList calls = pane.take();
        // The first call writes back what was on show: the single parcel after a right click, or
        // the group after the Ctrl clicks.
        EXPECT_EQ(calls.value(0), c.writtenFirst);
        // The pick ends by showing the ZemDil pane and reading the picked parcel.
        EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{"show ZemDil", "read " + picked->Pol_ID}));
    }
}

// A point inside the inner contour still hits the parcel, a contour with no points is never hit,
// and a point outside the parcel misses.
TEST_F(SelectionTest, InnerContoursAreNoHolesAndEmptyContoursAreNeverHit)
{
    app().planLayers.dil = true;
    const auto parcel = addParcel(*project, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    auto hole = std::make_shared<mVnutrKontur>();
    hole->setLinkProj(project);
    hole->ColMetric = addPoints(*project, {{20, 20}, {40, 20}, {40, 40}, {20, 40}});
    parcel->ColVn.Add(QStringLiteral("c1"), hole);
    const auto empty = project->colPolygons.Add();
    empty->mVisible = true;
    show();

    PlanHitTests::testPnt(*empty, bitmapAt(30, 30));
    EXPECT_FALSE(empty->mSelected());
    PlanHitTests::testPnt(*parcel, bitmapAt(30, 30));
    EXPECT_TRUE(parcel->mSelected());
    parcel->setMSelected(false);
    PlanHitTests::testPnt(*parcel, bitmapAt(70, 30));
    EXPECT_FALSE(parcel->mSelected());
}

// A visible point at bitmap (100, 100), with the plan told of its highlighting.
class HoverTest : public SelectionTest {
protected:
    // No redraw runs in these tests, so the hit test sees the xyPak set here and not a position
    // mapped from (1, 1).
    void SetUp() override
    {
        SelectionTest::SetUp();
        app().modelObserver = &observer;
        point = project->colPoints.Add(1, 1);
        point->mVisible = true;
        point->xyPak = QPointF(100, 100);
    }
    void TearDown() override
    {
        app().modelObserver = nullptr;
        SelectionTest::TearDown();
    }
    RecordingObserver observer;
    std::shared_ptr<mPoint> point;
};

// Squared distances 0 and 13 highlight, while 16 and 18 do not; each highlight is reported once to
// the observer.
TEST_F(HoverTest, HighlightsWithinASquaredDistanceOfFifteen)
{
    const struct {
        int dx, dy;
        bool highlights;
    } cases[] = {{3, 2, true}, {3, 3, false}, {4, 0, false}, {0, 0, true}, {-2, -3, true}, {0, -4, false}};
    for (const auto& c : cases) {
        point->setMSelected(false);
        observer.log.clear();
        EXPECT_EQ(PlanHitTests::TestVertex(*point, QPoint(100 + c.dx, 100 + c.dy)), c.highlights) << c.dx << "," << c.dy;
        EXPECT_EQ(point->mSelected(), c.highlights);
        EXPECT_EQ(observer.log, c.highlights ? QStringList{"selected " + point->p_Id} : QStringList{});
    }
}

// TestVertex returns true only when it newly highlights. At (102, 102), a squared distance of 8,
// the point stays highlighted but the call returns false and nothing is logged. At (110, 100), 100
// away squared, it is deselected and the observer is told.
TEST_F(HoverTest, AHighlightedPointStaysUntilTheCursorLeavesIt)
{
    EXPECT_TRUE(PlanHitTests::TestVertex(*point, QPoint(101, 101)));
    EXPECT_FALSE(PlanHitTests::TestVertex(*point, QPoint(102, 102)));
    EXPECT_EQ(observer.log, QStringList{"selected " + point->p_Id});
    EXPECT_FALSE(PlanHitTests::TestVertex(*point, QPoint(110, 100)));
    EXPECT_FALSE(point->mSelected());
    EXPECT_EQ(observer.log.last(), "deselected " + point->p_Id);
}

// A hidden point is skipped unless flagPointInput is set.
TEST_F(HoverTest, AHiddenPointIsHighlightedOnlyWhileAPickWaits)
{
    point->mVisible = false;
    EXPECT_FALSE(PlanHitTests::TestVertex(*point, QPoint(100, 100)));
    EXPECT_FALSE(point->mSelected());
    app().flagPointInput = true;
    EXPECT_TRUE(PlanHitTests::TestVertex(*point, QPoint(100, 100)));
}

}  // namespace
