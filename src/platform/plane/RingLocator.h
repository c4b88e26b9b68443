#pragma once

#include <QPointF>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/plane/ExtentSweep.h"

// Where points lie against one ring, the closed boundary of a polygon: inside, outside, or
// on it within a tolerance (the odd-even rule). The ring's sides are filed in bands of
// northing, so a point is held only against the sides of its own band: the vertices of one
// ring are located against another of thousands of sides quickly.
class RingLocator {
public:
    enum class Where { Inside, Outside, OnBoundary };

    // The ring's vertices in order; the side from the last back to the first is implied, so
    // a closing vertex that repeats the first may be there or not.
    RingLocator(std::span<const double> x, std::span<const double> y);

    // Inside or outside when the point lies farther than tolerance from every side.
    Where locate(double x, double y, double tolerance) const;
    // A point of the ring's interior away from its sides: on the line of northing halfway
    // across the widest gap between the northings of its vertices, the middle of the widest
    // stretch of that line inside the ring. Nothing for a ring without area.
    std::optional<QPointF> innerPoint() const;

private:
    std::size_t sideCount() const { return m_vertices.size(); }
    const QPointF& from(std::size_t side) const { return m_vertices[side]; }
    const QPointF& to(std::size_t side) const { return m_vertices[(side + 1) % m_vertices.size()]; }
    std::size_t bandOf(double y) const;
    // The sides of the bands from first to last.
    template <class Visit>
    bool anySide(std::size_t first, std::size_t last, Visit visit) const;
    // Where the side crosses the line of northing y, when it does (its southern end counted,
    // its northern end not, so a line through a vertex meets one of its two sides).
    std::optional<double> crossingAt(std::size_t side, double y) const;

    std::vector<QPointF> m_vertices;
    ExtentSweep::Extent m_extent;
    std::size_t m_bands = 1;
    double m_bandHeight = 0;
    // The sides of band b are m_bandSides[m_bandStart[b]] to m_bandSides[m_bandStart[b + 1]].
    std::vector<std::size_t> m_bandStart;
    std::vector<std::uint32_t> m_bandSides;
};
