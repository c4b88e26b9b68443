/*
 * Draws transient marks for the plan window. DrawSel and DrawErr paint with a painter of their own
 * onto the screen image, after moving bitmap positions by the pan offset. The previews fill the
 * parcel's mDevPts through previewOutline and draw them with the caller's painter through
 * OutlinePainter.
 */
#include "plan/WindowMarks.h"

#include <QPainter>
#include <cmath>

#include "geometry/mdlGeometry.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "plan/OutlinePainter.h"
#include "plan/memObj.h"

namespace PlanMarks {

namespace {

constexpr qint16 kLargestErrorRadius = 20;

// A rectangle as the plan's outlines cover it: from (left, top) up to, not including,
// (right, bottom).
QRect spanning(int left, int top, int right, int bottom)
{
    // QRect's width here is right − left − 1: for left 0 and right 12 it is 11, and a drawn frame
    // adds the pen's pixel, so it covers columns 0 to 11.
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

// The parcel's outline of the preview, closed, into mDevPts; each vertex from the
// position of its point. False for a hidden parcel.
template <typename Place>
bool previewOutline(mPolygon& parcel, Place place)
{
    const mProj* project = parcel.linkProj();
    if (!parcel.mVisible || !project) return false;
    parcel.mDevPts.clear();
    // A key the pool lacks is skipped, so the preview may have fewer vertices than the parcel; an
    // empty list is left unclosed.
    for (const QString& key : parcel.ColMetric)
        if (const auto point = project->colPoints.Item_ID(key)) parcel.mDevPts.push_back(place(point->xyPak));
    if (!parcel.mDevPts.empty()) parcel.mDevPts.push_back(parcel.mDevPts.front());
    return true;
}

void drawPreview(const mPolygon& parcel, QPainter& window)
{
    QPen pen(Qt::black, 0);
    pen.setCapStyle(Qt::FlatCap);
    window.setPen(pen);
    const QPaintDevice* device = window.device();
    // The painter is sized by the larger side of the painted device, or 0 when the painter has no
    // device.
    OutlinePainter outlines(device ? std::max(device->width(), device->height()) : 0);
    DeviceBox box;
    for (const QPointF& vertex : parcel.mDevPts) box.add(vertex);
    outlines.drawPolyline(window, parcel.mDevPts, box);
}

}  // namespace

void DrawSel(memObj& canvas, qint32 x, qint32 y)
{
    QImage& screen = canvas.screenImage();
    if (screen.isNull()) return;
    // x and y arrive in bitmap pixels; subtracting mCurX and mCurY gives screen-image pixels.
    x -= canvas.mCurX;
    y -= canvas.mCurY;
    QPainter painter(&screen);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(spanning(x - 6, y - 6, x + 6, y + 6));
    painter.fillRect(QRect(x - 5, y - 5, 10, 10), Qt::yellow);
}

void DrawErr(mPoint& point, memObj& canvas)
{
    QImage& screen = canvas.screenImage();
    if (screen.isNull()) return;
    const int x = int(point.xyPak.x()) - canvas.mCurX;
    const int y = int(point.xyPak.y()) - canvas.mCurY;
    const int r = point.errRadius;
    QPainter painter(&screen);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    painter.drawEllipse(spanning(x - 2, y - 2, x + 2, y + 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(spanning(x - r, y - r, x + r, y + r));
    // The ring drawn in this call uses the radius from before the step. Example: from 20 with step
    // −1 the radius falls 19, 18, .. 0; at 0 the step turns to +1, and at 20 it turns back to −1.
    point.errRadius = qint16(r + point.errStep);
    if (point.errRadius == 0) point.errStep = 1;
    if (point.errRadius == kLargestErrorRadius) point.errStep = -1;
}

void DrawMove(mPolygon& parcel, QPainter& window, qint32 dy, qint32 dx)
{
    if (previewOutline(parcel, [&](QPointF at) { return at + QPointF(dx, dy); })) drawPreview(parcel, window);
}

void DrawRotate(mPolygon& parcel, QPainter& window, const memObj& canvas, double cx, double cy, qint16 angle)
{
    const auto turned = [&](QPointF at) {
        double x = at.x();
        double y = at.y();
        mdlGeometry::RotatePoint(x, y, angle, cx, cy);
        // The turn is made in bitmap pixels; the pan offset is taken off after it, and the result
        // is rounded to whole pixels.
        return QPointF(std::rint(x - canvas.mCurX), std::rint(y - canvas.mCurY));
    };
    if (previewOutline(parcel, turned)) drawPreview(parcel, window);
}

}  // namespace PlanMarks
