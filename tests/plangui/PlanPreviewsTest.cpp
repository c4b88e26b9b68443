/*
 * Calls the PlanPreviews drawing functions directly with picture positions and compares screen
 * snapshots, checking that a preview drawn again erases the previous one. The rubber band runs
 * from a vertex's net neighbours to the cursor, the move preview draws only for a selected parcel,
 * and the rotate preview rounds its angle to whole degrees. PlanWindowState.lineR is cleared where
 * a test needs the next preview to treat the screen as clean.
 */
#include <gtest/gtest.h>

#include "PlanWindowFixture.h"
#include "geometry/mdlGeomKv.h"
#include "model/mUgodie.h"
#include "plan/gui/PlanPreviews.h"
#include "plan/gui/PlanWindowState.h"
#include "plan/memObj.h"

namespace {

class PlanPreviewsTest : public PlanWindowFixture {
protected:
    void SetUp() override
    {
        PlanWindowFixture::SetUp();
        parcel = addParcel(*project, {{20, 120}, {60, 120}, {60, 160}, {20, 160}});
        openPlan();
    }
    // copy() makes a deep copy, so each snapshot stays as it was taken while later previews draw.
    QImage screen() const { return memPlan().screenImage().copy(); }
    std::shared_ptr<mPoint> vertex(int index) { return project->colPoints.Item_ID(parcel->ColMetric.at(index)); }
    PlanPreviews& previews() { return plan->previews(); }

    std::shared_ptr<mPolygon> parcel;
};

TEST_F(PlanPreviewsTest, RubberBandIsErasedByDrawingItAgain)
{
    // Fills each vertex's m_NetCol; the rubber band starts from those neighbours.
    mdlGeomKv::BuildPointNet(project.get());
    const QImage clean = screen();
    // Positions here are picture pixels, not world metres.
    previews().LineDynMulPoint(*vertex(0), 100, 100);
    const QImage first = screen();
    EXPECT_NE(first, clean);
    // A call wipes the band drawn by the previous one, so returning to (100, 100) restores exactly
    // the first image.
    previews().LineDynMulPoint(*vertex(0), 130, 90);
    EXPECT_NE(screen(), first);
    previews().LineDynMulPoint(*vertex(0), 100, 100);
    EXPECT_EQ(screen(), first);

    plan->state().lineR = false;  // as after a repaint
    memPlan().Refresh();
    vertex(0)->m_NetCol.clear();  // no neighbours: the dotted line from the vertex alone
    previews().LineDynMulPoint(*vertex(0), 100, 100);
    // Halfway between the neighbour at picture (60, 80) and the cursor, that is (80, 90), which
    // must stay clean.
    const QPoint fromNeighbour = (onPicture(60, 120) + QPoint(100, 100)) / 2;
    EXPECT_EQ(screen().pixelColor(fromNeighbour), clean.pixelColor(fromNeighbour));
    EXPECT_NE(screen(), clean);
}

TEST_F(PlanPreviewsTest, MovePreviewShowsOnlyAParcelUnderTheCursor)
{
    const QImage clean = screen();
    // A selected land use sharing the parcel's outline gets no preview, so the screen stays as it
    // was.
    auto landUse = project->colUgodies.Add();
    landUse->ColMetric = parcel->ColMetric;
    landUse->setMSelected(true);
    previews().ObjDynPointMove(*vertex(0), 100, 100);
    EXPECT_EQ(screen(), clean);

    // Takes the land use out of the selection before the parcel is selected.
    app().colSelected.clear();
    parcel->setMSelected(true);
    memPlan().Redraw();
    const QImage selected = screen();
    plan->state().lineR = false;
    previews().ObjDynPointMove(*vertex(0), 100, 100);
    const QImage moved = screen();
    EXPECT_NE(moved, selected);
    // The pixel at the cursor now shows the dragged vertex.
    EXPECT_NE(moved.pixelColor(100, 100), selected.pixelColor(100, 100));  // the vertex under the cursor
    // Moving away and back redraws over the same pixels, so the image returns exactly.
    previews().ObjDynPointMove(*vertex(0), 110, 100);
    previews().ObjDynPointMove(*vertex(0), 100, 100);
    EXPECT_EQ(screen(), moved);
}

TEST_F(PlanPreviewsTest, RotatePreviewTurnsInWholeDegrees)
{
    parcel->setMSelected(true);
    memPlan().Redraw();
    PlanWindowState& state = plan->state();
    // Turn centre is vertex 0 at world (20, 120), and the reference is vertex 1 at (60, 120), due
    // east of it, so the cursor's angle from east is the turn.
    state.dragPnt = vertex(0);
    state.rotRefPnt = vertex(1);
    state.lineR = false;
    // The picture position the cursor angles are measured around.
    const QPointF base = vertex(0)->xyPak;
    const auto cursorAt = [&](double degrees) {
        const double r = 100;
        const double radians = degrees * M_PI / 180;
        // Picture y grows downward, so the sine is subtracted to make the angle counter-clockwise.
        return QPointF(base.x() + r * std::cos(radians), base.y() - r * std::sin(radians));
    };
    const QPointF a = cursorAt(30.2);
    previews().ObjDynPointRot(float(a.x()), float(a.y()));
    const QImage turned = screen();
    const QPointF b = cursorAt(29.8);
    // 30.2° and 29.8° both round to 30°, so the second preview gives the same picture.
    previews().ObjDynPointRot(float(b.x()), float(b.y()));
    EXPECT_EQ(screen(), turned);
    const QPointF c = cursorAt(45);
    previews().ObjDynPointRot(float(c.x()), float(c.y()));
    EXPECT_NE(screen(), turned);
}

}  // namespace
