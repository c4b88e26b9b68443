/*
 * Tests the plan window's point picks: dragging a parcel vertex with snapping to nearby points,
 * cancelling that drag, and the waiting picks ReadFreePoint, ReadNoFreePoint and ReadPoint. A pick
 * enters a wait that runs its own event loop. Each test therefore queues the user's actions with
 * later() before the call that waits, and those actions then run inside the wait and end it.
 * Results are read from the moved vertex, the project's modified flag and the pick fields of
 * PlanWindowState.
 */
#include <gtest/gtest.h>

#include "PlanWindowFixture.h"
#include "plan/gui/PlanWindowState.h"
#include "plan/memObj.h"

namespace {

class PlanPicksTest : public PlanWindowFixture {
protected:
    void SetUp() override
    {
        PlanWindowFixture::SetUp();
        parcel = addParcel(*project, {{20, 120}, {60, 120}, {60, 160}, {20, 160}});
        openPlan();
    }
    PlanWindowState& state() { return plan->state(); }
    // The parcel's first vertex, at world (20, 120), looked up by its key among the project's
    // points.
    std::shared_ptr<mPoint> vertex() { return project->colPoints.Item_ID(parcel->ColMetric.at(0)); }

    // Selects the parcel, lights its first vertex and presses on it; then drops it at the
    // target (or does what the step says) from inside the wait.
    void moveVertex(std::function<void()> whileWaiting)
    {
        // The parcel must be selected and drawn for its vertex to light under the cursor; the
        // assert stops the test if it is not lit.
        parcel->setMSelected(true);
        memPlan().Redraw();
        moveTo(onPicture(20, 120));
        ASSERT_TRUE(vertex()->mSelected());
        // Queued before the press, because the press and release on the lit vertex start a wait
        // that returns only once the step drops or cancels the drag.
        later(std::move(whileWaiting));
        press(onPicture(20, 120));
        release(onPicture(20, 120));
    }
    void dropAt(QPoint where)
    {
        moveTo(where);
        // The press ends the drag at where; no release follows.
        press(where);
    }

    std::shared_ptr<mPolygon> parcel;
};

// Drops 30 m east and 30 m north of the vertex, beside a point at (dx, dy) pixels.
struct SnapCase {
    int dx;
    int dy;
    bool snaps;
};

TEST_F(PlanPicksTest, VertexSnapsToAPointWithinASquaredFifteenPixels)
{
    const SnapCase cases[] = {{3, 2, true}, {0, 3, true}, {4, 0, false}, {3, 3, false}};
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // Each case starts from the vertex's own place, since a snapping case moves it.
        vertex()->setPosition(20, 120);
        // The extra 0.2 and 0.3 m keep the target off an exact pixel. At one pixel a metre it lies
        // about (dx, dy) px from the drop, so the squared distances are 13, 9, 16 and 18, and only
        // the first two are within 15.
        const auto target = addPoint(*project, 50 + c.dx + 0.2, 150 - c.dy + 0.3);
        // Cleared so the check below shows that the drop itself marks the project modified.
        project->setIPrModify(false);
        const QString key = vertex()->p_Id;
        moveVertex([&] { dropAt(onPicture(50, 150)); });
        // A snap copies the target's coordinates into the vertex, which keeps its own key.
        EXPECT_EQ(vertex()->p_Id, key);
        EXPECT_EQ(vertex()->X_Full(), c.snaps ? target->X_Full() : 50);
        EXPECT_EQ(vertex()->Y_Full(), c.snaps ? target->Y_Full() : 150);
        EXPECT_TRUE(project->iPrModify());
        // No trace of the drag stays on the vertex or in the application's point-input flag.
        EXPECT_FALSE(vertex()->marked());
        EXPECT_TRUE(vertex()->m_NetCol.empty());
        EXPECT_FALSE(app().flagPointInput);
        // Removed so the next case's drop finds only its own target nearby.
        project->colPoints.Remove(target->p_Id);
    }
}

TEST_F(PlanPicksTest, FirstPointInListOrderWinsOverANearerOne)
{
    // The other project holds a point exactly at the drop. The current project's point is 3 and 2
    // px away (squared 13), and it wins because the search takes the first point in range in list
    // order.
    const auto later = open();
    const auto nearer = addPoint(*later, 50, 150);
    app().curProj = project;
    const auto first = addPoint(*project, 53, 148);
    moveVertex([&] { dropAt(onPicture(50, 150)); });
    EXPECT_EQ(vertex()->X_Full(), first->X_Full());
    EXPECT_EQ(vertex()->Y_Full(), first->Y_Full());
    // The other project's point is neither moved nor used.
    EXPECT_EQ(nearer->X_Full(), 50);
}

TEST_F(PlanPicksTest, EscOrARightClickLeaveTheVertexWhereItWas)
{
    // Two ways out of the drag wait: an Esc release on the picture, or a right click at the
    // would-be drop place.
    const std::function<void()> cancels[] = {[&] { key(Qt::Key_Escape); }, [&] { click(onPicture(50, 150), Qt::RightButton); }};
    for (const auto& cancel : cancels) {
        project->setIPrModify(false);
        moveVertex([&] {
            // The cursor moves to the new place before the cancel, so a cancel after the cursor
            // has moved is what gets tested.
            moveTo(onPicture(50, 150));
            cancel();
        });
        EXPECT_EQ(vertex()->X_Full(), 20);
        EXPECT_EQ(vertex()->Y_Full(), 120);
        EXPECT_FALSE(project->iPrModify());
        // The drag mode stays on for the next drag, with no vertex held.
        EXPECT_TRUE(state().flagVertexDrag);
        EXPECT_EQ(state().dragPnt, nullptr);
    }
}

