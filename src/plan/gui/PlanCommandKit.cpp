/*
 * Holds the plumbing shared by the plan's editing commands: access to the window state, the hint
 * window, point picks and the reset that ends each command. The hint window is created on first
 * use and owned here. Pick helpers clear the Esc and break flags, ask the plan window to read a
 * point, and then read the result from the state. A missing result becomes a thrown Failed, which
 * run() in the header turns into the error message.
 */
#include "plan/gui/PlanCommandKit.h"

#include "app/AppState.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "plan/PointEcho.h"
#include "plan/gui/PlanPicture.h"
#include "plan/gui/frmPlan.h"
#include "plan/gui/frmPodsk.h"
#include "plan/memObj.h"

PlanCommandKit::PlanCommandKit(frmPlan& plan) : m_plan(plan) {}

PlanCommandKit::~PlanCommandKit() = default;

PlanWindowState& PlanCommandKit::state()
{
    return m_plan.state();
}

frmPodsk& PlanCommandKit::hint()
{
    // Created lazily, so a plan window that never runs a command never builds the hint window.
    if (!m_hint) m_hint = std::make_unique<frmPodsk>();
    return *m_hint;
}

void PlanCommandKit::showHint()
{
    hint().show();
    // Showing the hint can take the focus, so it is handed back to the drawing area, which must
    // receive the pick's clicks and keys.
    m_plan.Graff()->setFocus();
}

void PlanCommandKit::startHint(const QString& command)
{
    showHint();
    hint().addCommand(command);
    // Level 0 with empty text gives the command a clean hint text before the first prompt.
    hint().addContext(QString(), 0);
}

void PlanCommandKit::say(const QString& text)
{
    hint().addContext(text, 1);
}

void PlanCommandKit::sayAfter(const QString& text)
{
    hint().addContext(text, 2);
}

void PlanCommandKit::sayFailed()
{
    say(QStringLiteral("Ошибка выполнения команды"));
}

void PlanCommandKit::freshPicks()
{
    PlanWindowState& s = state();
    s.flagEsc = s.flagBreak = false;
    s.pickPnt.reset();
}

std::shared_ptr<mPoint> PlanCommandKit::existingPoint(const QString& prompt, Echo how)
{
    PlanWindowState& s = state();
    say(prompt);
    s.flagEsc = s.flagBreak = false;
    // Returns when the pick ends; the picked point, if any, is left in pickPnt.
    m_plan.ReadFreePoint();
    const auto point = s.pickPnt;
    if (!point) throw Failed{};
    echo(*point, how);
    return point;
}

std::shared_ptr<mPoint> PlanCommandKit::anyPoint(const QString& prompt, const std::shared_ptr<mPoint>& from)
{
    PlanWindowState& s = state();
    say(prompt);
    s.flagEsc = s.flagBreak = false;
    std::shared_ptr<mPoint> point;
    readPoint(from, point);
    // The point is refused if Esc was pressed, even when a point was also returned.
    if (!point || s.flagEsc) throw Failed{};
    return point;
}

void PlanCommandKit::readPoint(const std::shared_ptr<mPoint>& from, std::shared_ptr<mPoint>& point)
{
    m_plan.ReadPoint(from, point);
}

void PlanCommandKit::readNoFreePoint()
{
    m_plan.ReadNoFreePoint();
}

void PlanCommandKit::echo(const mPoint& point, Echo how)
{
    if (how == Echo::OwnLine)
        say(PointEcho::ownLine(point));
    else
        sayAfter(PointEcho::afterPrompt(point));
}

mPolygon& PlanCommandKit::selectedParcel()
{
    const auto& selected = app().colSelected;
    auto* parcel = selected.empty() ? nullptr : dynamic_cast<mPolygon*>(selected.front().get());
    // A parcel qualifies only with o_Id 1 and a linked project; any other first selection, or
    // none, throws Failed.
    if (!parcel || parcel->o_Id != 1 || !parcel->linkProj()) throw Failed{};
    return *parcel;
}

PlanePoint PlanCommandKit::at(const mPoint& point)
{
    return {point.X_Full(), point.Y_Full()};
}

void PlanCommandKit::endReset(VertexDrag vertexDrag)
{
    PlanWindowState& s = state();
    s.flagPan = s.flagZoomWin = s.flagZoomIn = s.flagZoomOut = s.flagSelRect = false;
    s.flagWaitMulti = s.flagClicked = false;
    s.flagPick = true;
    // With WhenIdle the flag is set only while no toolbar command is running; otherwise it stays
    // as it was.
    if (vertexDrag == VertexDrag::Always || !s.flagCmdRunning) s.flagVertexDrag = true;
}

void PlanCommandKit::redraw()
{
    // Skipped while the plan is hidden; nothing is repainted in that case.
    if (app().flagPlanVisible) memPlan().Redraw();
}
