/*
 * Implements picks as nested event loops. Each routine sets its wait flags in PlanWindowState,
 * then calls yield until a mouse handler changes the flag it waits for. A wait also ends on Esc, a
 * break, the window closing or its project closing. app().flagPointInput stays raised for the
 * length of each wait. ReadPointUniv moves the dragged vertex, then clears the point net built
 * before it.
 */
#include "plan/gui/PlanPicks.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "plan/memObj.h"
#include "plan/gui/PlanWindowState.h"

namespace {

// Compared with dx² + dy². An offset of (3, 2) gives 13 and snaps; (3, 3) gives 18 and does not.
constexpr double kSnapDistanceSquared = 15;

// Compares by pointer identity with each project in the open list.
bool isOpen(const mProj* project)
{
    const auto& projects = app().colProjs;
    if (!project || !projects) return false;
    for (const auto& open : *projects)
        if (open.get() == project) return true;
    return false;
}

// The first point of the open projects, in list and pool order, within the snap distance.
std::shared_ptr<mPoint> snapTarget(const QPointF& at)
{
    if (!app().colProjs) return nullptr;
    for (const auto& project : *app().colProjs)
        for (const auto& point : project->colPoints) {
            const double dx = point->xyPak.x() - at.x();
            const double dy = point->xyPak.y() - at.y();
            // Returns the pool's own shared pointer, looked up by the point's id.
            if (dx * dx + dy * dy <= kSnapDistanceSquared) return project->colPoints.Item_ID(point->p_Id);
        }
    return nullptr;
}

}  // namespace

void PlanPicks::yield()
{
    // WaitForMoreEvents blocks while no event is pending, so the waiting loops do not spin.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool PlanPicks::lost(const mProj* project) const
{
    return !m_state.open || !isOpen(project);
}

void PlanPicks::ReadPoint(const std::shared_ptr<mPoint>& basePoint, std::shared_ptr<mPoint>& resPnt)
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    m_state.lineR = false;
    m_state.flagWaitPoint = true;
    // A fresh free point for the press to fill through fillFreePoint.
    m_state.freePnt = std::make_shared<mPoint>();
    app().flagPointInput = true;
    m_state.lineBasePnt = basePoint;
    bool pressed = true;
    while (m_state.flagWaitPoint) {
        yield();
        if (m_state.flagBreak || m_state.flagEsc || lost(project.get())) {
            pressed = false;
            break;
        }
    }
    // A right click over no point has no position to give: it cancels.
    if (!pressed && !m_state.flagEsc && m_state.flagBreak && m_state.lPoint) pressed = true;
    if (pressed)
        resPnt = m_state.lPoint ? m_state.lPoint : m_state.freePnt;
    else
        m_state.flagEsc = true;
    // resPnt keeps its own reference, so the free point it got outlives this reset.
    m_state.freePnt.reset();
    app().flagPointInput = false;
    m_state.flagWaitPoint = false;
}

void PlanPicks::ReadFreePoint()
{
    readExisting(false);
}

void PlanPicks::ReadNoFreePoint()
{
    readExisting(true);
}

void PlanPicks::readExisting(bool freeAllowed)
{
    const std::shared_ptr<mProj> project = app().curProj;
    app().flagPointInput = true;
    // Returns at once when pickPnt already holds a point.
    while (!m_state.pickPnt) {
        yield();
        if (m_state.flagEsc || m_state.flagBreak || lost(project.get())) {
            // Esc and break are consumed here, unlike ReadPoint, which leaves flagEsc set.
            m_state.flagEsc = m_state.flagBreak = false;
            break;
        }
        // Only a release counts; moves and presses just loop again.
        if (!m_state.flagMouseUp) continue;
        m_state.flagMouseUp = false;
        if (m_state.lPoint)
            m_state.pickPnt = m_state.lPoint;
        else if (freeAllowed)
            m_state.pickPnt = m_state.freePnt;
    }
    app().flagPointInput = false;
}

void PlanPicks::ReadPointUniv()
{
    const std::shared_ptr<mProj> project = app().curProj;
    // m_univRunning blocks nested vertex moves.
    if (m_univRunning || !project) return;
    m_state.flagBreak = m_state.flagEsc = false;
    m_state.flagWaitMulti = true;
    m_univRunning = true;
    m_state.freePnt = std::make_shared<mPoint>();
    app().flagPointInput = true;
    // Closing the window or the project ends the loop without a drop.
    while (!lost(project.get())) {
        // A press cleared flagWaitMulti through fillFreePoint, so the vertex is dropped.
        if (!m_state.flagWaitMulti) {
            dropVertex(*project);
            break;
        }
        yield();
        if (m_state.flagBreak || m_state.flagEsc) break;
    }
    endVertexMove(project.get());
}

void PlanPicks::dropVertex(mProj& project)
{
    const auto vertex = m_state.dragPnt;
    const auto dropped = m_state.freePnt;
    if (!vertex || !dropped) return;
    const auto snapped = snapTarget(dropped->xyPak);
    const auto& target = snapped ? snapped : dropped;
    // The vertex takes the world position of the snapped point or the free point.
    vertex->setPosition(target->X_Full(), target->Y_Full());
    vertex->setMarked(false);
    project.setIPrModify(true);
}

void PlanPicks::endVertexMove(mProj* project)
{
    if (m_state.dragPnt) m_state.dragPnt->setMarked(false);
    m_state.dragPnt.reset();
    m_state.freePnt.reset();
    if (m_state.open) memPlan().Redraw();
    m_univRunning = false;
    app().flagPointInput = false;
    m_state.flagBreak = m_state.flagEsc = m_state.flagWaitMulti = false;
    m_state.flagVertexDrag = true;
    // Clears the net built by BuildPointNet for the move.
    if (project)
        for (const auto& point : project->colPoints) point->m_NetCol.clear();
}
