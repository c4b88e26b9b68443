/*
 * Drives editing commands of the open plan window by pressing their buttons and answering each
 * pick with a scripted click or key. "smj" builds the selected adjacent parcel's line along a
 * contour between two picked points, with a branch at each end. "addPoint" inserts a point into a
 * side of the selected parcel. After each run the cases check the resulting keys, the hint text,
 * the project's modified flag and the all-project hover flag.
 */
#include <gtest/gtest.h>

#include "PlanCommandsFixture.h"
#include "model/mVnutrKontur.h"
#include "plan/gui/PlanWindowState.h"

namespace {

// A quarter outline of six points, a parcel with a hole inside it, and an adjacent parcel
// with a line of its own, selected as in the tree.
class PlanAdjacentCommandTest : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        // The six points run along the bottom from (20, 20) to (220, 20), then back along the top;
        // the cases refer to them by index 0 to 5.
        outline = addPoints(*project, {{20, 20}, {120, 20}, {220, 20}, {220, 180}, {120, 180}, {20, 180}});
        project->ColMetric = outline;
        parcel = addParcel(*project, {{40, 40}, {100, 40}, {100, 100}, {40, 100}});
        hole = std::make_shared<mVnutrKontur>();
        // The hole's keys 0, 1 and 2 lie at (60, 60), (80, 60) and (80, 80).
        hole->ColMetric = addPoints(*project, {{60, 60}, {80, 60}, {80, 80}});
        parcel->ColVn.Add("V_1", hole);
        adjacent = addAdjacent(*project, {{300, 20}, {300, 40}});
        app().colSelected = {adjacent};
        // The sm layer starts off and the modified flag starts clear, so the cases can see the
        // command turn both on.
        app().planLayers.sm = false;
        project->setIPrModify(false);
    }
    PlanePoint position(int i) const
    {
        const auto point = project->colPoints.Item_ID(outline.at(i));
        return {point->X_Full(), point->Y_Full()};
    }

    QStringList outline;
    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mVnutrKontur> hole;
    std::shared_ptr<mSmejnik> adjacent;
};

struct AdjacentCase {
    int start;
    int end;
    std::vector<int> stretch;
};

TEST_F(PlanAdjacentCommandTest, LineFollowsTheOutlineWithABranchAtEachEnd)
{
    // From 1 to 3 the line walks forward; from 4 to 1 it wraps past 5 and 0; from a point to
    // itself it goes the whole way round back to that point.
    const AdjacentCase cases[] = {
        {1, 3, {1, 2, 3}},
        {4, 1, {4, 5, 0, 1}},
        {2, 2, {2, 3, 4, 5, 0, 1, 2}},
    };
    for (const AdjacentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        const PlanePoint start = position(c.start);
        const PlanePoint end = position(c.end);
        // The start branch on empty plan, the end branch on the outline's first point.
        run("smj",
            {clickAt(start.x, start.y), clickAt(start.x + 7, start.y - 9), clickAt(end.x, end.y), clickAt(20, 20)});
        QStringList want;
        for (int i : c.stretch) want << outline.at(i);
        // The two extra keys are the branches, one at each end of the stretch, and the start
        // branch is a new point at offset (7, −9).
        ASSERT_EQ(adjacent->ColMetric.size(), want.size() + 2);
        EXPECT_EQ(adjacent->ColMetric.mid(1, want.size()), want);
        const auto branch = project->colPoints.Item_ID(adjacent->ColMetric.first());
        EXPECT_EQ(branch->X_Full(), start.x + 7);
        EXPECT_EQ(branch->Y_Full(), start.y - 9);
        EXPECT_EQ(adjacent->ColMetric.last(), outline.at(0));
        EXPECT_TRUE(hintText().endsWith(QStringLiteral("\r\nСмежник определен")));
        EXPECT_TRUE(project->iPrModify());
        EXPECT_TRUE(app().flagAllProjHover);
    }
    EXPECT_EQ(hint()->commandText(), QStringLiteral("Определение смежника"));
    EXPECT_TRUE(app().planLayers.sm);
}

TEST_F(PlanAdjacentCommandTest, HintEchoesEachPointAfterItsPrompt)
{
    // A point already at (130.5, 10) is picked by its key, and the hint prints its X with a
    // decimal comma from the Ukrainian locale.
    const auto branch = addPoint(*project, 130.5, 10);
    run("smj", {clickAt(120, 20), clickAt(130.5, 10), clickAt(220, 20), clickAt(230, 20)});
    EXPECT_EQ(
        hintText(),
        lines({"Укажите исходную точку на контуре X>120<:Y>20 id>"}) + outline.at(1) +
            lines({"", "Укажите направление отростка смежника X>130,5<:Y>10 id>"}) + branch->p_Id +
            lines({"", "Укажите конечную точку на контуре X>220<:Y>20 id>"}) + outline.at(2) +
            lines({"", "Укажите направление отростка смежника X>230<:Y>20 id>"}) +  // a click on empty plan: no key yet
            lines({"", "Смежник определен"}));
    EXPECT_EQ(adjacent->ColMetric.first(), branch->p_Id);
}

TEST_F(PlanAdjacentCommandTest, InnerContourServesWhenBothPointsLieOnIt)
{
    // Both picks lie on the hole, (80, 80) at its key 2 and (80, 60) at key 1, so the line runs 2,
    // 0, 1, wrapping round.
    run("smj", {clickAt(80, 80), clickAt(85, 85), clickAt(80, 60), clickAt(85, 55)});
    EXPECT_EQ(adjacent->ColMetric.mid(1, 3),
              (QStringList{hole->ColMetric.at(2), hole->ColMetric.at(0), hole->ColMetric.at(1)}));
}

