#pragma once

#include <QPointF>

namespace PlaneDistance {

// How far the point lies from the segment ab: from its nearest point, an end when the
// foot of the perpendicular falls outside; from a itself when a and b are one point.
double toSegment(const QPointF& point, const QPointF& a, const QPointF& b);

}  // namespace PlaneDistance
