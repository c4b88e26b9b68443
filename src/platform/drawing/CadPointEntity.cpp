#include "platform/drawing/CadPointEntity.h"

CadPointEntity::CadPointEntity(CadDocument& document, const CadPoint& location)
    : CadEntity(document)
    , m_location(location)
{
}

void CadPointEntity::setCoordinates(const CadPoint& location)
{
    checkWritable();
    m_location = location;
    changed();
}

CadBox CadPointEntity::extents() const
{
    CadBox box;
    box.add(m_location);
    return box;
}

// A chain of one point: a window takes it when the point lies inside.
SelectionShape CadPointEntity::selectionShape() const
{
    SelectionShape shape;
    shape.paths = {{QPointF(m_location.x, m_location.y)}};
    return shape;
}
