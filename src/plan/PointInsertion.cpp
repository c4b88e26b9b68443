/*
 * Finds the first side of a contour on which a point lies and splices a pool point at it into the
 * contour's key list. insert asks sideHolding, which resolves each vertex key to coordinates
 * through the pool and tests each side with liesOnSide; sides parallel to an axis go through
 * liesOnAxisSide instead.
 */
#include "plan/PointInsertion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/cPoints.h"

namespace PointInsertion {

namespace {

constexpr double kBand = 0.1;

bool strictlyBetween(double v, double a, double b)
{
    return std::min(a, b) < v && v < std::max(a, b);
}

// A vertical side is looked at as a horizontal one, with x and y exchanged.
bool liesOnAxisSide(PlanePoint a, PlanePoint b, PlanePoint t)
{
    if (a.x == b.x) {
        std::swap(a.x, a.y);
        std::swap(b.x, b.y);
        std::swap(t.x, t.y);
    }
    // Example: a=(0,0), b=(10,0), t=(5,0.5): 5 lies between 0 and 10, and 0.5 is under 0.1 × 10 =
    // 1, so t is on the side.
    return strictlyBetween(t.x, a.x, b.x) && std::abs(t.y - a.y) < kBand * std::abs(b.x - a.x);
}

std::optional<PlanePoint> at(const cPoints& pool, const QString& key)
{
    const auto point = pool.Item_ID(key);
    if (!point) return std::nullopt;
    return PlanePoint{point->X_Full(), point->Y_Full()};
}

// The position (from 0) after which t goes, or none.
std::optional<qsizetype> sideHolding(const cPoints& pool, const QStringList& contour, PlanePoint t)
{
    const qsizetype n = contour.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto a = at(pool, contour.at(i));
        // The modulo wraps the last vertex to the first, so the closing side is tested too; a key
        // missing from the pool skips its side.
        const auto b = at(pool, contour.at((i + 1) % n));
        if (a && b && liesOnSide(*a, *b, t)) return i;
    }
    return std::nullopt;
}

}  // namespace

bool liesOnSide(PlanePoint a, PlanePoint b, PlanePoint t)
{
    // A side of zero length would divide by zero below, so it holds nothing.
    if (a.x == b.x && a.y == b.y) return false;
    if (a.x == b.x || a.y == b.y) return liesOnAxisSide(a, b, t);
    const double rx = (t.x - a.x) / (b.x - a.x);
    const double ry = (t.y - a.y) / (b.y - a.y);
    // Example: a=(0,0), b=(10,20), t=(5,10.5): rx 0.5 and ry 0.525 differ by 0.025, under 0.1, so
    // the box test decides.
    if (std::abs(std::abs(rx) - std::abs(ry)) >= kBand) return false;
    return strictlyBetween(t.x, a.x, b.x) && strictlyBetween(t.y, a.y, b.y);
}

bool insert(cPoints& pool, QStringList& contour, PlanePoint t)
{
    const auto side = sideHolding(pool, contour, t);
    if (!side) return false;
    // Inserting at side + 1 puts the new key between the side's ends; for the closing side that
    // index is the list's end.
    contour.insert(*side + 1, pool.Add(t.x, t.y)->p_Id);
    return true;
}

}  // namespace PointInsertion