// Redraws at the same view keep the point positions they made until a point moves: a vertex
// dropped elsewhere, then put back (as an undo does), shows and is picked where it lies.
TEST_F(PlanPicksTest, AMovedVertexShowsAndIsPickedWhereItLiesAtTheNextRedraw)
{
    // Reads the back buffer, whose pixels sit mCurX and mCurY further on than the picture's, and
    // accepts either point fill colour.
    const auto markerAt = [](double x, double y) {
        const memObj& canvas = memPlan();
        const QColor colour = canvas.backBuffer().pixelColor(onPicture(x, y) + QPoint(canvas.mCurX, canvas.mCurY));
        return colour == app().planColors.pointFill || colour == app().planColors.pointMarkedFill;
    };
    moveVertex([&] { dropAt(onPicture(50, 150)); });
    ASSERT_EQ(vertex()->X_Full(), 50);
    // A redraw at the same view right after the drop must draw the vertex at its new place only.
    memPlan().Redraw();
    EXPECT_TRUE(markerAt(50, 150));
    EXPECT_FALSE(markerAt(20, 120));

    // Put back directly, as an undo would, without going through the drag.
    vertex()->setPosition(20, 120);
    memPlan().Redraw();
    EXPECT_TRUE(markerAt(20, 120));
    EXPECT_FALSE(markerAt(50, 150));
    // Unlit first, so the hover at the old place has to find the vertex at the coordinates it now
    // has.
    vertex()->setMSelected(false);
    moveTo(onPicture(20, 120));
    EXPECT_TRUE(vertex()->mSelected());
}

TEST_F(PlanPicksTest, ReadFreePointWaitsForAReleaseOverAnExistingPoint)
{
    const auto point = addPoint(*project, 100, 100);
    // Draws the new point so the pick can find it.
    memPlan().Redraw();
    int releases = 0;
    // Queued steps run in order inside the wait: the click on empty plan is ignored, and only the
    // nested click over the point ends it; releases counts both.
    later([&] {
        click(onPicture(150, 50));  // empty plan: the wait goes on
        ++releases;
        later([&] {
            click(onPicture(100, 100));
            ++releases;
        });
    });
    plan->ReadFreePoint();
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(state().pickPnt, point);

    plan->ReadFreePoint();  // a point already there returns at once
    EXPECT_EQ(state().pickPnt, point);

    // With no stored pick, a right click ends the wait with nothing and leaves flagBreak clear.
    state().pickPnt.reset();
    later([&] { click(onPicture(150, 50), Qt::RightButton); });
    plan->ReadFreePoint();
    EXPECT_EQ(state().pickPnt, nullptr);
    EXPECT_FALSE(state().flagBreak);
}

TEST_F(PlanPicksTest, ReadNoFreePointTakesThePressedPlaceOverEmptyPlan)
{
    // Puts the window in the add-point wait with a free point ready; ReadNoFreePoint then accepts
    // a press on empty plan.
    state().freePnt = std::make_shared<mPoint>();
    state().flagWaitAddPoint = true;
    later([&] { click(onPicture(150, 50)); });
    plan->ReadNoFreePoint();
    ASSERT_NE(state().pickPnt, nullptr);
    // The press at picture (150, 150) becomes world (150, 50).
    EXPECT_EQ(state().pickPnt->X_Full(), 150);
    EXPECT_EQ(state().pickPnt->Y_Full(), 50);
}

TEST_F(PlanPicksTest, ReadPointGivesTheHoveredOrPressedPointAndRubberBandFollows)
{
    // The rubber band runs from this vertex at world (20, 120) to the cursor.
    const auto base = vertex();
    std::shared_ptr<mPoint> result;
    QImage during;
    later([&] {
        moveTo(onPicture(120, 60));
        // Captured inside the wait, after the move has drawn the band and before the press ends
        // it.
        during = memPlan().screenImage();
        press(onPicture(120, 60));
    });
    plan->ReadPoint(base, result);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->X_Full(), 120);
    EXPECT_EQ(result->Y_Full(), 60);
    EXPECT_FALSE(state().flagEsc);
    // The halfway pixel, picture (70, 110), differs between the screen and the back buffer,
    // because the band is drawn on the screen image only.
    const QPoint middle = (onPicture(20, 120) + onPicture(120, 60)) / 2;
    EXPECT_NE(during.pixelColor(middle), memPlan().backBuffer().pixelColor(middle + QPoint(memPlan().mCurX, memPlan().mCurY)));

    // A cancelling right click leaves result holding the earlier pick, so its X is still 120.
    later([&] { click(onPicture(150, 50), Qt::RightButton); });  // no point under it: a cancel
    plan->ReadPoint(base, result);
    EXPECT_EQ(result->X_Full(), 120);
    EXPECT_TRUE(state().flagEsc);
}

TEST_F(PlanPicksTest, ClosingTheWindowOrTheProjectCancelsAWaitingPick)
{
    std::shared_ptr<mPoint> result;
    // Triggering the plan item while the plan is open closes the window in the middle of the wait.
    later([&] { planItem()->trigger(); });
    plan->ReadPoint(vertex(), result);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(state().flagEsc);
    EXPECT_FALSE(app().flagPointInput);

    // Reopened and the Esc flag cleared, so the second case shows that removing the project sets
    // it again.
    openPlan();
    state().flagEsc = false;
    later([&] { app().colProjs->Remove(project); });
    plan->ReadPoint(vertex(), result);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(state().flagEsc);
}

}  // namespace
