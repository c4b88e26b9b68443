#include "plan/PlanUnderlays.h"

#include <QPainter>

#include "app/AppState.h"
#include "plan/contRastrov.h"
#include "plan/memObj.h"

PlanUnderlays& AppState::planUnderlays()
{
    if (!m_planUnderlays) {
        m_planUnderlays = std::make_shared<PlanUnderlays>();
        m_planUnderlays->drawRasters = [](QPainter& painter, const memObj& canvas) {
            app().contRastr().DrawAll(painter, canvas);
        };
    }
    return *m_planUnderlays;
}

void PlanUnderlays::draw(QPainter& painter, const memObj& canvas) const
{
    if (app().planLayers.rst && drawRasters) {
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
        if (!records || records->recordCount() < 1) continue;
        records->hitTest(bitmapPosition);
        if (results) {
            results->show();
            results->RefreshlistF();
        }
    }
}
