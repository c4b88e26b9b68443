#include "formats/other/ShpPolygonParts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "formats/other/ShpRingNesting.h"
#include "platform/plane/PolygonMeasure.h"

namespace {
using Ring = ShpPolygonParts::Ring;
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

// A hole lying only in other holes follows the outer rings as a part of its own.
ShpPolygonParts::Sorted ShpPolygonParts::of(const std::vector<double>& X, const std::vector<double>& Y,
                                            const std::vector<int>& starts)
{
    std::vector<Ring> rings = split(X, Y, starts);
    if (rings.size() <= 1) return {{{rings.empty() ? Ring{} : std::move(rings.front()), {}}}};
    const ShpRingNesting nesting(rings);
    const std::size_t count = rings.size();
    if (nesting.crossing()) {
        Sorted apart{{}, true};
        for (Ring& ring : rings) apart.parts.push_back({std::move(ring), {}});
        return apart;
    }
    std::vector<double> area(count);
    for (std::size_t i = 0; i < count; ++i) area[i] = PolygonMeasure::area(rings[i].X, rings[i].Y);
    const auto outer = [&](std::size_t ring) { return nesting.around(ring).size() % 2 == 0; };
    Sorted sorted;
    std::vector<Part>& parts = sorted.parts;
    std::vector<std::optional<std::size_t>> partOf(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!outer(i)) continue;
        partOf[i] = parts.size();
        parts.push_back({rings[i], {}});
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (outer(i)) continue;
        std::optional<std::size_t> holder;  // the smallest outer ring around the hole
        for (const std::size_t j : nesting.around(i))
            if (outer(j) && (!holder || area[j] < area[*holder])) holder = j;
        if (holder)
            parts[*partOf[*holder]].holes.push_back(std::move(rings[i]));
        else
            parts.push_back({std::move(rings[i]), {}});
    }
    return sorted;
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
