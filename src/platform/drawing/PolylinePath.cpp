/*
 * Turns polyline vertices into one chain of points. A segment with no bulge adds only its end
 * vertex; a bulged one adds points along its arc through appendArc. The bulge belongs to the
 * segment leaving a vertex, so a closed path has one extra segment, from the last vertex back to
 * the first, and ends by repeating the first point.
 */
#include "platform/drawing/PolylinePath.h"

#include <cmath>

namespace PolylinePath {

namespace {

// Each arc gives 15 inner points plus its end point, whatever its radius or sweep.
constexpr int ChordsPerArc = 16;

// The points after a of the arc from a to b whose bulge is given, b included.
void appendArc(std::vector<QPointF>& out, const QPointF& a, const QPointF& b, double bulge)
{
    // Bulge 1 gives an angle of pi, a half circle: the radius is half the chord, the apothem is 0
    // and the centre is the chord's middle. A negative bulge makes the angle and radius negative,
    // which puts the centre on the other side and sweeps clockwise; the points therefore use the
    // absolute radius.
    const double angle = 4.0 * std::atan(bulge);
    const QPointF chord = b - a;
    const double length = std::hypot(chord.x(), chord.y());
    // A segment whose ends coincide adds no point, so its end is not repeated.
    if (length == 0.0) return;
    const double radius = length / (2.0 * std::sin(angle / 2.0));
    const QPointF middle = (a + b) / 2.0;
    const QPointF normal(-chord.y() / length, chord.x() / length);
    const double apothem = radius * std::cos(angle / 2.0);
    const QPointF centre = middle + normal * apothem;
    const double start = std::atan2(a.y() - centre.y(), a.x() - centre.x());
    for (int i = 1; i < ChordsPerArc; ++i) {
        const double t = start + angle * i / ChordsPerArc;
        out.emplace_back(centre.x() + std::abs(radius) * std::cos(t), centre.y() + std::abs(radius) * std::sin(t));
    }
    out.push_back(b);
}

}  // namespace

std::vector<QPointF> points(const std::vector<PolyVertex>& vertices, bool closed)
{
    std::vector<QPointF> out;
    if (vertices.empty()) return out;
    // An open path of n vertices has n - 1 segments, so a single vertex gives just its own point;
    // the modulo below lets a closed path's last segment reach vertex 0.
    const size_t segments = closed ? vertices.size() : vertices.size() - 1;
    out.emplace_back(vertices[0].x, vertices[0].y);
    for (size_t i = 0; i < segments; ++i) {
        const PolyVertex& from = vertices[i];
        const PolyVertex& to = vertices[(i + 1) % vertices.size()];
        if (from.bulge == 0.0)
            out.emplace_back(to.x, to.y);
        else
            appendArc(out, {from.x, from.y}, {to.x, to.y}, from.bulge);
    }
    return out;
}

}  // namespace PolylinePath
