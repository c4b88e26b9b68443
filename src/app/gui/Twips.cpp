/*
 * Converts between twips and pixels at the primary screen's logical DPI. perPixel rounds 1440/DPI
 * to a whole number of twips per pixel, and the conversions multiply or divide by it.
 */
#include "app/gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

namespace {
double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // With no screen or a non-positive reading, 96 DPI is assumed.
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

int perPixel()
{
    // At 96 DPI this is 15, at 144 DPI 10; the floor of 1 keeps it above zero on very dense
    // screens so toPixels never divides by zero.
    return std::max(1, int(std::lround(1440.0 / logicalDpi())));
}

int toPixels(int twips)
{
    // Rounds to the nearest pixel: 22 twips at 15 per pixel is 1.47, giving 1.
    return int(std::lround(double(twips) / perPixel()));
}

int fromPixels(int pixels)
{
    return pixels * perPixel();
}

QRect toPixels(const QRect& twips)
{
    return {toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()), toPixels(twips.height())};
}

int millimetresToPixels(double millimetres)
{
    // Uses the exact DPI, not perPixel: 10 mm at 96 DPI is 37.8, giving 38 pixels.
    return int(std::lround(millimetres / 25.4 * logicalDpi()));
}

}  // namespace Twips
