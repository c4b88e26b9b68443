/*
 * Runs the plan's editing commands move, rotate, jointPP and izmerRast through
 * PlanCommandsFixture, feeding their picks as a list of steps. Each test then checks the model,
 * the hint window's log and the plan state afterwards. The world holds a selected square parcel
 * with its hole and land use, an adjacent line sharing its south-west corner, and a lone target
 * point. Move acts on the selected parcel when prj1 is released and on the whole project by
 * default; this decides whether points are joined and old ones purged, or keys are kept. Failures
 * and cancels must leave the model, the modified flag and the layer ticks as they were.
 */
#include <gtest/gtest.h>

#include "PlanCommandsFixture.h"
#include "model/mVnutrKontur.h"
#include "plan/gui/PlanWindowState.h"

namespace {

// A square parcel with a hole and a land use, an adjacent line on its south-west corner,
// and a lone point the moves aim at.
class PlanTransformCommandsTest : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        parcel = addParcel(*project, {{20, 120}, {60, 120}, {60, 160}, {20, 160}});
        hole = std::make_shared<mVnutrKontur>();
        // Three points inside the parcel, held in the hole's own metric.
        hole->ColMetric = addPoints(*project, {{30, 130}, {40, 130}, {40, 140}});
        parcel->ColVn.Add("V_1", hole);
        landUse = addLandUse(*project, "ріллі", {{20, 120}, {40, 120}, {40, 140}});
        // Links the land use to the parcel, its id serving as both key and value.
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        adjacent = addAdjacent(*project, {{20, 120}, {20, 100}});
        target = addPoint(*project, 120.5, 130);
        // Every layer but the last is ticked, so the tests can see which ones the commands switch
        // off and back on.
        app().planLayers = {true, true, true, true, true, true, true, false};
        parcel->setMSelected(true);
        // Cleared so each test can check that only a successful command sets it.
        project->setIPrModify(false);
    }
    std::vector<PlanePoint> parcelShape() const { return shapeOf(*project, parcel->ColMetric); }

    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mVnutrKontur> hole;
    std::shared_ptr<mUgodie> landUse;
    std::shared_ptr<mSmejnik> adjacent;
    std::shared_ptr<mPoint> target;
};

TEST_F(PlanTransformCommandsTest, MoveTakesTheParcelWithItsContoursAndEchoesThePoints)
{
    plan->editButton("prj1")->trigger();  // released: the selected parcel only
    const QString corner = parcel->ColMetric.at(0);
    const QStringList adjacentKeys = adjacent->ColMetric;
    // From the corner at (20, 120) to the target at (120.5, 130): a shift of 100.5 m east and 10 m
    // north.
    run("move", {clickAt(20, 120), clickAt(120.5, 130)});

    EXPECT_EQ(hint()->commandText(), QStringLiteral("Перемещение выделенного участка"));
    // The log echoes each pick with its coordinates, written with a decimal comma, and the key of
    // the point hit.
    EXPECT_EQ(hintText(), lines({"Укажите исходную точку ", " X=20 : Y=120 id="}) + corner +
                              lines({"", "Укажите конечную точку ", " X=120,5 : Y=130 id="}) + target->p_Id +
                              lines({"", "Перемещение выполнено"}));
    // Every corner shifted by (100.5, 10).
    EXPECT_EQ(parcelShape(), (std::vector<PlanePoint>{{120.5, 130}, {160.5, 130}, {160.5, 170}, {120.5, 170}}));
    EXPECT_EQ(parcel->ColMetric.at(0), target->p_Id);  // the point lying there is joined
    EXPECT_EQ(shapeOf(*project, hole->ColMetric), (std::vector<PlanePoint>{{130.5, 140}, {140.5, 140}, {140.5, 150}}));
    EXPECT_EQ(landUse->ColMetric.at(0), target->p_Id);
    // The adjacent line is not in the selection: it keeps its keys and place, so the old corner it
    // shares stays in the project.
    EXPECT_EQ(adjacent->ColMetric, adjacentKeys);
    EXPECT_EQ(shapeOf(*project, adjacentKeys), (std::vector<PlanePoint>{{20, 120}, {20, 100}}));
    // The moved parcel's 4, the hole's 3, the land use's one of its own, the adjacent line's
    // 2: the old corners and the old hole are purged.
    EXPECT_EQ(project->colPoints.Count(), 4 + 3 + 1 + 2);
    EXPECT_TRUE(project->iPrModify());
    // Layers hidden while the command runs are ticked again afterwards.
    EXPECT_TRUE(app().planLayers.kv && app().planLayers.pnt && app().planLayers.ug && app().planLayers.sm);
    EXPECT_FALSE(plan->state().flagDragMove);
}

