/*
 * Builds a contour as the quarter will hold it. Each vertex is placed in the pool through
 * PointPlacement, then kept both as placed and rounded to the hundredth the exchange files write,
 * and counted toward three distinct written places. The ring is then closed. Finiteness and the
 * extent are taken from the raw coordinates, before placement.
 */
#include "formats/HeldRing.h"

#include <algorithm>
#include <cmath>

#include "platform/NearestWhole.h"

namespace {

constexpr double WrittenPerUnit = 100;

double written(double coordinate)
{
    const double scaled = coordinate * WrittenPerUnit;
    // For example, 1.006 scales to about 100.6, rounds to 101 and comes back as 1.01.
    return (wholeWithinReach(scaled) ? double(nearestWhole(scaled)) : std::round(scaled)) / WrittenPerUnit;
}

}  // namespace

bool HeldRing::keeps(double coordinate)
{
    // A coordinate whose hundredfold overflows to infinity is not kept, even though the coordinate
    // itself is finite.
    return std::isfinite(coordinate * WrittenPerUnit);
}

HeldRing::HeldRing(std::span<const double> x, std::span<const double> y, const cPoints* pool)
    : m_placement(pool, std::min(x.size(), y.size()))
{
    // Surplus entries of the longer span are ignored; the extra reserved slot is for the closing
    // vertex.
    const std::size_t count = std::min(x.size(), y.size());
    for (auto* each : {&m_x, &m_y, &m_writtenX, &m_writtenY}) each->reserve(qsizetype(count + 1));
    for (std::size_t i = 0; i < count; ++i) {
        m_finite = m_finite && keeps(x[i]) && keeps(y[i]);
        m_extent.take(x[i], y[i]);
        take(m_placement.place(x[i], y[i]));
    }
    close();
}

// A written place apart from every distinct one before it is one more, up to a third.
void HeldRing::take(const PointPlacement::Position& point)
{
    const double x = written(point.x), y = written(point.y);
    if (m_distinct < 3) {
        const auto apart = [&](qsizetype at) { return m_writtenX[at] != x || m_writtenY[at] != y; };
        // Trace for the written places A, A, B, A, C: the first A counts 1, the second A is not
        // apart from index 0, B counts 2 and marks index 2, the third A is not apart from index 0,
        // and C is apart from both, so it counts 3.
        if (m_distinct == 0 || (m_distinct == 1 && apart(0))) {
            m_second = m_writtenX.size();
            ++m_distinct;
        } else if (m_distinct == 2 && apart(0) && apart(m_second)) {
            ++m_distinct;
        }
    }
    m_x.append(point.x);
    m_y.append(point.y);
    m_writtenX.append(x);
    m_writtenY.append(y);
}

void HeldRing::close()
{
    // Nothing is added to an empty ring or to one whose last placed point already equals its
    // first.
    if (m_x.isEmpty() || (m_x.back() == m_x.front() && m_y.back() == m_y.front())) return;
    m_x.append(m_x.front());
    m_y.append(m_y.front());
    m_writtenX.append(m_writtenX.front());
    m_writtenY.append(m_writtenY.front());
}
