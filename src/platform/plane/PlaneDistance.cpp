/*
 * Measures a point's distance to a segment by projecting the point onto it.
 */
#include "platform/plane/PlaneDistance.h"

#include <algorithm>
#include <cmath>

double PlaneDistance::toSegment(const QPointF& point, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Clamping the projection's fraction to [0, 1] moves a foot that falls outside onto the nearer
    // end.
    const double along = length2 > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + along * ab;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}