TEST_F(PlanTransformCommandsTest, MoveOfTheWholeProjectKeepsKeys)
{
    const QStringList keys = parcel->ColMetric;
    const int count = project->colPoints.Count();
    // Same picks as above, but with prj1 left pressed, so the whole project moves by (100.5, 10)
    // under its own keys and nothing is joined.
    run("move", {clickAt(20, 120), clickAt(120.5, 130)});
    EXPECT_EQ(parcel->ColMetric, keys);
    EXPECT_EQ(parcelShape(), (std::vector<PlanePoint>{{120.5, 130}, {160.5, 130}, {160.5, 170}, {120.5, 170}}));
    // The adjacent line moves too, its shared corner to the target's position.
    EXPECT_EQ(shapeOf(*project, adjacent->ColMetric), (std::vector<PlanePoint>{{120.5, 130}, {120.5, 110}}));
    EXPECT_EQ(project->colPoints.Count(), count - 1);  // the lone point, used by nothing, is purged
}

// The model stays as it was: the error after both points, a cancel at either pick.
struct FailedMoveCase {
    const char* name;
    bool adjacentSelected;
    bool escAtSecond;
};

TEST_F(PlanTransformCommandsTest, FailedMoveLeavesTheModelAndRestoresTheLayers)
{
    // One case fails after both picks because a non-parcel is selected; the other cancels at the
    // second pick.
    const FailedMoveCase cases[] = {{"adjacent selected", true, false}, {"Esc", false, true}};
    for (const FailedMoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.adjacentSelected) app().colSelected = {adjacent};
        const auto before = shapeOf(*project, parcel->ColMetric);
        const QStringList keys = parcel->ColMetric;
        run("move", {clickAt(20, 120), c.escAtSecond ? esc() : clickAt(120.5, 130)});
        // Both end with the error line; only the case that reached the second pick logs its
        // prompt.
        EXPECT_TRUE(hintText().endsWith(QStringLiteral("Ошибка выполнения команды")));
        if (c.adjacentSelected) {
            EXPECT_TRUE(hintText().contains(QStringLiteral("Укажите конечную точку ")));
        }
        EXPECT_EQ(parcel->ColMetric, keys);
        EXPECT_EQ(parcelShape(), before);
        EXPECT_FALSE(project->iPrModify());
        // Layers hidden during the command come back on after a failure too.
        EXPECT_TRUE(app().planLayers.kv && app().planLayers.sm);
        EXPECT_FALSE(plan->state().flagDragMove);
        EXPECT_FALSE(plan->state().flagCmdRunning);
    }
}

// A second press of the button while the command waits starts nothing and leaves the
// first run going: vertex moves and "select" stay out until it ends.
TEST_F(PlanTransformCommandsTest, SecondPressWhileMoveWaitsIsIgnored)
{
    plan->editButton("prj1")->trigger();
    bool runningAfterSecondPress = false;
    // The second step presses the move button again mid-wait and records whether the first run is
    // still active with vertex dragging off. It then gives the final pick that ends the run.
    run("move", {clickAt(20, 120), [&] {
                     plan->editButton("move")->trigger();
                     runningAfterSecondPress = plan->state().flagCmdRunning && !plan->state().flagVertexDrag;
                     click(onPicture(120.5, 130));
                 }});
    EXPECT_TRUE(runningAfterSecondPress);
    EXPECT_EQ(parcelShape(), (std::vector<PlanePoint>{{120.5, 130}, {160.5, 130}, {160.5, 170}, {120.5, 170}}));
    EXPECT_FALSE(plan->state().flagCmdRunning);
    // Vertex dragging returns only once the command has ended.
    EXPECT_TRUE(plan->state().flagVertexDrag);
}

