/*
 * Tests model objects against the cursor in bitmap pixels. TestVertex compares the squared
 * distance to the point's bitmap position with a fixed limit and switches mSelected on or off.
 * testPnt runs an odd-even test against the outline kept from the last drawing. On a hit it
 * selects the object, switches the current project through the file list and clicks the object's
 * tree node.
 */
#include "plan/ObjectHitTests.h"

#include <QPolygonF>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "tree/mTreManipulate.h"

namespace PlanHitTests {

namespace {

// 15 squared pixels, a radius of just under 4 pixels.
constexpr float kHoverDistanceSquared = 15;

bool contains(const ContourObject& contour, QPoint cursor)
{
    // Only as many device points as the contour has keys count, e.g. 4 keys but 3 device points
    // give 3.
    const auto count = std::min<std::size_t>(std::size_t(contour.ColMetric.size()), contour.mDevPts.size());
    // Fewer than 3, as after a drawing that missed the bitmap, is no hit.
    if (count < 3) return false;
    const QPolygonF region(contour.mDevPts.begin(), contour.mDevPts.begin() + qsizetype(count));
    return region.containsPoint(cursor, Qt::OddEvenFill);
}

void selectHit(ContourObject& contour, const QString& key)
{
    contour.setMSelected(true);
    AppState& state = app();
    const mProj* project = contour.linkProj();
    // The file list is clicked only when it exists and the project is not already current.
    if (project && project != state.curProj.get() && state.colProjs) state.colProjs->lList_ItemClick(project->iList);
    mTreManipulate& tree = treMan();
    if (tree.nodes().Exists(key)) tree.NodeClickSem(key);
}

}  // namespace

bool TestVertex(mPoint& point, QPoint cursor)
{
    if (!point.mVisible && !app().flagPointInput) return false;
    const double dx = cursor.x() - point.xyPak.x();
    const double dy = cursor.y() - point.xyPak.y();
    const float distanceSquared = float(dx * dx + dy * dy);
    // For example, an offset of (3, 2) gives 13 and hits, while (3, 3) gives 18 and misses.
    if (distanceSquared <= kHoverDistanceSquared && !point.mSelected()) {
        point.setMSelected(true);
        return true;
    }
    // A point already highlighted and still in range is left as it is, and the call returns false.
    if (distanceSquared > kHoverDistanceSquared && point.mSelected()) point.setMSelected(false);
    return false;
}

void testPnt(mPolygon& parcel, QPoint cursor)
{
    if (contains(parcel, cursor)) selectHit(parcel, parcel.Pol_ID);
}

void testPnt(mUgodie& landUse, QPoint cursor)
{
    if (contains(landUse, cursor)) selectHit(landUse, landUse.Ug_ID);
}

}  // namespace PlanHitTests
