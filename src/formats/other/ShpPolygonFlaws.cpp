#include "formats/other/ShpPolygonFlaws.h"

#include <algorithm>
#include <cmath>

#include "platform/plane/ExtentSweep.h"
#include "platform/plane/PolygonMeasure.h"

namespace {

struct Vertex {
    double x;
    double y;
    bool operator==(const Vertex&) const = default;
};

// The ring's vertices without repeats in a row and without the closing one.
std::vector<Vertex> distinctVertices(const ShpRing& ring)
{
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < std::min(ring.X.size(), ring.Y.size()); ++i) {
        const Vertex vertex{ring.X[i], ring.Y[i]};
        if (vertices.empty() || !(vertices.back() == vertex)) vertices.push_back(vertex);
    }
    while (vertices.size() > 1 && vertices.back() == vertices.front()) vertices.pop_back();
    return vertices;
}

// Less than a square of the rounding's side is no area: vertices on one line leave only
// the noise of the sum.
bool hasArea(const std::vector<Vertex>& vertices, double rounding)
{
    std::vector<double> x, y;
    for (const Vertex& vertex : vertices) {
        x.push_back(vertex.x);
        y.push_back(vertex.y);
    }
    return PolygonMeasure::area(x, y) >= rounding * rounding;
}

// Positive when c lies left of the line from a to b, negative right, 0 on it.
double turn(const Vertex& a, const Vertex& b, const Vertex& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double sign(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Both ends of the one side strictly on either side of the other, or the two lying on one
// line and sharing more than a point.
bool cross(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const double abc = sign(turn(a, b, c)), abd = sign(turn(a, b, d));
    const double cda = sign(turn(c, d, a)), cdb = sign(turn(c, d, b));
    if (abc * abd < 0 && cda * cdb < 0) return true;
    if (abc != 0 || abd != 0 || cda != 0 || cdb != 0) return false;
    const bool alongX = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    const auto along = [alongX](const Vertex& v) { return alongX ? v.x : v.y; };
    const double low = std::max(std::min(along(a), along(b)), std::min(along(c), along(d)));
    const double high = std::min(std::max(along(a), along(b)), std::max(along(c), along(d)));
    return low < high;
}

// A vertex where the ring turns straight back: its two sides lie one over the other.
bool foldsBack(const std::vector<Vertex>& vertices)
{
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& before = vertices[(i + count - 1) % count];
        const Vertex& at = vertices[i];
        const Vertex& after = vertices[(i + 1) % count];
        const double forward = (at.x - before.x) * (after.x - at.x) + (at.y - before.y) * (after.y - at.y);
        if (turn(before, at, after) == 0 && forward < 0) return true;
    }
    return false;
}

// A side is held only against those near it (ExtentSweep), so a ring of thousands of sides
// stays quick.
bool selfIntersecting(const std::vector<Vertex>& vertices)
{
    const std::size_t count = vertices.size();
    const auto from = [&](std::size_t side) { return vertices[side]; };
    const auto to = [&](std::size_t side) { return vertices[(side + 1) % count]; };
    std::vector<ExtentSweep::Extent> extents;
    extents.reserve(count);
    for (std::size_t side = 0; side < count; ++side)
        extents.push_back(ExtentSweep::Extent::ofSegment(from(side).x, from(side).y, to(side).x, to(side).y));
    return ExtentSweep(std::move(extents), 0).any([&](std::size_t side, std::size_t other) {
        const std::size_t apart = side > other ? side - other : other - side;
        if (apart == 1 || apart == count - 1) return false;
        return cross(from(side), to(side), from(other), to(other));
    });
}

}  // namespace

ShpPolygonFlaws::Flaw ShpPolygonFlaws::ofRing(const ShpRing& ring, double rounding)
{
    if (ring.X.empty()) return Flaw::NoVertices;
    const std::vector<Vertex> vertices = distinctVertices(ring);
    if (vertices.size() < 3) return Flaw::NoArea;
    if (selfIntersecting(vertices)) return Flaw::SelfIntersecting;
    if (!hasArea(vertices, rounding)) return Flaw::NoArea;
    return foldsBack(vertices) ? Flaw::SelfIntersecting : Flaw::None;
}
