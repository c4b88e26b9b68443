#pragma once

#include <QString>

// Rounding the way "0.00"-style masks round when a number is formatted and read back:
// the value's fifteen significant digits are rounded at the mask's last decimal, halves
// away from zero. Coordinates, lengths and minutes of the catalogue depend on it.
namespace DecimalRound {

double roundTo(double value, int decimals);

// The number of decimals a mask such as "0.00", "#0.000" or "0" keeps.
int decimalsOfMask(const QString& mask);

}  // namespace DecimalRound
