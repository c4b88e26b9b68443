/*
 * Carries out the plan's two selection commands across every open project. parcelsInRectangle
 * converts the dragged rectangle to world units, clears the selection and flags, then selects each
 * parcel with a vertex inside. atPoint resets the flags of the shown layers and lets each object
 * hit-test the point, then asks the underlays to look up their records there. Both walk projects
 * by position and redraw at the end.
 */
#include "plan/PlanSelection.h"

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "plan/ObjectHitTests.h"
#include "plan/PlanUnderlays.h"
#include "plan/memObj.h"
#include "platform/EventLoopYield.h"

namespace PlanSelection {

namespace {

// Every object of the selection that can be deselected is, and the list is emptied.
void deselectAll()
{
    auto& selected = app().colSelected;
    for (const auto& object : selected) {
        // Objects that are neither a contour nor a project keep their flag but still leave the
        // list.
        if (auto* contour = dynamic_cast<ContourObject*>(object.get()))
            contour->setMSelected(false);
        else if (auto* project = dynamic_cast<mProj*>(object.get()))
            project->setMSelected(false);
    }
    selected.clear();
}

// The first vertex strictly inside the box (whole world units) selects the parcel.
void selectIfVertexInside(mPolygon& parcel, const mProj& project, qint32 minX, qint32 maxX, qint32 minY,
                          qint32 maxY)
{
    // Vertices are looked up by key among the project's points; a key with no point is skipped.
    for (const QString& key : parcel.ColMetric) {
        const auto point = project.colPoints.Item_ID(key);
        if (!point) continue;
        const double x = point->X_Full();
        const double y = point->Y_Full();
        // The comparisons are strict, so a vertex lying exactly on the rectangle's edge does not
        // select.
        if (minX < x && x < maxX && minY < y && y < maxY) {
            parcel.setMSelected(true);
            return;
        }
    }
}

// The projects by position, so one made current meanwhile keeps its place in the walk.
template <typename Visit>
void forEachProject(Visit visit)
{
    const cProjs* projects = app().colProjs.get();
    // Count is read again on each step, and positions run from 1.
    for (int position = 1; projects && position <= projects->Count(); ++position) visit(*projects->Item(position));
}

}  // namespace

void parcelsInRectangle(memObj& canvas, float vwX1, float vwX2, float vwY1, float vwY2)
{
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both corners are turned from bitmap pixels into whole world units.
    canvas.RealKoord(vwX1, vwY1, x1, y1);
    canvas.RealKoord(vwX2, vwY2, x2, y2);
    deselectAll();
    // The corners may come in any order; minmax puts them into ranges.
    const auto [minX, maxX] = std::minmax(x1, x2);
    const auto [minY, maxY] = std::minmax(y1, y2);
    forEachProject([&](mProj& project) {
        for (const auto& parcel : project.colPolygons) selectIfVertexInside(*parcel, project, minX, maxX, minY, maxY);
    });
    EventLoopYield()();
    canvas.Redraw();
}

void atPoint(memObj& canvas, QPoint XYreal)
{
    // Only the list is emptied here; flags are reset below, and only for the shown layers.
    app().colSelected.clear();
    const PlanLayers& shown = app().planLayers;
    forEachProject([&](mProj& project) {
        // All flags of this project are cleared before any test, so a hit cannot be cleared by a
        // later reset in the same project.
        if (shown.ug)
            for (const auto& landUse : project.colUgodies) landUse->setMSelected(false);
        if (shown.dil)
            for (const auto& parcel : project.colPolygons) parcel->setMSelected(false);
        if (shown.ug)
            for (const auto& landUse : project.colUgodies) PlanHitTests::testPnt(*landUse, XYreal);
        if (shown.dil)
            for (const auto& parcel : project.colPolygons) PlanHitTests::testPnt(*parcel, XYreal);
    });
    planUnderlays().lookUp(XYreal);
    canvas.Redraw();
}

}  // namespace PlanSelection
