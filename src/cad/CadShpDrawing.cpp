/*
 * Draws shapefile polylines and points into the model space of acadApp's active document. Each
 * call fetches the document afresh and updates the new entity. A CadError from the lookup, the add
 * or the update drops only that one shape.
 */
#include "cad/CadShpDrawing.h"

#include "app/AppState.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadPointEntity.h"
#include "platform/drawing/CadPolyline.h"

template <typename Draw>
void CadShpDrawing::drawInModelSpace(Draw draw)
{
    try {
        // Both ActiveDocument() and the model space are looked up at each call, never cached, so
        // the drawing active at this moment receives the shape.
        const std::shared_ptr<CadDocument> document = app().cad.acadApp->ActiveDocument().get();
        // Update is called on the entity the draw callable returns, so both AddPolyline and
        // AddPoint pass their new entity back here.
        draw(document->ModelSpace())->Update();
    } catch (const CadError&) {
        // The shapes are drawn with errors ignored: the next one is tried.
    }
}

void CadShpDrawing::AddPolyline(const std::vector<double>& vertices)
{
    drawInModelSpace([&](CadModelSpace& space) { return space.AddPolyline(vertices); });
}

void CadShpDrawing::AddPoint(const std::array<double, 3>& point)
{
    drawInModelSpace([&](CadModelSpace& space) { return space.AddPoint({point[0], point[1], point[2]}); });
}
