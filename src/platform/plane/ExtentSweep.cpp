/*
 * Defines the box tests the sweep uses. The constructor sorts the box positions by western edge
 * once, so that any can walk them in that order.
 */
#include "platform/plane/ExtentSweep.h"

#include <algorithm>
#include <numeric>

ExtentSweep::Extent ExtentSweep::Extent::ofSegment(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

bool ExtentSweep::Extent::meets(const Extent& other, double margin) const
{
    // Edges count as meeting: with margin 0, an east edge of 5 meets another box's west edge of 5.
    return other.west <= east + margin && west <= other.east + margin && other.south <= north + margin &&
           south <= other.north + margin;
}

bool ExtentSweep::Extent::within(const Extent& other) const
{
    return west >= other.west && east <= other.east && south >= other.south && north <= other.north;
}

bool ExtentSweep::Extent::sharesArea(const Extent& other) const
{
    return west < other.east && other.west < east && south < other.north && other.south < north;
}

ExtentSweep::ExtentSweep(std::vector<Extent> extents, double margin)
    : m_extents(std::move(extents)), m_order(m_extents.size()), m_margin(margin)
{
    // Positions 0 to n-1 are sorted rather than the boxes, so any reports pairs by the indices
    // given.
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    std::sort(m_order.begin(), m_order.end(),
              [this](std::size_t a, std::size_t b) { return m_extents[a].west < m_extents[b].west; });
}
