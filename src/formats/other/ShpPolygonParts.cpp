#include "formats/other/ShpPolygonParts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/plane/PolygonMeasure.h"

namespace {

using Ring = ShpPolygonParts::Ring;

// The point lies on the ring's side from a to b (within a tolerance far below a millimetre).
bool onSide(double x, double y, double ax, double ay, double bx, double by)
{
    constexpr double kTolerance = 1e-9;
    const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    const double length = std::hypot(bx - ax, by - ay);
    if (std::abs(cross) > kTolerance * std::max(length, 1.0)) return false;
    return std::min(ax, bx) - kTolerance <= x && x <= std::max(ax, bx) + kTolerance &&
           std::min(ay, by) - kTolerance <= y && y <= std::max(ay, by) + kTolerance;
}

// True inside, false outside, nothing on the ring itself (odd-even rule).
std::optional<bool> inside(double x, double y, const Ring& ring)
{
    bool in = false;
    const std::size_t count = ring.X.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        if (onSide(x, y, ring.X[j], ring.Y[j], ring.X[i], ring.Y[i])) return std::nullopt;
        if ((ring.Y[i] > y) != (ring.Y[j] > y) &&
            x < (ring.X[j] - ring.X[i]) * (y - ring.Y[i]) / (ring.Y[j] - ring.Y[i]) + ring.X[i])
            in = !in;
    }
    return in;
}

// A ring lies in another when its first vertex off the other's boundary does; rings that
// share every vertex lie in neither.
bool liesIn(const Ring& inner, const Ring& outer)
{
    if (outer.X.size() < 3) return false;
    for (std::size_t i = 0; i < inner.X.size(); ++i)
        if (const auto in = inside(inner.X[i], inner.Y[i], outer)) return *in;
    return false;
}

}  // namespace

std::vector<Ring> ShpPolygonParts::split(const std::vector<double>& X, const std::vector<double>& Y,
                                         const std::vector<int>& starts)
{
    const std::size_t count = std::min(X.size(), Y.size());
    std::vector<Ring> rings;
    for (std::size_t part = 0; part < std::max<std::size_t>(starts.size(), 1); ++part) {
        const std::size_t from = starts.empty() ? 0 : std::min<std::size_t>(std::max(starts[part], 0), count);
        const std::size_t to =
            part + 1 < starts.size() ? std::clamp<std::size_t>(std::max(starts[part + 1], 0), from, count) : count;
        if (from == to) continue;
        rings.push_back({{X.begin() + from, X.begin() + to}, {Y.begin() + from, Y.begin() + to}});
    }
    return rings;
}

// A hole lying only in other holes (rings that cross each other) follows the outer rings as
// a part of its own.
std::vector<ShpPolygonParts::Part> ShpPolygonParts::of(const std::vector<double>& X, const std::vector<double>& Y,
                                                       const std::vector<int>& starts)
{
    std::vector<Ring> rings = split(X, Y, starts);
    if (rings.size() <= 1) return {{rings.empty() ? Ring{} : std::move(rings.front()), {}}};
    const std::size_t count = rings.size();
    std::vector<double> area(count);
    for (std::size_t i = 0; i < count; ++i) area[i] = PolygonMeasure::area(rings[i].X, rings[i].Y);
    std::vector<std::vector<std::size_t>> around(count);  // the rings each ring lies in
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j)
            if (i != j && liesIn(rings[i], rings[j])) around[i].push_back(j);
    const auto outer = [&](std::size_t ring) { return around[ring].size() % 2 == 0; };
    std::vector<Part> parts;
    std::vector<std::optional<std::size_t>> partOf(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!outer(i)) continue;
        partOf[i] = parts.size();
        parts.push_back({rings[i], {}});
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (outer(i)) continue;
        std::optional<std::size_t> holder;  // the smallest outer ring around the hole
        for (const std::size_t j : around[i])
            if (outer(j) && (!holder || area[j] < area[*holder])) holder = j;
        if (holder)
            parts[*partOf[*holder]].holes.push_back(std::move(rings[i]));
        else
            parts.push_back({std::move(rings[i]), {}});
    }
    return parts;
}

double ShpPolygonParts::Part::area() const
{
    double net = PolygonMeasure::area(outer.X, outer.Y);
    for (const Ring& hole : holes) net -= PolygonMeasure::area(hole.X, hole.Y);
    return net;
}

double ShpPolygonParts::Part::perimeter(bool withHoles) const
{
    double length = PolygonMeasure::perimeter(outer.X, outer.Y);
    if (withHoles)
        for (const Ring& hole : holes) length += PolygonMeasure::perimeter(hole.X, hole.Y);
    return length;
}
