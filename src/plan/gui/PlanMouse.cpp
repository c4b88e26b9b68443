/*
 * Turns the picture's mouse events into effects chosen by the mode flags of the shared
 * PlanWindowState. Press records positions, fills the free point of a waiting pick and may start a
 * vertex move. Move drives the previews, the rubber figures, panning, the read-out and the hover
 * test. Release ends the rubber rectangles; the right button restores the default pick mode, and a
 * left release acts in the click modes. Picture positions become bitmap positions by adding the
 * canvas offset mCurX/mCurY. The picks in PlanPicks wait on the flags these handlers set.
 */
#include "plan/gui/PlanMouse.h"

#include <QWidget>
#include <cmath>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "geometry/mdlGeomKv.h"
#include "model/ContourObject.h"
#include "model/PointName.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "plan/ObjectHitTests.h"
#include "plan/memObj.h"
#include "plan/gui/PlanArtwork.h"
#include "plan/gui/PlanInvert.h"
#include "plan/gui/PlanPicks.h"
#include "plan/gui/PlanPreviews.h"
#include "plan/gui/PlanWindowState.h"
#include "platform/text/VbNumber.h"

namespace {

QPoint rounded(QPointF at)
{
    return QPoint(int(std::nearbyint(at.x())), int(std::nearbyint(at.y())));
}

// Picture to bitmap: for example (10.4, 5.6) with offset (100, 200) gives (110, 206).
QPoint bitmapOf(const memObj& canvas, QPointF at)
{
    return rounded(at + QPointF(canvas.mCurX, canvas.mCurY));
}

// True at the first point whose hit test succeeds; the project's later points are not tested.
bool hoverOver(const mProj& project, QPoint bitmap)
{
    for (const auto& point : project.colPoints)
        if (PlanHitTests::TestVertex(*point, bitmap)) return true;
    return false;
}

}  // namespace

PlanMouse::PlanMouse(PlanWindowState& state, PlanPreviews& previews, PlanPicks& picks, Outlets outlets)
    : m_state(state)
    , m_previews(previews)
    , m_picks(picks)
    , m_out(std::move(outlets))
{
}

void PlanMouse::setCursor(const QCursor& cursor)
{
    if (m_out.picture) m_out.picture->setCursor(cursor);
}

// --- Press -----------------------------------------------------------------------------

void PlanMouse::press(Qt::MouseButton button, QPointF at)
{
    m_state.mouse = rounded(at);
    const bool left = button == Qt::LeftButton;
    if (left || button == Qt::MiddleButton) {
        m_state.down = rounded(at);
        // A waiting pick is answered on the press, not the release.
        if (left && (m_state.flagWaitPoint || m_state.flagWaitMulti || m_state.flagWaitAddPoint))
            fillFreePoint(memPlan(), at);
        if (left && (m_state.flagZoomWin || m_state.flagSelRect || m_state.flagTileArea)) {
            // Both corners start at the press, so the first rubber rectangle has no area until the
            // mouse moves.
            m_state.view1 = m_state.view2 = rounded(at);
            setCursor(m_state.flagZoomWin ? PlanArtwork::cursor(103) : QCursor(Qt::ArrowCursor));
        }
        if (m_state.flagPan || button == Qt::MiddleButton) {
            m_state.pan = rounded(at);
            // The cursor is saved before the pan cursor replaces it, and release restores it.
            if (m_out.picture) m_savedCursor = m_out.picture->cursor();
            setCursor(PlanArtwork::cursor(102));
        }
        // The grab keeps move and release events coming while the pointer is outside the picture.
        if (m_out.picture) m_out.picture->grabMouse();
    }
    m_curPos = bitmapOf(memPlan(), at);
    // With lineR false, the next rubber line draws without first inverting an earlier one.
    m_state.lineR = false;
    // Tried on every press; it returns at once unless flagVertexDrag is set and nothing blocks it.
    startVertexMove();
}

void PlanMouse::fillFreePoint(memObj& canvas, QPointF at)
{
    // Without a free point nothing is filled, but the wait flags below are still cleared.
    if (const auto& point = m_state.freePnt) {
        double x = 0;
        double y = 0;
        const QPointF bitmap = at + QPointF(canvas.mCurX, canvas.mCurY);
        // RealKoord gives the world position. xyPak keeps the rounded bitmap position that
        // snapping and previews use.
        canvas.RealKoord(bitmap.x(), bitmap.y(), x, y);
        point->setPosition(x, y);
        point->xyPak = QPointF(rounded(bitmap));
    }
    // Clearing flagWaitPoint or flagWaitMulti is what ends the waiting loops of ReadPoint and
    // ReadPointUniv.
    m_state.flagVertexDrag = m_state.flagWaitMulti = m_state.flagWaitPoint = false;
}

