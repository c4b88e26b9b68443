/*
 * Maps a vector's differences to a direction: the axes are handled directly, and otherwise atan's
 * acute angle is placed in the quadrant the signs give.
 */
#include "geometry/PlaneDirection.h"

#include <cmath>

namespace PlaneDirection {

double fromDifferences(double along, double across, double pi, double fallback)
{
    if (along == 0.0 && across == 0.0) return fallback;
    if (along == 0.0) return across > 0 ? 90.0 : 270.0;
    if (across == 0.0) return along > 0 ? 0.0 : 180.0;
    const double a = std::fabs(std::atan(across / along)) * 180.0 / pi;
    if (along > 0) return across > 0 ? a : 360.0 - a;
    return across > 0 ? 180.0 - a : 180.0 + a;
}

}  // namespace PlaneDirection
