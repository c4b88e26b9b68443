// The shape table drawn into the attached CAD drawing.
#include "formats/other/LoadingShp.h"

#include "formats/other/ShpCadDrawing.h"
#include "platform/EventLoopYield.h"

#include <utility>

void LoadingShp::attachCad(std::unique_ptr<ShpCadDrawing> drawing)
{
    m_cad = std::move(drawing);
}

// The table is taken first: whatever runs while the loop yields finds it already empty.
void LoadingShp::ConvertShpAcad()
{
    const std::vector<Shape> shapes = std::exchange(m_shapes, {});
    EventLoopYield yield;
    for (const Shape& shape : shapes) {
        yield();
        drawShape(shape);
    }
}

void LoadingShp::drawShape(const Shape& shape) const
{
    if (!m_cad || shape.X.empty() || shape.Y.empty()) return;
    if (shape.type == Polygon || shape.type == Polyline)
        m_cad->AddPolyline(ShpCadDrawing::KoorToArrayOpen(shape.X, shape.Y));
    else if (shape.type == Point)
        m_cad->AddPoint({shape.X.front(), shape.Y.front(), 0.0});
}