void PlanMouse::startVertexMove()
{
    const auto project = app().curProj;
    const auto& selected = app().colSelected;
    if (!m_state.flagVertexDrag || m_state.flagDblClick || selected.empty() || m_state.flagCmdRunning || !project) return;
    const auto* contour = dynamic_cast<const ContourObject*>(selected.front().get());
    if (!contour) return;
    // The first key of the first selected contour, in ColMetric order, whose point is selected in
    // the current project becomes the dragged vertex.
    for (const QString& key : contour->ColMetric) {
        const auto point = project->colPoints.Item_ID(key);
        if (!point || !point->mSelected()) continue;
        m_state.dragPnt = point;
        point->setMarked(true);
        memPlan().Redraw();
        // Builds the point net that the band preview draws, then blocks in ReadPointUniv until the
        // drop or a cancel, so this press returns only after that.
        mdlGeomKv::BuildPointNet(project.get());
        m_picks.ReadPointUniv();
        return;
    }
}

// --- Move ------------------------------------------------------------------------------

void PlanMouse::move(Qt::MouseButtons buttons, QPointF at)
{
    const bool left = buttons & Qt::LeftButton;
    if (left) m_state.drag = rounded(at);
    m_state.mouse = rounded(at);
    // During a vertex move (flagWaitMulti) the band follows the cursor; flagDragMove and
    // flagDragRot preview a parcel move or rotation.
    if (m_state.flagWaitMulti && m_state.dragPnt) m_previews.LineDynMulPoint(*m_state.dragPnt, float(at.x()), float(at.y()));
    if (m_state.flagDragMove && m_state.dragPnt) m_previews.ObjDynPointMove(*m_state.dragPnt, float(at.x()), float(at.y()));
    if (m_state.flagDragRot) {
        const memObj& canvas = memPlan();
        m_previews.ObjDynPointRot(float(at.x() + canvas.mCurX), float(at.y() + canvas.mCurY));
    }
    if (left && m_state.flagZoomWin) rubberRectangle(rounded(at));
    if (left && (m_state.flagSelRect || m_state.flagTileArea)) rubberRectangle(rounded(at));
    // With no left button held, a waiting point pick draws a rubber line from its base point.
    if (!left && m_state.flagWaitPoint) rubberLine(rounded(at));
    if ((left && m_state.flagPan) || (buttons & Qt::MiddleButton)) {
        // The step is the change since the last move; for example pan (50, 50) to (58, 45)
        // refreshes by (8, -5), and pan then follows the cursor.
        const QPoint step = rounded(at) - m_state.pan;
        memPlan().Refresh(step.x(), step.y());
        m_state.pan = rounded(at);
    }
    const memObj& canvas = memPlan();
    m_curPos = bitmapOf(canvas, at);
    if (m_out.status) m_out.status(readOut(canvas, m_curPos));
    // The hover test runs only in pick mode.
    if (m_state.flagPick) hoverTest(m_curPos);
}

void PlanMouse::rubberRectangle(QPoint to)
{
    {
        // The painter ends with this scope, before showScreen shows the image.
        PlanInvert invert(memPlan().screenImage());
        // Drawing the old rectangle again erases it; then the new one is drawn.
        invert.rectangle(m_state.view1, m_state.view2);
        m_state.view2 = to;
        invert.rectangle(m_state.view1, m_state.view2);
    }
    if (m_state.showScreen) m_state.showScreen();
}

void PlanMouse::rubberLine(QPoint to)
{
    memObj& canvas = memPlan();
    const auto& base = m_state.lineBasePnt;
    if (!base) return;
    // The base point's bitmap position minus the canvas offset gives its picture position.
    const QPoint from = rounded(base->xyPak) - QPoint(canvas.mCurX, canvas.mCurY);
    {
        PlanInvert invert(canvas.screenImage());
        // The previous line is erased only when one is on screen.
        if (m_state.lineR) invert.line(from, m_state.view2);
        m_state.view2 = to;
        invert.line(from, m_state.view2);
        m_state.lineR = true;
    }
    if (m_state.showScreen) m_state.showScreen();
}

QString PlanMouse::readOut(const memObj& canvas, QPoint bitmap) const
{
    // While a point is hovered, its full coordinates, Y first, with three decimals and its shown
    // name. Otherwise the cursor's world position with four decimals, the value RealKoord put in
    // northing first.
    if (const auto& point = m_state.lPoint)
        return VbNumber::FormatLocale(point->Y_Full(), QStringLiteral("0.000")) + QStringLiteral(" : ") +
               VbNumber::FormatLocale(point->X_Full(), QStringLiteral("0.000")) + QStringLiteral(" назв. ") + shownPointName(*point);
    double easting = 0;
    double northing = 0;
    canvas.RealKoord(bitmap.x(), bitmap.y(), easting, northing);
    return VbNumber::FormatLocale(northing, QStringLiteral("0.0000")) + QStringLiteral(" : ") +
           VbNumber::FormatLocale(easting, QStringLiteral("0.0000"));
}

