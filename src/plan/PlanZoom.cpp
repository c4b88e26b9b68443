/*
 * Computes the plan's zoom extents and moves the canvas window. MinMaxXY and parcelExtremes find
 * the box of all parcels, leaving out boxes too small to show unless every box is such. The
 * *Extent functions turn a box, a pixel span or a zoom step into the world width of the view, each
 * clamped to its own limits. zoomAbout and placeBox write that extent and a new origin into the
 * canvas and redraw.
 */
#include "plan/PlanZoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "plan/ObjectExtents.h"
#include "plan/memObj.h"

namespace PlanZoom {

namespace {

// One zoom step in or out scales the extent by this factor.
constexpr double kZoomStep = 1.35;

// The longer side of a box plus a tenth, rounded; 0 when that does not fit 32 bits.
double paddedSide(double spanX, double spanY)
{
    // The longer side by absolute value, so the order of the corners does not matter.
    const double side = std::abs(spanY) >= std::abs(spanX) ? std::abs(spanY) : std::abs(spanX);
    qint32 extent = 0;
    // A side of 200 becomes 220; a value that does not fit 32 bits leaves extent at 0.
    assignNearest(extent, side + side * 0.1);
    return extent;
}

// The extremes of the boxes of a project's parcels that have points; nothing without one.
std::optional<Extremes> projectExtremes(mProj& project)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const auto& parcel : project.colPolygons) {
        if (parcel->ColMetric.isEmpty()) continue;
        const BoundingBox box = PlanExtents::GetBoundingBox(*parcel);
        // box[0] and box[2] are taken as x, box[1] and box[3] as y.
        xs.insert(xs.end(), {box[0], box[2]});
        ys.insert(ys.end(), {box[1], box[3]});
    }
    // A project with no parcel holding points yields no box.
    return MinMaxXY(xs, ys);
}

// A box the zoom to all would not show as more than a point (its longer side rounds to no
// whole metre).
bool degenerate(const Extremes& box)
{
    return paddedSide(box.maxX - box.minX, box.maxY - box.minY) == 0;
}

Extremes joined(const std::vector<Extremes>& boxes)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Extremes& box : boxes) {
        xs.insert(xs.end(), {box.minX, box.maxX});
        ys.insert(ys.end(), {box.maxY, box.minY});
    }
    return MinMaxXY(xs, ys).value_or(Extremes{});
}

}  // namespace

std::optional<Extremes> MinMaxXY(const std::vector<double>& xs, const std::vector<double>& ys)
{
    // The ys vector must be at least as long as xs; any extra ys are ignored.
    if (xs.empty() || ys.size() < xs.size()) return std::nullopt;
    Extremes found{xs[0], xs[0], ys[0], ys[0]};
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] < found.minX) found.minX = xs[i];
        if (xs[i] > found.maxX) found.maxX = xs[i];
        if (ys[i] < found.minY) found.minY = ys[i];
        if (ys[i] > found.maxY) found.maxY = ys[i];
    }
    return found;
}

Extremes parcelExtremes()
{
    std::vector<Extremes> projects;
    if (app().colProjs)
        for (const auto& project : *app().colProjs)
            if (const auto box = projectExtremes(*project)) projects.push_back(*box);
    std::vector<Extremes> shown;
    // Degenerate boxes are dropped unless every box is degenerate, in which case all are used;
    // with no projects at all, the result is Extremes{}.
    std::copy_if(projects.begin(), projects.end(), std::back_inserter(shown), [](const Extremes& box) { return !degenerate(box); });
    return joined(shown.empty() ? projects : shown);
}

double allExtent(const Extremes& box)
{
    const double extent = paddedSide(box.maxX - box.minX, box.maxY - box.minY);
    // A zero extent falls back to 0.1.
    return extent > 0 ? extent : 0.1;
}

double figureExtent(const BoundingBox& box)
{
    // The extent is never below 10.
    return std::max(paddedSide(box[0] - box[2], box[1] - box[3]), 10.0);
}

