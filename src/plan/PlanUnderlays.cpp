/*
 * Holds what is drawn beneath the projects and what answers a picked point. The rasters come first
 * when their layer is on, then the IN4 and the XML record sets, each drawn inside its own painter
 * save/restore. lookUp asks each non-empty set to hit-test and shows the results window after each
 * one.
 */
#include "plan/PlanUnderlays.h"

#include <QPainter>

#include "app/AppState.h"
#include "plan/contRastrov.h"
#include "plan/memObj.h"

PlanUnderlays& planUnderlays()
{
    // Made once in the application state, with the raster container as the default raster painter.
    return app().feature<PlanUnderlays>([] {
        auto underlays = std::make_shared<PlanUnderlays>();
        underlays->drawRasters = [](QPainter& painter, const memObj& canvas) { contRastr().DrawAll(painter, canvas); };
        return underlays;
    });
}

void PlanUnderlays::draw(QPainter& painter, const memObj& canvas) const
{
    if (app().planLayers.rst && drawRasters) {
        // Saving and restoring keeps each layer's painter changes from reaching the next layer or
        // the projects.
        painter.save();
        drawRasters(painter, canvas);
        painter.restore();
    }
    for (PlanRecordLayer* records : {in4Records.get(), xmlRecords.get()}) {
        if (!records) continue;
        painter.save();
        records->draw(painter, canvas.KscX, canvas.KscY, canvas.KpromXl, canvas.KpromYl);
        painter.restore();
    }
}

void PlanUnderlays::lookUp(QPoint bitmapPosition) const
{
    for (PlanRecordLayer* records : {in4Records.get(), xmlRecords.get()}) {
        // Sets that are missing or hold no records are skipped.
        if (!records || records->recordCount() < 1) continue;
        records->hitTest(bitmapPosition);
        // With both sets holding records, the window is shown and refreshed twice.
        if (results) {
            results->show();
            results->RefreshlistF();
        }
    }
}
