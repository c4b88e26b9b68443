#pragma once

#include <QRect>

// Sizes kept in the layout file and given by the window rules are twips (1/1440 inch);
// widgets are placed in pixels of the screen's logical resolution.
namespace Twips {

int perPixel();
int toPixels(int twips);
int fromPixels(int pixels);
QRect toPixels(const QRect& twips);
// Millimetres of the designed status-bar panels.
int millimetresToPixels(double millimetres);

}  // namespace Twips
