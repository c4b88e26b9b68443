/*
 * Draws model objects into the plan's back buffer. A contour's points come from context.points by
 * key list, and its remembered world box lets missesBitmap skip it. OutlinePainter::gather turns
 * the points into device points and returns their box. For a parcel or land use the device points
 * go into mDevPts, which the hit test later reads; other contours use the shared context.scratch.
 * The outlines are drawn from that buffer. A parcel or land use is painted first, then its inner
 * contours, then its label when selected.
 */
#include "plan/ObjectDrawing.h"

#include <QPainter>

#include "model/PointName.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "plan/ContourLabel.h"
#include "plan/ContourPoints.h"
#include "plan/PlanDrawContext.h"
#include "plan/memObj.h"

namespace PlanObjects {

namespace {

// A position the marker and the name are drawn from, when it lies near enough to the
// bitmap to be turned into whole pixels.
constexpr double kNearBitmap = 1 << 20;

// The contour filled solid (selected, or not hatched), or hatched under its outline.
void paint(const ContourObject& contour, bool filling, const ContourStyle& style, const DeviceBox& box,
           PlanDrawContext& context)
{
    QPainter& painter = context.painter;
    // The pen is set before the branch because the solid and the hatched paths both draw an
    // outline with it.
    painter.setPen(style.pen);
    if (contour.mSelected() || !filling) {
        painter.setBrush(contour.mSelected() ? style.selectedFill : style.fill);
        context.outlines.drawPolygon(painter, contour.mDevPts, box);
        return;
    }
    // The hatch goes straight into the bitmap first, so that the outline drawn after it lies on
    // top.
    const std::vector<QPointF>& shown = context.outlines.polygonOf(contour.mDevPts, box);
    context.hatches.write(shown, style.hatch);
    // With no brush the outline is stroked only; a brush here would paint over the hatch just
    // written.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shown.data(), int(shown.size()));
}

template <typename Contour>
void drawFilled(Contour& contour, const ContourStyle& style, PlanDrawContext& context)
{
    if (!contour.mVisible || !context.project) return;
    // Cached lookup: a key naming no point leaves a null that gather is given along with the rest.
    const ResolvedContour& points = context.points.of(contour.ColMetric, *context.project);
    if (context.missesBitmap(points)) {
        // Cleared so that an object off the bitmap keeps no outline and the point test, which
        // needs at least 3 device points, cannot hit it.
        contour.mDevPts.clear();
    } else {
        paint(contour, contour.mFilling, style, OutlinePainter::gather(points.points, contour.mDevPts), context);
    }
    // Holes are drawn even when their holder missed the bitmap, since each tests its own box; null
    // entries are skipped.
    for (const auto& hole : contour.ColVn)
        if (hole) DrawHole(*hole, *context.project, context);
    if (contour.mSelected()) ContourLabel::draw(contour, style.text, context);
}

template <typename Contour>
void prefetchFilled(const Contour& contour)
{
    // Cache hints only (a GCC/Clang builtin): they change no value and are safe to drop.
    __builtin_prefetch(&contour.mVisible);
    __builtin_prefetch(&contour.ColMetric);
    __builtin_prefetch(&contour.mDevPts);
    __builtin_prefetch(&contour.ColVn);
}

void drawName(const mPoint& point, int x, int y, PlanDrawContext& context)
{
    const QFontMetrics& metrics = context.textMetrics();
    const QString& name = shownPointName(point);
    // The text box starts 3 pixels right of and 3 pixels above the point.
    const QRect text(x + 3, y - 3, metrics.horizontalAdvance(name), metrics.height());
    // A name lying wholly outside the square bitmap of side mExt is skipped.
    if (!text.intersects(QRect(0, 0, context.canvas.mExt, context.canvas.mExt))) return;
    context.painter.setPen(context.pointText);
    // drawText takes a baseline, hence the top of the box plus the ascent.
    context.painter.drawText(text.left(), text.top() + metrics.ascent(), name);
}

}  // namespace

void DrawPnt(mPoint& point, PlanDrawContext& context)
{
    if (!point.mVisible) return;
    const QPointF at = point.xyPak;
    // Positions beyond 2^20 are skipped before the conversion to int, e.g. 3e9, which would not
    // fit.
    if (std::abs(at.x()) > kNearBitmap || std::abs(at.y()) > kNearBitmap) return;
    const int x = int(at.x());
    const int y = int(at.y());
    QPainter& painter = context.painter;
    const QRect marker(x - 3, y - 3, 5, 5);
    // The box is grown by one pixel because the pen of drawRect reaches one pixel past the 5 × 5
    // rectangle, giving the 6-pixel square.
    if (marker.adjusted(0, 0, 1, 1).intersects(QRect(0, 0, context.canvas.mExt, context.canvas.mExt))) {
        painter.setPen(context.pointPen);
        painter.setBrush(point.marked() ? context.markedPointFill : context.pointFill);
        painter.drawRect(marker);
    }
    // The name is tried even when the marker was off the bitmap; drawName makes its own test.
    if (context.pointNames) drawName(point, x, y, context);
}

void Prefetch(const mPolygon& parcel)
{
    prefetchFilled(parcel);
}

void Prefetch(const mUgodie& landUse)
{
    prefetchFilled(landUse);
}

void Draw(mPolygon& parcel, PlanDrawContext& context)
{
    drawFilled(parcel, context.parcel, context);
}

void Draw(mUgodie& landUse, PlanDrawContext& context)
{
    drawFilled(landUse, context.landUse, context);
}

void Draw(mSmejnik& adjacent, PlanDrawContext& context)
{
    if (!context.project) return;
    const ResolvedContour& points = context.points.of(adjacent.ColMetric, *context.project);
    if (context.missesBitmap(points)) return;
    // The open line goes through the reused scratch buffer, so an adjacent parcel keeps no outline
    // of its own.
    const DeviceBox box = OutlinePainter::gather(points.points, context.scratch);
    context.painter.setPen(context.adjacentPen(adjacent.mColor));
    context.outlines.drawPolyline(context.painter, context.scratch, box);
}

void DrawHole(mVnutrKontur& contour, const mProj& project, PlanDrawContext& context)
{
    const ResolvedContour& points = context.points.of(contour.ColMetric, project);
    if (context.missesBitmap(points)) return;
    const DeviceBox box = OutlinePainter::gather(points.points, context.scratch);
    // The pen and brush are set on every call, because the holder's drawing left its own pen and
    // brush on the painter.
    context.painter.setPen(context.holePen(contour.colorZ));
    context.painter.setBrush(context.holeBrush);
    context.outlines.drawPolygon(context.painter, context.scratch, box);
}

void DrawKvartal(mProj& project, PlanDrawContext& context)
{
    const ResolvedContour& points = context.points.of(project.ColMetric, project);
    // Stricter than the other contours: one missing point leaves the quarter undrawn.
    if (!points.complete || points.empty()) return;
    const DeviceBox box = OutlinePainter::gather(points.points, context.scratch);
    // The first point is repeated to close the outline, since it is drawn as a polyline.
    context.scratch.push_back(context.scratch.front());
    context.painter.setPen(context.quarterPen);
    context.outlines.drawPolyline(context.painter, context.scratch, box);
    // Marked selected only when actually drawn.
    project.setMSelected(true);
}

}  // namespace PlanObjects
