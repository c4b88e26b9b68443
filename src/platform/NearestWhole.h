#pragma once

#include <QtGlobal>

// The nearest whole number to a value, halves away from zero, as std::round gives it but
// without a call into the maths library, for the loops that round every vertex of a contour:
// the cast cuts toward zero, and what it cuts off is exact below 2^52, beyond which every
// double is whole. For values within ±2^62 only (none is a number, an infinity or more).
inline qint64 nearestWhole(double value)
{
    const auto whole = qint64(value);
    const double rest = value - double(whole);
    return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

// Within the values nearestWhole takes.
inline bool wholeWithinReach(double value)
{
    return value > -0x1p62 && value < 0x1p62;
}
