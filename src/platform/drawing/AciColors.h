#pragma once

#include <QColor>

// The CAD's colour indices as screen colours: 1 to 9 the named colours, 10 to 249 the wheel
// of 24 hues in five shades, each full and pale, 250 to 255 greys.
namespace AciColors {

// Index 7 (and 0 by block, 256 by layer, anything out of range) is the foreground colour,
// which stands out from the background it is drawn on.
QColor colour(int index, const QColor& foreground);

}  // namespace AciColors
