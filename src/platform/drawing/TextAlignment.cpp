/*
 * Works out where a single-line text starts when it is placed by its alignment point. The offsets
 * come from the measured extents and are turned by the text's rotation.
 */
#include "platform/drawing/TextAlignment.h"

#include <cmath>

namespace TextAlignment {

bool placedByAlignmentPoint(int horizontal, int vertical)
{
    // Horizontal 0 with vertical 0 is the plain left-baseline case placed by the insertion point
    // itself.
    return (horizontal != 0 || vertical != 0) && horizontal != 3 && horizontal != 5;
}

QPointF insertionFor(const QPointF& alignment, int horizontal, int vertical, const TextExtents& e, double rotation)
{
    // For extents left 0 and right 4, centre and middle move the start by -2 and right by -4.
    const double dx = horizontal == 1 || horizontal == 4 ? -(e.left + e.right) / 2 : (horizontal == 2 ? -e.right : 0.0);
    double dy = 0.0;
    // Horizontal 4 centres vertically as well, whatever the vertical value says.
    if (horizontal == 4 || vertical == 2) dy = -(e.bottom + e.top) / 2;
    else if (vertical == 1) dy = -e.bottom;
    else if (vertical == 3) dy = -e.top;
    return alignment + rotated(dx, dy, rotation);
}

QPointF rotated(double x, double y, double angle)
{
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

}  // namespace TextAlignment
