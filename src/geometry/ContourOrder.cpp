/*
 * Reorders a contour's key list in place, with positions counted from 1. It also tells a ring's
 * orientation and formats an angle as degrees, minutes and seconds.
 */
#include "geometry/ContourOrder.h"

#include <algorithm>
#include <cmath>

#include "geometry/clsGeomUtil.h"
#include "platform/text/VbNumber.h"

namespace ContourOrder {

void insertAt(QStringList& contour, int r, const QString& key)
{
    // r = 0 or r = size + 1 appends; r = 2 inserts at index 1.
    if (r < 1 || r > contour.size())
        contour.append(key);
    else
        contour.insert(r - 1, key);
}

void reverse(QStringList& contour)
{
    std::reverse(contour.begin(), contour.end());
}

void makeFirst(QStringList& contour, int r, bool closeRing)
{
    if (contour.isEmpty()) return;
    // Out-of-range r is clamped: for ["A","B","C","A"] with r = 2, working is B,C,A,A; repeats
    // dropped gives B,C,A, and closeRing gives B,C,A,B.
    const int start = std::clamp(r, 1, int(contour.size())) - 1;
    QStringList working = contour.mid(start) + contour.mid(0, start);
    contour.clear();
    for (const QString& key : working)
        if (contour.isEmpty() || contour.last() != key) contour.append(key);
    if (closeRing && contour.last() != contour.first()) contour.append(contour.first());
}

std::optional<bool> runsClockwise(std::span<const double> east, std::span<const double> north)
{
    std::size_t n = std::min(east.size(), north.size());
    while (n > 1 && east[n - 1] == east[0] && north[n - 1] == north[0]) --n;
    if (n <= 1) return std::nullopt;
    return clsGeomUtil().IsClockwise(east.first(n), north.first(n));
}

QString angleText(double degrees, double minutes)
{
    // Minutes 5.12 give whole 5 and seconds 0.12 × 60 = 7.2, shown as 05' 07.20".
    const double whole = std::trunc(minutes);
    return VbNumber::GeneralNumber(degrees) + QStringLiteral("° ") + VbNumber::Format(whole, QStringLiteral("00")) +
           QStringLiteral("' ") + VbNumber::Format((minutes - whole) * 60, QStringLiteral("00.00")) + QLatin1Char('"');
}

}  // namespace ContourOrder
