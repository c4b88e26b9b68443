#pragma once

#include <QPointF>

#include "platform/drawing/TextMeasurer.h"

// Single-line texts placed by their alignment point (DXF groups 72 and 73 with 11 and 21):
// centred, right-aligned, middle, or on the bottom, middle or top of the letters.
namespace TextAlignment {

// Horizontal 1 (centre), 2 (right) or 4 (middle), or a vertical alignment other than the
// baseline, and neither aligned (3) nor fitted (5) between two points.
bool placedByAlignmentPoint(int horizontal, int vertical);

// The insertion point (left end of the baseline) of a text so placed: the alignment point
// moved by the measured extents of the text at its size, turned by its rotation (radians).
QPointF insertionFor(const QPointF& alignment, int horizontal, int vertical, const TextExtents& scaled, double rotation);

// (x, y) turned counter-clockwise by the angle in radians.
QPointF rotated(double x, double y, double angle);

}  // namespace TextAlignment