double windowExtent(const memObj& canvas, double dx, double dy)
{
    const double iso = canvas.IsoExt();
    qint32 pixels = 0;
    double extent = 0;
    // The longer pixel span wins. For example, dy = 100 gives 110 pixels; with WinExtY -500 and an
    // iso of 1000, that is 0.5 * 110 = 55 world units.
    if (dy >= dx) {
        assignNearest(pixels, dy + dy * 0.1);
        extent = std::abs(canvas.WinExtY / iso) * pixels;
    } else {
        assignNearest(pixels, dx + dx * 0.1);
        extent = canvas.WinExtX / iso * pixels;
    }
    // The extent is never below 0.001.
    return extent > 0.001 ? extent : 0.001;
}

double inExtent(double extent)
{
    const double smaller = extent / kZoomStep;
    // Zooming in stops at 0.03.
    return smaller > 0.03 ? smaller : 0.03;
}

double outExtent(double extent)
{
    double larger = extent * kZoomStep;
    if (larger <= 0.001) larger = 0.001;
    if (larger >= 5e7) larger = 5e7;
    // An extent between 1 and 2 is raised to 2; for example, 1.2 * 1.35 = 1.62 becomes 2.
    if (larger > 1 && larger < 2) larger = 2;
    return larger;
}

void zoomAbout(memObj& canvas, double x, double y, double extent)
{
    const qint32 iso = canvas.IsoExt();
    // Without a view size the scale cannot be set, and nothing changes.
    if (iso == 0) return;
    double beforeX = 0;
    double beforeY = 0;
    // The world point under pixel (x, y) is taken before and after the rescale, and the origin is
    // shifted by the difference so that the point stays under the same pixel.
    canvas.RealKoord(x, y, beforeX, beforeY);
    canvas.KscInvX = extent / iso;
    // The y scale is negative, matching WinExtY = -extent.
    canvas.KscInvY = -extent / iso;
    canvas.CalcKpromD();
    double afterX = 0;
    double afterY = 0;
    canvas.RealKoord(x, y, afterX, afterY);
    canvas.WinOrgX -= afterX - beforeX;
    canvas.WinOrgY -= afterY - beforeY;
    canvas.WinExtX = extent;
    canvas.WinExtY = -extent;
    canvas.Redraw();
}

void placeBox(memObj& canvas, double extent, double ax, double ay, double bx, double by)
{
    canvas.WinExtX = extent;
    canvas.WinExtY = -extent;
    const double iso = canvas.IsoExt();
    const double orgX = canvas.ViewOrgX();
    const double orgY = canvas.ViewOrgY();
    qint32 pAx = 0, pAy = 0, pBx = 0, pBy = 0;
    // The box corners are mapped to pixels with the new extent but the old origin.
    assignNearest(pAx, (ax - canvas.WinOrgX) * iso / extent + orgX);
    assignNearest(pAy, (ay - canvas.WinOrgY) * iso / -extent + orgY);
    assignNearest(pBx, (bx - canvas.WinOrgX) * iso / extent + orgX);
    assignNearest(pBy, (by - canvas.WinOrgY) * iso / -extent + orgY);
    qint32 cx = 0, cy = 0, vx = 0, vy = 0;
    // The box centre (cx, cy) and the view centre (vx, vy) in pixels; shifting pA by their
    // difference and making that pixel's world position the origin brings the box centre to the
    // view centre.
    assignNearest(cx, (pBx - pAx) / 2.0 + pAx);
    assignNearest(cy, (pBy - pAy) / 2.0 + pAy);
    assignNearest(vx, canvas.ViewExtX() / 2.0 + orgX);
    assignNearest(vy, canvas.ViewExtY() / 2.0 + orgY);
    assignNearest(pAx, pAx - (double(vx) - cx));
    assignNearest(pAy, pAy - (double(vy) - cy));
    // Without a view size the division fails and the origin stays.
    if (iso != 0) {
        assignNearest(canvas.WinOrgX, extent / iso * (pAx - orgX) + canvas.WinOrgX);
        assignNearest(canvas.WinOrgY, -extent / iso * (pAy - orgY) + canvas.WinOrgY);
    }
    // The cursor is placed at a third of mExt on both axes.
    assignNearest(canvas.mCurX, canvas.mExt / 3.0);
    assignNearest(canvas.mCurY, canvas.mExt / 3.0);
    canvas.Redraw();
}

}  // namespace PlanZoom