TEST_F(PlanTransformCommandsTest, RotateTurnsAboutTheBasePoint)
{
    plan->editButton("prj1")->trigger();
    const QStringList keys = parcel->ColMetric;
    // Base (20, 120), then the same point again as reference, then (20, 160): a reference equal to
    // the base gives no direction, so nothing turns.
    run("rotate", {clickAt(20, 120), clickAt(20, 120), clickAt(20, 160)});
    EXPECT_EQ(parcel->ColMetric, keys);  // base picked twice: no turn
    EXPECT_EQ(parcelShape(), (std::vector<PlanePoint>{{20, 120}, {60, 120}, {60, 160}, {20, 160}}));
    // Each pick is logged with its coordinates and the key of the corner hit: keys 0, 0 and 3.
    EXPECT_EQ(hintText(), lines({"Укажите базовую точку  X>20<:Y>120 id>"}) + keys.at(0) +
                              lines({"", "Укажите базовую точку  X>20<:Y>120 id>"}) + keys.at(0) +
                              lines({"", "Укажите вращения точку  X>20<:Y>160 id>"}) + keys.at(3) +
                              lines({"", "Параметры трансформации"}));

    // The reference (60, 120) lies east of the base and the target (20, 160) north, so this is a
    // 90° counter-clockwise turn about (20, 120): (60, 120) → (20, 160), (60, 160) → (−20, 160),
    // (20, 160) → (−20, 120).
    run("rotate", {clickAt(20, 120), clickAt(60, 120), clickAt(20, 160)});  // a quarter turn
    const auto turned = parcelShape();
    const std::vector<PlanePoint> want{{20, 120}, {20, 160}, {-20, 160}, {-20, 120}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(turned[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(turned[i].y, want[i].y, 1e-6) << i;
    }
    // The base corner keeps both its place and its key.
    EXPECT_EQ(parcel->ColMetric.at(0), keys.at(0));
    EXPECT_FALSE(plan->state().flagDragRot);
    EXPECT_TRUE(project->iPrModify());
}

TEST_F(PlanTransformCommandsTest, AlignLandsTheSourcesOnTheTargetLine)
{
    // The target points live in another project; the parcel's project is made current again so it
    // is the one edited.
    const auto other = open();
    const auto t1 = addPoint(*other, 200, 100);
    const auto t2 = addPoint(*other, 200, 20);
    app().curProj = project;
    const QStringList keys = parcel->ColMetric;
    // Sources (20, 120) and (60, 120), then targets (200, 100) and (200, 20).
    run("jointPP", {clickAt(20, 120), clickAt(60, 120), clickAt(200, 100), clickAt(200, 20)});
    EXPECT_EQ(parcel->ColMetric, keys);
    const auto moved = parcelShape();
    // The first source lands on the first target, and the second lies on the line towards the
    // second target at its own 40 m distance, so (60, 120) → (200, 60); the 80 m target span does
    // not scale the parcel.
    EXPECT_NEAR(moved[0].x, 200, 1e-6);
    EXPECT_NEAR(moved[0].y, 100, 1e-6);
    EXPECT_NEAR(moved[1].x, 200, 1e-4);
    EXPECT_NEAR(moved[1].y, 60, 1e-4);
    // The target points and their project are left untouched.
    EXPECT_EQ(t2->Y_Full(), 20);
    EXPECT_TRUE(hintText().endsWith(QStringLiteral("Выравнивание по 2-м точкам выполнено")));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_FALSE(other->iPrModify());
}

// The hint window guides the picks and closes when the measurement is over; the distance
// stays in the status bar.
TEST_F(PlanTransformCommandsTest, MeasureShowsTheDistanceWithTheCoordinateFormat)
{
    // Two decimals, shown with the locale's comma, in the logged coordinates and the distance.
    app().settings.okrCoord = QStringLiteral("0.00");
    bool hintShownWhilePicking = false;
    // Wraps the second pick so the hint's visibility is read while the command still waits.
    const Step secondPick = [&, pick = clickAt(50, 160)] {
        hintShownWhilePicking = hint() && hint()->isVisible();
        pick();
    };
    // From (20, 120) to (50, 160): sides of 30 and 40 m, so 50 m.
    run("izmerRast", {clickAt(20, 120), secondPick});
    EXPECT_TRUE(hintShownWhilePicking);
    EXPECT_FALSE(hint()->isVisible());
    EXPECT_EQ(hint()->commandText(), QStringLiteral("Измерение расстояния"));
    EXPECT_EQ(hintText(), lines({"Укажите исходную точку:", "X1 = 20,00 : Y1 = 120,00",
                                 "Укажите конечную точку:", "X2 = 50,00 : Y2 = 160,00", "Расстояние = 50,00 м"}));
    EXPECT_EQ(plan->distancePanel()->text(), QStringLiteral("Расстояние = 50,00"));
    EXPECT_FALSE(project->iPrModify());

    // Esc at the first pick, Esc at the second, and a right click at the first.
    const std::vector<std::vector<Step>> cancels{{esc()}, {clickAt(20, 120), esc()}, {rightClickAt(90, 90)}};
    for (const auto& steps : cancels) {
        // Cleared so an empty panel shows that the cancel wrote no distance.
        plan->distancePanel()->clear();
        run("izmerRast", steps);
        EXPECT_TRUE(hintText().endsWith(QStringLiteral("\r\nОтмена операции")));
        EXPECT_TRUE(plan->distancePanel()->text().isEmpty());
        EXPECT_FALSE(hint()->isVisible());
    }
}

}  // namespace