void PlanMouse::hoverTest(QPoint bitmap)
{
    const AppState& state = app();
    // Without flagAllProjHover only the current project is tested, and nothing happens when there
    // is none.
    if (!state.flagAllProjHover) {
        if (state.curProj) hoverOver(*state.curProj, bitmap);
        return;
    }
    if (!state.colProjs) return;
    for (const auto& project : *state.colProjs)
        if (hoverOver(*project, bitmap)) return;
}

// --- Release ---------------------------------------------------------------------------

void PlanMouse::release(Qt::MouseButton button, QPointF at)
{
    const bool left = button == Qt::LeftButton;
    m_state.mouse = rounded(at);
    if (left) m_state.up = rounded(at);
    if (m_out.picture) m_out.picture->releaseMouse();
    if (m_state.flagPan || button == Qt::MiddleButton) setCursor(m_savedCursor);
    // A rectangle without area ends the release here.
    if (left && !finishRectangles()) return;
    // Default mode sets flagBreak, which ends any waiting pick.
    if (button == Qt::RightButton) backToDefaultMode();
    // readExisting in PlanPicks waits for this flag.
    m_state.flagMouseUp = true;
    if (left) clickInMode(at);
    m_state.lineR = false;
}

bool PlanMouse::finishRectangles()
{
    memObj& canvas = memPlan();
    // Picture coordinate plus canvas offset, as a bitmap float.
    const auto corner = [](int picture, qint32 offset) { return float(picture + offset); };
    const float x1 = corner(m_state.view1.x(), canvas.mCurX);
    const float x2 = corner(m_state.view2.x(), canvas.mCurX);
    const float y1 = corner(m_state.view1.y(), canvas.mCurY);
    const float y2 = corner(m_state.view2.y(), canvas.mCurY);
    if (m_state.flagZoomWin) {
        // A flat rectangle returns false here, so release stops before clickInMode and leaves the
        // mode flags set.
        if (!closeRectangle()) return false;
        // The arguments go x1, x2, y1, y2, not corner by corner.
        canvas.cmndViewZoomPan(x1, x2, y1, y2);
    }
    if (m_state.flagSelRect) {
        if (!closeRectangle()) return false;
        memPlan().cmndSelDil(x1, x2, y1, y2);
    }
    if (m_state.flagTileArea) {
        if (!closeRectangle()) return false;
        tileArea(memPlan());
    }
    return true;
}

// The left release of the click modes.
void PlanMouse::clickInMode(QPointF at)
{
    if (m_state.flagPick) m_state.flagClicked = true;
    if (m_state.flagZoomIn) {
        // Zoom in takes the rounded bitmap point; zoom out below takes the unrounded sum.
        const QPoint bitmap = bitmapOf(memPlan(), at);
        memPlan().cmndViewZoomPl(bitmap.x(), bitmap.y());
    }
    if (m_state.flagZoomOut) {
        const memObj& canvas = memPlan();
        memPlan().cmndViewZoomMn(at.x() + canvas.mCurX, at.y() + canvas.mCurY);
    }
    if (m_state.flagPan) memPlan().Redraw();
}

bool PlanMouse::closeRectangle()
{
    // A rectangle with equal x or equal y has no area and is left on screen.
    if (m_state.view1.x() == m_state.view2.x() || m_state.view1.y() == m_state.view2.y()) return false;
    {
        PlanInvert invert(memPlan().screenImage());
        invert.rectangle(m_state.view1, m_state.view2);
    }
    if (m_state.showScreen) m_state.showScreen();
    return true;
}

void PlanMouse::tileArea(memObj& canvas)
{
    // The tile mode ends after one rectangle.
    m_state.flagTileArea = false;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Both corners are turned into world coordinates before they are handed on.
    canvas.RealKoord(m_state.view1.x() + canvas.mCurX, m_state.view1.y() + canvas.mCurY, x1, y1);
    canvas.RealKoord(m_state.view2.x() + canvas.mCurX, m_state.view2.y() + canvas.mCurY, x2, y2);
    if (m_out.loadTiles) m_out.loadTiles(x1, y1, x2, y2);
}

void PlanMouse::backToDefaultMode()
{
    m_state.modesOff();
    m_state.flagPick = true;
    m_state.flagWaitMulti = false;
    // Vertex dragging comes back only when no command is running.
    if (!m_state.flagCmdRunning) m_state.flagVertexDrag = true;
    m_state.flagBreak = true;
    m_state.flagClicked = false;
    setCursor(QCursor(Qt::CrossCursor));
}

// --- Double-click ----------------------------------------------------------------------

void PlanMouse::doubleClick()
{
    m_state.flagDblClick = true;
    m_state.flagEsc = false;
    // flagDblClick stays set only while SelPnt runs; it selects at the bitmap position of the last
    // press or move.
    if (m_state.flagPick && m_state.flagClicked) memPlan().SelPnt(m_curPos);
    m_state.flagDblClick = false;
}
