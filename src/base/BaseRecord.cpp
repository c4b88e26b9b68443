#include "base/BaseRecord.h"

bool BaseRecord::holds(const QPointF& point) const
{
    if (m_outlines.empty() || !m_box.contains(point)) return false;
    for (const QPolygonF& outline : m_outlines)
        if (outline.containsPoint(point, Qt::OddEvenFill)) return true;
    return false;
}

void BaseRecord::addOutline(QPolygonF outline)
{
    if (outline.size() < 2) return;
    const QRectF bounds = outline.boundingRect();
    m_box = m_outlines.empty() ? bounds : m_box.united(bounds);
    m_outlines.push_back(std::move(outline));
}
