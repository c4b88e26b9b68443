/*
 * Keeps a record's parcel outlines and their common bounding box for hit tests, and builds
 * cadastral numbers from their parts.
 */
#include "base/BaseRecord.h"

#include <QStringList>

bool BaseRecord::holds(const QPointF& point) const
{
    // The box check turns away most misses before any polygon test.
    if (m_outlines.empty() || !m_box.contains(point)) return false;
    for (const QPolygonF& outline : m_outlines)
        if (outline.containsPoint(point, Qt::OddEvenFill)) return true;
    return false;
}

void BaseRecord::addOutline(QPolygonF outline)
{
    // Outlines of fewer than two points are dropped and leave the box unchanged.
    if (outline.size() < 2) return;
    const QRectF bounds = outline.boundingRect();
    m_box = m_outlines.empty() ? bounds : m_box.united(bounds);
    m_outlines.push_back(std::move(outline));
}

QString BaseRecord::cadastralNumber(const QString& koatuu, const QString& zone, const QString& quarter,
                                    const QString& parcel)
{
    QStringList parts{koatuu, zone, quarter, parcel};
    for (QString& part : parts) part.remove(u' ');
    // A seven-character parcel such as 1230045 becomes quarter 123 and parcel 0045.
    if (parts[3].size() == 7) {
        parts[2] = parts[3].first(3);
        parts[3] = parts[3].sliced(3);
    }
    return parts.join(u':');
}