// The adjacent parcel keeps its line; the hover covers every project again.
struct RefusedCase {
    const char* name;
    PlanePoint start;
    PlanePoint end;
    bool escAtEndBranch;
    const char* last;
};

TEST_F(PlanAdjacentCommandTest, RefusedOrCancelledLineLeavesTheOldOne)
{
    // The command refuses a start on the outline whose end is on the hole, or on a parcel corner
    // that is not on the outline; Esc at the last pick ends it with an error.
    const RefusedCase cases[] = {
        {"two contours", {120, 20}, {80, 60}, false, "Смежник неверно определен"},
        {"a parcel's corner", {120, 20}, {40, 40}, false, "Смежник неверно определен"},
        {"Esc", {120, 20}, {220, 20}, true, "Ошибка выполнения команды"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = adjacent->ColMetric;
        const int points = project->colPoints.Count();
        project->setIPrModify(false);
        run("smj", {clickAt(c.start.x, c.start.y), clickAt(c.start.x, c.start.y - 10), clickAt(c.end.x, c.end.y),
                    c.escAtEndBranch ? esc() : clickAt(c.end.x + 5, c.end.y)});
        EXPECT_EQ(adjacent->ColMetric, before);
        EXPECT_FALSE(project->iPrModify());
        EXPECT_TRUE(hintText().endsWith(QString::fromUtf8(c.last)));
        EXPECT_TRUE(app().flagAllProjHover);
        if (c.escAtEndBranch) {
            // Cancelling also leaves no new point behind from the branch clicks.
            EXPECT_EQ(project->colPoints.Count(), points);
        }
        // Reselect the adjacent parcel before the next case.
        app().colSelected = {adjacent};
    }
}

TEST_F(PlanAdjacentCommandTest, NothingHappensWithoutAnAdjacentParcelSelected)
{
    app().colSelected = {parcel};
    // With a parcel selected instead, the command asks for no pick and only shows the hint.
    run("smj", {});
    EXPECT_EQ(hintText(), QStringLiteral("Не выделен смежник в дереве документов"));
    EXPECT_TRUE(app().flagAllProjHover);
    EXPECT_FALSE(project->iPrModify());
}

// A parcel with a slanted first side and a horizontal third one.
class PlanAddPointCommandTest : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        // Side 0–1 slants from (20, 120) to (60, 130), side 2–3 is horizontal at y 170, and side
        // 3–0 closes from (10, 170) to (20, 120).
        parcel = addParcel(*project, {{20, 120}, {60, 130}, {70, 170}, {10, 170}});
        parcel->setMSelected(true);
        keys = parcel->ColMetric;
        project->setIPrModify(false);
    }
    std::shared_ptr<mPolygon> parcel;
    QStringList keys;
};

struct AddCase {
    const char* name;
    PlanePoint click;
    int at;  // position (from 0) of the new key, -1 when none
};

TEST_F(PlanAddPointCommandTest, PointJoinsTheSideItLiesOn)
{
    // A point on side 0–1 goes in at 1, one on side 2–3 at 3, and (15, 145), the midpoint of the
    // closing side, after the last key at 4. A vertex or an inside point is refused.
    const AddCase cases[] = {
        {"slanted side", {40, 125}, 1}, {"horizontal side", {40, 170}, 3}, {"closing side", {15, 145}, 4},
        {"a vertex", {60, 130}, -1},    {"inside", {40, 150}, -1},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the original keys and a clear modified flag.
        parcel->ColMetric = keys;
        project->setIPrModify(false);
        run("addPoint", {clickAt(c.click.x, c.click.y)});
        EXPECT_EQ(project->iPrModify(), c.at >= 0);
        EXPECT_EQ(hint()->commandText(), QStringLiteral("Добавление точки в объект"));
        if (c.at < 0) {
            EXPECT_EQ(parcel->ColMetric, keys);
            EXPECT_EQ(hintText(), lines({"Введите точку", "Точка не лежит на линии"}));
            continue;
        }
        EXPECT_EQ(hintText(), lines({"Введите точку", "Точка введена"}));
        ASSERT_EQ(parcel->ColMetric.size(), keys.size() + 1);
        QStringList rest = parcel->ColMetric;
        // Removing the new key leaves the old keys in order, so the point was inserted without
        // moving the others.
        const auto added = project->colPoints.Item_ID(rest.takeAt(c.at));
        EXPECT_EQ(rest, keys);
        EXPECT_EQ(added->X_Full(), c.click.x);
        EXPECT_EQ(added->Y_Full(), c.click.y);
        EXPECT_FALSE(plan->state().flagWaitAddPoint);
    }
}

TEST_F(PlanAddPointCommandTest, CancelOrNothingSelectedAddsNothing)
{
    // Esc at the pick gives the same "not on line" ending as a miss.
    run("addPoint", {esc()});
    EXPECT_EQ(parcel->ColMetric, keys);
    EXPECT_TRUE(hintText().endsWith(QStringLiteral("Точка не лежит на линии")));
    EXPECT_FALSE(project->iPrModify());

    app().colSelected.clear();
    project->setIPrModify(false);
    // With nothing selected, no pick is asked for and the wait flag stays down.
    run("addPoint", {});
    EXPECT_EQ(hintText(), QStringLiteral("Ошибка выполнения команды"));
    EXPECT_FALSE(project->iPrModify());
    EXPECT_FALSE(plan->state().flagWaitAddPoint);
}

}  // namespace
