/*
 * Turns a colour index into a screen colour: a fixed table for the named colours, a computed hue
 * wheel for the middle range, and an even grey ramp at the top.
 */
#include "platform/drawing/AciColors.h"

#include <array>

namespace AciColors {

namespace {

constexpr std::array<QRgb, 10> Named = {0,        0xff0000, 0xffff00, 0x00ff00, 0x00ffff,
                                        0x0000ff, 0xff00ff, 0xffffff, 0x808080, 0xc0c0c0};
constexpr std::array<double, 5> Shades = {1.0, 0.8, 0.6, 0.5, 0.3};

QColor wheel(int index)
{
    // Each ten indices share one hue, 15 degrees apart: 10 is 0°, 20 is 15°, 240 is 345°. Within
    // the ten, even rows are fully saturated and odd rows half, and each pair of rows takes one
    // shade; 43 gives 45°, half saturation, value 0.8.
    const double hue = ((index / 10) - 1) * 15.0 / 360.0;
    const int row = index % 10;
    return QColor::fromHsvF(float(hue), row % 2 == 0 ? 1.0f : 0.5f, float(Shades[size_t(row / 2)]));
}

}  // namespace

QColor colour(int index, const QColor& foreground)
{
    if (index == 7 || index < 1 || index > 255) return foreground;
    if (index < 10) return QColor(Named[size_t(index)]);
    if (index < 250) return wheel(index);
    // Brightness climbs 0.16 per index: 250 gives 0.2, 255 gives 1.0.
    return QColor::fromHsvF(0.0f, 0.0f, float(0.2 + 0.16 * (index - 250)));
}

}  // namespace AciColors
