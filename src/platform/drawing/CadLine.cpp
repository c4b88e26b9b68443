/*
 * Keeps a line's two end points. Each setter checks writability before storing and then reports a
 * change. The extents and the selection shape come straight from the two points.
 */
#include "platform/drawing/CadLine.h"

CadLine::CadLine(CadDocument& document, const CadPoint& start, const CadPoint& end)
    : CadEntity(document)
    , m_start(start)
    , m_end(end)
{
}

void CadLine::setStartPoint(const CadPoint& point)
{
    checkWritable();
    m_start = point;
    changed();
}

void CadLine::setEndPoint(const CadPoint& point)
{
    checkWritable();
    m_end = point;
    changed();
}

CadBox CadLine::extents() const
{
    // The box includes the z of both ends, while the selection shape uses x and y only.
    CadBox box;
    box.add(m_start);
    box.add(m_end);
    return box;
}

SelectionShape CadLine::selectionShape() const
{
    SelectionShape shape;
    shape.paths = {{QPointF(m_start.x, m_start.y), QPointF(m_end.x, m_end.y)}};
    return shape;
}
