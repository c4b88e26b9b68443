/*
 * Tests the plan window as part of the main window. It covers opening and closing through the menu
 * item, the toolbar button and the frame, and the window's place with and without saved forms. It
 * also checks the layer ticks on first and later openings, how edit buttons wrap their commands,
 * Esc and point-analysis blinking, and wheel zoom. Edit commands are replaced with setEditCommand
 * so a test can read the state from inside the wrapper that runs them.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "PlanWindowFixture.h"
#include "plan/gui/PlanLayerList.h"
#include "plan/memObj.h"
#include "tree/mTreManipulate.h"

namespace {

class PlanWindowTest : public PlanWindowFixture {};

TEST_F(PlanWindowTest, MenuItemAndButtonOpenAndCloseTheWindow)
{
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(planItem()->isEnabled());
    EXPECT_TRUE(planButton()->isEnabled());
    // The canvas before opening, compared below to show that opening gives the plan its own
    // canvas.
    memObj* placeholder = &memPlan();

    planItem()->trigger();
    EXPECT_TRUE(plan->isOpen());
    EXPECT_TRUE(app().flagPlanVisible);
    EXPECT_TRUE(planButton()->isChecked());
    EXPECT_TRUE(plan->subWindow()->isVisible());
    EXPECT_NE(&memPlan(), placeholder);
    // While open, the plan is the model observer and provides the redraw and zoom-all hooks.
    EXPECT_EQ(app().modelObserver, plan);
    EXPECT_TRUE(app().hooks.redrawPlan && app().hooks.zoomPlanAll);
    // The canvas view is sized to the picture widget.
    EXPECT_EQ(memPlan().ViewExtX(), plan->Graff()->width());
    EXPECT_TRUE(app().flagAllProjHover);

    // Filled so the close can be seen to clear status panel 1.
    window->statusPanel(1)->setText("x");
    planButton()->trigger();
    EXPECT_FALSE(plan->isOpen());
    EXPECT_FALSE(app().flagPlanVisible);
    EXPECT_FALSE(planItem()->isChecked());
    EXPECT_FALSE(plan->subWindow()->isVisible());
    EXPECT_EQ(app().modelObserver, nullptr);
    EXPECT_FALSE(app().hooks.redrawPlan || app().hooks.zoomPlanAll);
    EXPECT_TRUE(window->statusPanel(1)->text().isEmpty());

    // Closing by the frame unticks the toggles as well.
    planButton()->trigger();
    plan->subWindow()->close();
    EXPECT_FALSE(plan->isOpen());
    EXPECT_FALSE(planItem()->isChecked());
    EXPECT_FALSE(planButton()->isChecked());
}

TEST_F(PlanWindowTest, PlaceIsKeptWhenFormsAreSavedAndFillsTheAreaOtherwise)
{
    app().settings.flagSaveForms = false;
    openPlan();
    // Without saved forms the plan fills the client area's viewport, and it keeps filling it after
    // a resize.
    EXPECT_EQ(plan->subWindow()->geometry(), window->clientArea()->viewport()->rect());
    window->resize(950, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(plan->subWindow()->geometry(), window->clientArea()->viewport()->rect());
    planItem()->trigger();

    // Loads the options document that ReadFormProp reads the saved place from.
    ASSERT_TRUE(app().optionsDoc.LoadOptionsXml(app().optionsFile(), app().shippedOptionsFile()));
    app().settings.flagSaveForms = true;
    openPlan();
    EXPECT_FALSE(plan->subWindow()->isMaximized());
    plan->subWindow()->setGeometry(15, 30, 300, 240);
    planItem()->trigger();
    // Closing stores the place at 15 units per pixel: left 15 → 225, width 300 → 4500.
    EXPECT_EQ(app().optionsDoc.ReadFormProp("frmPlan", "Left"), 15 * 15);
    EXPECT_EQ(app().optionsDoc.ReadFormProp("frmPlan", "Width"), 300 * 15);
    openPlan();
    EXPECT_EQ(plan->subWindow()->geometry(), QRect(15, 30, 300, 240));
}

TEST_F(PlanWindowTest, FirstOpeningTicksOnlyParcelsAndTicksSurviveReopening)
{
    openPlan();
    PlanLayerList* layers = plan->ImgCmbL();
    QStringList ticked;
    for (const char* key : {"kv", "dil", "ug", "rs", "sl", "sm", "pnt", "rst"})
        if (layers->ticked(key)) ticked << key;
    // On first opening only dil is ticked, and the box shows its name.
    EXPECT_EQ(ticked, QStringList{"dil"});
    EXPECT_EQ(layers->currentText(), "Участки");

    // Each activation toggles one layer: kv and pnt go on, dil goes off.
    for (const char* key : {"kv", "pnt"}) emit layers->activated(layers->itemOf(key));
    EXPECT_TRUE(app().planLayers.kv && app().planLayers.pnt);
    emit layers->activated(layers->itemOf("dil"));
    EXPECT_FALSE(app().planLayers.dil);

    planItem()->trigger();
    openPlan();
    // After reopening, the kv and pnt ticks remain and dil is ticked again, while ug stays off.
    for (const char* key : {"kv", "dil", "pnt"}) EXPECT_TRUE(layers->ticked(key)) << key;
    EXPECT_FALSE(layers->ticked("ug"));
    EXPECT_TRUE(app().planLayers.kv && app().planLayers.dil && app().planLayers.pnt);
}

TEST_F(PlanWindowTest, EditingButtonsWaitForTheirCommandsAndRunInsideTheWrapper)
{
    openPlan();
    for (const char* key : {"move", "rotate", "jointPP", "addPoint", "smj", "izmerRast", "rstr", "imgGoogl"})
        EXPECT_TRUE(plan->editButton(key)->isEnabled()) << key;
    EXPECT_TRUE(plan->editButton("prj1")->isEnabled() && plan->editButton("rastrSel")->isEnabled());

    // All layers but the last are on, so the test can see which ones the wrapper hides.
    app().planLayers = {true, true, true, true, true, true, true, false};
    PlanLayers during;
    bool runningDuring = false;
    // Replaces the move command with one that records the layers and the running flag from inside
    // the wrapper.
    plan->setEditCommand("move", [&] {
        during = app().planLayers;
        runningDuring = plan->state().flagCmdRunning;
    });
    plan->editButton("move")->trigger();
    EXPECT_TRUE(runningDuring);
    // kv, pnt, ug and sm are hidden during the command and restored after it, while dil, rs and sl
    // stay on.
    EXPECT_FALSE(during.kv || during.pnt || during.ug || during.sm);
    EXPECT_TRUE(during.dil && during.rs && during.sl);
    EXPECT_TRUE(app().planLayers.kv && app().planLayers.pnt && app().planLayers.ug && app().planLayers.sm);

    QAction* whole = plan->editButton("prj1");
    // prj1 starts pressed, and each trigger flips flagWholeProject.
    EXPECT_TRUE(app().flagWholeProject);
    whole->trigger();
    EXPECT_FALSE(app().flagWholeProject);
    whole->trigger();
    EXPECT_TRUE(app().flagWholeProject);
    EXPECT_FALSE(plan->state().flagCmdRunning);
}

TEST_F(PlanWindowTest, AdjacentCommandSwitchesItsLayerOn)
{
    openPlan();
    bool shownDuring = false;
    // The sm layer is on while smj runs and stays ticked afterwards.
    plan->setEditCommand("smj", [&] { shownDuring = app().planLayers.sm; });
    plan->editButton("smj")->trigger();
    EXPECT_TRUE(shownDuring);
    EXPECT_TRUE(plan->ImgCmbL()->ticked("sm"));
}

TEST_F(PlanWindowTest, SelectButtonDoesNothingWhileACommandRuns)
{
    openPlan();
    // Presses select from inside a running command, which must change nothing.
    plan->setEditCommand("addPoint", [&] { plan->viewButton("select")->trigger(); });
    plan->editButton("addPoint")->trigger();
    EXPECT_TRUE(plan->state().flagPick);
    EXPECT_FALSE(plan->state().flagSelRect);
    plan->viewButton("select")->trigger();
    EXPECT_TRUE(plan->state().flagSelRect);
}

// Two points 5 mm apart are faulty; one point alone is not.
struct AnalysisCase {
    bool faulty;
    bool planOpen;
    bool blinks;
    bool message;
};

TEST_F(PlanWindowTest, PointAnalysisBlinksFlaggedPointsOrSaysNoneWereFound)
{
    // A fault with the plan open blinks; no fault gives the message whether the plan is open or
    // not; a fault with the plan closed only flags the point.
    const AnalysisCase cases[] = {
        {true, true, true, false}, {false, true, false, true}, {true, false, false, false}, {false, false, false, true}};
    for (const AnalysisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "faulty " << c.faulty << ", plan open " << c.planOpen);
        // Each case starts from a fresh point list.
        project->colPoints.Clear();
        const auto point = addPoint(*project, 50, 50);
        if (c.faulty) addPoint(*project, 50.005, 50);
        // The plan item toggles, so it is triggered only when the window is not already in the
        // wanted state.
        if (c.planOpen != plan->isOpen()) planItem()->trigger();
        prompts.clear();
        commands->commands().button("Toolbar1", "analizPnt")->trigger();
        EXPECT_EQ(plan->blinking(), c.blinks);
        EXPECT_EQ(point->prznErrB, c.faulty);
        EXPECT_EQ(prompts.texts().contains("Ошибки не найдены"), c.message);
        // Stops any blink so the next case starts without one.
        plan->keyReleased(Qt::Key_Escape);
    }
}

TEST_F(PlanWindowTest, EscStopsTheBlinkAndKeepsTheMode)
{
    openPlan();
    const auto flagged = addPoint(*project, 50, 50);
    flagged->prznErrB = true;
    flagged->errRadius = 10;  // a ring outside the dot
    memPlan().Redraw();
    plan->viewButton("z_in")->trigger();
    // Two ticks give different screens because the ring changes size between them.
    plan->startBlink();
    plan->blinkTick();
    const QImage before = memPlan().screenImage();
    plan->blinkTick();
    EXPECT_NE(memPlan().screenImage(), before);  // the ring grows
    key(Qt::Key_Escape);
    EXPECT_FALSE(plan->blinking());
    // Esc ends only the blink: the zoom-in mode is kept and flagEsc is set.
    EXPECT_TRUE(plan->state().flagZoomIn);
    EXPECT_TRUE(plan->state().flagEsc);
}

TEST_F(PlanWindowTest, EscAnywhereInTheMainWindowStopsTheBlink)
{
    openPlan();
    // A widget inside the main window, away from the plan.
    auto* elsewhere = new QLineEdit(window->attributePanel());
    plan->startBlink();
    QTest::keyClick(elsewhere, Qt::Key_A);
    EXPECT_TRUE(plan->blinking());
    QTest::keyClick(elsewhere, Qt::Key_Escape);
    EXPECT_FALSE(plan->blinking());
    // A separate top-level window, not part of the main window.
    QWidget outside;
    auto* box = new QLineEdit(&outside);
    plan->startBlink();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(plan->blinking());  // another window's Esc is its own
    // Stops the blink that the outside Esc left running.
    plan->keyReleased(Qt::Key_Escape);
}

TEST_F(PlanWindowTest, WheelZoomsInAboutTheCursorAndOutForZero)
{
    openPlan();
    // The cursor at world (40, 160), picture (40, 40), is the zoom's fixed point.
    moveTo(onPicture(40, 160));
    const double extent = memPlan().WinExtX;
    // A positive step zooms in and keeps world (40, 160) under the cursor to within 1 px.
    plan->WheelC(1);
    EXPECT_LT(memPlan().WinExtX, extent);
    EXPECT_NEAR(onPicture(40, 160).x(), 40, 1);
    EXPECT_NEAR(onPicture(40, 160).y(), 40, 1);
    // Zero and a negative step both zoom out, so after one step in and two out the width is larger
    // than at the start.
    plan->WheelC(0);
    plan->WheelC(-1);
    EXPECT_GT(memPlan().WinExtX, extent);
}

}  // namespace
