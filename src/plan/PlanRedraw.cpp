/*
 * Paints one redraw of the plan into the back buffer. drawAll fills the background, draws the
 * underlays, then builds the draw context and walks the open projects. For each project,
 * drawProject draws the quarter, the parcels, the adjacent parcels, the three land-use layers and
 * the points, each gated by its layer flag. One LandUseLayers and one adjacent-colour counter are
 * shared by all projects of the redraw, so list room is reused and the colour cycle carries on
 * across projects.
 */
#include "plan/PlanRedraw.h"

#include <QPainter>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "plan/ColorRef.h"
#include "plan/ObjectDrawing.h"
#include "plan/PlanDrawContext.h"
#include "plan/PlanUnderlays.h"
#include "plan/memObj.h"

namespace PlanRedraw {

namespace {

// The land uses of one project sorted by kind, in collection order; the lists keep their
// room from one project to the next.
struct LandUseLayers {
    std::vector<mUgodie*> landUses;
    std::vector<mUgodie*> restrictions;
    std::vector<mUgodie*> leases;

    // Refills all three lists from scratch; leases and subleases share one list, and any other
    // kind is dropped.
    void sort(const mProj& project)
    {
        landUses.clear();
        restrictions.clear();
        leases.clear();
        for (const auto& landUse : project.colUgodies) {
            const QString& kind = landUse->StrOpis;
            if (kind == mUgodie::kLandUse)
                landUses.push_back(landUse.get());
            else if (kind == mUgodie::kRestriction)
                restrictions.push_back(landUse.get());
            else if (kind == mUgodie::kLease || kind == mUgodie::kSublease)
                leases.push_back(landUse.get());
        }
    }
};

void drawLayer(bool shown, const PlanColors::LandUseSet& colours, const std::vector<mUgodie*>& layer,
               PlanDrawContext& context)
{
    if (!shown) return;
    // The global useCurrent is set before the context's colours, so objects drawn in this layer
    // see both.
    app().planColors.useCurrent = colours;
    context.useLandUseColours(colours);
    for (mUgodie* landUse : layer) PlanObjects::Draw(*landUse, context);
}

// counter: the number (1 to 3) of the colour the last adjacent parcel took, 0 before any.
void drawAdjacent(const mProj& project, int& counter, PlanDrawContext& context)
{
    const PlanColors& colours = app().planColors;
    const int count = project.colSmejnik.Count();
    for (const auto& adjacent : project.colSmejnik) {
        // The counter cycles 1, 2, 3, 1, and so on; for example, a counter of 2 left by an earlier
        // project gives four parcels the colours 3, 1, 2, 3.
        counter = counter % 3 + 1;
        adjacent->mColor = ColorRef::fromColor(colours.adjacentColor(counter - 1));
        PlanObjects::Draw(*adjacent, context);
    }
    // A counter of 1 means the last parcel took the first colour; Item is 1-based, so Item(count)
    // is that parcel. It is drawn again in adjacentColor(1), while the counter stays at 1 for the
    // next project.
    if (counter == 1 && count > 1) {
        const auto last = project.colSmejnik.Item(count);
        last->mColor = ColorRef::fromColor(colours.adjacentColor(1));
        PlanObjects::Draw(*last, context);
    }
}

void drawProject(mProj& project, int& adjacentCounter, LandUseLayers& layers, PlanDrawContext& context)
{
    // Objects drawn below read the current project through the context.
    context.project = &project;
    const PlanLayers& shown = app().planLayers;
    // The quarter is drawn only when the project has a quarter metric.
    if (shown.kv && !project.ColMetric.isEmpty()) PlanObjects::DrawKvartal(project, context);
    if (shown.dil)
        for (const auto& parcel : project.colPolygons) PlanObjects::Draw(*parcel, context);
    if (shown.sm) drawAdjacent(project, adjacentCounter, context);
    // The land uses are sorted only to be drawn: with all three layers off nothing would show.
    if (shown.ug || shown.rs || shown.sl) {
        layers.sort(project);
        const PlanColors& colours = app().planColors;
        drawLayer(shown.ug, colours.landUse, layers.landUses, context);
        drawLayer(shown.rs, colours.restriction, layers.restrictions, context);
        drawLayer(shown.sl, colours.lease, layers.leases, context);
    }
    for (mPoint* point : context.canvas.pointsNearBitmap(project)) PlanObjects::DrawPnt(*point, context);
}

}  // namespace

void drawAll(const memObj& canvas, QImage& buffer, ContourPoints& points)
{
    points.rewind();
    // The hatch writer is made on the buffer before the painter opens it, as the context's
    // constructor requires.
    HatchWriter hatches(buffer);
    QPainter painter(&buffer);
    painter.fillRect(buffer.rect(), app().planColors.back);
    planUnderlays().draw(painter, canvas);
    // The context is built after the underlays, so its background mode and antialiasing settings
    // apply only to the projects' objects.
    PlanDrawContext context(painter, hatches, canvas, points);
    LandUseLayers layers;
    // The adjacent colour cycle starts at 0 once per redraw and carries on from project to
    // project.
    int adjacentCounter = 0;
    if (app().colProjs)
        for (const auto& project : *app().colProjs) drawProject(*project, adjacentCounter, layers, context);
}

}  // namespace PlanRedraw
