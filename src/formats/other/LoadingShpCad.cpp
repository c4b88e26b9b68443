// The shape table drawn into the attached CAD drawing.
#include "formats/other/LoadingShp.h"

#include "formats/other/ShpCadDrawing.h"
#include "formats/other/ShpPolygonParts.h"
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

// Each ring or line its own polyline: joined, they would run from one ring into the next.
// A record the reading refused is a null shape: nothing of it is drawn.
void LoadingShp::drawShape(const Shape& shape) const
{
    if (!m_cad || shape.X.empty() || shape.Y.empty()) return;
    if (shape.type == Polygon || shape.type == Polyline) {
        for (const ShpPolygonParts::Ring& part : ShpPolygonParts::split(shape.X, shape.Y, shape.parts))
            m_cad->AddPolyline(ShpCadDrawing::KoorToArrayOpen(part.X, part.Y));
    } else if (shape.type == Point || shape.type == MultiPoint) {
        for (std::size_t i = 0; i < std::min(shape.X.size(), shape.Y.size()); ++i)
            m_cad->AddPoint({shape.X[i], shape.Y[i], 0.0});
    }
}
