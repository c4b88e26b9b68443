/*
 * Draws drag previews onto the screen image by inversion. When lineR says a figure is on screen,
 * each preview first erases it by drawing it again with the remembered m_lastBandEnd,
 * m_lastDx/m_lastDy or m_lastAngle. It then draws the new figure and shows the screen. Only a
 * parcel selected first is previewed.
 */
#include "plan/gui/PlanPreviews.h"

#include <cmath>

#include "app/AppState.h"
#include "geometry/mdlGeometry.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "plan/WindowMarks.h"
#include "plan/memObj.h"
#include "plan/gui/PlanInvert.h"
#include "plan/gui/PlanWindowState.h"

namespace {

QPoint pictureOf(const mPoint& point, const memObj& canvas)
{
    // Rounded bitmap position minus the canvas offset, in picture pixels.
    return QPoint(int(std::rint(point.xyPak.x())) - canvas.mCurX, int(std::rint(point.xyPak.y())) - canvas.mCurY);
}

// The first selected object when it is a parcel (the previews show parcels only).
mPolygon* firstSelectedParcel()
{
    const auto& selected = app().colSelected;
    if (selected.empty()) return nullptr;
    auto* parcel = dynamic_cast<mPolygon*>(selected.front().get());
    // A parcel counts only when its o_Id is 1.
    return parcel && parcel->o_Id == 1 ? parcel : nullptr;
}

qint32 whole(double value)
{
    return qint32(std::nearbyint(value));
}

}  // namespace

// Lines from each neighbour in the point's net to the end, plus a dotted line from the point
// itself. Neighbours that have expired are skipped.
void PlanPreviews::band(const mPoint& mPnt, QPoint end)
{
    memObj& canvas = memPlan();
    PlanInvert invert(canvas.screenImage());
    for (const auto& weak : mPnt.m_NetCol)
        if (const auto neighbour = weak.lock()) invert.line(pictureOf(*neighbour, canvas), end);
    invert.line(pictureOf(mPnt, canvas), end, true);
}

void PlanPreviews::LineDynMulPoint(const mPoint& mPnt, float XD, float YD)
{
    // The previous band is erased with its remembered end before the new one is drawn.
    if (m_state.lineR) band(mPnt, m_lastBandEnd);
    m_state.lineR = false;
    m_lastBandEnd = QPoint(whole(XD), whole(YD));
    band(mPnt, m_lastBandEnd);
    m_state.lineR = true;
    if (m_state.showScreen) m_state.showScreen();
}

void PlanPreviews::ObjDynPointMove(const mPoint& mPnt, float XD, float YD)
{
    // Guards against a nested call while a preview is being drawn.
    if (m_moving) return;
    m_moving = true;
    const double dx = XD - mPnt.xyPak.x();
    const double dy = YD - mPnt.xyPak.y();
    memObj& canvas = memPlan();
    mPolygon* parcel = firstSelectedParcel();
    {
        PlanInvert invert(canvas.screenImage());
        // DrawMove takes dy before dx.
        if (m_state.lineR && parcel && invert.active()) PlanMarks::DrawMove(*parcel, invert.painter(), m_lastDy, m_lastDx);
        m_state.lineR = false;
        m_lastDy = whole(dy);
        m_lastDx = whole(dx);
        if (parcel && invert.active()) PlanMarks::DrawMove(*parcel, invert.painter(), m_lastDy, m_lastDx);
        m_state.lineR = true;
    }
    m_moving = false;
    if (m_state.showScreen) m_state.showScreen();
}

void PlanPreviews::ObjDynPointRot(float XD, float YD)
{
    if (m_rotating || !m_state.dragPnt || !m_state.rotRefPnt) return;
    m_rotating = true;
    const QPointF base = m_state.dragPnt->xyPak;
    const QPointF reference = m_state.rotRefPnt->xyPak;
    // Rounded to whole degrees, then passed on as qint16.
    const double angle = std::nearbyint(mdlGeometry::AngleThreePoints(base.x(), base.y(), reference.x(), reference.y(), XD, YD));
    memObj& canvas = memPlan();
    mPolygon* parcel = firstSelectedParcel();
    {
        PlanInvert invert(canvas.screenImage());
        const auto draw = [&](double degrees) {
            if (parcel && invert.active())
                PlanMarks::DrawRotate(*parcel, invert.painter(), canvas, base.x(), base.y(), qint16(degrees));
        };
        if (m_state.lineR) draw(m_lastAngle);
        m_state.lineR = false;
        m_lastAngle = angle;
        draw(angle);
        m_state.lineR = true;
    }
    m_rotating = false;
    if (m_state.showScreen) m_state.showScreen();
}

void PlanPreviews::ClearDynamic()
{
    m_state.lineR = false;
    // Deselects the hovered point and forgets it. With lineR false, the next preview does not
    // erase first.
    if (const auto hovered = m_state.lPoint) hovered->setMSelected(false);
    m_state.lPoint.reset();
}
