#include "formats/other/ShpPolygonParts.h"

#include <algorithm>
#include <optional>

#include "platform/plane/PolygonMeasure.h"
#include "platform/plane/RingNesting.h"

namespace {

using Ring = ShpPolygonParts::Ring;
using Flaw = ShpPolygonParts::Flaw;

// The flaw of a record of no rings, or of its first flawed ring in stored order; each ring
// judged keeps where its vertices go.
Flaw firstFlaw(std::vector<Ring>& rings, const ReadContour& rule, const cPoints* pool)
{
    if (rings.empty()) return Flaw::NoVertices;
    for (Ring& ring : rings) {
        ReadContour::Judged judged = rule.judge(ring.X, ring.Y, pool);
        if (judged.flaw != Flaw::None) return judged.flaw;
        ring.placement = std::move(judged.placement);
    }
    return Flaw::None;
}

// Every ring that lies in an even number of the others, an outer ring, is a part; every
// other ring a hole of the smallest outer ring around it. A hole that lay only in other
// holes would follow the outer rings as a part of its own.
std::vector<ShpPolygonParts::Part> partsOf(std::vector<Ring> rings, const RingNesting& nesting)
{
    const std::size_t count = rings.size();
    std::vector<double> area(count);
    for (std::size_t i = 0; i < count; ++i) area[i] = PolygonMeasure::area(rings[i].X, rings[i].Y);
    const auto outer = [&](std::size_t ring) { return nesting.around(ring).size() % 2 == 0; };
    std::vector<ShpPolygonParts::Part> parts;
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
    return parts;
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

ShpPolygonParts::Sorted ShpPolygonParts::of(const std::vector<double>& X, const std::vector<double>& Y,
                                            const std::vector<int>& starts, const cPoints* pool)
{
    std::vector<Ring> rings = split(X, Y, starts);
    const ReadContour rule;
    if (const Flaw flaw = firstFlaw(rings, rule, pool); flaw != Flaw::None) return {{}, flaw};
    if (rings.size() == 1) {
        Sorted one;  // built in place: a list of parts would copy the ring
        one.parts.push_back({std::move(rings.front()), {}});
        return one;
    }
    std::vector<RingNesting::Ring> vertices;
    vertices.reserve(rings.size());
    for (const Ring& ring : rings) vertices.push_back({ring.X, ring.Y});
    const RingNesting nesting(vertices, rule.millimetre());
    if (nesting.overlapping()) return {{}, Flaw::RingsCross};
    return {partsOf(std::move(rings), nesting)};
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
