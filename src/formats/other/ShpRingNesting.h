#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "formats/other/ShpRing.h"
#include "platform/plane/RingLocator.h"

// How the rings of one polygon record lie to one another: the rings each lies in, and
// whether any two cross. Coordinates stored to the millimetre leave a vertex meant to lie on
// another ring's side a little off it, to either side; so a vertex within a few millimetres
// of the other ring's sides counts for neither inside nor outside, and a ring lies in
// another when some of its vertices lie inside it and none outside. A ring whose every
// vertex lies on the other's sides is placed by a point well inside it, and where even that
// point lies on them, by the format's winding (a counterclockwise ring in a clockwise one,
// or the other way round, is its hole).
//
// Rings cross when two of their sides cross each other farther than that from their ends,
// when a ring has vertices inside another and outside it, or when two rings lie each in the
// other (they cover each other). Rings that only touch, at a vertex or along a side, do not.
class ShpRingNesting {
public:
    // How far a vertex may lie off a side and still be on it (metres).
    static constexpr double Touching = 0.005;

    explicit ShpRingNesting(const std::vector<ShpRing>& rings);

    bool crossing() const { return m_crossing; }
    // The rings that ring lies in, by position; none once rings cross.
    const std::vector<std::size_t>& around(std::size_t ring) const { return m_around[ring]; }

private:
    enum class Lies { In, Out, Across };

    bool sidesCross() const;
    // Where ring lies against other, whose extents meet: by its vertices, or, when all of
    // them lie on the other's sides, by byInnerPoint.
    Lies liesIn(std::size_t ring, std::size_t other);
    Lies byInnerPoint(std::size_t ring, std::size_t other);
    const RingLocator& locator(std::size_t ring);

    const std::vector<ShpRing>& m_rings;
    std::vector<double> m_signedArea;
    std::vector<std::optional<RingLocator>> m_locators;  // made when first asked for
    std::vector<std::vector<std::size_t>> m_around;
    bool m_crossing = false;
};
