/*
 * Sets a segment's length text from its two points in the project's pool, measured on rounded
 * coordinates with std::hypot.
 */
#include "model/mSegment.h"

#include <cmath>

#include "model/mProj.h"
#include "platform/text/VbNumber.h"

void mSegment::calculateDline()
{
    const auto from = linkProj ? linkProj->colPoints.Item_ID(FP_sb) : nullptr;
    const auto to = linkProj ? linkProj->colPoints.Item_ID(TP_sb) : nullptr;
    // Without a linked project the length is 0 too.
    Length_s = VbNumber::Format(from && to ? roundedDistance(*from, *to) : 0.0, QStringLiteral("0.00"));
}

double mSegment::roundedDistance(const mPoint& from, const mPoint& to)
{
    return std::hypot(to.X_Short() - from.X_Short(), to.Y_Short() - from.Y_Short());
}
